/*
 * Sends queued pointer events through the widgets and checks who receives them: the topmost widget
 * under the pointer, or the world handler when no widget takes them. Queue only stores an event
 * and Step delivers what is waiting, so a test chooses whether several events share one step. The
 * click counters show which button fired, and the world vector shows what fell through. The second
 * fixture loads a real scene twice to check that nothing is doubled.
 */
#include "platform/widgets/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestContext.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/RectMask2D.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/WidgetComponents.h"

namespace {

// A canvas with one button, and a world handler below the widgets that records what falls through.
class EventSystemTest : public WidgetTestContext {
protected:
    EventSystemTest() {
        canvas = MakeCanvas();
        button = MakeButton("Play", canvas, 200, {}, clicks);
        // Handling a gesture in a widget must keep it from this handler, so an empty world vector
        // means that the widgets took everything.
        Input::AddPointerHandler(
            [this](const PointerEvent& e) {
                world.push_back(e.type);
                return true;
            },
            0);
    }

    // An Image without any handler is enough to block the pointer, which makes this a plain
    // obstacle for the button.
    GameObject* Cover(const std::string& name, GameObject* parent, float size, Vector2 position = {}) {
        GameObject* cover = MakeBox(name, parent, size, position);
        cover->AddComponent<Image>();
        return cover;
    }

    GameObject* canvas = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    std::vector<PointerEvent::Type> world;
};

}  // namespace

TEST_F(EventSystemTest, ATapOnAButtonClicksItAndStaysAwayFromTheWorld) {
    Tap(CenterOf(button->gameObject()));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(world.empty());
}

TEST_F(EventSystemTest, ATapBesideEveryWidgetFallsThroughToTheWorld) {
    Tap({20, 20});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(world, (std::vector<PointerEvent::Type>{PointerEvent::Type::Down, PointerEvent::Type::Up}));
}

TEST_F(EventSystemTest, ACoveredButtonDoesNotFire) {
    // A later sibling is drawn over the button and takes the tap, though it handles nothing itself.
    Cover("Panel", canvas, 400);
    Tap(CenterOf(button->gameObject()));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(world.empty());
}

TEST_F(EventSystemTest, ChildrenAreAboveTheirParentsAndLaterSiblingsAboveEarlierOnes) {
    int childClicks = 0;
    // The badge sits in the middle of its parent button, so the tap hits both and the child has to
    // win.
    Button* child = MakeButton("Badge", button->gameObject(), 50, {}, childClicks);
    Tap(CenterOf(child->gameObject()));
    EXPECT_EQ(childClicks, 1);
    EXPECT_EQ(clicks, 0);

    // Moving the button behind a sibling puts it under that sibling.
    Cover("Backdrop", canvas, 400)->transform()->SetAsFirstSibling();
    button->transform()->SetAsLastSibling();
    // At half scale the badge reaches 12.5 pixels from the centre and the button 50, so a point 40
    // pixels to the right hits the button alone.
    Tap(CenterOf(button->gameObject()) + Vector2{40, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AHigherCanvasIsOnTopWhateverItsPlaceInTheHierarchy) {
    GameObject* popup = MakeCanvas("Popup", 10);
    int popupClicks = 0;
    MakeButton("Ok", popup, 300, {}, popupClicks);
    // First place in the hierarchy would put the popup underneath if sibling order decided between
    // canvases.
    popup->transform()->SetAsFirstSibling();
    Tap(CenterOf(button->gameObject()));
    EXPECT_EQ(popupClicks, 1);
    EXPECT_EQ(clicks, 0);

    // The new order counts from the next tap, without any call to rebuild or sort.
    popup->GetComponent<Canvas>()->sortingOrder = -1;
    Tap(CenterOf(button->gameObject()));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ANonInteractableButtonIgnoresTapsButStillBlocks) {
    button->SetInteractable(false);
    Tap(CenterOf(button->gameObject()));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(world.empty());

    // A canvas group switches every button below it off the same way.
    button->SetInteractable(true);
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    Tap(CenterOf(button->gameObject()));
    EXPECT_EQ(clicks, 0);
    // The button's own flag is true here, so IsInteractable must also take in the group on the
    // canvas above it.
    EXPECT_FALSE(button->IsInteractable());
}

TEST_F(EventSystemTest, AGroupThatDoesNotBlockLetsThePointerThrough) {
    GameObject* overlay = Cover("Overlay", canvas, 400);
    overlay->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Tap(CenterOf(button->gameObject()));
    EXPECT_EQ(clicks, 1);

    // Now neither the overlay nor the button stops the pointer, so the click count stays at 1 and
    // the world gets the down and the up.
    button->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Tap(CenterOf(button->gameObject()));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(world.size(), 2u);
}

TEST_F(EventSystemTest, ReleasingAwayFromTheButtonIsNoClick) {
    const Vector2 on = CenterOf(button->gameObject());
    Queue(PointerEvent::Type::Down, on);
    // A step between down and up is needed to see the pressed state and its tint before the
    // release clears them.
    Step();
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(button->GetComponent<Image>()->tint, button->pressedColor);
    Queue(PointerEvent::Type::Move, {20, 20});
    Queue(PointerEvent::Type::Up, {20, 20});
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPressed());
    // The gesture began on a widget, so none of it reaches the world.
    EXPECT_TRUE(world.empty());
}

TEST_F(EventSystemTest, ABareClickTapsOnceAndAClickAfterDownAndUpIsNotASecondTap) {
    const Vector2 on = CenterOf(button->gameObject());
    // A click with no down and up before it has to act as a whole tap.
    Queue(PointerEvent::Type::Click, on);
    Step();
    EXPECT_EQ(clicks, 1);

    Queue(PointerEvent::Type::Down, on);
    Queue(PointerEvent::Type::Up, on);
    // The down and up already made the tap, so this click must add nothing: the total goes from 1
    // to 2, not 3.
    Queue(PointerEvent::Type::Click, on);
    Step();
    EXPECT_EQ(clicks, 2);

    // The world's click after its own down and up stays the world's.
    Queue(PointerEvent::Type::Down, {20, 20});
    Queue(PointerEvent::Type::Up, {20, 20});
    Queue(PointerEvent::Type::Click, {20, 20});
    Step();
    // Down, up and click all arrive, because no widget took the down that began the gesture.
    EXPECT_EQ(world.size(), 3u);
}

TEST_F(EventSystemTest, WhatAClickChangesAppliesFromTheNextEvent) {
    int otherClicks = 0;
    Button* other = MakeButton("Other", canvas, 100, {300, 0}, otherClicks);
    // Created after both buttons, the panel is drawn over them. Its 1000 units are 500 pixels,
    // enough to cover Other, whose centre is 150 pixels from the middle.
    GameObject* panel = Cover("Panel", canvas, 1000);
    panel->SetActive(false);
    // The first tap opens a panel over both buttons and destroys its own button.
    button->onClick.AddListener([&] {
        panel->SetActive(true);
        Object::Destroy(button->gameObject());
    });
    // Both points are taken up front, because the first tap destroys the button that one of them
    // is measured from.
    const Vector2 first = CenterOf(button->gameObject());
    const Vector2 second = CenterOf(other->gameObject());
    Queue(PointerEvent::Type::Down, first);
    Queue(PointerEvent::Type::Up, first);
    Queue(PointerEvent::Type::Down, second);
    Queue(PointerEvent::Type::Up, second);
    // All four events run in this one step, so the second down must already be tested against the
    // panel that the first tap opened.
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(otherClicks, 0);
    // The removal is checked after one more step, so the test does not demand that the object is
    // gone within the step of the click.
    Step();
    EXPECT_EQ(engine.world().FindPath("Canvas/Play"), nullptr);
}

TEST_F(EventSystemTest, AMaskHidesTheHitsOfWhatLiesOutsideIt) {
    GameObject* viewport = MakeBox("Viewport", canvas, 100, {-300, 0});
    viewport->AddComponent<RectMask2D>();
    int hidden = 0;
    // The row spans 260 to 340 units above the viewport's centre, while the mask ends at 50. The
    // tap lands where the row would be but is clipped away, so the world gets it.
    Button* outside = MakeButton("Row", viewport, 80, {0, 300}, hidden);
    Tap(CenterOf(outside->gameObject()));
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(world.size(), 2u);
}

TEST_F(EventSystemTest, ADragOverAButtonInAScrollAreaScrollsInsteadOfClicking) {
    GameObject* viewport = MakeWidget("List", canvas, {0, 0}, {1, 0}, {0, 600}, {0, 0}, {0.5f, 0});
    viewport->AddComponent<Image>();
    viewport->AddComponent<RectMask2D>();
    GameObject* content = MakeWidget("Content", viewport, {0, 1}, {1, 1}, {0, 2000}, {0, 0}, {0.5f, 1});
    ScrollRect* scroll = viewport->AddComponent<ScrollRect>();
    scroll->content = Handle<RectTransform>(content->GetComponent<RectTransform>());
    scroll->horizontal = false;
    int rowClicks = 0;
    Button* row = MakeButton("Row", content, 150, {0, -300}, rowClicks);
    // With its anchors on the content's top edge, the row's -300 offset puts it halfway down the
    // 600 unit viewport, where the mask lets it be pressed.
    row->GetComponent<RectTransform>()->anchorMin = {0.5f, 1.0f};
    row->GetComponent<RectTransform>()->anchorMax = {0.5f, 1.0f};

    const Vector2 start = CenterOf(row->gameObject());
    Queue(PointerEvent::Type::Down, start);
    Step();
    // The move takes the gesture from the button while the finger is still down, so the press ends
    // before any release could click.
    Queue(PointerEvent::Type::Move, start + Vector2{0, -60});
    Step();
    EXPECT_FALSE(row->isPressed());
    // Up 60 screen pixels is 120 canvas units, from where the finger went down.
    EXPECT_NEAR(scroll->contentOffset().y, 120.0f, 0.01f);
    Queue(PointerEvent::Type::Up, start + Vector2{0, -60});
    Step();
    EXPECT_EQ(rowClicks, 0);
    // Let go, the list glides on.
    EXPECT_GT(scroll->contentOffset().y, 121.0f);
    EXPECT_TRUE(world.empty());
}

// Scenes with canvases share the one event system, which outlives them.
class EventSystemSceneTest : public WidgetTestContext {
protected:
    // The widget components are registered before any scene is loaded.
    EventSystemSceneTest() { RegisterWidgetComponents(engine.registry()); }

    Button* LoadMenu() {
        EXPECT_TRUE(SceneManager::LoadScene("Menu"));
        Step();
        GameObject* play = engine.world().FindPath("Canvas/Play");
        // The result is null when the scene has no such object or it has no Button, so callers
        // check it before use.
        return play ? play->GetComponent<Button>() : nullptr;
    }
};

TEST_F(EventSystemSceneTest, ReloadingASceneKeepsOneEventSystemAndOneClickPerTap) {
    LoadMenu();
    // Only the second load's button is kept, since the first one belongs to the scene that this
    // load replaces.
    Button* play = LoadMenu();
    ASSERT_NE(play, nullptr);
    int clicks = 0;
    play->onClick.AddListener([&] { ++clicks; });
    int systems = 0;
    for (GameObject* root : engine.world().roots())
        systems += root->GetComponent<EventSystem>() ? 1 : 0;
    EXPECT_EQ(systems, 1);
    Tap(CenterOf(play->gameObject()));
    EXPECT_EQ(clicks, 1);
    // A canvas left over from the first load would make this 2.
    EXPECT_EQ(Canvas::SortedCanvases().size(), 1u);
}
