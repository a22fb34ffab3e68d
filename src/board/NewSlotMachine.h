#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class AnimationPlayer;
class GameObject;
class NewColumn;
class NewZZPMachine;

// The three-reel slot machine above the table (or, with a wheel, the prize wheel it drives). It never
// picks its own result: the HUD draws one and hands it to Spin. The reels (or the wheel) land on the
// pictures of that result; then the machine shows the win and books the result with the wallet.
class NewSlotMachine : public Behaviour {
public:
    // Reel symbols 0..10; a wheel machine's pictures 11..16 are its no-prize face per game language.
    static constexpr int kReelSymbolCount = 11;
    static constexpr int kNoPrizeFace = 11;
    static constexpr int kNoWinReward = 10;
    static constexpr int kRatingSpin = 6;

    // Scene settings: "columns", "itemSprs", "slotID", "rewardItemEffect", "lhjAni", "lowPosition",
    // "middleRedObj", "cam", "zzpMachine".
    void Read(const ComponentData& data) override;
    void Awake() override;
    void Start() override;
    // A spin cut short by hiding the machine lands at once when it shows again.
    void OnEnable() override;
    void OnDestroy() override;

    // Ignored while a spin is under way (the chance it came from is not used then).
    void Spin(int rewardID);
    bool IsSpin() const;
    // The spins this machine took, by result id.
    const std::map<int, int>& spinsByResult() const { return mSpinsByResult; }

    void ResetReward(int rid);
    // The three symbols the reels stop on: a line of the result's symbol, or three different symbols
    // for a result without one (no win).
    static std::vector<int> GetRewardIconList(int rewardID);
    // The symbol of a result id, -1 for a result without one.
    static int SymbolOfReward(int rewardID);
    void DoSpin();
    // Called once per spin when the last reel or the wheel stops.
    void CheckResult();

    void ShowRewardEffect();
    void PlaySound();
    void PlayNormailAni();
    void PlayJacketPotAni();
    void PlayPrizeAni();
    void HideEffect();
    // Fits the pay-line bar or the machine's scale to the board variant.
    void AdaptSize();

    // The picture of symbol index, "" when the machine has none.
    std::string SymbolSprite(int index) const;

    std::vector<Handle<NewColumn>> columns;
    std::vector<std::string> itemSprs;
    bool canSpin = true;
    int slotID = 0;
    std::vector<Handle<GameObject>> rewardItemEffect;
    Handle<AnimationPlayer> lhjAni;
    Handle<GameObject> lowPosition;
    Handle<GameObject> middleRedObj;
    Handle<GameObject> cam;
    Handle<NewZZPMachine> zzpMachine;
    std::vector<int> resultIconList;
    int rewardID = 0;
    int adState = -1;

    static NewSlotMachine* instance;

private:
    enum class Phase { Idle, Spinning, Showing };

    // The steps of the board scene's start, run once (before the first spin at the latest).
    void LayOut();
    Routine DelayShowGetReward(float delay);
    void PlayState(const char* state);
    // Twice the distance of lowPosition from the centre of the machine's parent; false without one.
    bool ReferenceWidth(float& width) const;

    std::map<int, int> mSpinsByResult;
    Phase mPhase = Phase::Idle;
    bool mLaidOut = false;
    bool mWarnedNoStopper = false;
};
