/*
 * Registers the checks that compare the core data tables with what the code expects of them. Each
 * check receives a report and adds its findings to it, catching table errors row by row or loader
 * by loader so that one run can list several faults. The theme and reward pool checks read their
 * tables directly, while the last one runs the real loading functions.
 */
#include "core/CoreTableRules.h"

#include <string>

#include "board/BoardTableRules.h"
#include "core/DataMgr.h"
#include "core/InitScene.h"
#include "core/JsonDataMgr.h"
#include "core/TableCheck.h"
#include "core/TableError.h"
#include "core/TableRow.h"
#include "core/tables/EconomyTableRules.h"
#include "economy/CRewardPool.h"
#include "economy/CoinCtrl.h"
#include "platform/engine/Resources.h"
#include "product/ProductTableRules.h"
#include "ui/LanguageTableRules.h"

namespace {

constexpr const char* kThemeTable = "DazoZeva_Theme";
constexpr const char* kRewardPoolTable = "DazoZeva_Zorbit";
constexpr int kRewardRows = 87;

void CheckThemes(TableCheck::Report& report) {
    const nlohmann::json table = DataMgr::LoadTableJsonData(kThemeTable);
    // Too few rows is reported without returning, so the rows that do exist are still checked
    // below.
    if (table.size() < static_cast<size_t>(InitScene::kMinThemes)) {
        report.Fail(kThemeTable, TableError::kNoRow, "", "",
                    "has " + std::to_string(table.size()) + " rows; at least " +
                        std::to_string(InitScene::kMinThemes) + " themes are needed");
    }
    for (size_t i = 0; i < table.size(); ++i) {
        // The try sits inside the loop: a row that throws is reported and the next one is still
        // read.
        try {
            const TableRow row(kThemeTable, static_cast<int>(i), table[i]);
            const std::string scene = row.String("sceneName");
            if (!Resources::Exists("scenes/" + scene + ".json")) {
                report.Fail(kThemeTable, row.index(), row.id(), "sceneName",
                            "no scene file scenes/" + scene + ".json");
            }
        } catch (const TableError& error) {
            report.Fail(error);
        }
    }
}

void CheckRewardPools(TableCheck::Report& report) {
    const nlohmann::json table = DataMgr::LoadTableJsonData(kRewardPoolTable);
    // The count must match exactly, since a surplus row is as much a mismatch as a lacking one.
    if (table.size() != static_cast<size_t>(kRewardRows)) {
        report.Fail(kRewardPoolTable, TableError::kNoRow, "", "",
                    "has " + std::to_string(table.size()) + " rows; reward ids 1.." +
                        std::to_string(kRewardRows) + " need exactly " + std::to_string(kRewardRows));
    }
    // Pools are looked up by position id - 1.
    for (size_t i = 0; i < table.size(); ++i) {
        try {
            const TableRow row(kRewardPoolTable, static_cast<int>(i), table[i]);
            // Building the pool runs its own parsing of the row, so a table error thrown there is
            // reported for this row.
            const CRewardPool pool(row);
            // Row 0 must hold id 1 and row 86 id 87; a swapped or skipped id would make a lookup
            // by position return another reward's pool.
            if (pool.m_ID != static_cast<int>(i) + 1) {
                report.Fail(kRewardPoolTable, row.index(), row.id(), "id",
                            "row " + std::to_string(i) + " must hold id " + std::to_string(i + 1));
            }
        } catch (const TableError& error) {
            report.Fail(error);
        }
    }
}

// The start-up's own loaders, each on its own so one broken table does not hide the next.
void CheckLoaders(TableCheck::Report& report) {
    // Takes any callable and turns a TableError into a report entry; an exception of another type
    // passes through and ends the check.
    auto run = [&report](auto load) {
        try {
            load();
        } catch (const TableError& error) {
            report.Fail(error);
        }
    };
    run([] { InitScene::InitThemeData(); });
    run([] {
        CoinCtrl tables;  // a scratch wallet: loading tables must not touch the player's
        tables.InitJsonData();
    });
    run([] { DataMgr::InitRewardPool(); });
    run([] { JsonDataMgr::Init(); });
}

}  // namespace

void RegisterCoreTableRules() {
    TableCheck::AddRule("themes", CheckThemes);
    TableCheck::AddRule("reward pools", CheckRewardPools);
    TableCheck::AddRule("start-up loaders", CheckLoaders);
}

// The single call that registers the rules of all five groups; a new group of table rules needs
// its register function called here to be included.
void RegisterAllTableRules() {
    RegisterCoreTableRules();
    RegisterEconomyTableRules();
    RegisterLanguageTableRules();
    RegisterProductTableRules();
    RegisterBoardTableRules();
}
