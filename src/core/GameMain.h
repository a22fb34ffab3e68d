#pragma once

#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

// The application root: created with the first scene and kept for the whole run. Its creation runs the
// start-up (every game-state controller in a fixed order, then the maker's services), decides whether
// the player is a money user, and starts the one-minute day check. It also measures time in the
// foreground and is the one way every subsystem reports an event (Upload103).
class GameMain : public Behaviour {
public:
    // The one live root.
    static GameMain* s_Instance;
    // The money model is on. Decided anew at every start, never stored.
    static bool IsMoneyUser;
    // The device time (ticks as decimal text) when the application last gained or lost focus.
    static std::string dLastExitTime;
    // Runs in place of the HUD's button refresh and the money panel's user-type refresh when the
    // channel re-check finds a money user; the HUD fills it in.
    static std::function<void()> onMoneyUserFound;

    // 0 until the service set-up has finished, then 1; gates the second-day report.
    int initState = 0;

    static bool IsMoneyModel() { return IsMoneyUser; }
    // Reports one event (statistics protocol 103).
    static void Upload103(const std::string& operationCode, const std::string& statisticsObject,
                          const std::string& entrance, const std::string& tabId);

    // A start-up stopped by a packaging error: the driver exits non-zero with the message and keeps
    // nothing the frame wrote.
    static bool StartupFailed();
    static const std::string& StartupError();
    // Records the first packaging error of the start-up (logged as an error).
    static void RecordStartupFailure(const std::string& message);
    // Forgets a recorded failure (tests).
    static void ClearStartupFailure();

    // Re-reads the attribution user type and sets IsMoneyUser from it.
    void UpdateChannel();
    // Button actions: the cash-out service's cash-out and detail pages.
    void OnShowZorbit();
    void OnShowZorbit2();
    // The retention reports of the second login day; only once the service set-up has finished.
    void LogSecondDay();
    // The game was entered from the cross-promotion dialog.
    void OnEnterGameByRecommenDialog();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    // 8 and -1 are ordinary users; any other type is a money user.
    static bool IsMoneyUserType(int userType);

private:
    // Every game-state controller, in the order their dependencies need.
    bool InitControllers();
    void InitSDK();
    void InitCrossPromotion();
    Routine ICheckChannel();
    Routine IDayCheck();

    static std::string& StartupErrorText();
};
