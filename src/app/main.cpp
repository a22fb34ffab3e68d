#include <iostream>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/HeadlessDriver.h"
#include "app/TableCheckCommand.h"
#include "platform/engine/Debug.h"

int main(int argc, char** argv) {
    CommandLineResult parsed = ParseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    CommandLineOptions& options = *parsed.options;
    Debug::SetVerbose(options.verbose);

    if (!options.assetsDir) options.assetsDir = GameApp::DefaultAssetsDir(argv[0]);
    if (options.checkTables) return RunTableCheck(*options.assetsDir, std::cout);

    if (!options.headless) {
        // The window arrives with the renderer; until then every run plays headless.
        std::cerr << "coinpusher: no windowed driver in this build yet, playing headless\n";
    }
    return RunHeadless(options, std::cout);
}
