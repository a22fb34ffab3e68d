#pragma once

#include <map>
#include <string>
#include <vector>

#include "TextShaper.h"

// What drawing code may read besides its own parameters: the typefaces and the game's words.
class ArtContext {
public:
    static constexpr int kLanguageCount = 6;

    ArtContext(const std::string& latinFont, const std::string& thaiFont, const std::string& languageTable);

    const TextShaper& Text() const { return mText; }
    // The word of a language table key in language 0..5 (the English one when that is empty).
    std::string Word(int key, int language) const;
    bool Ok() const { return mText.Ok() && !mWords.empty(); }

private:
    TextShaper mText;
    std::map<int, std::vector<std::string>> mWords;
};
