/*
 * Checks each frame's pointer events and returns after the first matching press, so two presses in
 * one frame request only one scene load.
 */
#include "menus/MainMenuManager.h"

#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"

void MainMenuManager::Update() {
    for (const PointerEvent& event : Input::FrameEvents()) {
        if (event.type == PointerEvent::Type::Down && event.pointerId == 0) {
            SceneManager::LoadScene(kNextSceneIndex);
            return;
        }
    }
}
