/*
 * Turns argv into a CommandLineResult with CLI11. Options are first registered together with the
 * variables they fill, then one parse writes those variables, and last the values that must show
 * whether they were given are copied into the optionals of CommandLineOptions. The simulate
 * subcommand fills its own SimulateOptions, while check-tables sets only a flag. A parse that ends
 * early, for help or for a bad value, yields an exit code and no options.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <map>

#include "app/Version.h"

CommandLineResult ParseCommandLine(int argc, const char* const* argv) {
    CommandLineOptions options;
    CLI::App app{"Coin Pusher: tap to drop coins, push them over the edge, win prizes.", "coinpusher"};
    app.set_version_flag("--version", std::string("coinpusher ") + GameVersionText());

    app.add_flag("--headless", options.headless, "Run without window and sound");
    app.add_flag("--autoplay", options.autoplay, "Let the bot play");
    app.add_flag("--realtime", options.realtime, "Pace headless frames at 60 per second");
    app.add_flag("--verbose", options.verbose, "Also print informational log lines");

    // Plain locals take the parsed values; the copy after the parse leaves an optional field empty
    // when its option was not given.
    int frames = 0;
    double seconds = 0;
    std::uint64_t seed = 0;
    std::string dataDir, assetsDir, screenshot;
    auto* framesOpt = app.add_option("--frames", frames, "Stop after N frames")->check(CLI::PositiveNumber);
    auto* secondsOpt =
        app.add_option("--seconds", seconds, "Stop after N simulated seconds")->check(CLI::PositiveNumber);
    auto* seedOpt = app.add_option("--seed", seed, "Seed the random source for a repeatable run");
    int threads = 0;
    // 0 is out of range here: leaving the option out is the way to let the PHYSICS_THREADS setting
    // decide.
    auto* threadsOpt =
        app.add_option("--threads", threads, "Threads that share a physics step")->check(CLI::Range(1, 64));
    auto* dataOpt = app.add_option("--data-dir", dataDir, "Folder for saves, settings and logs");
    auto* assetsOpt =
        app.add_option("--assets", assetsDir, "Another assets folder")->check(CLI::ExistingDirectory);
    auto* shotOpt = app.add_option("--screenshot", screenshot, "Write the last frame to this PNG file");
    app.add_option("--show", options.show,
                   "Open these screens one after another to look at them (scene or panel names)")
        ->delimiter(',');

    std::string timeline;
    auto* timelineOpt =
        app.add_option("--timeline", timeline, "Headless: write one CSV row a simulated minute to FILE");
    // Bound straight to the field, since its default of 0 already means no time away.
    app.add_option("--away-hours", options.awayHours,
                   "Headless: start the clock this many hours from now, as after time away")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--save-every", options.saveEverySeconds,
                   "Headless: write the save every N simulated seconds instead of after every frame")
        ->check(CLI::NonNegativeNumber);

    SimulateOptions simulate;
    CLI::App* sim = app.add_subcommand(
        "simulate", "Play seeded autoplay games side by side and write timelines, a summary and plots");
    sim->add_option("--players", simulate.players, "Games to play")->check(CLI::PositiveNumber);
    sim->add_option("--hours", simulate.hours, "Simulated hours of each game")->check(CLI::PositiveNumber);
    const std::map<std::string, SimulateOptions::Kind> kinds = {{"fresh", SimulateOptions::Kind::Fresh},
                                                                {"money", SimulateOptions::Kind::Money},
                                                                {"returning", SimulateOptions::Kind::Returning}};
    // The transformer turns the name into its enum value, so "Money" and "money" both give
    // Kind::Money.
    sim->add_option("--kind", simulate.kind, "Player: fresh, money or returning")
        ->transform(CLI::CheckedTransformer(kinds, CLI::ignore_case));
    // Separate from the main --seed: "simulate --seed 5" sets this one, while "--seed 5 simulate"
    // sets options.seed and leaves this at 1.
    sim->add_option("--seed", simulate.seed, "Seed of the first game; game k plays seed + k");
    sim->add_option("--out", simulate.out, "Folder for runs/, summary.csv, summary.md and the plots");
    // The check runs only on a value that is given, so the default 0 survives.
    sim->add_option("--jobs", simulate.jobs, "Games at once (default: one per usable CPU)")
        ->check(CLI::PositiveNumber);

    CLI::App* check =
        app.add_subcommand("check-tables", "Check every shipped table against the game's rules");
    check->fallthrough();  // "check-tables --assets DIR" reads the main options too

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version arrive here as exceptions too; exit prints their text or the error and
        // returns the code, 0 for those two.
        return {std::nullopt, app.exit(error)};
    }

    options.checkTables = check->parsed();
    // An option tests true when it appeared on the command line, whatever its value.
    if (*framesOpt) options.frames = frames;
    if (*secondsOpt) options.seconds = seconds;
    if (*seedOpt) options.seed = seed;
    if (*threadsOpt) options.threads = threads;
    if (*dataOpt) options.dataDir = dataDir;
    if (*assetsOpt) options.assetsDir = assetsDir;
    if (*shotOpt) options.screenshot = screenshot;
    if (*timelineOpt) options.timeline = timeline;
    if (sim->parsed()) options.simulate = simulate;
    return {options, 0};
}
