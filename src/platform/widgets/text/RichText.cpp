// Two passes: the first finds every colour tag and pairs openings with closings like brackets (an
// unpaired tag is left in the text as written); the second copies the text without the paired tags,
// keeping a stack of the colours open at each byte.
#include "platform/widgets/text/RichText.h"

#include <cstdint>

namespace {

// Both must be lower case, because StartsWithNoCase folds only the text.
constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

// The bytes [begin, end) of one tag. The colour stays empty for a closing tag and for an opening
// one that cannot be read.
struct Tag {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool opening = false;
    bool paired = false;
    std::optional<Color> color;
};

bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view prefix) {
    if (text.size() - at < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[at + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Scans once and returns the tags in text order without overlap. The open stack holds indices, not
// pointers, because the tags vector may move as it grows.
std::vector<Tag> FindTags(std::string_view markup) {
    std::vector<Tag> tags;
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < markup.size(); ++i) {
        if (markup[i] != '<') continue;
        if (StartsWithNoCase(markup, i, kClose)) {
            Tag tag;
            tag.begin = i;
            tag.end = i + kClose.size();
            // A closing tag takes the nearest opening still waiting; with none waiting it stays
            // unpaired.
            if (!open.empty()) {
                tags[open.back()].paired = true;
                tag.paired = true;
                open.pop_back();
            }
            tags.push_back(tag);
            i = tag.end - 1;
        } else if (StartsWithNoCase(markup, i, kOpen)) {
            const std::size_t close = markup.find('>', i + kOpen.size());
            const std::size_t nextOpen = markup.find('<', i + 1);
            // Without a '>' before the next '<' this is not a tag. The scan goes on at the next
            // character, so a proper tag further in is still found.
            if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close))
                continue;
            Tag tag;
            tag.begin = i;
            tag.end = close + 1;
            tag.opening = true;
            // The tag is kept even if its colour is unreadable, so that its closing tag still
            // pairs with it.
            tag.color = RichText::ParseColor(markup.substr(i + kOpen.size(), close - i - kOpen.size()));
            open.push_back(tags.size());
            tags.push_back(tag);
            i = close;
        }
    }
    return tags;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (value.size() != 7 && value.size() != 9) return std::nullopt;
    if (value[0] != '#') return std::nullopt;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Runs three times for seven characters and four for nine; alpha stays 1 if not given.
    // "#ff8000" gives 1, 128 / 255 and 0.
    for (std::size_t c = 0; c * 2 + 1 < value.size(); ++c) {
        const int hi = Hex(value[1 + c * 2]);
        const int lo = Hex(value[2 + c * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

// For "a<color=#ff0000>b</color>c" the tags cover bytes 1..16 and 17..25, so plain becomes "abc"
// with one span from 1 to 2.
RichText::Result RichText::Parse(std::string_view markup) {
    Result result;
    result.plain.reserve(markup.size());
    const std::vector<Tag> tags = FindTags(markup);
    // The colour in force at each nesting level; an unreadable colour repeats the one around it.
    std::vector<std::optional<Color>> stack;
    std::size_t next = 0;
    std::size_t copied = 0;
    // Copies with the colour now on top of the stack, so it must run before a tag changes the
    // stack.
    auto copyUpTo = [&](std::size_t end) {
        if (end <= copied) return;
        const std::size_t begin = result.plain.size();
        result.plain.append(markup.substr(copied, end - copied));
        const std::optional<Color> current = stack.empty() ? std::nullopt : stack.back();
        if (current) {
            // Text that carries on in the same colour, as across a nested pair with an unreadable
            // colour, extends the last span.
            if (!result.spans.empty() && result.spans.back().end == begin &&
                result.spans.back().color == *current) {
                result.spans.back().end = result.plain.size();
            } else {
                result.spans.push_back({begin, result.plain.size(), *current});
            }
        }
        copied = end;
    };
    for (; next < tags.size(); ++next) {
        const Tag& tag = tags[next];
        // copied does not move here, so the next copy includes the unpaired tag as ordinary text.
        if (!tag.paired) continue;
        copyUpTo(tag.begin);
        copied = tag.end;
        if (tag.opening) {
            const std::optional<Color> outer = stack.empty() ? std::nullopt : stack.back();
            // Pushes a level even when there is no colour, so each closing tag pops its own
            // opening's level.
            stack.push_back(tag.color ? tag.color : outer);
        } else if (!stack.empty()) {
            stack.pop_back();
        }
    }
    copyUpTo(markup.size());
    return result;
}
