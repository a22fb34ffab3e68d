#pragma once

#include <iosfwd>

#include "app/CommandLine.h"

// Runs the game in its window: the board and widgets drawn with GL ES at the display's rate (at most
// 60 frames a second), mouse and touch as pointer events, typed text for the focused field, pause while
// minimised, focus changes to the game, and the save committed on quit. With --frames or --seconds it
// stops there, writes --screenshot and prints the run's summary as one JSON line, like the headless
// run. Without a display it says so and plays headless. Returns the process exit code.
int RunWindowed(const CommandLineOptions& options, std::ostream& out);
