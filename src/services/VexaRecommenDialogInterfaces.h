#pragma once

#include <string>

// The game's bridge to the maker's cross-promotion dialog.
class VexaRecommenDialogInterfaces {
public:
    static void EnableLog(bool enable);
    static void Set103ProtocolFunID(const std::string& funId);
    static void SetRecommenDialogShowIntervalTime1(int minutes);
    static void SetRecommenDialogShowIntervalTime2(int minutes);
    static void OnGameResume();
    static void HeartBeat();
    // True once after the player came into the game through the dialog.
    static bool GetEnterGameByRecommenDialogFlagAndConsumeIt();
};
