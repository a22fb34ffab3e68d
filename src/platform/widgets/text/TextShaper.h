#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/widgets/FontLibrary.h"

// One shaped glyph. cluster is the byte offset (into the whole text) of the first character it draws;
// advance and offsets are in ems, so they scale with the font size.
struct ShapedGlyph {
    int fontId = 0;
    std::uint32_t glyph = 0;
    std::uint32_t cluster = 0;
    float advance = 0.0f;
    float xOffset = 0.0f;
    float yOffset = 0.0f;
};

// Turns text into glyphs with HarfBuzz. Each character is drawn by the Latin font, or by the Thai font for
// Thai script; spaces, punctuation and marks stay in the run they are in, and a character the chosen font
// lacks goes to the other one. Each run of one font is shaped with the rest of the text as context.
class TextShaper {
public:
    // Appends the glyphs of text[begin, end) in text order.
    static void Shape(std::string_view text, std::size_t begin, std::size_t end, FontStyle style,
                      std::vector<ShapedGlyph>& out);
    static bool IsThai(char32_t codePoint) { return codePoint >= 0x0E00 && codePoint <= 0x0E7F; }
};
