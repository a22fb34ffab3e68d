#pragma once

// The six languages the game is written in. The value is the language's column in the text table minus
// one; a stored value outside 0..5 is kept as it is and reads the English column.
enum class GameLanguage : int {
    English = 0,
    German = 1,
    French = 2,
    Spanish = 3,
    Portuguese = 4,
    Thai = 5,
};

inline constexpr int kGameLanguageCount = 6;

// True for the six values above.
constexpr bool IsGameLanguage(int language) {
    return language >= 0 && language < kGameLanguageCount;
}
