/*
 * Plays the rating panel as a player would and checks what is left behind. Taps are queued as
 * pointer events at a star's place on the screen, and one frame then lets the panel take them in.
 * The outcome is read from the lit stars, the OK button, the stored grade and the URLs that the
 * simulated device recorded. The fixture installs that device first, then sets the screen size,
 * and creates and shows the panel last.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PanelTestWorld.h"
#include "menus/RatingPanel.h"
#include "menus/StarChanging.h"
#include "menus/StarClickHandler.h"
#include "platform/engine/Input.h"
#include "platform/outside/DeviceSimulator.h"
#include "platform/outside/OutsideServices.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Screen.h"

namespace {

class RatingTest : public PanelTestWorld {
protected:
    RatingTest() {
        // OutsideServices takes ownership of the simulator, so the raw pointer is taken before the
        // move and is valid only while this device stays installed.
        auto recording = std::make_unique<DeviceSimulator>(true);
        device = recording.get();
        OutsideServices::InstallDevice(std::move(recording));
        Screen::SetSize(540, 960);
        panel = MakePanel<RatingPanel>("RatingPanel");
        panel->gameObject()->SetActive(true);
        Step();
    }
    // The screen size is shared by the whole process, so it is put back for the tests that follow.
    ~RatingTest() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    // The player's finger landing on star grade and lifting again.
    void Touch(int grade) {
        StarChanging* row = panel->starChanging.Get();
        GameObject* star = row->transform()->Find("Star" + std::to_string(grade))->gameObject();
        // The tap point comes from the current layout, so moving the stars in the prefab does not
        // break the test.
        const Vector2 at = star->GetComponent<RectTransform>()->ScreenRect().center();
        Input::Queue({PointerEvent::Type::Down, at, 0});
        Input::Queue({PointerEvent::Type::Up, at, 0});
        Step();
    }
    int Lit() const {
        int lit = 0;
        // A star counts only if its parents are active too, so a hidden panel has none lit.
        for (const Handle<GameObject>& star : panel->starChanging->Stars)
            lit += star->activeInHierarchy() ? 1 : 0;
        return lit;
    }
    bool OkUsable() const { return panel->OKBtn->interactable(); }

    DeviceSimulator* device = nullptr;
    RatingPanel* panel = nullptr;
};

TEST_F(RatingTest, TouchingAStarLightsItAndThoseBelowAndHidingForgetsTheChoice) {
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Lit(), 0);
    EXPECT_FALSE(OkUsable());

    Touch(3);
    EXPECT_EQ(Lit(), 3);
    EXPECT_TRUE(OkUsable());
    // Going down from 3 to 2 shows that a touch also puts out the stars above it.
    Touch(2);
    EXPECT_EQ(Lit(), 2);

    panel->gameObject()->SetActive(false);
    panel->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(Lit(), 0);
    EXPECT_FALSE(OkUsable());
    EXPECT_EQ(panel->starChanging->Grade, 0);
}

TEST_F(RatingTest, OkStoresTheGradeAndOnlyFiveStarsOpenTheStorePage) {
    struct Case {
        std::vector<int> touched;
        int stored;
        bool storePage;
    };
    // The last touch decides: 3 then 5 stores 5, and 5 then 1 stores 1 without opening the page.
    // The stored grades differ from case to case, so a value left by the case before cannot pass.
    const Case cases[] = {{{3, 5}, 5, true}, {{4}, 4, false}, {{5, 1}, 1, false}};
    for (const Case& c : cases) {
        // The device's list grows over the cases, so only the difference belongs to this one.
        const std::size_t opened = device->OpenedUrls().size();
        panel->gameObject()->SetActive(true);
        Step();
        for (int grade : c.touched)
            Touch(grade);
        panel->OKBtn->Click();
        EXPECT_EQ(PrefsStore::GetInt("comentgrade", 0), c.stored);
        EXPECT_FALSE(panel->gameObject()->activeSelf());
        EXPECT_EQ(device->OpenedUrls().size() - opened, c.storePage ? 1u : 0u) << c.stored;
    }
    ASSERT_FALSE(device->OpenedUrls().empty());
    EXPECT_EQ(device->OpenedUrls()[0], RatingPanel::StorePageUrl());
    EXPECT_NE(RatingPanel::StorePageUrl().find("/store/apps/details?id=com.coinpusher.game"),
              std::string::npos);
}

TEST_F(RatingTest, ClosingKeepsNothingAndABadGradeIsLogged) {
    Touch(4);
    panel->CloseBtn->Click();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(PrefsStore::GetInt("comentgrade", 0), 0);

    panel->gameObject()->SetActive(true);
    Step();
    // 0 and 6 lie just outside the valid grades 1 to 5.
    for (int bad : {0, 6, -1}) {
        panel->starChanging->ChangeStar(bad);
        EXPECT_TRUE(log.Contains(Debug::Level::Error, "Grade Error:" + std::to_string(bad)));
    }
    EXPECT_EQ(Lit(), 0);
    EXPECT_FALSE(OkUsable());
}

}  // namespace
