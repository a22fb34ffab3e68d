// The shipped tables as the game loads them at start-up and as `check-tables` checks them. The input's
// first line names the table ("DazoZeva_Theme.json"; another name picks one by its length) and the rest
// replaces it in a scratch copy of the assets (every other file is the shipped one). A table of any shape
// must end in a table error naming what is wrong, or load; never in a crash or another kind of failure.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "FuzzSupport.h"
#include "app/TableCheckCommand.h"
#include "core/DataMgr.h"
#include "core/InitScene.h"
#include "core/TableError.h"
#include "economy/CoinCtrl.h"
#include "platform/engine/Engine.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> gTables;
fs::path gAssets;

// The scratch assets: links to the shipped folders, and JsonFile/ as links to each shipped table.
void MakeScratchAssets() {
    const fs::path shipped = fs::path(COINPUSHER_SOURCE_DIR) / "assets";
    gAssets = FuzzSupport::ScratchDir() / "assets";
    fs::remove_all(gAssets);
    fs::create_directories(gAssets / "JsonFile");
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
        if (entry.path().filename() != "JsonFile")
            fs::create_symlink(entry.path(), gAssets / entry.path().filename());
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "JsonFile")) {
        if (entry.path().extension() != ".json") continue;
        fs::create_symlink(entry.path(), gAssets / "JsonFile" / entry.path().filename());
        gTables.push_back(entry.path().filename().string());
    }
    std::sort(gTables.begin(), gTables.end());
}

void Replace(const std::string& table, const uint8_t* data, size_t size) {
    const fs::path file = gAssets / "JsonFile" / table;
    fs::remove(file);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void PutBack(const std::string& table) {
    const fs::path file = gAssets / "JsonFile" / table;
    fs::remove(file);
    fs::create_symlink(fs::path(COINPUSHER_SOURCE_DIR) / "assets" / "JsonFile" / table, file);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Quiet();
    MakeScratchAssets();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (gTables.empty()) return 0;
    const std::string_view input = FuzzSupport::Text(data, size);
    const size_t newline = std::min(input.find('\n'), input.size());
    const std::string_view name = input.substr(0, newline);
    const auto named = std::find(gTables.begin(), gTables.end(), name);
    const std::string& table = named != gTables.end() ? *named : gTables[name.size() % gTables.size()];
    const size_t from = std::min(newline + 1, size);
    Replace(table, data + from, size - from);
    FuzzSupport::MarkKind(table);

    // The checker reads every table and scene again (most of an input's time), so it runs on every fourth
    // input that is JSON at all, the ones that can reach its rules; the loader, which every start of the
    // game runs, on each.
    static unsigned jsonInputs = 0;
    if (nlohmann::json::accept(input.substr(from)) && jsonInputs++ % 4 == 0) {
        std::ostringstream report;
        (void)RunTableCheck(gAssets, report);
    }

    FuzzSupport::FreshStore();
    {
        Engine engine(Engine::Settings{gAssets});
        InitScene::themeDataList.clear();
        try {
            CoinCtrl::Init();
            DataMgr::Init();
        } catch (const TableError& error) {
            // The packaging error the game refuses to start with: what the loader must give.
            FuzzSupport::MarkKind(error.what());
        }
        CoinCtrl::Shutdown();
    }
    PutBack(table);
    return 0;
}
