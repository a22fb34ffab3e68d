#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class Button;
class Image;
class Text;

// The panel shown when an experience level is completed: what the level grants (an item reward or a newly
// unlocked activity). An unlock happens at once; an item reward is handed out when the player closes the
// panel, which can only be done one second after it opened.
class LevelUpPanel : public Behaviour {
public:
    static constexpr float kCloseGuardSeconds = 1.0f;
    static constexpr float kIconWidth = 250.0f;

    // Scene settings: "levelText", "nameText", "descText", "icon", "activityObj" (the part showing what is
    // granted), "closeBtn", "activitySprList" (sprite per activity 1..), "rewardItemSprList" (sprite per
    // reward item 1..15).
    void Read(const ComponentData& data) override;
    void Start() override;

    // Fills the panel for the level just reached; called by the HUD when it shows the panel.
    void UpdateUI();
    // Ignored until the close guard has passed; then hides the panel and hands out what it showed.
    void OnClosePanel();

    int lockActivityID = -1;
    int rewardID = -1;
    int rewardAmount = -1;
    bool isCanClose = false;

    Handle<Text> levelText, nameText, descText;
    Handle<Image> icon;
    Handle<GameObject> activityObj;
    Handle<Button> closeBtn;
    std::vector<std::string> activitySprList;
    std::vector<std::string> rewardItemSprList;

private:
    void ShowIcon(const std::string& sprite);
};
