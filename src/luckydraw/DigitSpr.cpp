/*
 * Turns a number into text and lays the text out as a centred row of picture copies. Both
 * SetNumber overloads format first and then go through Show, which replaces the previous row and
 * records the text.
 */
#include "luckydraw/DigitSpr.h"

#include <fmt/format.h>

#include <cstdlib>

#include "luckydraw/LDResCtrl.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

void DigitSpr::Read(const ComponentData& data) {
    digit = data.GetObjectRef("digit");
    spacing = data.GetFloat("spacing", spacing);
}

void DigitSpr::Awake() {
    if (GameObject* templ = digit.Get()) templ->SetActive(false);
}

std::string DigitSpr::FloatText(float n) {
    // The shortest text that reads back as the same float: 0.05f shows as 0.05, not 0.0500000007.
    return fmt::format("{}", n);
}

std::string DigitSpr::GroupedText(int n) {
    // Widening to long long first keeps the smallest int valid, since its absolute value does not
    // fit in an int.
    const std::string digits = std::to_string(std::llabs(static_cast<long long>(n)));
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits remains: 1234567 gets one before the 2
        // and one before the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return n < 0 ? "-" + grouped : grouped;
}

void DigitSpr::SetNumber(float n) {
    Show(FloatText(n));
}

void DigitSpr::SetNumber(int n) {
    Show(GroupedText(n));
}

void DigitSpr::ClearDigitList() {
    for (const Handle<GameObject>& shown : digitList) {
        if (GameObject* object = shown.Get()) Object::Destroy(object);
    }
    digitList.clear();
    mShown.clear();
}

void DigitSpr::Show(const std::string& characters) {
    // Clearing comes before the template check, so without a template the row is empty and
    // shownText is empty too.
    ClearDigitList();
    GameObject* templ = digit.Get();
    if (!templ) return;
    const RectTransform* place = templ->GetComponent<RectTransform>();
    const Vector2 origin = place ? place->anchoredPosition : Vector2{};
    // Four characters at spacing 40 start at -60 and sit at -60, -20, 20 and 60. The text must not
    // be empty, as size() - 1 is unsigned; both formatters yield at least one digit.
    const float first = -spacing * static_cast<float>(characters.size() - 1) * 0.5f;
    for (size_t i = 0; i < characters.size(); ++i) {
        const char c = characters[i];
        // A minus sign gets no picture but keeps its slot in the row.
        if (c == '-') continue;
        GameObject* copy = Object::Instantiate(*templ, templ->transform()->parent());
        if (!copy) continue;
        if (Image* image = copy->GetComponent<Image>()) image->SetSprite(LDResCtrl::GetDigit(c));
        if (RectTransform* rect = copy->GetComponent<RectTransform>())
            rect->anchoredPosition = origin + Vector2{first + spacing * static_cast<float>(i), 0.0f};
        copy->SetActive(true);
        digitList.emplace_back(copy);
    }
    mShown = characters;
}
