#pragma once

#include <iosfwd>

#include "app/CommandLine.h"

// Runs the game without window or sound: fixed 1/60 s frames as fast as the machine allows (or paced
// with --realtime) until --frames or --seconds is reached, then prints the run's summary as one JSON
// line. With --autoplay a progress line comes every simulated minute. Returns the process exit code.
int RunHeadless(const CommandLineOptions& options, std::ostream& out);
