#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class Button;

// The board's invitation to the lucky-draw screen, offered now and then when the purse runs dry, at most
// three times a run.
class LuckyDrawShowPanel : public Behaviour {
public:
    static constexpr const char* kPanelName = "ldRecommendPanel";
    static constexpr int kMaxShows = 3;
    static int showCount;

    // Scene settings: "closeBtn", "goBtn".
    void Read(const ComponentData& data) override;
    // Wires the buttons; the HUD's "UpdateUI" message counts a showing.
    void Awake() override;

    void UpdateUI();
    static bool IsShowLDRecommendPanel();
    void OnClosePanel();
    void OnGotoLuckyDraw();

    Handle<Button> closeBtn;
    Handle<Button> goBtn;

private:
    bool mWired = false;
};
