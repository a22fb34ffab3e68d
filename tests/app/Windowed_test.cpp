/*
 * Runs the built game as a separate process through the shell and judges it from outside, by its
 * exit code, its output and the picture it saves. RunOnVirtualDisplay starts the game and collects
 * the results in a WindowedRun, Summary picks the JSON report out of the standard output, and
 * Measure reduces a part of the screenshot to a few numbers that can be held against limits. The
 * tests check the exit code before they trust the report. The fixture gives each test its own
 * scratch directory and skips it where no virtual display can be started.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "platform/render/RgbaImage.h"
#include "support/TempDirectory.h"

namespace fs = std::filesystem;

namespace {

struct WindowedRun {
    // Stays -1 when the command did not end by a normal exit and no exit code was written beside
    // it.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as empty text, which RunOnVirtualDisplay uses to tell that no
// exit code was written.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Takes the last line that begins with a brace, so log lines around the report do no harm. Without
// such a line the result is a null value, so the callers check is_object before reading any key.
nlohmann::json Summary(const std::string& out) {
    std::istringstream lines(out);
    std::string line, last;
    while (std::getline(lines, line))
        if (!line.empty() && line.front() == '{') last = line;
    return last.empty() ? nlohmann::json() : nlohmann::json::parse(last);
}

bool HaveVirtualDisplay() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

// The real game in a real window on a virtual display (the test runner's own "dummy" video driver is
// taken away, so the game finds the display). Test programs run side by side each look for a free
// display from a number of their own, and try again if another took it first.
WindowedRun RunOnVirtualDisplay(const std::string& args, const fs::path& scratch, bool withDisplay = true) {
    // These paths and args go into the shell command unquoted, and the game's part sits inside
    // single quotes. Paths must therefore hold no spaces, and args no single quote.
    const fs::path out = scratch / "stdout.txt";
    const fs::path err = scratch / "stderr.txt";
    const fs::path code = scratch / "exit-code.txt";
    // The game's own exit code, written beside: xvfb-run puts its own in place of it when its clean-up
    // trips (a busy machine), which says nothing about the game.
    const std::string game = "sh -c '" + std::string(COINPUSHER_EXE) + " " + args + "; echo $? >" + code.string() + "'";
    WindowedRun run;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Gives a number from 100 to 899. Process 1234 starts at 738 (8638 % 800 is 638), then
        // tries 869 and 200, so a new attempt begins its search well away from the last one.
        const int firstDisplay = 100 + static_cast<int>((getpid() * 7 + attempt * 131) % 800);
        const std::string command =
            withDisplay ? "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy xvfb-run -a -n " +
                              std::to_string(firstDisplay) + " -s \"-screen 0 1080x1920x24\" " + game
                        : "env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + game;
        // A code left by an earlier attempt would otherwise be taken for this one's if the game
        // never starts.
        fs::remove(code);
        const int status =
            std::system((command + " >" + out.string() + " 2>" + err.string() + " </dev/null").c_str());
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // The inner shell ends with echo, so its own status is 0 even when the game fails, and the
        // written code has to win. If the display never came up there is no file, and the status
        // of the command stands.
        if (const std::string written = ReadText(code); !written.empty()) run.exitCode = std::stoi(written);
        run.out = ReadText(out);
        run.err = ReadText(err);
        // Only a display that failed to start is worth another attempt. A game that fails is
        // reported at once, and after the third attempt the last result is returned as it is.
        if (run.err.find("Xvfb failed to start") == std::string::npos) break;
    }
    return run;
}

// Shares run from 0 to 1, while brightness and its spread are on the 0 to 255 scale of the pixels.
struct Region {
    double whiteShare = 0.0;
    double greenShare = 0.0;
    double meanLuma = 0.0;
    double lumaSpread = 0.0;
    std::size_t colours = 0;
    double goldShare = 0.0;
};

// Brightness, its spread, distinct colours and the shares of warm gold, white and green pixels in a part
// of the picture (fractions of its width and height).
Region Measure(const RgbaImage& image, double left, double top, double right, double bottom) {
    Region r;
    std::set<std::uint32_t> colours;
    double sum = 0.0, sumSquares = 0.0;
    std::size_t n = 0, gold = 0, white = 0, green = 0;
    // The bounds are cut to whole pixels and the end is left out: 0.08 of 960 rows is 76.8, so
    // rows 0 to 75 are read. The part must cover at least one pixel, since the sums are divided by
    // the count.
    for (int y = static_cast<int>(top * image.height); y < static_cast<int>(bottom * image.height); ++y) {
        for (int x = static_cast<int>(left * image.width); x < static_cast<int>(right * image.width); ++x) {
            // Pixels are four bytes each, row after row. The fourth byte is not used.
            const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
            // The weights add up to 1, so pure white comes to 255.
            const double luma = 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
            sum += luma;
            sumSquares += luma * luma;
            ++n;
            colours.insert(static_cast<std::uint32_t>(p[0]) << 16 | p[1] << 8 | p[2]);
            // Gold needs red and green clearly above blue, not just bright: 200, 150, 50 counts,
            // while white fails because its red is no higher than its blue.
            if (p[0] > 150 && p[1] > 100 && p[0] > p[2] + 80 && p[1] > p[2] + 30) ++gold;
            if (luma > 235) ++white;
            if (p[1] > 180 && p[0] < 120 && p[2] < 160) ++green;
        }
    }
    r.meanLuma = sum / static_cast<double>(n);
    // The standard deviation, from the mean of the squares less the square of the mean: half black
    // and half 200 gives 20000 - 10000, so 100. On a flat picture rounding can bring the
    // difference just below zero, which would make the root not a number.
    r.lumaSpread = std::sqrt(std::max(0.0, sumSquares / static_cast<double>(n) - r.meanLuma * r.meanLuma));
    r.colours = colours.size();
    r.goldShare = static_cast<double>(gold) / static_cast<double>(n);
    r.whiteShare = static_cast<double>(white) / static_cast<double>(n);
    r.greenShare = static_cast<double>(green) / static_cast<double>(n);
    return r;
}

class WindowedTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running.
        if (!HaveVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    }
    fs::path Fixture(const char* name) const { return fs::path(COINPUSHER_FIXTURES_DIR) / name; }
    TempDirectory dir;
};

TEST_F(WindowedTest, TheBoardIsDrawnLitWithGoldCoinsUnderTheHudAndTheRunIsSummed) {
    const fs::path shot = dir.Path() / "board.png";
    WindowedRun run =
        RunOnVirtualDisplay("--frames 120 --screenshot " + shot.string() + " --data-dir " +
                                (dir.Path() / "save").string() + " --assets " + Fixture("render").string(),
                            dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json summary = Summary(run.out);
    ASSERT_TRUE(summary.is_object()) << run.out << run.err;
    EXPECT_EQ(summary["frames"], 120);
    EXPECT_GE(summary["pieces_drawn"].get<int>(), 90);
    EXPECT_GT(summary["draw_calls"].get<int>(), 0);
    // At least 90 pieces within 30 draw calls can only be met when pieces share calls.
    EXPECT_LE(summary["draw_calls"].get<int>(), 30);
    EXPECT_TRUE(summary["resident_mb"].is_number());

    std::optional<RgbaImage> image = RgbaImage::LoadPng(shot);
    ASSERT_TRUE(image.has_value());
    // Half the virtual screen's 1080 by 1920 in each direction.
    EXPECT_EQ(image->width, 540);
    EXPECT_EQ(image->height, 960);

    const Region whole = Measure(*image, 0, 0, 1, 1);
    EXPECT_GT(whole.colours, 2000u) << "not a single clear colour";
    // Where the pile lies: lit, full of light and shade, and gold.
    const Region board = Measure(*image, 0.1, 0.45, 0.9, 0.85);
    // The four limits work together. A flat fill of 200, 150, 50 would pass for brightness (about
    // 153) and gold, but has no spread and a single colour.
    EXPECT_GT(board.meanLuma, 90.0);
    EXPECT_GT(board.lumaSpread, 25.0);
    EXPECT_GT(board.colours, 3000u);
    EXPECT_GT(board.goldShare, 0.05);
    // The top bar over the board: white coin count and level text, a green level bar.
    const Region hud = Measure(*image, 0, 0, 1, 0.08);
    // The strip is 540 by 76 pixels, so this asks for more than 410 white and 820 green ones.
    EXPECT_GT(hud.whiteShare, 0.01);
    EXPECT_GT(hud.greenShare, 0.02);
}

TEST_F(WindowedTest, FiveHundredPiecesTakeAHandfulOfDraws) {
    WindowedRun run = RunOnVirtualDisplay("--frames 5 --data-dir " + (dir.Path() / "save").string() +
                                              " --assets " + Fixture("render_crowd").string(),
                                          dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json summary = Summary(run.out);
    ASSERT_TRUE(summary.is_object()) << run.out << run.err;
    // With at most 30 calls this means over 16 pieces a call on average, so drawing pieces one by
    // one fails.
    EXPECT_GE(summary["pieces_drawn"].get<int>(), 500);
    EXPECT_LE(summary["draw_calls"].get<int>(), 30);
}

TEST_F(WindowedTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    WindowedRun run = RunOnVirtualDisplay(
        "--frames 2 --screenshot " + (dir.Path() / "no" / "shot.png").string() + " --data-dir " +
            (dir.Path() / "save").string() + " --assets " + Fixture("render").string(),
        dir.Path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("shot.png"), std::string::npos) << run.err;
}

TEST_F(WindowedTest, WithoutADisplayTheGameSaysSoAndPlaysHeadless) {
    // The last argument leaves out xvfb-run and gives SDL its dummy video driver. Falling back to
    // headless play counts as success, and the report must still come with the frames and seed
    // asked for.
    WindowedRun run = RunOnVirtualDisplay("--frames 30 --seed 3 --data-dir " + (dir.Path() / "save").string(),
                                          dir.Path(), false);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("no window can be opened"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("playing headless"), std::string::npos) << run.err;
    const nlohmann::json summary = Summary(run.out);
    ASSERT_TRUE(summary.is_object()) << run.out;
    EXPECT_EQ(summary["frames"], 30);
    EXPECT_EQ(summary["seed"], 3);
}

}  // namespace

TEST_F(WindowedTest, TheBotPlaysInTheWindowAndTheRunReportsItsFrames) {
    if (!HaveVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    WindowedRun run = RunOnVirtualDisplay("--autoplay --seconds 8 --seed 5 --data-dir " +
                                              (dir.Path() / "save").string(),
                                          dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json summary = Summary(run.out);
    ASSERT_TRUE(summary.is_object()) << run.out << run.err;
    // Checked first so that a report without these keys fails with the whole output shown, before
    // their values are read.
    ASSERT_TRUE(summary.contains("taps") && summary.contains("renderer_ms")) << run.out;
    EXPECT_GT(summary["taps"].get<int>(), 0) << "the bot tapped the board";
    EXPECT_GT(summary["renderer_ms"].get<double>(), 0.0);
    EXPECT_LE(summary["frames_over_33ms"].get<int>(), summary["frames"].get<int>());
    // The driver's libraries are part of what the process holds, never more.
    EXPECT_GT(summary["driver_libraries_mb"].get<double>(), 0.0);
    EXPECT_LT(summary["driver_libraries_mb"].get<double>(), summary["resident_mb"].get<double>());
    // The game's own share, once the first screen is up and at the end.
    for (const char* when : {"start", "end"}) {
        // Both readings are held against the one resident_mb figure in the report, since the
        // game's share has to be smaller than the whole process.
        EXPECT_GT(summary["game_mb"][when].get<double>(), 0.0) << when;
        EXPECT_LT(summary["game_mb"][when].get<double>(), summary["resident_mb"].get<double>()) << when;
    }
}
