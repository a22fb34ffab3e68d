#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class AnimationPlayer;
class Image;

// The HUD's special-coin button: it fills with the special-coin points and, once full, a press throws
// the special piece onto the board (the egg piece and the whack-a-mole piece in turn).
class ActivityCoinBtn : public Behaviour {
public:
    static constexpr float kThrowDelay = 0.5f;
    static constexpr int kEggPiece = 1;
    static constexpr int kMolePiece = 2;

    // Scene settings: "coinSprList" (egg piece, mole piece), "coinImage", "progressImage",
    // "progressImage2", "tipObjs", "ani" (the button's animations; its own
    // player by default).
    void Read(const ComponentData& data) override;
    void Awake() override;

    void UpdateUI();
    void OnClickSelf();
    // Called by the spawner once the piece is on the board.
    void ResetCoin();

    // The next special piece: 1 egg, 2 mole (a strange stored value reads as 1, with a warning).
    static int GetCurCoinID();
    static bool IsCanThrow();
    // The next piece after a throw (1, 2, 1, ...), and the points spent.
    static void RefreshNextCoinID();

    // A throw is under way.
    static bool isThrow;

    std::vector<std::string> coinSprList{"activity_coin_1", "activity_coin_2"};
    Handle<Image> coinImage, progressImage, progressImage2;
    std::vector<Handle<GameObject>> tipObjs;
    Handle<AnimationPlayer> ani;

private:
    void Throw();
    bool mWired = false;
};
