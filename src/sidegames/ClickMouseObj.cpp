/*
 * Drives a single hole through its states: DoReady empties it, DoJump raises the chosen figure,
 * and DoFall or DoHit plays the way out and ends with a delayed step. Each delayed step holds the
 * mHitToken value it was made with, so a later fall or hit makes it void. A tap counts only in the
 * Jump state and is passed to the owning panel, which keeps the score.
 */
#include "sidegames/ClickMouseObj.h"

#include <string>

#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/animation/AnimationPlayer.h"
#include "sidegames/HitMousePanel.h"
#include "sidegames/PanelParts.h"
#include "ui/AudioManager.h"

namespace {

// Indexed by MouseType, so the order must stay Normal, Hat, Bomb.
constexpr const char* kFigures[] = {"Mask/Normal", "Mask/Hat", "Mask/Bomb"};
const Color kGainColor{1.0f, 0.25f, 0.2f, 1.0f};
const Color kLossColor{0.3f, 0.55f, 1.0f, 1.0f};

}  // namespace

void ClickMouseObj::Awake() {
    if (Button* b = gameObject()->GetComponent<Button>()) b->onClick.AddListener([this] { OnClickMouse(); });
}

GameObject* ClickMouseObj::Figure(MouseType type) const {
    return PanelParts::FindObject(gameObject(), kFigures[type]);
}

int ClickMouseObj::Points(MouseType type) {
    switch (type) {
        case Hat:
            return 20;
        case Bomb:
            return -20;
        default:
            return 10;
    }
}

void ClickMouseObj::DoReady() {
    for (MouseType type : {Normal, Hat, Bomb})
        PanelParts::SetShown(Figure(type), false);
    PanelParts::SetShown(PanelParts::FindObject(gameObject(), "Score"), false);
    curState = Ready;
}

void ClickMouseObj::DoJump() {
    for (MouseType type : {Normal, Hat, Bomb})
        PanelParts::SetShown(Figure(type), type == curMouseType);
    if (GameObject* figure = Figure(curMouseType)) {
        if (AnimationPlayer* ani = figure->GetComponent<AnimationPlayer>()) ani->Play("FightMouse_DownToUp");
    }
    curState = Jump;
}

void ClickMouseObj::DoFall() {
    if (GameObject* figure = Figure(curMouseType)) {
        if (AnimationPlayer* ani = figure->GetComponent<AnimationPlayer>()) ani->Play("FightMouse_UpToDown");
    }
    const int token = ++mHitToken;
    Invoke(
        [this, token] {
            // The state stays Jump through the 0.2 s of falling, so a sinking mole can still be
            // hit. Such a hit raises the token, and this step then leaves the hit figure alone.
            if (token != mHitToken || curState != Jump) return;
            curState = Fall;
            PanelParts::SetShown(Figure(curMouseType), false);
        },
        kFallSeconds);
}

void ClickMouseObj::DoHit() {
    if (GameObject* figure = Figure(curMouseType)) {
        if (AnimationPlayer* ani = figure->GetComponent<AnimationPlayer>()) ani->Play("FightMouse_UpToHit");
    }
    curState = Hit;
    const int token = ++mHitToken;
    Invoke(
        [this, token] {
            // Until this or another DoReady runs, the hole is not free and waves pass over it.
            if (token == mHitToken && curState == Hit) DoReady();
        },
        kHitSeconds);
}

void ClickMouseObj::OnClickMouse() {
    HitMousePanel* owner = panel.Get();
    if (!owner || owner->IsGameEnd() || curState != Jump) return;
    const int points = Points(curMouseType);
    AudioManager::PlaySoundStatic(curMouseType == Bomb ? "boom" : "chuizi");
    if (GameObject* score = PanelParts::FindObject(gameObject(), "Score")) {
        score->SetActive(true);
        if (Text* text = score->GetComponent<Text>()) {
            // A negative number brings its own minus sign, so only gains need one added: 20 shows
            // as +20, -20 as it is.
            text->SetText(points > 0 ? "+" + std::to_string(points) : std::to_string(points));
            text->color = points > 0 ? kGainColor : kLossColor;
        }
        if (AnimationPlayer* ani = score->GetComponent<AnimationPlayer>()) ani->Play("FloatUp");
    }
    owner->OnMouseHit(curMouseType);
    // Leaving Jump here makes a second tap on the same mole count for nothing.
    DoHit();
}
