#pragma once

// The store keys of the lucky-draw games (lists in the store's integer-list form).
struct KeyDef {
    static constexpr const char* GGK_THEME_ORDER = "ggk_theme_order";
    static constexpr const char* GGK_REWARD_LIST = "ggk_reward_list";
    static constexpr const char* GGK_ICON_LIST = "ggk_icon_list";
    static constexpr const char* GGK_FACE_LIST = "ggk_face_list";
    // Followed by the card's position + 1.
    static constexpr const char* GGK_IS_USED = "ggk_is_used_";
    static constexpr const char* GGK_TODAY_USE_COUNT = "ggk_today_use_count";
    static constexpr const char* ZZP_LAST_REWARD_ID = "zzp_last_reward_id";
    static constexpr const char* ZZP_GAME_COUNT = "zzp_game_count";
    static constexpr const char* LHJ_LAST_REWARD_ID = "lhj_last_reward_id";
    static constexpr const char* LHJ_GAME_COUNT = "lhj_game_count";
    // 1 while a wheel or slot play has been paid for and its drawn result not yet shown: a game closed
    // mid-spin shows that result at the next visit without taking another play.
    static constexpr const char* ZZP_SPIN_OWED = "zzp_spin_owed";
    static constexpr const char* LHJ_SPIN_OWED = "lhj_spin_owed";
};
