/*
 * Checks the wall and shake item panels on a test board: which button shows for an item's stored
 * state, how the countdown ends, and what a use changes. SetItem writes the state to the
 * preferences or wallet, Open makes the panel read it, and a click runs the panel's own handler.
 * Outcomes are read back from the wallet, the preferences, the statistics and the board objects.
 * The state has to be set before Open, since the view is refreshed there. Tests assign the advert
 * function themselves, so a reward can come at once, late or not at all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PanelTestWorld.h"
#include "board/Bumpers.h"
#include "board/EffectsManager.h"
#include "menus/ShakeItemPanel.h"
#include "menus/WallItemPanel.h"
#include "platform/clock/TrustedClock.h"
#include "platform/store/PrefsEncoding.h"

namespace {

class ItemPanelsTest : public PanelTestWorld {
protected:
    // The manager gets its wall and effects before the panels are made, and the closing Step runs
    // a frame so that the new objects are set up before a test touches them.
    ItemPanelsTest() {
        BuildBoard();
        wall = GameObject::Create("Bumpers")->AddComponent<Bumpers>();
        effects = GameObject::Create("EffectsManager")->AddComponent<EffectsManager>();
        manager->bumperWall = wall;
        manager->effectsManager = effects;
        wallPanel = MakePanel<WallItemPanel>("WallItemPanel");
        shakePanel = MakePanel<ShakeItemPanel>("ShakeItemPanel");
        Step();
    }

    // The item's state as the panel should find it.
    void SetItem(int item, bool freeUse, int owned, bool active) {
        // Free use and owned amount are independent, so a case can have both. An active item gets
        // its period from the wallet itself; an inactive one gets an end time of "0". The end-time
        // key says "wall" but serves the shake item too, told apart by the number.
        PrefsStore::SetInt("item_can_free_use_" + std::to_string(item), freeUse ? 1 : 0);
        PrefsStore::SetInt("item_can_use_amount_" + std::to_string(item), owned);
        if (active)
            wallet().UpdateItemCDTime(item);
        else
            PrefsStore::SetString("item_wall_over_time_" + std::to_string(item), "0");
    }

    // Activates the panel and refreshes it directly, so a test can read the view without stepping
    // a frame. This also keeps the fake clock still, and the countdown starts at its full length.
    ItemPanel* Open(ItemPanel* panel) {
        panel->gameObject()->SetActive(true);
        panel->UpdateUI();
        return panel;
    }

    // Which of the five buttons shows; "" for none, "several" for more than one.
    static std::string ShownButton(const ItemPanel& p) {
        // The first visible button gives its name and a second turns the result into "several",
        // which stays so for a third. An expected name therefore also proves that the other four
        // are hidden.
        std::string shown;
        const std::pair<const char*, const Handle<Button>*> buttons[] = {{"free", &p.freeBtn},
                                                                         {"ad", &p.adBtn},
                                                                         {"use", &p.useBtn},
                                                                         {"grey", &p.greyBtn},
                                                                         {"greyUse", &p.greyUseBtn}};
        for (const auto& [name, button] : buttons) {
            if (Shown(*button)) shown = shown.empty() ? name : "several";
        }
        return shown;
    }
    // Reads the owned-amount tag: "hidden" when it is missing or inactive in the hierarchy,
    // otherwise its text.
    static std::string Tag(const ItemPanel& p) {
        if (!p.useAmountObj || !p.useAmountObj->activeInHierarchy()) return "hidden";
        const Text* text = p.useAmountObj->GetComponentInChildren<Text>(true);
        return text ? text->text() : "<no text>";
    }

    Bumpers* wall = nullptr;
    EffectsManager* effects = nullptr;
    WallItemPanel* wallPanel = nullptr;
    ShakeItemPanel* shakePanel = nullptr;
};

TEST_F(ItemPanelsTest, ThePanelsComeFromTheirPrefabsWithEveryPartWired) {
    // Both elements are cast to the base class because a braced list in a range-for needs one
    // common type.
    for (ItemPanel* panel : {static_cast<ItemPanel*>(wallPanel), static_cast<ItemPanel*>(shakePanel)}) {
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->closeBtn && panel->freeBtn && panel->adBtn && panel->useBtn && panel->greyBtn &&
                    panel->greyUseBtn && panel->useAmountObj && panel->leftTimeText);
    }
    EXPECT_EQ(wallPanel->itemID, CoinCtrl::WALL_ITEM);
    EXPECT_EQ(shakePanel->itemID, CoinCtrl::SHAKE_ITEM);
    EXPECT_FALSE(log.Contains(Debug::Level::Error, "prefab"));
}

// One stored item state and the view it should give. The tag is the owned amount or "hidden", and
// countdown tells whether the remaining time is written.
struct ViewCase {
    const char* name;
    bool freeUse;
    int owned;
    bool active;
    const char* button;
    const char* tag;
    bool countdown;
};

class ItemPanelViewTest : public ItemPanelsTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ItemPanelViewTest, TheButtonFollowsTheItemsState) {
    const ViewCase& c = GetParam();
    for (ItemPanel* panel : {static_cast<ItemPanel*>(wallPanel), static_cast<ItemPanel*>(shakePanel)}) {
        SetItem(panel->itemID, c.freeUse, c.owned, c.active);
        Open(panel);
        EXPECT_EQ(ShownButton(*panel), c.button) << "item " << panel->itemID;
        EXPECT_EQ(Tag(*panel), c.tag) << "item " << panel->itemID;
        // No time passes between SetItem and this check, so the whole period is still left: 50 s
        // for the wall, 20 s for the shake.
        const int seconds = panel->itemID == CoinCtrl::WALL_ITEM ? 50 : 20;
        EXPECT_EQ(TextOf(panel->leftTimeText), c.countdown ? "Ready in " + std::to_string(seconds) + "s" : "")
            << "item " << panel->itemID;
        panel->OnCloseClick();
        EXPECT_FALSE(panel->gameObject()->activeSelf());
    }
}

// The rows fix the order of precedence: a running period beats everything, then free use, then
// owned uses, then the advert. Free use with 2 owned shows "free" and hides the tag, while the
// same 2 without free use show "use" and "2".
INSTANTIATE_TEST_SUITE_P(
    States, ItemPanelViewTest,
    ::testing::Values(ViewCase{"ActiveWithThreeOwned", true, 3, true, "greyUse", "3", true},
                      ViewCase{"ActiveWithNoneOwned", true, 0, true, "grey", "hidden", true},
                      ViewCase{"FreeUseFirst", true, 2, false, "free", "hidden", false},
                      ViewCase{"OwnedUses", false, 2, false, "use", "2", false},
                      ViewCase{"NothingLeftButAnAdvert", false, 0, false, "ad", "hidden", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The fraction of a second is dropped, not rounded: after 19.9 s of 50 there are 30.1 s left,
// shown as 30, and after 49.4 s the last 0.6 s show as 0. One more second passes the end, and with
// no free or owned use the advert is offered.
TEST_F(ItemPanelsTest, TheCountdownRunsOutAndThePanelOffersTheItemAgain) {
    SetItem(CoinCtrl::WALL_ITEM, false, 0, true);
    Open(wallPanel);
    StepSeconds(19.9);
    EXPECT_EQ(TextOf(wallPanel->leftTimeText), "Ready in 30s");
    EXPECT_EQ(ShownButton(*wallPanel), "grey") << "nothing can be used while the wall is up";

    StepSeconds(29.5);
    EXPECT_EQ(TextOf(wallPanel->leftTimeText), "Ready in 0s");
    StepSeconds(1.0);
    EXPECT_EQ(ShownButton(*wallPanel), "ad");
    EXPECT_EQ(TextOf(wallPanel->leftTimeText), "");
}

enum class Way { Free, Owned, Advert };

struct UseCase {
    const char* name;
    Way way;
    int item;
};

class ItemUseTest : public ItemPanelsTest, public ::testing::WithParamInterface<UseCase> {};

TEST_P(ItemUseTest, EveryWayStartsTheActiveTimeAndOnlyTheFreeUseSetsItsReturn) {
    const UseCase& c = GetParam();
    ItemPanel* panel = c.item == CoinCtrl::WALL_ITEM ? static_cast<ItemPanel*>(wallPanel) : shakePanel;
    const std::string id = std::to_string(c.item);
    // Sets up just the chosen way: free use on, or 3 owned, or neither, which leaves the advert.
    SetItem(c.item, c.way == Way::Free, c.way == Way::Owned ? 3 : 0, false);
    // A known "0" lets the test see that the other two ways leave the return time alone. This key
    // joins the number without an underscore, unlike the keys in SetItem.
    PrefsStore::SetString("item_next_refresh_time" + id, "0");
    int adverts = 0;
    // Pays the reward inside the click, so everything below can be checked without stepping a
    // frame.
    panel->showRewardedAd = [&](std::function<void()> onRewarded) {
        ++adverts;
        onRewarded();
    };
    Open(panel);
    const DateTime now = TrustedClock::Now();

    switch (c.way) {
        case Way::Free:
            panel->freeBtn->Click();
            break;
        case Way::Owned:
            panel->useBtn->Click();
            break;
        case Way::Advert:
            panel->adBtn->Click();
            break;
    }

    EXPECT_TRUE(wallet().IsInItemCD(c.item));
    EXPECT_EQ(wallet().GetItemCDOverTime(c.item), c.item == CoinCtrl::WALL_ITEM ? 50 : 20);
    const DateTime freeBack = PrefsEncoding::GetTime("item_next_refresh_time" + id);
    if (c.way == Way::Free) {
        // A free use comes back four hours after the click, 14400 s; now was taken just before it.
        EXPECT_NEAR((freeBack - now).TotalSeconds(), 4 * 3600.0, 1.0);
        EXPECT_FALSE(wallet().IsItemCanFreeUse(c.item));
    } else {
        EXPECT_EQ(PrefsStore::GetString("item_next_refresh_time" + id), "0") << "no free use was spent";
    }
    EXPECT_EQ(wallet().GetItemCanUseAmount(c.item), c.way == Way::Owned ? 2 : 0);
    EXPECT_EQ(adverts, c.way == Way::Advert ? 1 : 0);
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "the panel closes after a use";

    const std::string buy = c.item == CoinCtrl::WALL_ITEM ? "push_wall_buy" : "push_shake_buy";
    const std::string get = c.item == CoinCtrl::WALL_ITEM ? "push_wall_get" : "push_shake_get";
    // Each use sends one "buy" report, marked "2" for an advert and "1" otherwise; the "get"
    // report belongs to the advert way alone.
    ASSERT_EQ(statistics->Count(buy), 1);
    EXPECT_EQ(statistics->With(buy)[0].statisticsObject, c.way == Way::Advert ? "2" : "1");
    EXPECT_EQ(statistics->Count(get), c.way == Way::Advert ? 1 : 0);

    if (c.item == CoinCtrl::WALL_ITEM) {
        EXPECT_TRUE(wall->isOpenWall);
    } else {
        EXPECT_TRUE(effects->IsInvoking()) << "the earth shake is under way";
        ASSERT_EQ(Pieces().size(), 1u);
        EXPECT_EQ(Pieces()[0]->coinSize, 10) << "one big piece";
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, ItemUseTest,
                         ::testing::Values(UseCase{"WallFree", Way::Free, CoinCtrl::WALL_ITEM},
                                           UseCase{"WallOwned", Way::Owned, CoinCtrl::WALL_ITEM},
                                           UseCase{"WallAdvert", Way::Advert, CoinCtrl::WALL_ITEM},
                                           UseCase{"ShakeFree", Way::Free, CoinCtrl::SHAKE_ITEM},
                                           UseCase{"ShakeOwned", Way::Owned, CoinCtrl::SHAKE_ITEM},
                                           UseCase{"ShakeAdvert", Way::Advert, CoinCtrl::SHAKE_ITEM}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemPanelsTest, AFailedOrMissingAdvertGrantsNothingAndThePanelStays) {
    SetItem(CoinCtrl::WALL_ITEM, false, 0, false);
    // A video closed early never calls back; with no facade at all nothing is shown either.
    const ShowRewardedAd ways[] = {[](std::function<void()>) {}, ShowContinueAdsThroughFacade};
    // The same panel goes through both ways, so the second pass also shows that the first left it
    // usable.
    for (const ShowRewardedAd& way : ways) {
        wallPanel->showRewardedAd = way;
        Open(wallPanel);
        wallPanel->adBtn->Click();
        Step();
        EXPECT_TRUE(wallPanel->gameObject()->activeSelf());
        EXPECT_TRUE(Shown(wallPanel->adBtn));
        EXPECT_FALSE(wallet().IsInItemCD(CoinCtrl::WALL_ITEM));
        EXPECT_FALSE(wall->isOpenWall);
    }
    // Two presses make two "buy" reports although nothing was granted: the report follows the
    // press, and "get" waits for the reward.
    EXPECT_EQ(statistics->Count("push_wall_buy"), 2);
    EXPECT_EQ(statistics->Count("push_wall_get"), 0);
}

// A video that pays after the player already left the panel must not use the item twice.
TEST_F(ItemPanelsTest, AnAdvertRewardForAPanelThatIsGoneDoesNothing) {
    SetItem(CoinCtrl::SHAKE_ITEM, false, 0, false);
    std::function<void()> pending;
    // Keeps the callback instead of running it, so that it can be called after the panel is
    // destroyed.
    shakePanel->showRewardedAd = [&](std::function<void()> onRewarded) { pending = std::move(onRewarded); };
    Open(shakePanel);
    shakePanel->adBtn->Click();
    // The Step lets the destruction take effect before the callback runs; the test does not touch
    // shakePanel after this.
    Object::Destroy(shakePanel->gameObject());
    Step();
    ASSERT_TRUE(pending);
    pending();
    EXPECT_FALSE(wallet().IsInItemCD(CoinCtrl::SHAKE_ITEM));
    EXPECT_TRUE(Pieces().empty());
}

}  // namespace
