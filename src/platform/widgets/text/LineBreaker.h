#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Where a line of text may wrap: after spaces, after a zero-width space, after a hyphen inside a word,
// between Thai words (found with the Thai dictionary) and where Thai meets a Latin letter or digit.
// Mandatory breaks ("\n") are split off before this runs.
class LineBreaker {
public:
    // Byte offsets inside (begin, end) of text where a line may start, in increasing order.
    static void SoftBreaks(std::string_view text, std::size_t begin, std::size_t end,
                           std::vector<std::size_t>& out);
    static bool IsSpace(char32_t codePoint) {
        return codePoint == ' ' || codePoint == '\t' || codePoint == 0x3000;
    }
};
