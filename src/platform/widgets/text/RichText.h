#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"

// Reads the colour markup of texts: "<color=#rrggbb>" or "<color=#rrggbbaa>" up to "</color>", nested
// as deep as wanted (the innermost colour wins). Rules for broken markup, so a mistake shows rather than
// hiding text: an opening tag without its closing tag, and a closing tag without its opening tag, are
// shown as they are written; a matched pair whose colour cannot be read keeps the colour around it.
class RichText {
public:
    // A run of the plain text, in bytes, drawn in colour.
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;
        Color color;
    };
    struct Result {
        std::string plain;
        // Runs in order, not overlapping; bytes outside every run keep the text's own colour.
        std::vector<Span> spans;
    };

    static Result Parse(std::string_view markup);
    // "#rrggbb" or "#rrggbbaa" (either case); nullopt otherwise.
    static std::optional<Color> ParseColor(std::string_view value);
};
