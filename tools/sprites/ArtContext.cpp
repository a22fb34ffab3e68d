/*
 * Loads the typefaces and reads the language table into a map from key to six words, which Word
 * then looks up for the drawing code.
 */
#include "ArtContext.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

ArtContext::ArtContext(const std::string& latinFont, const std::string& thaiFont,
                       const std::string& languageTable)
    : mText(latinFont, thaiFont) {
    std::ifstream in(languageTable);
    // Parsing without exceptions turns a missing or malformed file into a value that is not an
    // array, so both end in the message below with no words loaded.
    const nlohmann::json rows = nlohmann::json::parse(in, nullptr, false);
    if (!rows.is_array()) {
        std::fprintf(stderr, "sprites: cannot read the language table %s\n", languageTable.c_str());
        return;
    }
    for (const auto& row : rows) {
        if (!row.contains("index")) continue;
        const int key =
            row["index"].is_number() ? row["index"].get<int>() : std::stoi(row["index"].get<std::string>());
        std::vector<std::string> words(kLanguageCount);
        for (int l = 0; l < kLanguageCount; ++l) {
            // Columns count from 1 and languages from 0, so "language1" fills words[0]. A missing
            // column leaves an empty string.
            const std::string col = "language" + std::to_string(l + 1);
            if (row.contains(col) && row[col].is_string()) words[l] = row[col].get<std::string>();
        }
        // A repeated key replaces the earlier row.
        mWords[key] = words;
    }
}

std::string ArtContext::Word(int key, int language) const {
    const auto it = mWords.find(key);
    if (it == mWords.end()) {
        std::fprintf(stderr, "sprites: no word %d in the language table\n", key);
        return "?";
    }
    // The language is not range-checked; it must be 0 to 5.
    const std::string& w = it->second[language];
    return w.empty() ? it->second[0] : w;
}
