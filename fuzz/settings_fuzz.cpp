// The settings file as the game reads it at every start: whatever settings.json holds, the start goes
// on with the defaults for what it cannot read, and the file left behind reads as settings again.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "ads/AdsHelper.h"
#include "core/GlobalConfig.h"
#include "platform/outside/OutsideServices.h"
#include "platform/outside/Settings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    const fs::path dir = FuzzSupport::ScratchDir() / "settings";
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    std::ofstream(dir / "settings.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Settings::Reset();
    GlobalConfig::DeclareSettings();
    OutsideServices::DeclareSettings();
    AdsHelper::DeclareSettings();
    Settings::Load(dir);
    FuzzSupport::MarkKind("key " + Settings::GetString("PRO_KEY"));
    FuzzSupport::MarkKind(Settings::GetInt("attribution_user_type") == 0 ? "no user type" : "user type");
    (void)Settings::GetDouble("ad_load_seconds");
    FuzzSupport::MarkKind(Settings::GetBool("network_reachable") ? "reachable" : "offline");

    // What the game left as settings.json must read as settings at the next start.
    std::ifstream in(dir / "settings.json");
    if (in) {
        const nlohmann::json again = nlohmann::json::parse(in, nullptr, false);
        if (again.is_discarded() || !again.is_object()) __builtin_trap();
    }
    return 0;
}
