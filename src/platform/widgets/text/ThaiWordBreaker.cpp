/*
 * Asks libthai where words begin, through one dictionary handle that is opened by the constructor
 * and freed by the destructor. Breaks copies the run into wide characters, collects the positions
 * found and keeps those strictly inside the run. If the dictionary did not load, the handle stays
 * null and Breaks gives an empty list.
 */
#include "platform/widgets/text/ThaiWordBreaker.h"

#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include "platform/engine/Debug.h"

ThaiWordBreaker& ThaiWordBreaker::Shared() {
    // The dictionary is large and read-only; one copy serves the whole process.
    static ThaiWordBreaker breaker;
    return breaker;
}

ThaiWordBreaker::ThaiWordBreaker() : mBreaker(th_brk_new(nullptr)) {
    if (!mBreaker)
        Debug::LogError("texts: the Thai word dictionary cannot be loaded; Thai lines break at spaces only");
}

ThaiWordBreaker::~ThaiWordBreaker() {
    if (mBreaker) th_brk_delete(mBreaker);
}

void ThaiWordBreaker::Breaks(const std::u32string& run, std::vector<int>& out) {
    out.clear();
    if (!mBreaker || run.size() < 2) return;
    static_assert(sizeof(thwchar_t) == sizeof(char32_t), "libthai takes 32-bit wide characters here");
    std::wstring wide(run.begin(), run.end());
    std::vector<int> positions(run.size() + 1);
    const int found = th_brk_wc_find_breaks(mBreaker, reinterpret_cast<const thwchar_t*>(wide.c_str()),
                                            positions.data(), positions.size());
    // In a run of 6 characters a position of 3 is kept, while 0 and 6 are dropped because they are
    // the run's own edges.
    for (int i = 0; i < found; ++i) {
        if (positions[i] > 0 && positions[i] < static_cast<int>(run.size())) out.push_back(positions[i]);
    }
}
