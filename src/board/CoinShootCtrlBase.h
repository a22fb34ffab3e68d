#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

// A board's coin shooter (one variant per theme): fires volleys of prize coins from its muzzles and
// calls StopShoot of the board controller when its show is over. The variants differ only in their theme
// coin, how many coins they fire, their pacing and how their show starts and ends; the firing and the
// volleys are shared here.
class CoinShootCtrlBase : public Behaviour {
public:
    // The reward row a theme coin carries.
    static constexpr int kThemeRewardID = 13;
    // Seconds after the shooter starts before its decoration is lined up with it.
    static constexpr float kAdaptDelay = 0.5f;

    // Scene settings: "shootObj", "cam", "figureAni" (object paths), "startPos" (object paths, the
    // muzzles), "minForce", "maxForce" (lists of [x, y, z], one per muzzle).
    void Read(const ComponentData& data) override;
    // Puts the shooter in its idle look and lines the decoration up a moment later.
    void Start() override;

    virtual void Adapt() = 0;
    virtual void PopShootReward() = 0;
    virtual void StartShootCoins() = 0;
    virtual void PopRamdomObj(int iconID, int posidx) = 0;

    Handle<GameObject> shootObj;
    std::vector<Handle<GameObject>> startPos;
    Handle<GameObject> cam;
    std::vector<Vector3> minForce, maxForce;
    Handle<GameObject> figureAni;

protected:
    // The look of a shooter between shows.
    virtual void SetUpIdle() {}

    // Fires one coin from muzzle posidx: iconID, or the theme coin with its reward when iconID is 0.
    void FireCoin(int iconID, int posidx, int themeCoinID);
    // Fires count coins of a fresh coin list, min(left, muzzles) per volley with muzzle 0 first, waiting
    // interval between volleys (not after the last). beforeVolley, when given, runs before each volley.
    Routine IFireVolleys(int count, float interval, std::function<void()> beforeVolley = {});
    int MuzzleCount() const { return static_cast<int>(startPos.size()); }
    // Runs the show routine (one at a time); a shooter that is switched off ends the show at once.
    void StartShow(Routine show);

    // Moves shootObj over the shooter's place on the screen; the point it went to, in its parent's space.
    Vector2 AdaptToScreen();

    // The show is over: the board may spin its slot again.
    static void StopShoot();
    static void HideMoneyPanel();
    static void ShowMoneyPanel();
    static void SetShown(const Handle<GameObject>& object, bool shown);
    // Plays a named animation state on the object's animation player, if it has one.
    static void PlayState(const Handle<GameObject>& object, std::string_view state);
    // Switches the object's animation player on or off (the object itself when it has none).
    static void SetAnimatorOn(const Handle<GameObject>& object, bool on);

private:
    RoutineHandle showRoutine;
};
