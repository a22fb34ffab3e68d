#pragma once

#include <functional>

#include "platform/engine/Handle.h"

class Button;
class GameObject;
class Image;
class Text;

// What the player sees while a simulated advert plays: a canvas over everything with a dark backdrop
// (a tap on it counts as a tap on the advert), the network's house advert for a fruit game on a card
// with its own play button, an "Ad" badge, a countdown, a progress bar and a close button. It is made
// of ordinary widgets, so it exists in headless runs too and tests can read and press it. The object
// goes when the overlay does.
class AdOverlay {
public:
    static constexpr const char* kObjectName = "AdOverlay";
    // Above every canvas of the game's screens.
    static constexpr int kSortingOrder = 10000;

    AdOverlay(bool rewarded, std::function<void()> onClose, std::function<void()> onAdvertTap);
    ~AdOverlay();
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    // Whole seconds left; at zero a rewarded video says its reward is earned.
    void SetSecondsLeft(int seconds);
    // How much of the advert has played, 0..1.
    void SetProgress(float fraction);

    GameObject* root() const { return mRoot.Get(); }
    Button* closeButton() const { return mClose.Get(); }
    Text* countdownText() const { return mCountdown.Get(); }
    Image* progressFill() const { return mProgress.Get(); }

private:
    bool mRewarded;
    Handle<GameObject> mRoot;
    Handle<Button> mClose;
    Handle<Text> mCountdown;
    Handle<Image> mProgress;
};
