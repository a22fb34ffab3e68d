#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 helpers for texts: reading code points (a broken byte reads as U+FFFD and is skipped alone, so a
// damaged string still shows), writing them, counting them.
class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // The code point at offset; offset moves past it.
    static char32_t Next(std::string_view text, std::size_t& offset);
    static void Append(std::string& out, char32_t codePoint);
    static std::size_t CodePointCount(std::string_view text);
    // Offset of the code point before offset (0 at the start).
    static std::size_t Previous(std::string_view text, std::size_t offset);
};
