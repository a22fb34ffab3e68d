/*
 * Finds the byte offsets where a line may start. SoftBreaks decodes the text into code points,
 * compares neighbours for spaces, hyphens and script changes, then hands each Thai run to the
 * dictionary. Both passes add to one list, which is sorted at the end.
 */
#include "platform/widgets/text/LineBreaker.h"

#include <algorithm>
#include <string>

#include "platform/widgets/text/TextShaper.h"
#include "platform/widgets/text/ThaiWordBreaker.h"
#include "platform/widgets/text/Utf8.h"

namespace {

bool IsLetterOrDigit(char32_t cp) {
    return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') ||
           (cp >= 0x00C0 && cp <= 0x024F);
}

struct CodePoint {
    std::size_t offset;
    char32_t value;
};

}  // namespace

void LineBreaker::SoftBreaks(std::string_view text, std::size_t begin, std::size_t end,
                             std::vector<std::size_t>& out) {
    out.clear();
    std::vector<CodePoint> cps;
    for (std::size_t i = begin; i < end;) {
        const std::size_t at = i;
        cps.push_back({at, Utf8::Next(text, i)});
    }
    std::vector<int> thaiBreaks;
    std::u32string thaiRun;
    for (std::size_t k = 1; k < cps.size(); ++k) {
        const char32_t prev = cps[k - 1].value;
        const char32_t cur = cps[k].value;
        bool breakHere = false;
        // Only the last space of a run gives a break, so "a  b" breaks at offset 3.
        if (IsSpace(prev) && !IsSpace(cur)) breakHere = true;
        if (prev == 0x200B) breakHere = true;
        // Needs a letter or digit on both sides, so the minus in " -5" stays with its number.
        if (prev == '-' && k >= 2 && IsLetterOrDigit(cps[k - 2].value) && IsLetterOrDigit(cur))
            breakHere = true;
        const bool prevThai = TextShaper::IsThai(prev);
        const bool curThai = TextShaper::IsThai(cur);
        if (prevThai != curThai && (IsLetterOrDigit(prev) || IsLetterOrDigit(cur))) breakHere = true;
        if (breakHere) out.push_back(cps[k].offset);
    }
    // Word boundaries inside each run of Thai characters.
    for (std::size_t k = 0; k < cps.size();) {
        if (!TextShaper::IsThai(cps[k].value)) {
            ++k;
            continue;
        }
        std::size_t runEnd = k;
        thaiRun.clear();
        while (runEnd < cps.size() && TextShaper::IsThai(cps[runEnd].value))
            thaiRun.push_back(cps[runEnd++].value);
        ThaiWordBreaker::Shared().Breaks(thaiRun, thaiBreaks);
        // The breaks count code points within the run, so they go through cps to become byte
        // offsets: with three-byte Thai letters from byte 0, break 2 is offset 6.
        for (int b : thaiBreaks)
            out.push_back(cps[k + static_cast<std::size_t>(b)].offset);
        k = runEnd;
    }
    // The Thai pass appends after the first pass's offsets, and callers rely on increasing order.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}
