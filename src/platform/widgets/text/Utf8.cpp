/*
 * Decodes and encodes UTF-8 one code point at a time. CodePointCount and Previous both rely on
 * Next, so they agree with it on what counts as one character in damaged text. Next moves offset
 * on by at least one byte, which is what ends the loops built on it; offset must be below
 * text.size() when it is called.
 */
#include "platform/widgets/text/Utf8.h"

char32_t Utf8::Next(std::string_view text, std::size_t& offset) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(offset);
    int length = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++offset;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
    } else {
        ++offset;
        return kReplacement;
    }
    // A sequence cut off by the end of the text gives up only its lead byte; the bytes after it
    // are read again on their own.
    if (offset + length > text.size()) {
        ++offset;
        return kReplacement;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(offset + i);
        if ((next & 0xC0) != 0x80) {
            ++offset;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E0 B8 81 goes from 0 to 0x38 to 0xE01.
        cp = (cp << 6) | (next & 0x3F);
    }
    // The smallest code point that needs each length, indexed by length. C0 80 would decode to 0,
    // which is below 0x80, so this overlong form is refused, as are surrogates and values past
    // 0x10FFFF.
    static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++offset;
        return kReplacement;
    }
    offset += length;
    return cp;
}

void Utf8::Append(std::string& out, char32_t cp) {
    // Without this, surrogates and values out of range would be written as bytes that Next refuses
    // to read back.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::size_t Utf8::CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count)
        Next(text, i);
    return count;
}

std::size_t Utf8::Previous(std::string_view text, std::size_t offset) {
    if (offset == 0) return 0;
    std::size_t i = offset - 1;
    // Steps back over at most three continuation bytes, since a sequence is no longer than four.
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80 && offset - i < 4)
        --i;
    // A run of stray continuation bytes steps back one byte at a time, as Next reads them.
    std::size_t check = i;
    Next(text, check);
    // The start found counts only if decoding from it ends exactly at offset. For the bytes 61 80
    // and offset 2, the search reaches 0 but Next stops at 1, so the result is 1.
    return check == offset ? i : offset - 1;
}
