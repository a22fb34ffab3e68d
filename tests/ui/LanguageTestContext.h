#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "support/ScopedEnv.h"
#include "support/ScopedLogCapture.h"
#include "support/ScopedMemoryStore.h"
#include "support/TempDirectory.h"
#include "ui/LanguageCtrl.h"

// Just enough world for the language code: an engine on a temp assets folder holding a small
// "DazoZeva_Language", a fresh in-memory store, no device locale set, and every log line captured.
class LanguageTestContext : public ::testing::Test {
protected:
    static constexpr std::array<const char*, 4> kLocaleVariables = {"LANGUAGE", "LC_ALL", "LC_MESSAGES",
                                                                    "LANG"};

    // Key 101 and 2001 in all six languages, 707 with its placeholder.
    static nlohmann::json SmallTable() {
        auto row = [](int index, std::array<const char*, 6> texts) {
            nlohmann::json r = {{"index", index}};
            for (int l = 0; l < 6; ++l)
                r["language" + std::to_string(l + 1)] = texts[l];
            return r;
        };
        return nlohmann::json::array({
            row(101, {"Coins", "Münzen", "Pièces", "Monedas", "Moedas", "เหรียญ"}),
            row(2001, {"Close", "Schließen", "Fermer", "Cerrar", "Fechar", "ปิด"}),
            row(707, {"Free in $time", "Frei in $time", "Gratuit dans $time", "Gratis en $time",
                      "Grátis em $time", "ฟรีใน $time"}),
        });
    }

    LanguageTestContext() : assetsDir(WithTableFolder(assetsFolder)), engine(Engine::Settings{assetsDir}) {
        for (const char* variable : kLocaleVariables)
            savedLocale.push_back(std::make_unique<ScopedEnv>(variable, nullptr));
        WriteTable(SmallTable());
        LanguageCtrl::Shutdown();
    }

    ~LanguageTestContext() override {
        LanguageCtrl::Shutdown();
        savedLocale.clear();
    }

    void WriteTable(const nlohmann::json& table) const {
        std::ofstream(assetsDir / "JsonFile" / "DazoZeva_Language.json") << table.dump();
    }

    static void SetLocale(const char* variable, const char* value) { setenv(variable, value, 1); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Step(1.0f / 60.0f);
    }

    bool Logged(Debug::Level level, std::string_view part) const { return sink.Contains(level, part); }

    ScopedLogCapture sink;  // first: outlives the engine, whose teardown may log
    TempDirectory assetsFolder;
    std::filesystem::path assetsDir;
    ScopedMemoryStore store;
    Engine engine;
    std::vector<std::unique_ptr<ScopedEnv>> savedLocale;  // no device locale while the test runs

private:
    static std::filesystem::path WithTableFolder(const TempDirectory& folder) {
        std::filesystem::create_directories(folder.Path() / "JsonFile");
        return folder.Path();
    }
};
