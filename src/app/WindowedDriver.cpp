#include "app/WindowedDriver.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <fstream>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>

#include "app/AutoplayBot.h"
#include "app/BackKey.h"
#include "app/BoardSummary.h"
#include "app/FrameStats.h"
#include "app/GameApp.h"
#include "app/HeadlessDriver.h"
#include "app/ScreenOpener.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/render/CanvasDrawSource.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/GlWindow.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/WindowInput.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Screen.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60.0;
// A frame longer than this (a breakpoint, a dragged window) counts as this long.
constexpr float kLongestFrame = 0.1f;
constexpr int kMinimizedWaitMs = 100;
// The first screen is up and drawn after two seconds.
constexpr long long kStartFrames = 120;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Resident memory of this process in megabytes (0 where the system does not say).
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0.0;
}

// Resident memory of the GL driver's own libraries (Mesa's, the LLVM it compiles shaders with and what
// only those bring in), so the game's share can be told from the driver's; 0 where the system does not
// say.
double DriverLibraryMegabytes() {
    std::ifstream maps("/proc/self/smaps");
    std::string line;
    bool driver = false;
    double kilobytes = 0.0;
    while (std::getline(maps, line)) {
        if (line.empty()) continue;
        // A mapping's header line starts with its address range (hex digits and a dash).
        if (std::isxdigit(static_cast<unsigned char>(line.front())) && line.find('-') < line.find(' ')) {
            driver = false;
            for (const char* name : {"libLLVM", "libgallium", "_dri.so", "libGLX_mesa", "libEGL_mesa",
                                     "libglapi", "libGLESv2", "libEGL.so", "libGLdispatch", "libz3", "libxml2",
                                     "libedit", "libicuuc", "libicudata", "libsensors", "libelf"})
                driver = driver || line.find(name) != std::string::npos;
        } else if (driver && line.rfind("Rss:", 0) == 0) {
            kilobytes += std::stod(line.substr(4));
        }
    }
    return kilobytes / 1024.0;
}

// Hands memory the game has freed back to the system (the allocator keeps it otherwise).
void ReturnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Keeps the platform's text entry (the on-screen keyboard on a phone) on only while a field has focus.
void FollowTextFocus() {
    const bool wanted = EventSystem::WantsTextInput();
    if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// What the window's events change in the running game.
struct WindowState {
    bool minimized = false;
    bool running = true;
    float scaleBeforeMinimize = 1.0f;
};

WindowInput::Hooks MakeHooks(GlWindow& window, Engine& engine, WindowState& state) {
    WindowInput::Hooks hooks;
    hooks.pointer = [](const PointerEvent& e) { Input::Queue(e); };
    hooks.textInput = [](std::string_view text) { EventSystem::SendTextInput(text); };
    hooks.editKey = [](WindowInput::EditKey key) {
        EventSystem::SendKey(key == WindowInput::EditKey::Backspace ? InputField::Key::Backspace
                                                                    : InputField::Key::Enter);
    };
    hooks.minimized = [&state](bool minimized) {
        if (minimized == state.minimized) return;
        state.minimized = minimized;
        // Game time stands still while nobody can see the board, and comes back as it was.
        if (minimized) state.scaleBeforeMinimize = Time::timeScale();
        Time::SetTimeScale(minimized ? 0.0f : state.scaleBeforeMinimize);
    };
    hooks.focus = [&engine](bool focused) { engine.SetFocus(focused); };
    hooks.resized = [&window] { Screen::SetSize(window.pixelWidth(), window.pixelHeight()); };
    hooks.quit = [&state] { state.running = false; };
    hooks.back = [] { BackKey::Press(); };
    return hooks;
}

GameApp::Options AppOptions(const CommandLineOptions& options) {
    GameApp::Options app;
    app.dataDir = options.dataDir;
    app.assetsDir = options.assetsDir ? *options.assetsDir : GameApp::DefaultAssetsDir(nullptr);
    app.seed = options.seed;
    app.physicsThreads = options.threads.value_or(0);
    app.headless = false;
    app.simulatedClock = false;
    return app;
}

// Never faster than the game's rate, whether or not the display waits for its refresh; a frame that
// ran long is not made up for by a burst of short ones.
void WaitForNextFrame(Clock::time_point& next) {
    next = std::max(
        next + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds)),
        Clock::now() - std::chrono::milliseconds(50));
    std::this_thread::sleep_until(next);
}

struct RunRecord {
    long long frames = 0;
    double simulatedSeconds = 0.0;
    double wallSeconds = 0.0;
    FrameStats frameTimes;
    FrameStats rendererTimes;
    std::uint64_t seed = 0;
    std::string scene;
    RenderStats render;
    double residentMegabytes = 0.0;
    double driverMegabytes = 0.0;
    // What the game itself held (resident less the driver's libraries) once the first screen was up.
    double gameMegabytesAtStart = 0.0;
    // What the bot did on the board, when it played.
    nlohmann::ordered_json board;
};

// The headless run's summary line, with what the renderer did in the last frame.
void PrintSummary(const RunRecord& run, std::ostream& out) {
    nlohmann::ordered_json summary;
    summary["frames"] = run.frames;
    summary["simulated_seconds"] = std::round(run.simulatedSeconds * 1000.0) / 1000.0;
    summary["wall_seconds"] = run.wallSeconds;
    summary["frame_ms"] = {{"median", run.frameTimes.Median()}, {"p99", run.frameTimes.P99()}};
    // A frame over 33 ms is one a player sees stutter (the game runs at 60 per second).
    summary["frames_over_33ms"] = run.frameTimes.CountOver(33.0);
    summary["renderer_ms"] = run.rendererTimes.Median();
    summary["seed"] = run.seed;
    summary["scene"] = run.scene;
    summary["draw_calls"] = run.render.drawCalls;
    summary["draw_calls_by_pass"] = {{"shadow", run.render.shadowDrawCalls},
                                     {"board", run.render.boardDrawCalls},
                                     {"widgets", run.render.widgetDrawCalls}};
    summary["batches"] = run.render.batches;
    summary["pieces_drawn"] = run.render.instances;
    summary["resident_mb"] = std::round(run.residentMegabytes * 10.0) / 10.0;
    summary["driver_libraries_mb"] = std::round(run.driverMegabytes * 10.0) / 10.0;
    summary["game_mb"] = {{"start", std::round(run.gameMegabytesAtStart * 10.0) / 10.0},
                          {"end", std::round((run.residentMegabytes - run.driverMegabytes) * 10.0) / 10.0}};
    if (!run.board.is_null()) summary.update(run.board);
    out << summary.dump() << std::endl;
}

}  // namespace

int RunWindowed(const CommandLineOptions& options, std::ostream& out) {
    GlWindow window;
    if (!window.Open({})) {
        std::cerr << "coinpusher: no window can be opened (" << window.error() << "); playing headless\n";
        return RunHeadless(options, out);
    }
    Screen::SetSize(window.pixelWidth(), window.pixelHeight());
    auto renderer = std::make_unique<GlRenderer>();
    if (!renderer->valid()) {
        std::cerr << "coinpusher: this display cannot draw the game (" << window.rendererName()
                  << "); playing headless\n";
        renderer.reset();
        window.Close();
        return RunHeadless(options, out);
    }
    Debug::Log("drawing with " + window.rendererName());
    // Every program is built: the driver may let go of its shader compiler's tables.
    glReleaseShaderCompiler();
    ReturnFreeMemory();

    GameApp app(AppOptions(options));
    if (!app.Boot()) {
        std::cerr << "coinpusher: cannot start: " << app.StartupError() << '\n';
        return 2;
    }
    Engine& engine = app.engine();
    // The first scene is built at the end of the first frame, so the drawable components still come in
    // time when the game's own registration does not include them.
    if (!engine.registry().Has("MeshRenderer")) RegisterRenderComponents(engine.registry());

    CanvasDrawSource widgets;
    renderer->SetUiSource(&widgets);
    WindowState state;
    RunRecord run;
    double rendererMs = 0.0;
    engine.AddHook(Engine::Phase::Render, [&] {
        if (state.minimized) return;
        const Clock::time_point start = Clock::now();
        renderer->Render(engine.world());
        rendererMs += MillisecondsSince(start);
    });
    WindowInput input(window, MakeHooks(window, engine, state));
    SDL_StopTextInput();

    const long long frameLimit = options.frames ? *options.frames : -1;
    const double secondsLimit = options.seconds ? *options.seconds : -1.0;
    const Clock::time_point runStart = Clock::now();
    Clock::time_point last = runStart;
    Clock::time_point nextFrame = runStart;
    bool shotTaken = false;
    ScreenOpener opener(options.show);
    // A person can watch the bot play.
    std::optional<AutoplayBot> bot;
    if (options.autoplay) bot.emplace(app.seed());
    BoardSummary board;
    board.WatchReports(app.dataDir() / "analytics.jsonl");
    bool shotFailed = false;
    std::string shownScene;

    while (state.running) {
        if (frameLimit >= 0 && run.frames >= frameLimit) break;
        if (secondsLimit >= 0 && app.simulatedSeconds() + 1e-9 >= secondsLimit) break;
        input.Pump(state.minimized ? kMinimizedWaitMs : 0);
        if (!state.running) break;
        FollowTextFocus();

        if (bot) bot->BeforeFrame(app.simulatedSeconds());
        const Clock::time_point frameStart = Clock::now();
        const float dt = std::min(std::chrono::duration<float>(frameStart - last).count(), kLongestFrame);
        last = frameStart;
        rendererMs = 0.0;
        app.Step(run.frames == 0 ? static_cast<float>(kFrameSeconds) : dt);
        // What loading a screen parsed and decoded is freed once it is built; the system gets it back.
        if (SceneManager::GetActiveScene().name != shownScene) {
            shownScene = SceneManager::GetActiveScene().name;
            ReturnFreeMemory();
        }
        ++run.frames;
        opener.AfterFrame(run.frames);
        if (run.frames == kStartFrames) run.gameMegabytesAtStart = ResidentMegabytes() - DriverLibraryMegabytes();
        board.AfterFrame();
        if (app.StartupFailed()) {
            std::cerr << "coinpusher: cannot start: " << app.StartupError() << '\n';
            app.Shutdown();
            return 2;
        }
        // The picture is read before the swap: afterwards the back buffer holds nothing defined.
        if (options.screenshot && !state.minimized && frameLimit >= 0 && run.frames >= frameLimit) {
            shotTaken = true;
            shotFailed = !renderer->ReadPixels().SavePng(*options.screenshot);
        }
        // A software driver draws the frame as it is shown, so the swap belongs to the frame's cost.
        if (!state.minimized) {
            const Clock::time_point swapStart = Clock::now();
            window.Swap();
            rendererMs += MillisecondsSince(swapStart);
            run.rendererTimes.Add(rendererMs);
        }
        run.frameTimes.Add(MillisecondsSince(frameStart));
        WaitForNextFrame(nextFrame);
    }

    if (options.screenshot && !shotTaken) {
        renderer->Render(engine.world());
        shotFailed = !renderer->ReadPixels().SavePng(*options.screenshot);
    }
    run.simulatedSeconds = app.simulatedSeconds();
    run.seed = app.seed();
    run.scene = SceneManager::GetActiveScene().name;
    if (bot) board.Write(run.board, bot->taps());
    run.render = renderer->stats();
    run.residentMegabytes = ResidentMegabytes();
    run.driverMegabytes = DriverLibraryMegabytes();
    if (run.frames < kStartFrames) run.gameMegabytesAtStart = run.residentMegabytes - run.driverMegabytes;
    app.Shutdown();
    run.wallSeconds = MillisecondsSince(runStart) / 1000.0;

    if (options.frames || options.seconds) PrintSummary(run, out);
    return shotFailed ? 1 : 0;
}
