#pragma once

#include <string>
#include <vector>

struct _ThBrk;

// Finds the word boundaries of Thai text, which is written without spaces between words, with libthai's
// dictionary. Loaded once per process on first use; without the dictionary Thai text breaks only at
// spaces (reported once).
class ThaiWordBreaker {
public:
    static ThaiWordBreaker& Shared();
    ~ThaiWordBreaker();
    ThaiWordBreaker(const ThaiWordBreaker&) = delete;
    ThaiWordBreaker& operator=(const ThaiWordBreaker&) = delete;

    // Code-point indices inside run (never 0 or run.size()) where a new word starts, in order.
    void Breaks(const std::u32string& run, std::vector<int>& out);

private:
    ThaiWordBreaker();

    _ThBrk* mBreaker = nullptr;
};
