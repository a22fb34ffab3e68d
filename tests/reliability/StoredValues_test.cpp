// Every key the game keeps in its store, planted with a damaged or strange value, then the real game
// started headless on that store: it must start, say which key it could not use, keep every other key
// as a clean start keeps it, and log no error.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/store/DataDirectory.h"
#include "platform/store/PrefsStore.h"
#include "support/TempDirectory.h"

namespace fs = std::filesystem;

namespace {

// How the game keeps a key, which decides what a damaged value of it looks like.
enum class Kind { Int, Ticks, List, Text, Number, Board, Json };

struct StoredKey {
    const char* key;
    Kind kind;
    // A value such a key holds in play, planted before the start so that every key is there to lose.
    std::variant<int, const char*> sound;
    // Int keys: the value can be negative in play (it then needs no warning).
    bool negativeAllowed = false;
    // Int keys holding a time: a later start may write a later one.
    bool isTime = false;
    // Keys (by prefix) that follow from this one and may change with it: those of one record with it,
    // made anew when it is damaged, or what its sound value unlocks or sets going.
    const char* alsoChanges = nullptr;
    // A time of the day check: one that does not read counts as long ago, so a new game day begins and
    // the day's counters start over.
    bool dayTime = false;
};

// One key of each indexed family stands for the family (same reader, same check).
const StoredKey kKeys[] = {
    // start-up, days and versions
    {"first_get_money", Kind::Int, 1},
    {"game_recommand", Kind::Int, 2},
    {"cur_Theme", Kind::Int, 1},
    {"game_version", Kind::Int, 4},
    {"login_days", Kind::Int, 3, false, false, "s_ActiveRewardPool"},
    {"last_loginTime", Kind::Ticks, "639342988816173852", false, false, nullptr, true},
    {"last_reward_Time", Kind::Ticks, "639342983416173570", false, false, nullptr, true},
    {"first_dayofyear", Kind::Int, 365},
    {"rating_show_count", Kind::Int, 1},
    {"ad_play_counts", Kind::Int, 2},
    {"user_has_pay_goods", Kind::Int, 1},
    {"CompanySDK.IsNewUser", Kind::Int, 0},
    {"CompanySDK.LastUpload19Time", Kind::Int, 1798701541, false, true},
    {"__trusted_clock_last", Kind::Ticks, "639342989406173883"},
    {"__trusted_clock_since_boot", Kind::Ticks, "13000973172917"},
    {"__trusted_clock_boot_id", Kind::Text, "e094c20f-2b4e-4a5b-9c29-818f2eb43474"},
    // reward pools
    {"s_ActiveRewardPool", Kind::List, "1;2;3;4;5;"},
    {"today_reward_pool_count_5", Kind::Int, 1},
    {"life_reward_pool_count_5", Kind::Int, 2},
    {"error_reward_pool_count_5", Kind::Int, 1},
    {"reward_cache_list", Kind::List, "3;5;"},
    // wallet and counters
    {"cur_coin_amount", Kind::Int, 298},
    {"special_coin_N", Kind::Int, 6},
    {"watchad_addcoin_remain_count", Kind::Int, 29},
    {"cur_activity_ID2", Kind::Int, 1, false, false, "left_btn_"},
    {"cur_activity_Ani_ID2", Kind::Int, 1},
    {"cur_activity_coin_ID", Kind::Int, 2},
    {"game_activity_coin_1", Kind::Int, 14},
    {"item_can_use_amount_1", Kind::Int, 1},
    {"item_can_free_use_1", Kind::Int, 1},
    {"item_next_refresh_time1", Kind::Ticks, "639343130633840405"},
    {"item_wall_over_time_1", Kind::Ticks, "639342988678840485"},
    {"collect_key_amount_1", Kind::Int, 4, true},
    {"free_collect_key_ad_count1", Kind::Int, 1},
    {"collect_key_random_k", Kind::Int, 2},
    {"break_egg_reward_key_count_1", Kind::Int, 1},
    {"hit_mouse_reward_key_count_1", Kind::Int, 1},
    {"break_egg_reward_count", Kind::Int, 1},
    {"break_egg_lowscore_count", Kind::Int, 1},
    {"hit_mouse_reward_count", Kind::Int, 1},
    {"is_lock_fruit_4", Kind::Int, 1},
    {"is_clearing_court", Kind::Int, 0},
    {"today_up_level", Kind::Int, 8},
    {"today_use_coin_amount", Kind::Int, 323},
    {"today_use_slot_amount", Kind::Int, 30},
    {"coin_type_usestr_0", Kind::Int, 60},
    {"coin_reward_usestr_5", Kind::Int, 3},
    // levels and the slot machine
    {"coin_user_level", Kind::Int, 2},
    {"coin_new_level", Kind::Int, 9},
    {"level_exp", Kind::Int, 160},
    {"lhj_can_play_count", Kind::Int, 9},
    {"lhj_life_play_count", Kind::Int, 3},
    {"lhj_life_play_countin_life", Kind::Int, 30},
    {"lhj_pop_cash_amount", Kind::Int, 2, false, false, "lhj_pop_"},
    {"lhj_pop_coin_amount", Kind::Int, 5, false, false, "lhj_pop_"},
    {"lhj_ratio_K", Kind::Int, 3},
    // board
    {"Main_CoinSaveData", Kind::Board, ""},
    {"next_piece_id", Kind::Text, "659"},
    {"first_clear_out_show_product_panel", Kind::Int, 1},
    // HUD, menus, themes, guide
    {"free_coin_refresh_time", Kind::Ticks, "639342986460673729"},
    {"left_btn_last_state", Kind::Int, 3, false, false, "left_btn_"},
    {"left_btn_last_second", Kind::Int, 52, false, false, "left_btn_"},
    {"activity_btn_id", Kind::Int, 1},
    {"activity_btn_newbie_tips", Kind::Int, 1},
    {"check_old_level_user", Kind::Int, 1},
    {"first_active_coin", Kind::Int, 1},
    {"is_unlock_new_theme_2", Kind::Int, 1},
    {"newbie_step", Kind::Int, 3},
    {"comentgrade", Kind::Int, 1},
    {"side_game_in_play", Kind::Int, 0},
    {"key_reward_pending", Kind::List, "1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;", false, false, "key_reward_pending"},
    {"key_reward_pending_box", Kind::Int, 1, false, false, "key_reward_pending"},
    {"key_reward_pending_panel", Kind::Int, 1, false, false, "key_reward_pending"},
    {"last_free_ad_time", Kind::Ticks, "639342986460673729"},
    // lucky draw
    {"ld_last_login_time", Kind::Ticks, "639342988816173852", false, false, nullptr, true},
    {"ld_last_reward_Time", Kind::Ticks, "639342983416173570", false, false, nullptr, true},
    {"ld_login_days", Kind::Int, 1, false, false, "ld_s_ActiveRewardPool"},
    {"ld_s_ActiveRewardPool", Kind::List, "1;2;3;4;5;"},
    {"ld_today_rewardpool_count19", Kind::Int, 1},
    {"ld_life_rewardpool_count19", Kind::Int, 1},
    {"ggk_theme_order", Kind::Text, "21043", false, false, "ggk_"},
    {"ggk_reward_list", Kind::List, "44;51;55;52;50;46;53;47;45;54;51;49;56;52;49;57;46;48;50;47;", false,
     false, "ggk_"},
    {"ggk_icon_list", Kind::List, "14;12;3;8;2;8;2;4;8;12;20;5;18;15;1;4;13;3;5;1;", false, false, "ggk_"},
    {"ggk_face_list", Kind::List, "3;1;15;3;-1;0;0;-1;1;12;15;-1;5;13;-1;12;0;0;-1;-1;", false, false,
     "ggk_"},
    {"ggk_is_used_1", Kind::Int, 1},
    {"ggk_today_use_count", Kind::Int, 3},
    {"zzp_last_reward_id", Kind::Int, 43, true},
    {"zzp_game_count", Kind::Int, 17},
    {"zzp_spin_owed", Kind::Int, 0},
    {"lhj_last_reward_id", Kind::Int, 30, true},
    {"lhj_game_count", Kind::Int, 17},
    {"lhj_spin_owed", Kind::Int, 0},
    // product prizes
    {"product_use_amount_1", Kind::Int, 1},
    {"product_reward_spin_count", Kind::Int, 2},
    {"product_reward_spin_count2", Kind::Int, 1},
    {"first_product_spin", Kind::Int, 1},
    {"product_sign_day", Kind::Int, 2},
    {"product_active_day", Kind::Int, 3},
    {"product_task_finish_1", Kind::Int, 1},
    {"iphone11_puzzle_amount", Kind::Int, 12},
    {"airpods_puzzle_amount", Kind::Int, 7},
    {"force_show_pd_count", Kind::Int, 3},
    {"product_reward_version", Kind::Int, 1},
    {"product_user_name", Kind::Text, "Player 27"},
    // money
    {"LocalZorbit_LocalCash", Kind::Number, "0.31"},
    {"LocalZorbit_LocalCoin", Kind::Int, 3150},
    {"player_is_cash_money", Kind::Int, 0},
    {"player_is_cash_coin", Kind::Int, 0},
    {"ZorbitSDK.LocalZorbitCash", Kind::Number, "0"},
    {"ZorbitSDK.LocalZorbitCoin", Kind::Int, 0},
    {"ZorbitSDK.LocalZorbitCurrencyFlag", Kind::Text, "$"},
    {"ZorbitSDK.LocalZorbitCountry", Kind::Text, "US"},
    {"ZorbitSDK.KeyLocalZorbitLocalCurrency", Kind::Number, "1"},
    {"ZorbitSDK.KeyLocalZorbitDollarCurrencyRate", Kind::Number, "1"},
    {"ZorbitSDK.KeyLocalZorbitScale", Kind::Number, "1"},
    // shop, settings, language
    {"iap_granted_transactions", Kind::Json, "[\"sim-1\"]"},
    {"player_language", Kind::Int, 0},
    {"Sound_State", Kind::Int, 1},
    {"Music_State", Kind::Int, 1},
};

// The damage planted: a value the game never writes, and whether the start must name the key for it.
struct Damage {
    const char* name;
    std::function<void(const std::string& key, const std::string& sound)> plant;
    bool warns;
};

using Plant = std::function<void(const std::string&, const std::string&)>;

Plant Int(int value) {
    return [value](const std::string& key, const std::string&) { PrefsStore::SetInt(key, value); };
}
Plant Text(std::string value) {
    return [value](const std::string& key, const std::string&) { PrefsStore::SetString(key, value); };
}
// The first half of the value the game left there (a write cut short).
Plant Truncated() {
    return [](const std::string& key, const std::string& sound) {
        PrefsStore::SetString(key, sound.substr(0, sound.size() / 2));
    };
}

std::vector<Damage> DamagesOf(const StoredKey& stored) {
    const std::string huge(200000, '7');
    switch (stored.kind) {
        case Kind::Int:
            return {{"negative", Int(-7), !stored.negativeAllowed},
                    {"lowest", Int(INT_MIN), !stored.negativeAllowed},
                    {"huge", Int(INT_MAX), false},
                    {"text", Text("x7!"), true},
                    {"empty text", Text(""), true}};
        case Kind::Ticks:
            return {{"negative", Text("-5"), true},
                    {"past the calendar", Text("99999999999999999999"), true},
                    {"garbage", Text("12:00 tomorrow"), true},
                    {"int", Int(12), true}};
        case Kind::List:
            return {{"negative", Text("-1;-9;"), false},
                    {"huge", Text("2147483647;99999999999;"), true},
                    {"garbage", Text("a;;b;\x01;"), true},
                    {"long", Text(huge), true},
                    {"int", Int(5), true}};
        case Kind::Text:
            return {{"empty", Text(""), false},
                    {"long", Text(huge), false},
                    {"binary", Text(std::string("\xff\xfe\x00\x01", 4)), false},
                    {"int", Int(5), true}};
        case Kind::Number:
            return {{"negative", Text("-5"), true},
                    {"huge", Text("1e309"), true},
                    {"not a number", Text("nan"), true},
                    {"garbage", Text("abc"), true},
                    {"int", Int(5), true}};
        case Kind::Board:
            return {{"truncated", Truncated(), true},
                    {"garbage", Text("!!not a save!!"), true},
                    {"empty", Text(""), true},
                    {"int", Int(5), true}};
        case Kind::Json:
            return {{"truncated", Truncated(), true},
                    {"garbage", Text("{\"x\":"), true},
                    {"wrong shape", Text("{\"a\":1}"), true},
                    {"int", Int(5), true}};
    }
    return {};
}

// Every key with its kind and value as text, read from the store's file once the game has stopped.
using StoreImage = std::map<std::string, std::string>;

StoreImage ReadStore(const fs::path& dataDir) {
    StoreImage image;
    sqlite3* db = nullptr;
    const std::string file = DataDirectory::StoreFile(dataDir).string();
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return image;
    }
    // A busy file waits instead of cutting the list short, and a read that stops early says why.
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* rows = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, kind, ival, sval FROM kv", -1, &rows, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
            const auto text = [&](int column) {
                const unsigned char* value = sqlite3_column_text(rows, column);
                return value ? std::string(reinterpret_cast<const char*>(value),
                                           static_cast<size_t>(sqlite3_column_bytes(rows, column)))
                             : std::string();
            };
            image[text(0)] = (sqlite3_column_int(rows, 1) == 0 ? "int " + text(2) : "text " + text(3));
        }
    }
    if (rc != SQLITE_DONE) ADD_FAILURE() << "reading " << file << " stopped: " << sqlite3_errmsg(db);
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return image;
}

struct GameRun {
    int exitCode = -1;
    std::string err;
    nlohmann::json summary;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A headless run of the real game on the data folder; by default a short start.
GameRun StartGame(const fs::path& dataDir, const std::string& play = "--frames 20 --seed 5") {
    const fs::path out = dataDir.parent_path() / (dataDir.filename().string() + ".out");
    const fs::path err = dataDir.parent_path() / (dataDir.filename().string() + ".err");
    const std::string command = std::string(COINPUSHER_EXE) +
                                " --headless " + play + " --data-dir '" + dataDir.string() + "' >'" +
                                out.string() + "' 2>'" + err.string() + "' </dev/null";
    GameRun run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadFile(err);
    std::istringstream lines(ReadFile(out));
    std::string line, last;
    while (std::getline(lines, line))
        if (!line.empty()) last = line;
    run.summary = nlohmann::json::parse(last, nullptr, false);
    return run;
}

// The store's shared-memory index is left behind: SQLite builds it again from the log at the first
// open, and a copy of it taken while another case's reader maps it can fail.
void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        if (name == "coinpusher.lock" || name.ends_with("-shm")) continue;
        fs::copy(entry.path(), to / name);
    }
}

template <class Edit>
void EditStore(const fs::path& dataDir, Edit edit) {
    ASSERT_TRUE(PrefsStore::OpenFile(DataDirectory::StoreFile(dataDir)));
    edit();
    PrefsStore::Close();
}

bool IsTime(const std::string& key) {
    for (const StoredKey& stored : kKeys)
        if (key == stored.key) return stored.kind == Kind::Ticks || stored.isTime;
    return false;
}

// An advisory lock on a file, held for the life of the object.
class FileLock {
public:
    explicit FileLock(const fs::path& file) : mFd(open(file.c_str(), O_CREAT | O_RDWR, 0644)) {
        if (mFd >= 0) flock(mFd, LOCK_EX);
    }
    ~FileLock() {
        if (mFd >= 0) close(mFd);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int mFd;
};

std::string Stamp(const fs::path& file) {
    struct stat info {};
    if (stat(file.c_str(), &info) != 0) return "none";
    return std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec) + "-" +
           std::to_string(info.st_size);
}

// The store every case starts from, made once and shared by the cases (each its own process): "base"
// as play leaves it, a first start and then a value under every key of the table the start did not
// write; "clean", what a start does with that sound store. It belongs to one build of the game and of
// these tests: a rebuild, or the setup test ctest runs first, makes it anew.
const fs::path kSharedRoot = fs::path(COINPUSHER_BINARY_DIR) / "stored-values";

fs::path SharedStoreFolder() {
    const std::string builds = Stamp(COINPUSHER_EXE) + " " + Stamp("/proc/self/exe");
    return kSharedRoot / ("store-" + std::to_string(std::hash<std::string>{}(builds)));
}

void MakeSharedStore(const fs::path& at) {
    fs::create_directories(at);
    const fs::path base = at / "base";
    ASSERT_EQ(StartGame(base).exitCode, 0);
    EditStore(base, [] {
        for (const StoredKey& other : kKeys) {
            if (PrefsStore::HasKey(other.key)) continue;
            if (const int* number = std::get_if<int>(&other.sound))
                PrefsStore::SetInt(other.key, *number);
            else if (other.kind != Kind::Board)
                PrefsStore::SetString(other.key, std::get<const char*>(other.sound));
        }
    });
    const fs::path clean = at / "clean";
    CopyFolder(base, clean);
    const GameRun cleanRun = StartGame(clean);
    ASSERT_EQ(cleanRun.exitCode, 0) << cleanRun.err;
    for (const StoredKey& stored : kKeys)
        ASSERT_EQ(cleanRun.err.find(stored.key), std::string::npos) << "the sound value already warns:\n"
                                                                    << cleanRun.err;
    std::ofstream(at / "done") << "made\n";
}

// The shared store, made first when it is missing or belongs to another build.
void UseSharedStore(bool remake, fs::path& folder) {
    fs::create_directories(kSharedRoot);
    FileLock lock(kSharedRoot / "lock");
    folder = SharedStoreFolder();
    if (!remake && fs::exists(folder / "done")) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(kSharedRoot))
        if (entry.path().filename() != "lock") fs::remove_all(entry.path());
    MakeSharedStore(folder);
}

TEST(StoredValueStore, MakeTheStoreTheCasesShare) {
    fs::path folder;
    UseSharedStore(true, folder);
}

class StoredValue : public ::testing::TestWithParam<StoredKey> {};

void PrintTo(const StoredKey& stored, std::ostream* out) {
    *out << stored.key;
}

TEST_P(StoredValue, DamagedValueWarnsAndLosesNothingElse) {
    const StoredKey& stored = GetParam();
    const std::string key = stored.key;
    fs::path shared;
    ASSERT_NO_FATAL_FAILURE(UseSharedStore(false, shared));
    // Cases run side by side: each reads its own copies, so no case opens the shared files.
    TempDirectory dir;
    const fs::path base = dir.Path() / "base";
    CopyFolder(shared / "base", base);
    CopyFolder(shared / "clean", dir.Path() / "clean");
    const StoreImage planted = ReadStore(base);
    ASSERT_TRUE(planted.count(key)) << key << " is not in the store";
    const std::string soundValue = planted.at(key).substr(planted.at(key).find(' ') + 1);
    const StoreImage afterClean = ReadStore(dir.Path() / "clean");

    int round = 0;
    for (const Damage& damage : DamagesOf(stored)) {
        SCOPED_TRACE(key + ": " + damage.name);
        const fs::path damaged = dir.Path() / ("damaged-" + std::to_string(round++));
        CopyFolder(base, damaged);
        EditStore(damaged, [&] { damage.plant(key, soundValue); });
        const GameRun run = StartGame(damaged);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_TRUE(run.summary.is_object()) << run.err;
        EXPECT_EQ(run.summary.value("errors", -1), 0) << run.err;
        EXPECT_EQ(run.summary.value("court_mismatch", -1), 0) << run.err;
        if (damage.warns) {
            EXPECT_NE(run.err.find(key), std::string::npos) << "no warning names the key:\n" << run.err;
        }

        // Every other key the clean start keeps is still there, of its kind; a time may move on, what
        // is not a time keeps its value.
        const StoreImage after = ReadStore(damaged);
        std::string lost;
        for (const auto& [other, value] : planted) {
            if (other == key || stored.dayTime) continue;
            if (stored.alsoChanges && other.rfind(stored.alsoChanges, 0) == 0) continue;
            const auto kept = afterClean.find(other);
            if (kept == afterClean.end() || kept->second != value) continue;  // the start itself changes it
            const auto now = after.find(other);
            const bool same =
                now != after.end() &&
                (IsTime(other) ? now->second.substr(0, 4) == value.substr(0, 4) : now->second == value);
            if (!same) lost += "\n" + other + " was " + value + ", is " + (now == after.end() ? "gone" : now->second);
        }
        EXPECT_TRUE(lost.empty()) << lost << "\nthe start said:\n" << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKey, StoredValue, ::testing::ValuesIn(kKeys), [](const auto& info) {
    return std::regex_replace(std::string(info.param.key), std::regex("[^A-Za-z0-9]"), "_");
});

// The key's family: a trailing index stands for every index ("is_lock_fruit_4" for "is_lock_fruit_1"
// to "is_lock_fruit_36").
std::string FamilyOf(const std::string& key) {
    return key.substr(0, key.find_last_not_of("0123456789") + 1);
}

// A key the game starts storing needs its row above, or its damaged values are never tried.
TEST(StoredKeys, EveryKeyAPlayedRunStoresHasARow) {
    std::set<std::string> families;
    for (const StoredKey& stored : kKeys) families.insert(FamilyOf(stored.key));
    TempDirectory dir;
    const fs::path data = dir.Path() / "data";
    const GameRun run = StartGame(data, "--autoplay --seconds 240 --seed 7");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string missing;
    for (const auto& [key, value] : ReadStore(data))
        if (!families.count(FamilyOf(key))) missing += " " + key;
    EXPECT_TRUE(missing.empty()) << "stored keys with no row in the table:" << missing;
}

}  // namespace
