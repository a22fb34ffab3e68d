#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/WidgetDrawList.h"
#include "support/ScopedLogCapture.h"

// A fresh engine on the widget fixtures (sprites, clip sets), a 540 × 960 screen, log lines captured, and
// helpers that build small widget trees and tap them through the real input queue.
class WidgetTestContext : public ::testing::Test {
protected:
    WidgetTestContext() : engine(Engine::Settings{COINPUSHER_FIXTURES_DIR "/widgets"}) {
        Screen::SetSize(540, 960);
    }
    ~WidgetTestContext() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i)
            engine.Step(dt);
    }

    GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        return object;
    }

    // A widget below parent: anchors, size delta, anchored position, pivot.
    static GameObject* MakeWidget(const std::string& name, GameObject* parent, Vector2 anchorMin,
                                  Vector2 anchorMax, Vector2 sizeDelta, Vector2 position = {},
                                  Vector2 pivot = {0.5f, 0.5f}) {
        GameObject* object = GameObject::Create(name, parent->transform());
        RectTransform* rt = object->AddComponent<RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->sizeDelta = sizeDelta;
        rt->anchoredPosition = position;
        rt->pivot = pivot;
        return object;
    }

    // A centred square of the given size at a canvas offset from the parent's centre.
    static GameObject* MakeBox(const std::string& name, GameObject* parent, float size,
                               Vector2 position = {}) {
        return MakeWidget(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {size, size}, position);
    }

    // An image with a button that counts its clicks.
    Button* MakeButton(const std::string& name, GameObject* parent, float size, Vector2 position,
                       int& clicks) {
        GameObject* object = MakeBox(name, parent, size, position);
        object->AddComponent<Image>();
        Button* button = object->AddComponent<Button>();
        button->onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    static Vector2 CenterOf(const GameObject* object) {
        return object->GetComponent<RectTransform>()->ScreenRect().center();
    }

    static void Queue(PointerEvent::Type type, Vector2 at, int pointer = 0) {
        Input::Queue({type, at, pointer});
    }

    // A down and an up at the same point, handled in one frame.
    void Tap(Vector2 at, int pointer = 0) {
        Queue(PointerEvent::Type::Down, at, pointer);
        Queue(PointerEvent::Type::Up, at, pointer);
        Step();
    }

    WidgetDrawList DrawList() const {
        WidgetDrawList list;
        Canvas::BuildDrawList(list);
        return list;
    }

    ScopedLogCapture log;  // first: outlives the engine, whose teardown may log
    Engine engine;
};
