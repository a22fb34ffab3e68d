#pragma once

#include <deque>
#include <string>

#include "platform/outside/ICrossPromotionService.h"

// Local cross-promotion dialog: no screen; it records the calls it gets so tests and tools can read
// them, and can pretend the player entered the game from the dialog once.
class CrossPromotionSimulator : public ICrossPromotionService {
public:
    explicit CrossPromotionSimulator(bool enteredByDialog = false) : mEnteredByDialog(enteredByDialog) {}

    void EnableLog(bool enable) override;
    void Set103ProtocolFunID(const std::string& funId) override;
    void SetRecommenDialogShowIntervalTime1(int minutes) override;
    void SetRecommenDialogShowIntervalTime2(int minutes) override;
    void OnGameResume() override;
    void HeartBeat() override;
    bool GetEnterGameByRecommenDialogFlagAndConsumeIt() override;

    // Makes the next flag read true, as when the player comes in through the dialog.
    void SetEnteredByDialog() { mEnteredByDialog = true; }

    // The most recent calls, oldest first, e.g. "HeartBeat" or "Set103ProtocolFunID 2356".
    const std::deque<std::string>& Calls() const { return mCalls; }
    int HeartBeats() const { return mHeartBeats; }

private:
    void Record(std::string call);

    std::deque<std::string> mCalls;
    int mHeartBeats = 0;
    bool mEnteredByDialog;
};
