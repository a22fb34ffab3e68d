/*
 * Turns the star row's current grade into a stored rating. Awake wires the two buttons once; OK
 * reads the grade from the star row, stores it and may open the store page. Both buttons end in
 * Hide, which switches the panel off and tells the menu.
 */
#include "menus/RatingPanel.h"

#include <string>

#include "core/GlobalConfig.h"
#include "menus/MainMenu.h"
#include "menus/StarChanging.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/outside/MailLink.h"
#include "platform/outside/OutsideServices.h"
#include "platform/store/PrefsStore.h"
#include "platform/widgets/Button.h"
#include "ui/AudioManager.h"

void RatingPanel::Read(const ComponentData& data) {
    OKBtn = data.GetRef<Button>("OKBtn");
    CloseBtn = data.GetRef<Button>("CloseBtn");
    starChanging = data.GetRef<StarChanging>("StarChanging");
}

void RatingPanel::Awake() {
    // A second Awake would add the listeners again, and one click would then run each handler
    // twice.
    if (mWired) return;
    mWired = true;
    if (Button* ok = OKBtn.Get())
        ok->onClick.AddListener([this] {
            AudioManager::NormalButtonClick();
            OnOKClick();
        });
    if (Button* close = CloseBtn.Get())
        close->onClick.AddListener([this] {
            AudioManager::CloseButtonClick();
            OnCloseClick();
        });
}

std::string RatingPanel::StorePageUrl() {
    return std::string(kStorePagePath) + "?id=" + MailLink::PercentEncode(GlobalConfig::packName());
}

void RatingPanel::OnOKClick() {
    // The grade is copied before Hide, since the star row sets its own back to 0 when disabled. A
    // missing row counts as 0.
    const StarChanging* stars = starChanging.Get();
    const int grade = stars ? stars->Grade : 0;
    // Without a chosen star there is nothing to keep (the button is not usable then anyway).
    if (grade < 1) return;
    PrefsStore::SetInt(kGradeKey, grade);
    // A failed write is only logged: the panel still closes.
    if (!PrefsStore::Save()) Debug::LogWarning("the rating could not be written to disk yet");
    if (grade == StarChanging::MAX_GRADE) OutsideServices::Device().OpenURL(StorePageUrl());
    Hide();
}

void RatingPanel::OnCloseClick() {
    Hide();
}

void RatingPanel::Hide() {
    gameObject()->SetActive(false);
    if (MainMenu* menu = MainMenu::sInstance) menu->ClosePanel("ratingPanel");
}
