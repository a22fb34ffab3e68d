/*
 * Boots the game, steps it with a fixed frame time until a limit is reached, and boils the run
 * down to one JSON object on the given stream. In each pass the optional bot acts first, then the
 * game steps, and then the board summary and the optional timeline look at the finished frame.
 * Failures are reported on stderr, while the stream gets the progress lines and the summary, which
 * the simulator's parent process parses. Figures that need the running game are read before
 * Shutdown, but the error count is taken after it so that faults logged while shutting down are
 * included.
 */
#include "app/HeadlessDriver.h"

#include <chrono>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "app/AutoplayBot.h"
#include "app/BoardSummary.h"
#include "app/FrameStats.h"
#include "app/GameApp.h"
#include "app/RunLogCounter.h"
#include "app/RunTimeline.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr double kDefaultSeconds = 60.0;

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int RunHeadless(const CommandLineOptions& options, std::ostream& out) {
    GameApp::Options appOptions;
    appOptions.dataDir = options.dataDir;
    appOptions.assetsDir = options.assetsDir ? *options.assetsDir : GameApp::DefaultAssetsDir(nullptr);
    appOptions.seed = options.seed;
    appOptions.physicsThreads = options.threads.value_or(0);
    appOptions.headless = true;
    appOptions.simulatedClock = !options.realtime;
    appOptions.awaySeconds = options.awayHours * 3600.0;
    appOptions.saveEverySeconds = options.saveEverySeconds;

    // Counts what the game logs from its start on; the line passes to stderr as before.
    RunLogCounter log(options.verbose);
    // Declared after the log counter and so destroyed before it: the counter's sink is in place
    // for all that the game logs, from Boot to its destructor.
    GameApp app(appOptions);
    if (!app.Boot()) {
        std::cerr << "coinpusher: cannot start: " << app.StartupError() << '\n';
        return 2;
    }

    // A negative limit means no limit. With neither option the run ends after 60 simulated
    // seconds, with only --frames the time limit is off, and with both the run stops at whichever
    // comes first.
    long long frameLimit = options.frames ? *options.frames : -1;
    double secondsLimit = options.seconds ? *options.seconds : (options.frames ? -1.0 : kDefaultSeconds);

    FrameStats stats;
    std::optional<AutoplayBot> bot;
    if (options.autoplay) bot.emplace(app.seed());
    BoardSummary board;
    board.WatchReports(app.dataDir() / "analytics.jsonl");
    std::optional<RunTimeline> timeline;
    if (options.timeline) {
        // Must be built before the first step: the constructor marks the report file's present end
        // as its starting point, so reports written earlier are not counted.
        timeline.emplace(*options.timeline, app.dataDir() / "analytics.jsonl");
        if (!timeline->ok()) {
            std::cerr << "coinpusher: cannot write the timeline " << options.timeline->string() << '\n';
            app.Shutdown();
            return 2;
        }
    }
    const Clock::time_point runStart = Clock::now();
    Clock::time_point nextFrame = runStart;
    long long frames = 0;
    int nextProgressMinute = 1;

    while (true) {
        if (frameLimit >= 0 && frames >= frameLimit) break;
        // The small tolerance absorbs rounding in the summed frame times, so a run that lands a
        // hair below its limit does not play one frame more.
        if (secondsLimit >= 0 && app.simulatedSeconds() + 1e-9 >= secondsLimit) break;

        if (bot) bot->BeforeFrame(app.simulatedSeconds());
        // Only Step is timed; the bot's work, the observers and the realtime sleep stay out of the
        // frame statistics.
        const Clock::time_point frameStart = Clock::now();
        app.Step(kFrameSeconds);
        stats.Add(MillisecondsSince(frameStart));
        ++frames;
        // The game comes to the front once it is up, as a phone's app or the window does.
        if (frames == 1) app.engine().SetFocus(true);
        board.AfterFrame();
        if (timeline) timeline->AfterFrame(app.simulatedSeconds(), board);

        // Startup can still fail after Boot has returned true, so this is checked after each
        // frame. Such a run ends with code 2 and prints no summary.
        if (app.StartupFailed()) {
            std::cerr << "coinpusher: cannot start: " << app.StartupError() << '\n';
            app.Shutdown();
            return 2;
        }
        if (options.autoplay && app.simulatedSeconds() >= nextProgressMinute * 60.0) {
            out << "progress: minute " << nextProgressMinute << ", frame " << frames << '\n';
            ++nextProgressMinute;
        }
        if (options.realtime) {
            // The deadline advances from the previous deadline, not from the current time, so one
            // slow frame is made up by shorter sleeps after it and the pace does not drift.
            nextFrame +=
                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds));
            std::this_thread::sleep_until(nextFrame);
        }
    }

    const double simulated = app.simulatedSeconds();
    const std::uint64_t seed = app.seed();
    const std::string scene = SceneManager::GetActiveScene().name;
    nlohmann::ordered_json boardKeys;
    board.Write(boardKeys, bot ? bot->taps() : 0);
    if (bot) bot->product().Write(boardKeys);
    if (bot) bot->luckyDraw().Write(boardKeys);
    if (bot) bot->sideGames().Write(boardKeys);
    if (bot) bot->guide().Write(boardKeys);
    if (bot) bot->screens().Write(boardKeys);
    app.Shutdown();
    boardKeys["errors"] = log.errors();

    nlohmann::ordered_json summary;
    summary["frames"] = frames;
    summary["simulated_seconds"] = std::round(simulated * 1000.0) / 1000.0;
    summary["wall_seconds"] = MillisecondsSince(runStart) / 1000.0;
    summary["frame_ms"] = {{"median", stats.Median()}, {"p99", stats.P99()}};
    summary["seed"] = seed;
    summary["scene"] = scene;
    // Merged last, so the run's own figures lead the line; if a key were in both, the value from
    // boardKeys would win.
    summary.update(boardKeys);
    out << summary.dump() << std::endl;
    return 0;
}
