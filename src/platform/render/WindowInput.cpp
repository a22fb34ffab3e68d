/*
 * Pump drains the SDL queue and Handle sorts the events: mouse and finger events go to the
 * tracker, whose results come out through the pointer hook, while the others call their hooks
 * directly. Positions become drawable pixels before the tracker sees them. mFingers ties SDL's
 * finger ids to small pointer ids from finger down to finger up. Hooks run inside Pump or Handle,
 * on the caller's thread.
 */
#include "platform/render/WindowInput.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/render/GlWindow.h"

namespace {

// An empty hook is skipped, so the owner fills in just the ones it needs.
template <class F, class... Args>
void Call(const F& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace

// The tracker's callback holds this and reads mHooks when called, so the object must stay at its
// address. The slop is converted to pixels: 10 points at 2 pixels per point allow 20.
WindowInput::WindowInput(GlWindow& window, Hooks hooks)
    : mWindow(window),
      mHooks(std::move(hooks)),
      mTracker([this](const PointerEvent& e) { Call(mHooks.pointer, e); },
               kClickSlopPoints * window.pixelsPerPoint()) {}

void WindowInput::Pump(int waitMilliseconds) {
    SDL_Event event;
    // Only the first event is waited for; the loop then takes what is queued without blocking.
    if (waitMilliseconds > 0 && SDL_WaitEventTimeout(&event, waitMilliseconds)) Handle(event);
    while (SDL_PollEvent(&event))
        Handle(event);
}

Vector2 WindowInput::MousePixels(int x, int y) const {
    const float scale = mWindow.pixelsPerPoint();
    return {static_cast<float>(x) * scale, static_cast<float>(y) * scale};
}

// Returns -1 for an unknown finger unless allocate is set. A finger already in the map keeps its
// id.
int WindowInput::FingerPointer(SDL_FingerID finger, bool allocate) {
    auto it = mFingers.find(finger);
    if (it != mFingers.end()) return it->second;
    if (!allocate) return -1;
    // The lowest free id, so a phone's fingers stay small numbers however long the session.
    int id = 1;
    // With ids 1 and 3 held, 1 is taken and 2 is free, so the new finger gets 2.
    while (std::any_of(mFingers.begin(), mFingers.end(), [id](const auto& f) { return f.second == id; }))
        ++id;
    mFingers[finger] = id;
    return id;
}

void WindowInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events too; their mouse copies are ignored.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            if (event.type == SDL_MOUSEBUTTONDOWN)
                mTracker.Down(0, MousePixels(event.button.x, event.button.y));
            else
                mTracker.Up(0, MousePixels(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                mTracker.Move(0, MousePixels(event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The reverse case: touches that SDL makes out of mouse events would repeat the mouse
            // handling above.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            // SDL gives finger positions as fractions of the window, so 0.5 across a width of 1080
            // is pixel 540.
            const Vector2 at{event.tfinger.x * static_cast<float>(mWindow.pixelWidth()),
                             event.tfinger.y * static_cast<float>(mWindow.pixelHeight())};
            const int id = FingerPointer(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            // A motion or release whose finger down was not recorded is dropped.
            if (id < 0) break;
            if (event.type == SDL_FINGERDOWN) {
                mTracker.Down(id, at);
            } else if (event.type == SDL_FINGERMOTION) {
                mTracker.Move(id, at);
            } else {
                mTracker.Up(id, at);
                // The id is freed after the tracker has seen the release, so a new finger cannot
                // take it too early.
                mFingers.erase(event.tfinger.fingerId);
            }
            break;
        }
        case SDL_TEXTINPUT:
            // The view points into the event, so a hook that keeps the text must copy it.
            Call(mHooks.textInput, std::string_view(event.text.text));
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_BACKSPACE) Call(mHooks.editKey, EditKey::Backspace);
            if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
                Call(mHooks.editKey, EditKey::Enter);
            // Key repeats count for the edit keys, so holding Backspace goes on deleting, but a
            // held back key fires once.
            if (!event.key.repeat && (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                                      event.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
                Call(mHooks.back);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.windowID == mWindow.id()) HandleWindowEvent(event.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            Call(mHooks.minimized, true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Call(mHooks.minimized, false);
            break;
        case SDL_QUIT:
            Call(mHooks.quit);
            break;
        default:
            break;
    }
}

void WindowInput::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // Presses are cancelled before the hook runs, since their release may never arrive
            // here. mFingers is left alone, so a later finger up still frees its id.
            mTracker.CancelAll();
            Call(mHooks.minimized, true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            Call(mHooks.minimized, false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Call(mHooks.focus, true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            mTracker.CancelAll();
            Call(mHooks.focus, false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            // The size is refreshed first because the slop and the resized hook depend on the new
            // values. SDL can send both events for one resize, so the hook must bear being called
            // twice.
            mWindow.RefreshSize();
            mTracker.SetClickSlop(kClickSlopPoints * mWindow.pixelsPerPoint());
            Call(mHooks.resized);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            Call(mHooks.quit);
            break;
        default:
            break;
    }
}
