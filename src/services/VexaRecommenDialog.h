#pragma once

#include <functional>

#include "platform/engine/Behaviour.h"

// Keeps the maker's cross-promotion dialog informed while the game runs: tells it when the game comes
// to the front, beats its heart every 10 s, and runs OnEnterGameByRecommenDialog when the player came
// into the game through the dialog. Lives on its own persistent object "VexaRecommenDialog".
class VexaRecommenDialog : public Behaviour {
public:
    static constexpr const char* kObjectName = "VexaRecommenDialog";
    static constexpr float HEART_BEAT_INTERVAL = 10;

    // The object, created (and kept across scene loads) on first use; nullptr when no engine runs.
    static VexaRecommenDialog* Instance();

    void SetOnEnterGameByRecommenDialog(std::function<void()> callback) {
        OnEnterGameByRecommenDialog = std::move(callback);
    }

    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

    std::function<void()> OnEnterGameByRecommenDialog;

private:
    Routine IHeartBeat();
};
