#pragma once

#include <functional>

// How the board's reward panels ask for a rewarded video: each panel holds one of these, so a panel can
// be given another advert source (a test's scripted one) without touching the shared facade.
using ShowRewardedAd = std::function<void(std::function<void()> onRewarded)>;

// The facade's rewarded video; onRewarded runs only after a video watched to its end. Without a facade
// nothing is shown and nothing is granted.
void ShowContinueAdsThroughFacade(std::function<void()> onRewarded);
