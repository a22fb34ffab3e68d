#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "economy/CoinCtrl.h"
#include "platform/clock/DateTime.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/PrefsEncoding.h"
#include "platform/store/PrefsStore.h"
#include "support/TempDirectory.h"

namespace fs = std::filesystem;
using nlohmann::json;

// A few short seeded runs of the real game with the bot at the controls, each as another kind of player,
// must between them send every report the maker's services read, each with the fields it is read by.
namespace {

// How a report field must read.
struct Field {
    enum class Kind { Empty, Exact, Number, Any } kind = Kind::Empty;
    std::string value;

    bool Matches(const json& line, const char* key) const {
        if (!line.contains(key)) return kind == Kind::Empty;
        const json& got = line[key];
        const std::string text = got.is_string() ? got.get<std::string>() : got.dump();
        switch (kind) {
            case Kind::Empty: return text.empty();
            case Kind::Exact: return text == value;
            case Kind::Number:
                return !text.empty() && text.find_first_not_of("-0123456789") == std::string::npos;
            case Kind::Any: return true;
        }
        return false;
    }
};
const Field kEmpty{};
const Field kNumber{Field::Kind::Number, ""};
const Field kAny{Field::Kind::Any, ""};
Field Is(const char* value) { return {Field::Kind::Exact, value}; }

// One row of the catalogue: which line it is and the fields it carries. A row with a reason is one these
// runs cannot send; when it is sent all the same, its fields are still checked.
struct Row {
    std::string kind;  // "103", "105", "59", "19" or "af"
    std::string code;
    std::vector<std::pair<const char*, Field>> fields;
    const char* reason = nullptr;
};

// The egg piece follows the mole piece, once the special coin has charged again.
const char* const kEggGame = "the special coin charges a second time only after the short runs end";
const char* const kKeysDrawn = "only some reward sets of the treasure table hold keys";
const char* const kMoleAdvert = "only a mole round that ends below the top box offers the advert";
const char* const kMakerOnly = "only the maker's services on a phone start it";
// Still open: a row the bot does not play yet in the short runs.
const char* const kNotPlayedYet = "the short runs do not play it yet";
// The prize wheel's field decides it: one short run sends it or not as the wheel falls.
const char* const kDrawn = "only some fields of the prize wheel pay it";
// The board slot's result decides it.
const char* const kSlotDrawn = "only some results of the board slot pay it";

Row R103(std::string code, Field object, Field entrance, Field tab, const char* reason = nullptr) {
    return {"103",
            std::move(code),
            {{"statisticsObject", std::move(object)}, {"entrance", std::move(entrance)}, {"tabId", std::move(tab)}},
            reason};
}
Row R105(std::string code, Field adid, const char* reason = nullptr) {
    return {"105",
            std::move(code),
            {{"statisticsObject", kAny}, {"entrance", kNumber}, {"relatedObject", Is("50")}, {"adid", std::move(adid)}},
            reason};
}
Row R59(std::string code, const char* result, Field position, const char* reason = nullptr) {
    return {"59",
            std::move(code),
            {{"statisticsObject", kAny}, {"result", Is(result)}, {"position", std::move(position)}, {"orderType", Is("1")}},
            reason};
}
Row Af(std::string type, const char* reason = nullptr) {
    return {"af", std::move(type), {{"name", kEmpty}, {"value", kEmpty}}, reason};
}

std::vector<Row> Catalogue() {
    return {
        // Start-up and play time.
        R103("push_enter", kNumber, kEmpty, kEmpty),
        R103("push_coins_get", Is("4"), kEmpty, kEmpty),
        R103("push_online", kNumber, kEmpty, kEmpty),
        R103("next_time", kEmpty, kEmpty, kEmpty),
        R103("second_day", kEmpty, kEmpty, kEmpty),
        R103("level_nextday", kEmpty, kEmpty, kEmpty),
        R103("money_nextday", kEmpty, kEmpty, kEmpty),
        R103("video_nextday", kEmpty, kEmpty, kEmpty),
        R103("vovirevo_recommand_push", kNumber, kEmpty, kEmpty, kMakerOnly),
        R103("tarn_cashout", kEmpty, kEmpty, Is("1"), kMakerOnly),
        // Board, main screen and power-ups.
        R103("push_coins_cost", kEmpty, kEmpty, kEmpty),
        R103("push_coins_get", Is("1"), kEmpty, kEmpty),
        R103("push_coins_get", Is("2"), kEmpty, kEmpty),
        R103("push_coins_get", Is("3"), kEmpty, kEmpty),
        R103("push_coins_reward", kNumber, kEmpty, kEmpty, kSlotDrawn),
        R103("push_slot", kNumber, kEmpty, Is("1")),
        R103("push_lv", kNumber, kEmpty, kEmpty),
        // The level's rise carries the level as entrance and tab.
        R103("push_lv", kEmpty, kNumber, kNumber),
        R103("push_shake_click", kEmpty, kEmpty, kEmpty),
        R103("push_wall_click", kEmpty, kEmpty, kEmpty),
        R103("push_shake_buy", Is("1"), kEmpty, kEmpty),
        R103("push_shake_buy", Is("2"), kEmpty, kEmpty),
        R103("push_wall_buy", Is("1"), kEmpty, kEmpty),
        R103("push_wall_buy", Is("2"), kEmpty, kEmpty),
        R103("push_shake_get", kEmpty, kEmpty, kEmpty),
        R103("push_wall_get", kEmpty, kEmpty, kEmpty),
        R103("push_cashout_open", kEmpty, kEmpty, kEmpty),
        R103("lhj_show", kEmpty, Is("1"), kEmpty),
        R103("lhj_show", kEmpty, Is("2"), kEmpty),
        R103("bonus_show", Is("1"), kEmpty, kEmpty),
        R103("bonus_show", Is("2"), kEmpty, kEmpty),
        // Side games.
        R103("push_key_get", kNumber, kEmpty, Is("1")),
        R103("push_key_get", kNumber, kEmpty, Is("2")),
        R103("push_key_get", kNumber, kEmpty, Is("3"), kKeysDrawn),
        R103("push_key_get", kNumber, kEmpty, Is("4"), kKeysDrawn),
        R103("push_key_get", kNumber, kEmpty, Is("5"), kKeysDrawn),
        R103("push_key_get", kNumber, kEmpty, Is("7")),
        R103("push_chest_open", kNumber, kEmpty, kEmpty),
        R103("push_mole_play", kEmpty, kEmpty, kEmpty),
        R103("push_mole_get", kEmpty, kEmpty, kEmpty),
        R103("push_mole_ad", kEmpty, kEmpty, kEmpty, kMoleAdvert),
        R103("push_mole_box", kNumber, kEmpty, kEmpty),
        R103("push_egg_play", kEmpty, kEmpty, kEmpty, kEggGame),
        R103("push_egg_ad", kEmpty, kEmpty, kEmpty, kEggGame),
        // Lucky draw and product prizes.
        R103("ggk_play", kEmpty, kEmpty, kEmpty),
        R103("ggk_video", kEmpty, kEmpty, kEmpty),
        R103("zzp_play", kEmpty, kEmpty, kEmpty),
        R103("zzp_video", kEmpty, kEmpty, kEmpty),
        R103("lhj_play", kEmpty, kEmpty, kEmpty),
        R103("lhj_video", kEmpty, kEmpty, kEmpty),
        R103("spin", Is("1"), kEmpty, kEmpty),
        R103("spin", Is("2"), kEmpty, kEmpty),
        R103("checkin", kNumber, kEmpty, kEmpty),
        R103("mission", kNumber, kEmpty, kEmpty),
        R103("IPhone_puzzle", kNumber, kEmpty, kEmpty),
        R103("AirPods_puzzle", kNumber, kEmpty, kEmpty, kDrawn),
        // Money and shop.
        R103("push_cashout_click", Is("1"), kEmpty, kEmpty),
        R103("push_cashout_click", Is("2"), kEmpty, kEmpty),
        R103("push_cashout_click", Is("3"), kEmpty, kEmpty),
        R103("push_cashout_click", Is("4"), kEmpty, kEmpty),
        R103("push_shop_buy", kNumber, kEmpty, Is("5")),
        R103("item_pay_buy", kNumber, kEmpty, kEmpty),
        R103("push_nickels_click", kEmpty, kEmpty, kEmpty),
        R103("push_nickels_buy", kEmpty, kEmpty, kEmpty),
        R103("push_nickels_get", kEmpty, kEmpty, kEmpty),
        // Adverts.
        R105("ad_requst", kEmpty),
        R105("ad_requst_re", Is("1")),
        R105("ad_requst_re", Is("-1")),
        R105("f000", kEmpty),
        R105("a000", kEmpty, "the bot watches adverts to their end and never taps them"),
        // Purchases.
        R59("j005", "0", kEmpty),
        R59("j005", "1", kAny),
        R59("p001", "1", kEmpty),
        // Attribution.
        Af("next_day"),
        Af("level_3"),
        Af("level_5"),
        Af("tarn_ad_15"),
        Af("tarn_ad_45"),
        Af("self_buy"),
        // The new-user report, for a new and for a returning player.
        {"19", "new", {{"isNewUser", Is("true")}, {"channel", Is("200")}}},
        {"19", "returning", {{"isNewUser", Is("false")}, {"channel", Is("200")}}},
    };
}

// The catalogue's name of a logged line: its kind and the code it is filed under.
std::pair<std::string, std::string> KindAndCode(const json& line) {
    if (line.value("kind", "") == "af") return {"af", line.value("eventType", "")};
    const int protocol = line.value("protocol", 0);
    if (protocol == 19) return {"19", line.value("isNewUser", false) ? "new" : "returning"};
    return {std::to_string(protocol), line.value("operationCode", "")};
}

bool RowMatches(const Row& row, const json& line) {
    if (KindAndCode(line) != std::pair{row.kind, row.code}) return false;
    for (const auto& [key, field] : row.fields)
        if (!field.Matches(line, key)) return false;
    return true;
}

std::string RowName(const Row& row) {
    std::string name = row.kind + " " + row.code;
    for (const auto& [key, field] : row.fields)
        if (field.kind == Field::Kind::Exact) name += std::string(" ") + key + "=" + field.value;
    return name;
}

// A stored player to start from (the keys as the game keeps them).
using Save = std::map<std::string, int>;

// The spins a board level allows before its jackpot is forced, less one: with this many made and a
// chance waiting, the next board spin clears the board and the board level rises.
int OneSpinBeforeTheJackpot(int boardLevel) {
    std::ifstream in(fs::path(COINPUSHER_SOURCE_DIR) / "assets" / "JsonFile" / "DazoZeva_LHjReward2.json");
    const json rows = json::parse(in);
    const std::size_t row = std::min<std::size_t>(rows.size() - 1, static_cast<std::size_t>(boardLevel - 1));
    return rows.at(row).at("maxCount").get<int>() - 1;
}

struct PlayerRun {
    std::string name;
    Save save;
    int seconds;
    int seed;
    // Put before the command: the player's kind, the advert network's fill.
    std::string env = {};
    // Later starts on the same save, each with the world's clocks this many hours on (--away-hours): a
    // player back after time away. What such a start sends comes in its first seconds.
    std::vector<double> comeBackHours = {};
    static constexpr int kComeBackSeconds = 15;
    // Today's free wall and shake are used up, until long after the run.
    bool freeItemsSpent = false;
};

void WriteSave(const fs::path& dataDir, const PlayerRun& run) {
    if (run.save.empty() && !run.freeItemsSpent) return;
    ASSERT_TRUE(PrefsStore::OpenFile(DataDirectory::StoreFile(dataDir)));
    for (const auto& [key, value] : run.save)
        PrefsStore::SetInt(key, value);
    if (run.freeItemsSpent) {
        for (const int id : {CoinCtrl::WALL_ITEM, CoinCtrl::SHAKE_ITEM}) {
            const std::string item = std::to_string(id);
            PrefsEncoding::SetFlag("item_can_free_use_" + item, false);
            PrefsEncoding::SaveTime("item_next_refresh_time" + item, DateTime::FromParts(2100, 1, 1));
        }
    }
    PrefsStore::Close();
}

constexpr const char* kMoneyUser = "COINPUSHER_ATTRIBUTION_USER_TYPE=3";

int Start(const fs::path& dataDir, const std::string& args, const std::string& env) {
    const std::string command = env + " " + std::string(COINPUSHER_EXE) +
                                " --headless --autoplay --data-dir " + dataDir.string() + " " + args + " >>" +
                                dataDir.string() + ".out 2>&1 </dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<json> Reports(const fs::path& dataDir) {
    std::vector<json> lines;
    std::ifstream in(dataDir / "analytics.jsonl");
    for (std::string text; std::getline(in, text);) {
        json line = json::parse(text, nullptr, false);
        if (line.is_object()) lines.push_back(std::move(line));
    }
    return lines;
}

TEST(ReportCatalogue, ShortRunsOfEachKindOfPlayerSendEveryReportWithItsFields) {
    TempDirectory dir;
    std::vector<PlayerRun> runs = {
        // A new player's first minute: the first start's reports.
        {"new", {}, 60, 3},
        // An ordinary player on the first day, four board levels in, the jackpot next: level 5. The purse is
        // played empty, so the coin offer comes; today's free wall and shake are used, so both are an advert's.
        {"ordinary",
         {{"coin_user_level", 4},
          {"lhj_life_play_count", OneSpinBeforeTheJackpot(4)},
          {"lhj_can_play_count", 1},
          {"ad_play_counts", 44},
          {"cur_coin_amount", 0}},
         150, 5,
         "",
         {},
         true},
        // A money user, two board levels in with the jackpot next (level 3 and the forced prize screen, where
        // the level-up's task is taken), fourteen adverts watched so far, on a patchy network: about one
        // advert in four fails to load and is asked for again.
        {"money",
         {{"coin_user_level", 2},
          {"lhj_life_play_count", OneSpinBeforeTheJackpot(2)},
          {"lhj_can_play_count", 1},
          {"ad_play_counts", 14}},
         150, 9,
         std::string(kMoneyUser) + " COINPUSHER_AD_FILL_RATE=0.75"},
        // A money user at level 4 (the lucky draw is open) with an empty purse: the third tap on the dry
        // board brings the lucky-draw invitation, which is followed; a later visit is from the HUD, where
        // the day's fourth scratch card is unlocked by an advert.
        {"dry",
         {{"coin_new_level", 4}, {"cur_activity_ID1", 1}, {"cur_activity_ID2", 1}, {"cur_coin_amount", 0}},
         300, 6,
         kMoneyUser},
        // An ordinary player with the side games open: the next tap drops a key, the special coin is
        // charged (the mole piece comes first), the keys for the first chest are there, and level 9, whose
        // reward is keys, is a few points away.
        {"side",
         {{"coin_new_level", 8},
          {"level_exp", 90},
          {"cur_activity_ID1", 1},
          {"cur_activity_ID2", 1},
          {"cur_activity_ID3", 1},
          {"game_activity_coin_1", 16},
          {"special_coin_N", 120},
          {"cur_activity_coin_ID", 2},
          {"collect_key_amount_1", 10},
          {"cur_coin_amount", 300}},
         240,
         8},
        // A money user who paid once and watched adverts: a payer soon visits the shop, and the prize
        // screen is opened for its free spin. Back the next day (the second-day reports), then again two
        // days after that.
        {"away",
         {{"coin_user_level", 3}, {"user_has_pay_goods", 1}, {"ad_play_counts", 10}},
         60, 4,
         kMoneyUser,
         {23.0, 71.0}},
    };
    std::vector<std::future<int>> running;
    for (const PlayerRun& run : runs) {
        const fs::path data = dir.Path() / run.name;
        WriteSave(data, run);
        running.push_back(std::async(std::launch::async, [run, data] {
            const std::string seed = " --seed " + std::to_string(run.seed);
            int code = Start(data, "--seconds " + std::to_string(run.seconds) + seed, run.env);
            for (const double hours : run.comeBackHours)
                if (code == 0)
                    code = Start(data,
                                 "--seconds " + std::to_string(PlayerRun::kComeBackSeconds) + seed +
                                     " --away-hours " + std::to_string(hours),
                                 run.env);
            return code;
        }));
    }
    std::vector<json> lines;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        ASSERT_EQ(running[i].get(), 0) << runs[i].name << " run failed, see " << (dir.Path() / runs[i].name) << ".out";
        for (json& line : Reports(dir.Path() / runs[i].name)) lines.push_back(std::move(line));
    }

    const std::vector<Row> catalogue = Catalogue();
    std::string neverSent, wrongFields, playedNow;
    for (const Row& row : catalogue) {
        const bool sent = std::any_of(lines.begin(), lines.end(), [&row](const json& l) { return RowMatches(row, l); });
        if (!sent && !row.reason) neverSent += "  " + RowName(row) + "\n";
        if (sent && row.reason == kNotPlayedYet) playedNow += "  " + RowName(row) + "\n";
    }
    // Not a fault, a note for the catalogue's upkeep: these rows' reason no longer holds.
    if (!playedNow.empty()) std::cout << "sent although listed as not played yet:\n" << playedNow;
    // A line filed under a catalogue code must match one of that code's rows.
    std::set<std::string> reported;
    for (const json& line : lines) {
        const auto [kind, code] = KindAndCode(line);
        if (kind != "103" && kind != "105" && kind != "59" && kind != "19" && kind != "af") continue;
        bool known = false, matched = false;
        for (const Row& row : catalogue) {
            if (row.kind != kind || row.code != code) continue;
            known = true;
            matched = matched || RowMatches(row, line);
        }
        const std::string text = kind + " " + code + ": " + line.dump();
        if (!matched && reported.insert(kind + " " + code).second)
            wrongFields += "  " + (known ? text : "not in the catalogue, " + text) + "\n";
    }
    EXPECT_EQ(neverSent, "") << "never sent:\n" << neverSent;
    EXPECT_EQ(wrongFields, "") << "sent with other fields than the catalogue's:\n" << wrongFields;
}

}  // namespace
