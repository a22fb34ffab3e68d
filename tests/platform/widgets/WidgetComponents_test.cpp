/*
 * Builds a whole settings panel from scene JSON and checks that each widget received its settings
 * and its references to other objects. The fixture registers the widget types, parses the scene
 * and builds it; the test then looks widgets up by their path from the root. It checks values and
 * geometry first, and only afterwards runs a frame and taps the toggle, to show that the built
 * tree also works with real input.
 */
#include "platform/widgets/WidgetComponents.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "WidgetTestContext.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/animation/AnimationPlayer.h"

namespace {

// A settings panel as a scene file describes it.
constexpr const char* kScene = R"([{
  "name": "Canvas",
  "components": [{"type": "Canvas", "sortingOrder": 2}],
  "children": [
    {"name": "Panel",
     "components": [{"type": "RectTransform", "sizeDelta": [900, 1200]},
                    {"type": "Image", "sprite": "coin_icon", "color": "#203040"},
                    {"type": "AnimationPlayer", "clipset": "test_clips", "defaultState": "Pulse"}],
     "children": [
       {"name": "Title",
        "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                        "sizeDelta": [0, 120]},
                       {"type": "Text", "text": "Settings", "fontSize": 60, "alignment": "MiddleCenter"}]},
       {"name": "Sound",
        "components": [{"type": "RectTransform", "sizeDelta": [120, 120], "anchoredPosition": [0, 200]},
                       {"type": "Image"},
                       {"type": "Toggle", "isOn": true, "graphic": "Canvas/Panel/Sound/Check"}],
        "children": [{"name": "Check", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
       {"name": "List",
        "components": [{"type": "RectTransform", "sizeDelta": [800, 500], "anchoredPosition": [0, -250]},
                       {"type": "Image"}, {"type": "RectMask2D"},
                       {"type": "ScrollRect", "content": "Canvas/Panel/List/Content", "horizontal": false,
                        "movementType": "Clamped"}],
        "children": [{"name": "Content",
                      "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                                      "pivot": [0.5, 1], "sizeDelta": [0, 1500]},
                                     {"type": "GridLayoutGroup", "cellSize": [800, 100], "fitHeight": true}]}]}
     ]}
  ]
}])";

class WidgetComponentsTest : public WidgetTestContext {
protected:
    WidgetComponentsTest() {
        // Registration must come before the build, because the scene names its components by type
        // and the builder needs to know those names.
        RegisterWidgetComponents(engine.registry());
        ObjectBuilder(engine, "scene 'Settings'").BuildScene(nlohmann::json::parse(kScene));
    }

    // Gives null both when no object has this path and when the object there has no T.
    template <class T>
    T* Find(const char* path) {
        GameObject* object = engine.world().FindPath(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
};

}  // namespace

TEST_F(WidgetComponentsTest, ASceneBuildsTheWidgetsWithTheirSettingsAndReferences) {
    // Checked first, since a setting or reference that could not be read would explain the
    // failures further down. The message shows the first captured line.
    EXPECT_EQ(log.Count(Debug::Level::Error), 0) << (log.lines.empty() ? "" : log.lines.front().second);
    ASSERT_NE(Find<Canvas>("Canvas"), nullptr);
    // Many of the scene's values differ from what a fresh widget holds, so a setting that was
    // skipped shows up. A Text starts at UpperLeft, for example, while the title asks for
    // MiddleCenter.
    EXPECT_EQ(Find<Canvas>("Canvas")->sortingOrder, 2);
    EXPECT_EQ(Find<Image>("Canvas/Panel")->sprite(), "coin_icon");
    EXPECT_EQ(Find<Text>("Canvas/Panel/Title")->text(), "Settings");
    EXPECT_EQ(Find<Text>("Canvas/Panel/Title")->alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(Find<AnimationPlayer>("Canvas/Panel")->currentState(), "Pulse");

    Toggle* sound = Find<Toggle>("Canvas/Panel/Sound");
    ASSERT_NE(sound, nullptr);
    // The scene lists the toggle before the child its path names, so this reference points forward
    // to an object described later. The path leads to an object, but the handle must hold the
    // Image on it.
    EXPECT_EQ(sound->graphic.Get(), Find<Image>("Canvas/Panel/Sound/Check"));
    ScrollRect* list = Find<ScrollRect>("Canvas/Panel/List");
    // The same kind of forward reference, this time resolved to a RectTransform instead of a
    // graphic.
    EXPECT_EQ(list->content.Get(), Find<RectTransform>("Canvas/Panel/List/Content"));
    EXPECT_EQ(list->movementType, ScrollRect::MovementType::Clamped);

    // The title spans the panel's top: 900 wide, its top on the panel's top.
    const Rect title = Find<RectTransform>("Canvas/Panel/Title")->CanvasRect();
    // Both rects are read before any frame has run, so the panel's looping Pulse state, which
    // changes its scale, has not advanced yet.
    const Rect panel = Find<RectTransform>("Canvas/Panel")->CanvasRect();
    // The anchors run from 0 to 1 across the panel and the size delta adds 0, which gives 900 + 0.
    EXPECT_NEAR(title.width, 900.0f, 0.01f);
    EXPECT_NEAR(title.yMax(), panel.yMax(), 0.01f);

    Step();
    // The toggle must still be on after its first frame: coming alive may not reset what the scene
    // set. This also gives the tap below a known state to flip.
    EXPECT_TRUE(sound->isOn());
    Tap(CenterOf(sound->gameObject()));
    EXPECT_FALSE(sound->isOn());
}
