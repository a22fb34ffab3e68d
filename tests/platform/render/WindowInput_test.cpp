/*
 * Feeds hand-built SDL events straight into WindowInput::Handle and checks what comes out of its
 * hooks. The fixture's hooks append to vectors, a string and counters, and each test compares
 * these records with the expected sequence. No SDL event queue is involved, so the order of the
 * helper calls is the order of the input.
 */
#include "platform/render/WindowInput.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/GlWindow.h"

namespace {

using Type = PointerEvent::Type;

// The window is never opened: one pixel per point and window id 0, enough to follow the events.
class WindowInputTest : public ::testing::Test {
protected:
    // The hooks capture this and write into the fixture's members, so they are valid only as long
    // as the fixture lives.
    WindowInputTest() {
        WindowInput::Hooks hooks;
        hooks.pointer = [this](const PointerEvent& e) { pointer.push_back(e); };
        hooks.textInput = [this](std::string_view text) { typed += text; };
        hooks.editKey = [this](WindowInput::EditKey key) { keys.push_back(key); };
        hooks.back = [this] { ++backs; };
        hooks.minimized = [this](bool m) { minimized.push_back(m); };
        hooks.focus = [this](bool f) { focus.push_back(f); };
        hooks.quit = [this] { ++quits; };
        input = std::make_unique<WindowInput>(window, hooks);
    }

    // SDL_Event is a union, so only the member that matches the type may be filled. The zeroed
    // rest leaves the window id at 0, which is the id of the unopened window.
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        input->Handle(e);
    }
    // The position stays at zero for each event, so a finger that goes down and up has not moved
    // and counts as a tap.
    void Finger(Uint32 type, SDL_FingerID finger) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        input->Handle(e);
    }
    void Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = window.id();
        e.window.event = event;
        input->Handle(e);
    }
    void Key(SDL_Keycode key, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = scancode;
        e.key.repeat = repeat ? 1 : 0;
        input->Handle(e);
    }

    // Declared before input, which is built on it, so it is destroyed after input.
    GlWindow window;
    std::unique_ptr<WindowInput> input;
    std::vector<PointerEvent> pointer;
    std::string typed;
    std::vector<WindowInput::EditKey> keys;
    std::vector<bool> minimized;
    std::vector<bool> focus;
    int quits = 0;
    int backs = 0;
};

// The release lies 3 pixels right of the press and 1 below it, which is still near enough for a
// click. Click comes after Up, as a fourth event.
TEST_F(WindowInputTest, TheLeftButtonIsPointerZeroAndATapIsAClick) {
    Mouse(SDL_MOUSEMOTION, 5, 5);  // hovering is not reported
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    Mouse(SDL_MOUSEMOTION, 103, 201);
    Mouse(SDL_MOUSEBUTTONUP, 103, 201);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT);  // other buttons are not pointers
    ASSERT_EQ(pointer.size(), 4u);
    EXPECT_EQ(pointer[0].type, Type::Down);
    EXPECT_EQ(pointer[0].screenPos, (Vector2{100, 200}));
    EXPECT_EQ(pointer[1].type, Type::Move);
    EXPECT_EQ(pointer[2].type, Type::Up);
    EXPECT_EQ(pointer[3].type, Type::Click);
    EXPECT_EQ(pointer[3].pointerId, 0);
}

// Finger ids start at 1 because 0 belongs to the mouse. 9001 gets 1 and 42 gets 2; once 9001
// lifts, 77 takes 1 although 2 is still held. The release of the unknown finger 5 must give
// neither an Up nor a Click.
TEST_F(WindowInputTest, TouchesAreCountedOnceAsFingersWithSmallIds) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID);  // the mouse copy of a touch
    Finger(SDL_FINGERDOWN, 9001);
    Finger(SDL_FINGERDOWN, 42);
    Finger(SDL_FINGERUP, 9001);
    Finger(SDL_FINGERDOWN, 77);  // takes the id the first finger gave back
    Finger(SDL_FINGERUP, 5);     // never went down
    std::vector<std::pair<Type, int>> seen;
    for (const PointerEvent& e : pointer)
        seen.emplace_back(e.type, e.pointerId);
    const std::vector<std::pair<Type, int>> expected = {
        {Type::Down, 1}, {Type::Down, 2}, {Type::Up, 1}, {Type::Click, 1}, {Type::Down, 1}};
    EXPECT_EQ(seen, expected);
}

// The Thai letter takes several bytes in UTF-8, so the text must arrive as a whole string and not
// byte by byte. Both Enter keys give the same edit key. The A key gives nothing here, because
// letters arrive through SDL_TEXTINPUT and would otherwise be typed twice.
TEST_F(WindowInputTest, TextAndEditKeysGoToTheTextHooks) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof(e.text.text), "%s", "ก1");
    input->Handle(e);
    Key(SDLK_BACKSPACE);
    Key(SDLK_RETURN);
    Key(SDLK_KP_ENTER);
    Key(SDLK_a);
    EXPECT_EQ(typed, "ก1");
    EXPECT_EQ(keys,
              (std::vector<WindowInput::EditKey>{WindowInput::EditKey::Backspace, WindowInput::EditKey::Enter,
                                                 WindowInput::EditKey::Enter}));
}

TEST_F(WindowInputTest, EscapeAndThePhonesBackKeyGoBackOncePerPress) {
    Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    Key(SDLK_AC_BACK, SDL_SCANCODE_AC_BACK);
    Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, true);  // held down: the same press
    Key(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
    EXPECT_EQ(backs, 2);
}

// The press at the start is left open on purpose, so that losing the focus has a pointer to
// release.
TEST_F(WindowInputTest, TheWindowsLifeReachesTheGame) {
    Mouse(SDL_MOUSEBUTTONDOWN, 50, 50);
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_MINIMIZED);
    Window(SDL_WINDOWEVENT_RESTORED);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Window(SDL_WINDOWEVENT_CLOSE);
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(minimized, (std::vector<bool>{true, false}));
    EXPECT_EQ(quits, 1);
    // The press was let go when the window lost the focus, without a click.
    ASSERT_EQ(pointer.size(), 2u);
    EXPECT_EQ(pointer[1].type, Type::Up);
    // Closing the window and SDL's own quit event reach the same hook, so the count goes from 1 to
    // 2.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input->Handle(quit);
    EXPECT_EQ(quits, 2);
}

}  // namespace
