#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class Button;
class ComponentData;
class StarChanging;

// Asks the player for a star rating once they have played a while; five stars lead to the store page.
class RatingPanel : public Behaviour {
public:
    static constexpr const char* kGradeKey = "comentgrade";
    static constexpr const char* kStorePagePath = "https://play.coinpusher.example/store/apps/details";

    // Scene settings: "OKBtn", "CloseBtn", "StarChanging" (the star row).
    void Read(const ComponentData& data) override;
    void Awake() override;

    // Keeps the grade (written through at once); five stars open the game's store page.
    void OnOKClick();
    void OnCloseClick();

    // The store page of this game ("...?id=<package>").
    static std::string StorePageUrl();

    Handle<Button> OKBtn;
    Handle<Button> CloseBtn;
    Handle<StarChanging> starChanging;

private:
    void Hide();
    bool mWired = false;
};
