#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class GameObject;

// A number drawn with digit pictures: copies of a template picture, one per character, a fixed
// distance apart and centred on the template's place; a decimal point and thousands separators get
// their own pictures.
class DigitSpr : public Behaviour {
public:
    // Scene settings: "digit" (the template picture, kept hidden), "spacing" (default 40).
    void Read(const ComponentData& data) override;
    void Awake() override;

    // The default text form of the number ("0.05", "0.2", "10000").
    void SetNumber(float n);
    // Decimal digits with a separator between groups of three ("1,000").
    void SetNumber(int n);
    void ClearDigitList();

    // The characters shown, in order ("0.05", "10,000"): the sprites of digitList, read back.
    const std::string& shownText() const { return mShown; }
    static std::string FloatText(float n);
    static std::string GroupedText(int n);

    Handle<GameObject> digit;
    float spacing = 40.0f;
    std::vector<Handle<GameObject>> digitList;

private:
    void Show(const std::string& characters);
    std::string mShown;
};
