#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/CoinData.h"

// Whether the board's piece templates are all in the assets. A saved piece whose template is missing is
// a packaging error: the game refuses to start, naming the template, rather than lose the piece (and
// with it the save's bookkeeping) for good; the table checker reports the same gaps before shipping.
class PieceTemplateCheck {
public:
    // A board scene's piece list (index catalogue id - 1) and where it comes from.
    struct PieceList {
        std::string origin;  // the list file, or the scene when the scene holds the list itself
        std::vector<std::string> prefabs;
    };

    // The list a board scene's template holder reads; nullopt when the scene cannot be read or has none.
    static std::optional<PieceList> ScenePieceList(std::string_view sceneName);
    // Empty when every record's template is there; otherwise why the game refuses to start, naming each
    // missing template (or list entry), its coin id and how many saved pieces use it.
    static std::string MissingForRecords(const CoinSaveMap& records, const PieceList& list);
    // The stored board save checked against a board scene's templates, changing nothing in the store (an
    // unreadable save is left for the board's restore to report and delete).
    static std::string CheckStoredSave(std::string_view sceneName);

    // The template of coin id coinID can be built: the list names one and its prefab reads.
    static bool TemplateLoads(const PieceList& list, int coinID);
};
