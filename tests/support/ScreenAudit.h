#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Color.h"

class GameApp;
class GameObject;

// Looks at the screen as it stands the way a careful player would, for faults a machine can see: a
// text that runs past its box or past the picture it sits on, a word left in English while another
// language is chosen, a picture of words drawn for another language.
namespace ScreenAudit {

struct Fault {
    std::string where;  // the object's path
    std::string text;   // the text or sprite shown
    std::string fault;
};

// Every shown text (active, non-empty, not fully transparent; a branch faded out by an animation counts
// as shown, since it fades in) of the world's canvases whose laid-out lines leave its
// own rect, or leave the rect of the nearest picture below it in the tree (the card, button or badge it
// is written on), or that had to cut a word apart to fit.
std::vector<Fault> OverflowingTexts(GameApp& app);

// Every shown text written on a picture whose colours under its letters give less than least : 1
// contrast with the text's colour (relative luminance, as for readable web text).
std::vector<Fault> PoorContrast(GameApp& app, float least);
float ContrastRatio(const Color& a, const Color& b);

// The words of the shipped language table and the pictures drawn once per language, read from the
// assets; English words that read the same in the language are names that stay.
class Words {
public:
    explicit Words(const std::string& assetsDir);
    // A shown text that is an English word of the table in another language, or a shown per-language
    // picture of another language than the chosen one.
    std::vector<Fault> Untranslated(GameApp& app, int language) const;

private:
    struct Row {
        std::vector<std::string> texts;  // per language
    };
    bool IsEnglishOnly(const std::string& shown, int language) const;
    std::vector<Row> mRows;
    std::vector<std::string> mPerLanguagePictures;  // family names: "<family>_0" .. "<family>_5"
};

// Shows each hidden widget below the canvases in turn (and, while it is shown, each hidden widget inside
// it), lets two frames run so it fills itself, calls look with the path of what was opened, then hides it
// again. The open screen itself is looked at first, with "" as the path.
void VisitEveryPanel(GameApp& app, const std::function<void(const std::string& opened)>& look);

std::string Describe(const std::vector<Fault>& faults);
std::string PathOf(const GameObject* object);

}  // namespace ScreenAudit
