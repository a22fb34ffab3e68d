/*
 * Walks the keys in the store, looks up the rule for each in kRules and compares the stored value
 * with it, mending it in place through PrefsStore. A rule gives the kind of value a key holds and,
 * for counts, the range it may take. A number out of range is replaced, a list is rewritten from
 * the pieces that read, and most values of the wrong kind are removed. Keys without a rule are
 * passed over, so a new stored key needs a row in the table to be checked.
 */
#include "core/StoredValueCheck.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/engine/Debug.h"
#include "platform/store/PrefsEncoding.h"
#include "platform/store/PrefsStore.h"

namespace {

// Marks a rule that names no replacement of its own. INT_MIN can therefore not serve as a real
// whenDamaged value.
constexpr int kNearest = INT_MIN;

// Count is the one kind stored as a number; the others are stored as text, and Check splits on
// that first.
enum class Kind { Count, Time, List, Text, Amount, Ids };

// A key, or a family of keys when the name is followed by an index ("is_lock_fruit_" + 1..36).
struct Rule {
    const char* name;
    // When set, name is a prefix that must be followed by an index; the bare prefix alone does not
    // match.
    bool family;
    Kind kind;
    // Both limits are inclusive and read for Count alone. Check computes lowest - 1, so lowest
    // must stay above INT_MIN.
    int lowest = 0;
    int highest = INT_MAX;
    // What a damaged count becomes instead of the nearest allowed value.
    int whenDamaged = kNearest;
};

// Counts never go below 0 unless noted; flags hold 0 or 1.
const Rule kRules[] = {
    {"first_get_money", false, Kind::Count, 0, 1},
    {"game_recommand", false, Kind::Count},
    {"cur_Theme", false, Kind::Count, 1},
    {"game_version", false, Kind::Count},
    {"login_days", false, Kind::Count},
    {"last_loginTime", false, Kind::Time},
    {"last_reward_Time", false, Kind::Time},
    {"first_dayofyear", false, Kind::Count, 0, 366},
    {"rating_show_count", false, Kind::Count},
    {"ad_play_counts", false, Kind::Count},
    {"user_has_pay_goods", false, Kind::Count, 0, 1},
    {"CompanySDK.IsNewUser", false, Kind::Count, 0, 1},
    {"CompanySDK.LastUpload19Time", false, Kind::Count},
    {"s_ActiveRewardPool", false, Kind::List},
    {"today_reward_pool_count_", true, Kind::Count},
    {"life_reward_pool_count_", true, Kind::Count},
    {"error_reward_pool_count_", true, Kind::Count},
    {"reward_cache_list", false, Kind::List},
    {"cur_coin_amount", false, Kind::Count},
    {"special_coin_N", false, Kind::Count},
    {"watchad_addcoin_remain_count", false, Kind::Count},
    {"cur_activity_ID", true, Kind::Count, 0, 1},
    {"cur_activity_Ani_ID", true, Kind::Count, 0, 1},
    {"cur_activity_coin_ID", false, Kind::Count, 1, 2},
    {"game_activity_coin_", true, Kind::Count},
    {"item_can_use_amount_", true, Kind::Count},
    {"item_can_free_use_", true, Kind::Count, 0, 1},
    {"item_next_refresh_time", true, Kind::Time},
    {"item_wall_over_time_", true, Kind::Time},
    {"collect_key_amount_", true, Kind::Count, -1},  // -1: never held any
    {"free_collect_key_ad_count", true, Kind::Count},
    {"collect_key_random_k", false, Kind::Count},
    {"break_egg_reward_key_count_", true, Kind::Count},
    {"hit_mouse_reward_key_count_", true, Kind::Count},
    {"break_egg_reward_count", false, Kind::Count},
    {"break_egg_lowscore_count", false, Kind::Count},
    {"hit_mouse_reward_count", false, Kind::Count},
    {"is_lock_fruit_", true, Kind::Count, 0, 1},
    {"is_clearing_court", false, Kind::Count, 0, 1},
    {"today_up_level", false, Kind::Count},
    {"today_use_coin_amount", false, Kind::Count},
    {"today_use_slot_amount", false, Kind::Count},
    {"coin_type_usestr_", true, Kind::Count},
    {"coin_reward_usestr_", true, Kind::Count},
    {"coin_user_level", false, Kind::Count, 1},
    {"coin_new_level", false, Kind::Count, 1},
    {"level_exp", false, Kind::Count},
    {"lhj_can_play_count", false, Kind::Count},
    {"lhj_life_play_count", false, Kind::Count},
    {"lhj_life_play_countin_life", false, Kind::Count},
    {"lhj_pop_cash_amount", false, Kind::Count},
    {"lhj_pop_coin_amount", false, Kind::Count},
    {"lhj_ratio_K", false, Kind::Count, 1, 11},
    {"next_piece_id", false, Kind::Text},
    {"first_clear_out_show_product_panel", false, Kind::Count, 0, 1},
    {"free_coin_refresh_time", false, Kind::Time},
    {"left_btn_last_state", false, Kind::Count},
    {"left_btn_last_second", false, Kind::Count},
    {"activity_btn_id", false, Kind::Count},
    {"activity_btn_newbie_tips", false, Kind::Count, 0, 1},
    {"check_old_level_user", false, Kind::Count, 0, 1},
    {"first_active_coin", false, Kind::Count, 0, 1},
    {"is_unlock_new_theme_", true, Kind::Count, 0, 1},
    {"newbie_step", false, Kind::Count, -1, 3, -1},  // -1: no guide, as a damaged step reads
    {"comentgrade", false, Kind::Count},
    {"side_game_in_play", false, Kind::Count},
    {"key_reward_pending", false, Kind::List},
    {"key_reward_pending_box", false, Kind::Count},
    {"key_reward_pending_panel", false, Kind::Count},
    {"last_free_ad_time", false, Kind::Time},
    {"ld_last_login_time", false, Kind::Time},
    {"ld_last_reward_Time", false, Kind::Time},
    {"ld_login_days", false, Kind::Count},
    {"ld_s_ActiveRewardPool", false, Kind::List},
    {"ld_today_rewardpool_count", true, Kind::Count},
    {"ld_life_rewardpool_count", true, Kind::Count},
    {"ggk_theme_order", false, Kind::Text},
    {"ggk_reward_list", false, Kind::List},
    {"ggk_icon_list", false, Kind::List},
    {"ggk_face_list", false, Kind::List},
    {"ggk_is_used_", true, Kind::Count, 0, 1},
    {"ggk_today_use_count", false, Kind::Count},
    {"zzp_last_reward_id", false, Kind::Count, -1},  // -1: no spin yet
    {"zzp_game_count", false, Kind::Count},
    {"zzp_spin_owed", false, Kind::Count},
    {"lhj_last_reward_id", false, Kind::Count, -1},
    {"lhj_game_count", false, Kind::Count},
    {"lhj_spin_owed", false, Kind::Count},
    {"product_use_amount_", true, Kind::Count},
    {"product_reward_spin_count", false, Kind::Count, 0, 2},
    {"product_reward_spin_count2", false, Kind::Count},
    {"first_product_spin", false, Kind::Count, 0, 1},
    {"product_sign_day", false, Kind::Count},
    {"product_active_day", false, Kind::Count},
    {"product_task_finish_", true, Kind::Count, 0, 1},
    {"iphone11_puzzle_amount", false, Kind::Count},
    {"airpods_puzzle_amount", false, Kind::Count},
    {"force_show_pd_count", false, Kind::Count},
    // The one-time move of old product counts: a flag that does not read counts as done, since moving
    // them again would overwrite the counts of today's play.
    {"product_reward_version", false, Kind::Count, 0, 1, 1},
    {"product_user_name", false, Kind::Text},
    {"LocalZorbit_LocalCash", false, Kind::Amount},
    {"LocalZorbit_LocalCoin", false, Kind::Count},
    {"player_is_cash_money", false, Kind::Count, 0, 2},
    {"player_is_cash_coin", false, Kind::Count, 0, 2},
    {"ZorbitSDK.LocalZorbitCash", false, Kind::Amount},
    {"ZorbitSDK.LocalZorbitCoin", false, Kind::Count},
    {"ZorbitSDK.LocalZorbitCurrencyFlag", false, Kind::Text},
    {"ZorbitSDK.LocalZorbitCountry", false, Kind::Text},
    {"ZorbitSDK.KeyLocalZorbitLocalCurrency", false, Kind::Amount},
    {"ZorbitSDK.KeyLocalZorbitDollarCurrencyRate", false, Kind::Amount},
    {"ZorbitSDK.KeyLocalZorbitScale", false, Kind::Amount},
    {"iap_granted_transactions", false, Kind::Ids},
    {"player_language", false, Kind::Count, -1, 5},  // -1: never chosen
    {"Sound_State", false, Kind::Count, 0, 1},
    {"Music_State", false, Kind::Count, 0, 1},
};

// Accepts one to four digits and nothing else, so "today_reward_pool_count_87" belongs to its
// family through "87", while a sign, a letter or a fifth digit leaves the key without a rule.
bool IsIndex(std::string_view text) {
    return !text.empty() && text.size() <= 4 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Exact names first, then the family whose prefix is the longest match ("cur_activity_Ani_ID" before
// "cur_activity_ID").
const Rule* RuleFor(std::string_view key) {
    const Rule* best = nullptr;
    size_t bestLength = 0;
    // The scan goes on after a family has matched, because an exact name further down the table
    // still takes precedence.
    for (const Rule& rule : kRules) {
        const std::string_view name = rule.name;
        if (!rule.family) {
            if (key == name) return &rule;
            continue;
        }
        // The size test comes first for a reason: it rules out an empty index and keeps the later
        // substr from starting beyond the end of the key. With two matches of equal length the
        // earlier row stays.
        if (key.size() > name.size() && key.substr(0, name.size()) == name &&
            IsIndex(key.substr(name.size())) && name.size() > bestLength) {
            best = &rule;
            bestLength = name.size();
        }
    }
    // Null when neither a name nor a family fits; Run then leaves the key alone.
    return best;
}

void Warn(const std::string& key, const std::string& problem, const std::string& mend) {
    Debug::LogWarning("store: key '" + key + "' " + problem + "; " + mend);
}

// Quotes a stored text for the log, cut after 40 characters so that a long damaged value does not
// swamp the warning.
std::string Shown(const std::string& text) {
    return text.size() > 40 ? "'" + text.substr(0, 40) + "...'" : "'" + text + "'";
}

bool IsAmount(const std::string& text) {
    // strtod reads nothing from an empty text and returns 0, which would pass the test below, so
    // it is refused here.
    if (text.empty()) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The whole text must have been consumed: "12.5" passes, but "12.5x" stops at the x and fails.
    // strtod also reads "inf" and "nan", which isfinite turns away.
    return end == text.c_str() + text.size() && std::isfinite(value) && value >= 0.0;
}

// True when the key was mended.
bool Check(const std::string& key, const Rule& rule) {
    // Filled when the key holds a text; when it is empty, the value is treated as a number from
    // here on.
    const std::optional<std::string> text = PrefsStore::FindString(key);
    if (rule.kind == Kind::Count) {
        // A text has no nearest allowed number, so without a replacement in the rule the key goes
        // and its reader falls back to its default.
        if (text && rule.whenDamaged == kNearest) {
            Warn(key, "holds the text " + Shown(*text) + " where a number belongs",
                 "removed, the default is used");
            PrefsStore::DeleteKey(key);
            return true;
        }
        // A text that gets this far has a whenDamaged value. lowest - 1 merely fills the variable
        // and is neither logged nor stored.
        const int value = text ? rule.lowest - 1 : PrefsStore::GetInt(key, 0);
        if (!text && value >= rule.lowest && value <= rule.highest) return false;
        // A named replacement wins over clamping: a newbie_step of 7 becomes -1, not 3, whereas a
        // player_language of 9 is clamped to 5. Keep whenDamaged within the rule's limits, or the
        // replacement itself would be mended again at the next start.
        const int sound =
            rule.whenDamaged != kNearest ? rule.whenDamaged : std::clamp(value, rule.lowest, rule.highest);
        Warn(key,
             text ? "holds the text " + Shown(*text) + " where a number belongs"
                  : "holds " + std::to_string(value) + ", which the game never writes",
             std::to_string(sound) + " is used");
        PrefsStore::SetInt(key, sound);
        return true;
    }
    // The remaining kinds are texts. A number under such a key is not converted but removed.
    if (!text) {
        Warn(key, "holds a number where a text belongs", "removed, the default is used");
        PrefsStore::DeleteKey(key);
        return true;
    }
    switch (rule.kind) {
        case Kind::Time:
            // An empty time stamp is accepted as it stands, unlike an empty amount, which is
            // removed below.
            if (text->empty() || PrefsEncoding::ParseTicks(*text)) return false;
            Warn(key, "holds " + Shown(*text) + ", which is not a time stamp",
                 "removed, the default is used");
            PrefsStore::DeleteKey(key);
            return true;
        case Kind::Amount:
            if (IsAmount(*text)) return false;
            Warn(key, "holds " + Shown(*text) + ", which is not an amount", "removed, the default is used");
            PrefsStore::DeleteKey(key);
            return true;
        case Kind::List: {
            // The reader names each piece it skips; what reads is kept.
            const std::string kept = PrefsEncoding::FormatList(PrefsEncoding::ParseList(*text, key));
            // The list is parsed and formatted again; an identical result means that no piece was
            // dropped and the key needs no write.
            if (kept == *text) return false;
            // If kept is "3;7;", both "3;7" and "3;7;;" are left as they are, without a warning or
            // a write.
            if (kept + ";" == *text || *text + ";" == kept)
                return false;  // a missing or doubled last ";" reads the same
            Warn(key, "holds a list with pieces that do not read", "kept the pieces that do");
            // The key stays even if no piece could be read; it then holds whatever FormatList
            // gives for an empty list.
            PrefsStore::SetString(key, kept);
            return true;
        }
        case Kind::Ids: {
            // Purchases counted once: the reader keeps every id it can read, so nothing is removed here.
            const nlohmann::json ids = nlohmann::json::parse(*text, nullptr, false);
            // An empty text and an empty array both count as sound, meaning no purchases yet.
            const bool sound = text->empty() ||
                               (ids.is_array() && std::all_of(ids.begin(), ids.end(),
                                                              [](const auto& id) { return id.is_string(); }));
            // This warns without changing the key and returns false, so it does not add to the
            // number of mended keys, and the warning returns at each start while the text stays
            // damaged.
            if (!sound) Warn(key, "holds a damaged list of purchases", "the ids that read are kept");
            return false;
        }
        // Any text will do for Text, since its content is left to the reader. Count has already
        // returned above and is listed to complete the switch.
        case Kind::Text:
        case Kind::Count:
            return false;
    }
    // Reached only by a kind outside the enum, which is treated as nothing to mend.
    return false;
}

}  // namespace

// Must run before the controllers load their values, since a value already read into memory would
// not see the mended one.
int StoredValueCheck::Run() {
    int mended = 0;
    // Check may delete the key it is given, so this loop depends on Keys() supplying a list that
    // deletions do not disturb.
    for (const std::string& key : PrefsStore::Keys())
        if (const Rule* rule = RuleFor(key)) mended += Check(key, *rule) ? 1 : 0;
    return mended;
}
