#pragma once

#include <SDL2/SDL_events.h>

#include <functional>
#include <map>
#include <string_view>

#include "platform/engine/PointerEvent.h"
#include "platform/render/PointerTracker.h"

class GlWindow;

// Reads the window's events and hands them on: mouse and touch as pointer events in drawable pixels
// (the left button is pointer 0, fingers 1 and up), typed text and the edit keys for the focused text
// field, and the window's life (minimised, focus, resized, closed) to whoever runs the game.
class WindowInput {
public:
    enum class EditKey { Backspace, Enter };
    struct Hooks {
        std::function<void(const PointerEvent&)> pointer;
        std::function<void(std::string_view)> textInput;
        std::function<void(EditKey)> editKey;
        std::function<void(bool minimized)> minimized;
        std::function<void(bool focused)> focus;
        std::function<void()> resized;
        std::function<void()> quit;
        // Escape on a keyboard, the back key of a phone.
        std::function<void()> back;
    };

    // How far (window points) a press may move and still be a click.
    static constexpr float kClickSlopPoints = 10.0f;

    WindowInput(GlWindow& window, Hooks hooks);

    // Handles every event waiting now; with a timeout, first waits up to that long for one.
    void Pump(int waitMilliseconds = 0);
    void Handle(const SDL_Event& event);

private:
    void HandleWindowEvent(const SDL_WindowEvent& event);
    Vector2 MousePixels(int x, int y) const;
    int FingerPointer(SDL_FingerID finger, bool allocate);

    GlWindow& mWindow;
    Hooks mHooks;
    PointerTracker mTracker;
    std::map<SDL_FingerID, int> mFingers;
};
