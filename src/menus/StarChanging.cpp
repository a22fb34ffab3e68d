/*
 * Holds the chosen grade and keeps the lit stars and the OK button in step with it. Awake and
 * OnDisable both return to grade 0 with OK unusable; a valid ChangeStar leaves that state.
 */
#include "menus/StarChanging.h"

#include <string>

#include "platform/engine/ComponentData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"

void StarChanging::Read(const ComponentData& data) {
    Stars = data.GetObjectRefs("Stars");
    OKBtn = data.GetRef<Button>("OKBtn");
}

// Nothing is chosen before the first star is touched, so OK cannot confirm a grade of 0.
void StarChanging::Awake() {
    Grade = 0;
    ShowStars(0);
    if (Button* ok = OKBtn.Get()) ok->SetInteractable(false);
}

void StarChanging::OnDisable() {
    Grade = 0;
    ShowStars(0);
    if (Button* ok = OKBtn.Get()) ok->SetInteractable(false);
}

void StarChanging::ChangeStar(int grade) {
    if (grade < 1 || grade > MAX_GRADE) {
        Debug::LogError("Grade Error:" + std::to_string(grade));
        return;
    }
    Grade = grade;
    ShowStars(grade);
    if (Button* ok = OKBtn.Get()) ok->SetInteractable(true);
}

void StarChanging::ShowStars(int lit) {
    for (std::size_t i = 0; i < Stars.size(); ++i) {
        // Index 0 stands for grade 1, so lit = 3 turns on indices 0 to 2 and turns the rest off.
        if (GameObject* star = Stars[i].Get()) star->SetActive(static_cast<int>(i) < lit);
    }
}
