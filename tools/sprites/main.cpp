// Draws every sprite of the game into assets/sprites/ and lists them in sprites.json.
//
//   sprites [--out DIR] [--assets DIR] [--only a,b] [--jobs N] [--sheet FILE] [--check] [--list]
//   sprites --icons DIR
//
// --only draws just the sprites whose names contain one of the words (sprites.json is then left alone),
// --sheet also writes a contact sheet of what was drawn, --check compares with the files already there
// and exits 1 on any difference, --list prints the catalogue as a markdown table. --icons draws only the
// game's desktop icon, in every size, into an icon-theme folder under DIR.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AppIconArt.h"
#include "Art.h"
#include "ArtContext.h"
#include "SpriteCatalog.h"

namespace fs = std::filesystem;

namespace {

// Draws a catalogue of sprites on several threads and either writes them as PNG files or compares
// them with those on disk. Parse fills Options, main registers the specs, and Wanted narrows them
// to a list of pointers that the workers share. Each worker takes the next free index, draws into
// its own image slot and adds any trouble to one failure counter, which decides the exit code. The
// listing, the removal of old pictures and the contact sheet come after the threads are joined,
// because the sheet reads the finished images.
struct Options {
    fs::path out = "assets/sprites";
    fs::path assets = "assets";
    std::vector<std::string> only;
    // hardware_concurrency may return 0 when the count is unknown, so at least one thread is kept.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string sheet;
    bool check = false;
    bool list = false;
    std::string icons;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the following argument as the option's value and moves i past it, so the loop
        // doesn't read it as an option. At the end of the line it gives an empty string.
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--out") {
            o.out = value();
        } else if (a == "--assets") {
            o.assets = value();
        } else if (a == "--only") {
            std::stringstream ss(value());
            for (std::string w; std::getline(ss, w, ',');)
                o.only.push_back(w);
        } else if (a == "--jobs") {
            // atoi gives 0 for text that isn't a number. With no worker nothing would be drawn, so
            // 0 and negative counts become 1.
            o.jobs = std::max(1, std::atoi(value().c_str()));
        } else if (a == "--sheet") {
            o.sheet = value();
        } else if (a == "--check") {
            o.check = true;
        } else if (a == "--icons") {
            o.icons = value();
        } else if (a == "--list") {
            o.list = true;
        } else {
            std::fprintf(stderr, "sprites: unknown option %s\n", a.c_str());
            return false;
        }
    }
    return true;
}

// A plain, case-sensitive substring test: "coin" picks both "coin" and "big_coin". With no words
// every sprite is wanted.
bool Wanted(const Options& o, const std::string& name) {
    if (o.only.empty()) return true;
    return std::any_of(o.only.begin(), o.only.end(),
                       [&](const std::string& w) { return name.find(w) != std::string::npos; });
}

// Keeps catalogue order and a fixed layout, since --check compares this text with the file as a
// whole. Reordering the specs therefore makes the listing out of date.
std::string JsonListing(const std::vector<SpriteSpec>& specs) {
    std::string s = "{\n";
    for (size_t i = 0; i < specs.size(); ++i) {
        const SpriteSpec& p = specs[i];
        char line[256];
        // Names go in unescaped and a line holds at most 255 characters, so names must be short
        // and free of quotes and backslashes. The last entry gets no comma, as JSON requires.
        std::snprintf(line, sizeof line, "  \"%s\": {\"w\": %d, \"h\": %d, \"border\": [%d, %d, %d, %d]}%s\n",
                      p.name.c_str(), p.width, p.height, p.border[0], p.border[1], p.border[2], p.border[3],
                      i + 1 < specs.size() ? "," : "");
        s += line;
    }
    return s + "}\n";
}

void PrintMarkdown(const std::vector<SpriteSpec>& specs) {
    // One table per picture list, in the order the lists first appear.
    std::vector<std::string> groups;
    for (const SpriteSpec& p : specs) {
        if (std::find(groups.begin(), groups.end(), p.group) == groups.end()) groups.push_back(p.group);
    }
    for (const std::string& group : groups) {
        std::printf("\n### %s\n\n| name | size | shows |\n|---|---|---|\n", group.c_str());
        for (const SpriteSpec& p : specs) {
            if (p.group != group) continue;
            std::string size = std::to_string(p.width) + "×" + std::to_string(p.height);
            if (p.border != std::array<int, 4>{0, 0, 0, 0}) {
                size += " (9-slice " + std::to_string(p.border[0]) + "," + std::to_string(p.border[1]) + "," +
                        std::to_string(p.border[2]) + "," + std::to_string(p.border[3]) + ")";
            }
            std::printf("| `%s` | %s | %s |\n", p.name.c_str(), size.c_str(), p.what.c_str());
        }
    }
}

// The two lists run in parallel: images[i] must be the drawing of specs[i].
Image ContactSheet(const std::vector<const SpriteSpec*>& specs, const std::vector<Image>& images) {
    const int cell = 136, cols = 10;
    // Rounds up, so 23 images need (23 + 9) / 10 = 3 rows. With no images the sheet is still one
    // row high.
    const int rows = static_cast<int>((images.size() + cols - 1) / cols);
    Image sheet(cols * cell, std::max(1, rows) * cell);
    for (int y = 0; y < sheet.Height(); ++y) {
        for (int x = 0; x < sheet.Width(); ++x) {
            // A checkerboard shows where the sprites are transparent.
            const uint8_t v = ((x / 8 + y / 8) % 2) ? 200 : 228;
            uint8_t* p = sheet.Pixel(x, y);
            p[0] = v, p[1] = v, p[2] = static_cast<uint8_t>(v + 12 > 255 ? 255 : v + 12), p[3] = 255;
        }
    }
    for (size_t i = 0; i < images.size(); ++i) {
        const Image& im = images[i];
        // Fits the sprite into 128 × 128 with its proportions kept, enlarging small ones. A 256 ×
        // 64 sprite gets k = 0.5 and becomes 128 × 32. As image 13 it lands in column 3, row 1, at
        // x = 408 + 4 = 412 and y = 136 + 4 + 48 = 188.
        const float k = std::min(128.0f / specs[i]->width, 128.0f / specs[i]->height);
        const int w = std::max(1, int(specs[i]->width * k)), h = std::max(1, int(specs[i]->height * k));
        const int x = int(i % cols) * cell + 4 + (128 - w) / 2, y = int(i / cols) * cell + 4 + (128 - h) / 2;
        sheet.Blit(im, x, y, w, h);
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) return 2;

    SpriteCatalog catalog;
    Art::RegisterAll(catalog);
    // Answered before the fonts and language table are loaded, so listing works without them.
    if (o.list) {
        PrintMarkdown(catalog.All());
        return 0;
    }

    const ArtContext context("/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
                             "/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf",
                             (o.assets / "JsonFile" / "DazoZeva_Language.json").string());
    if (!context.Ok()) {
        std::fprintf(stderr, "sprites: fonts (fonts-noto-core) or the language table are missing\n");
        return 1;
    }
    // Returns before any sprite is chosen, so --only, --check and --sheet have no effect together
    // with --icons.
    if (!o.icons.empty()) return AppIconArt::WriteAll(o.icons, context) ? 0 : 1;

    // These pointers lead into the catalogue's own vector, so nothing may be added to the
    // catalogue from here on.
    std::vector<const SpriteSpec*> todo;
    for (const SpriteSpec& s : catalog.All()) {
        if (Wanted(o, s.name)) todo.push_back(&s);
    }
    if (!o.check) fs::create_directories(o.out);

    // Sized before the threads start and never resized, so each worker can fill its own slot
    // without a lock.
    std::vector<Image> images(todo.size());
    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    std::mutex logMutex;
    auto worker = [&]() {
        // The atomic increment hands each index to exactly one worker. Every worker ends by
        // drawing an index past the end: with 3 sprites and 2 jobs, next finishes at 5.
        for (size_t i; (i = next++) < todo.size();) {
            const SpriteSpec& s = *todo[i];
            Canvas canvas(s.width, s.height);
            Rng rng = Rng::ForName(s.name);
            s.draw(canvas, context, rng);
            images[i] = canvas.Resolve();
            const fs::path file = o.out / (s.name + ".png");
            if (o.check) {
                // A missing file reads as empty and so counts as a difference. The comparison is
                // of encoded bytes, not pixels, so a change in PNG compression shows up too.
                std::ifstream in(file, std::ios::binary);
                const std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)),
                                               std::istreambuf_iterator<char>());
                if (old != images[i].EncodePng()) {
                    std::lock_guard<std::mutex> lock(logMutex);
                    std::fprintf(stderr, "sprites: %s differs from what the generator draws\n", file.c_str());
                    ++failures;
                }
            } else if (!images[i].SavePng(file.string())) {
                std::lock_guard<std::mutex> lock(logMutex);
                std::fprintf(stderr, "sprites: cannot write %s\n", file.c_str());
                ++failures;
            }
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < o.jobs; ++t)
        threads.emplace_back(worker);
    for (std::thread& t : threads)
        t.join();

    // Only a full run may touch the listing or remove pictures.
    if (o.only.empty()) {
        const std::string listing = JsonListing(catalog.All());
        const fs::path json = o.out / "sprites.json";
        if (o.check) {
            std::ifstream in(json);
            const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (old != listing) {
                std::fprintf(stderr, "sprites: %s is out of date\n", json.c_str());
                ++failures;
            }
        } else {
            std::ofstream(json) << listing;
            // Pictures that the catalogue no longer names would ship unnoticed; take them away.
            for (const auto& entry : fs::directory_iterator(o.out)) {
                // Skips sprites.json and anything else that isn't a PNG. Subfolders aren't
                // searched.
                if (entry.path().extension() != ".png") continue;
                const std::string stem = entry.path().stem().string();
                const bool known = std::any_of(catalog.All().begin(), catalog.All().end(),
                                               [&](const SpriteSpec& s) { return s.name == stem; });
                if (!known) fs::remove(entry.path());
            }
        }
    }
    if (!o.sheet.empty()) ContactSheet(todo, images).SavePng(o.sheet);
    std::printf("sprites: %zu drawn%s, %d problem(s)\n", todo.size(), o.check ? " and compared" : "",
                failures.load());
    return failures == 0 ? 0 : 1;
}
