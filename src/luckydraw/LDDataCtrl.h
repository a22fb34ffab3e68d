#pragma once

// The lucky-draw screen's own game day, login days and prize pools. For now: the start-up and the
// one-minute day check call it; the lucky-draw work fills it in.
class LDDataCtrl {
public:
    // Set once InitData has run.
    static bool bInit;

    // Loads the lucky-draw table and runs its own day check.
    static void InitData();
    static void CheckRefreshDay();
};
