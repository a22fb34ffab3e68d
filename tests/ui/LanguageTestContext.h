#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/store/MemoryPrefsBackend.h"
#include "platform/store/PrefsStore.h"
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

    LanguageTestContext() : assetsDir(MakeAssetsDir()), engine(Engine::Settings{assetsDir}) {
        for (const char* variable : kLocaleVariables) {
            const char* value = std::getenv(variable);
            savedLocale.emplace_back(variable, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(variable);
        }
        WriteTable(SmallTable());
        PrefsStore::Open(std::make_unique<MemoryPrefsBackend>());
        LanguageCtrl::Shutdown();
    }

    ~LanguageTestContext() override {
        LanguageCtrl::Shutdown();
        PrefsStore::Abandon();
        for (const auto& [variable, value] : savedLocale) {
            if (value) {
                setenv(variable.c_str(), value->c_str(), 1);
            } else {
                unsetenv(variable.c_str());
            }
        }
        std::error_code ignored;
        std::filesystem::remove_all(assetsDir, ignored);
    }

    void WriteTable(const nlohmann::json& table) const {
        std::ofstream(assetsDir / "JsonFile" / "DazoZeva_Language.json") << table.dump();
    }

    static void SetLocale(const char* variable, const char* value) { setenv(variable, value, 1); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Step(1.0f / 60.0f);
    }

    bool Logged(Debug::Level level, std::string_view part) const {
        for (const auto& [l, text] : sink.lines) {
            if (l == level && text.find(part) != std::string::npos) return true;
        }
        return false;
    }

    struct SinkGuard {
        SinkGuard() {
            previous = Debug::SetSink([this](Debug::Level level, std::string_view text) {
                lines.emplace_back(level, std::string(text));
            });
        }
        ~SinkGuard() { Debug::SetSink(std::move(previous)); }
        Debug::Sink previous;
        std::vector<std::pair<Debug::Level, std::string>> lines;
    };

    SinkGuard sink;  // first: outlives the engine, whose teardown may log
    std::filesystem::path assetsDir;
    Engine engine;
    std::vector<std::pair<std::string, std::optional<std::string>>> savedLocale;

private:
    static std::filesystem::path MakeAssetsDir() {
        static int counter = 0;
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() /
            ("coinpusher-ui-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(dir / "JsonFile");
        return dir;
    }
};
