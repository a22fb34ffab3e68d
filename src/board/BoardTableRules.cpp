/*
 * Checks that the themes' board scenes, their lists of piece templates and the coin catalogue
 * agree. For each theme the rule reads its scene's piece list, then tests it both ways: the
 * templates it names must load, and the catalogue's ids must have a name in the list. A problem
 * goes to the report and checking carries on with the next entry.
 */
#include "board/BoardTableRules.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "board/PieceTemplateCheck.h"
#include "core/DataMgr.h"
#include "core/TableCheck.h"

namespace {

constexpr const char* kThemeTable = "DazoZeva_Theme";
constexpr const char* kCatalogueTable = "DazoZeva_CoinType";
constexpr const char* kListField = "allCoinsPrefabs";

void CheckList(TableCheck::Report& report, const PieceTemplateCheck::PieceList& list,
               const nlohmann::json& catalogue) {
    for (std::size_t i = 0; i < list.prefabs.size(); ++i) {
        const std::string& name = list.prefabs[i];
        // An empty slot is passed over here; it matters only if the catalogue holds its id, which
        // the second loop finds. Ids count from 1, so prefabs[0] is coin id 1.
        if (name.empty() || PieceTemplateCheck::TemplateLoads(list, static_cast<int>(i) + 1)) continue;
        report.Fail(list.origin, static_cast<int>(i), name, kListField,
                    "the piece template of coin id " + std::to_string(i + 1) + " (prefabs/" + name +
                        ".json) is missing or unreadable");
    }
    for (std::size_t row = 0; row < catalogue.size(); ++row) {
        const nlohmann::json& entry = catalogue[row];
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer()) continue;
        const int coinID = entry["id"].get<int>();
        // The range is tested before the index: id 0 would turn into a huge unsigned index, and id
        // 5 against four prefabs counts as not listed.
        const bool listed = coinID >= 1 && coinID <= static_cast<int>(list.prefabs.size()) &&
                            !list.prefabs[static_cast<std::size_t>(coinID - 1)].empty();
        if (!listed) {
            report.Fail(kCatalogueTable, static_cast<int>(row), std::to_string(coinID), "id",
                        "coin id " + std::to_string(coinID) + " has no piece template in " + list.origin);
        }
    }
}

void CheckPieceTemplates(TableCheck::Report& report) {
    const nlohmann::json themes = DataMgr::LoadTableJsonData(kThemeTable);
    const nlohmann::json catalogue = DataMgr::LoadTableJsonData(kCatalogueTable);
    std::set<std::string> checked;  // themes share their board's piece list
    for (std::size_t i = 0; i < themes.size(); ++i) {
        if (!themes[i].is_object() || !themes[i].contains("sceneName") || !themes[i]["sceneName"].is_string())
            continue;  // the themes rule reports it
        const std::string scene = themes[i]["sceneName"].get<std::string>();
        const std::optional<PieceTemplateCheck::PieceList> list = PieceTemplateCheck::ScenePieceList(scene);
        if (!list) {
            report.Fail(
                kThemeTable, static_cast<int>(i), "", "sceneName",
                "board scene " + scene + " cannot be read or holds no piece templates (NormalResCtrl)");
            continue;
        }
        // insert tells whether the origin is new, so a list shared by several themes is checked
        // and reported once.
        if (checked.insert(list->origin).second) CheckList(report, *list, catalogue);
    }
}

}  // namespace

void RegisterBoardTableRules() {
    TableCheck::AddRule("piece templates", CheckPieceTemplates);
}
