#pragma once

#include <iosfwd>

#include "app/CommandLine.h"

// The balance simulator for designers: plays seeded autoplay games of one kind of player side by side
// (one child game process per usable CPU), each writing its timeline to DIR/runs/NNN.csv, then writes
// DIR/summary.csv, DIR/summary.md and the plots. The same seeds give the same tables. Returns the
// process exit code: 1 when a game failed or the plots could not be drawn.
int RunSimulate(const SimulateOptions& options, const char* gameExecutable, std::ostream& out);
