#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RoutineHandle.h"

class Button;
class GameObject;
class ScratchCard;
class Text;
class ThemeCard;

// The scratch-card page: today's deck as a list of tiles. A tile opens its card large, over a fresh
// rub-off layer; once revealed, the prize is paid and the card leaves the list. After three cards a day
// an advert unlocks three more; with fewer than three cards left the list ends in a countdown to the
// next deck.
class GGKPanel : public Behaviour {
public:
    static constexpr int scratchR = 90;
    static constexpr int kNextCardBelow = 3;

    static GGKPanel* sInstance;

    // Scene settings: "tileTemplate" (ThemeCard + Button), "listRoot", "listView", "actionView",
    // "scratchTemplate" (ScratchCard), "closeBtn", "actionShowCard" (ThemeCard), "nextTile",
    // "nextTimeText", "unlockDialog", "unlockAdBtn", "unlockThanksBtn", "tipsEffect".
    void Read(const ComponentData& data) override;
    void Awake() override;
    void OnDestroy() override;

    void RefreshCardList();
    // The page was selected or a card closed: a new day's deck rebuilds the list, else used cards hide.
    void UpdateList();
    void UpdateNextCard(bool bShow);
    void StartNextTimer();
    void ClearNextTimer();
    Routine INextTime();
    void OnClickCard(int cardIndex);
    void UnlockCard();
    void UnlockFinish();
    void ThanksCard();
    void OnCloseActionView();
    // The action view is open.
    bool IsSpin() const;
    void UpdateTipsEffect(GameObject* tile);
    // Tiles in the list now shown, in deck order (the bot's and the tests' way to find one).
    std::vector<GameObject*> VisibleTiles() const;
    ScratchCard* OpenCard() const { return scratchCard.Get(); }
    bool IsUnlockDialogShown() const;

    std::vector<Handle<ThemeCard>> cardList;
    std::vector<int> lastRewardList;
    Handle<ScratchCard> scratchCard;

    Handle<GameObject> tileTemplate;
    Handle<GameObject> listRoot;
    Handle<GameObject> listView;
    Handle<GameObject> actionView;
    Handle<GameObject> scratchTemplate;
    Handle<Button> closeBtn;
    Handle<ThemeCard> actionShowCard;
    Handle<GameObject> nextTile;
    Handle<Text> nextTimeText;
    Handle<GameObject> unlockDialog;
    Handle<Button> unlockAdBtn;
    Handle<Button> unlockThanksBtn;
    Handle<GameObject> tipsEffect;

private:
    RoutineHandle nextTimeTimer;
};
