/*
 * Turns the command line into one mode of the program, a table check, a simulation, or play in a
 * window or headless, and returns that mode's result as the exit code.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/HeadlessDriver.h"
#include "app/SimulateCommand.h"
#include "app/TableCheckCommand.h"
#include "app/WindowedDriver.h"
#include "platform/engine/Debug.h"

int main(int argc, char** argv) {
    CommandLineResult parsed = ParseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    CommandLineOptions& options = *parsed.options;
    Debug::SetVerbose(options.verbose);

    // Filled in before a mode is chosen, since the table check dereferences it.
    if (!options.assetsDir) options.assetsDir = GameApp::DefaultAssetsDir(argv[0]);
    Debug::Log("game assets: " + options.assetsDir->string());
    if (options.checkTables) return RunTableCheck(*options.assetsDir, std::cout);
    if (options.simulate) return RunSimulate(*options.simulate, argv[0], std::cout);

    if (!options.headless) return RunWindowed(options, std::cout);
    return RunHeadless(options, std::cout);
}
