#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/SimulationRuns.h"

// Draws the simulator's plots with gnuplot: coins.png, level.png and cash.png (each run a thin line,
// the median across runs a thick one), from runs/*.csv and a median.csv written beside them. Returns
// an empty text, or what went wrong.
std::string DrawSimulationPlots(const std::filesystem::path& dir, const std::vector<SimulatedRun>& runs);
