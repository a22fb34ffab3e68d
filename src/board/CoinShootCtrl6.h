#pragma once

#include "board/CoinShootCtrl5.h"

// A decoration that starts firing at once and lingers two seconds after: the lingering decoration's
// show with its animator switched on at the start and a shorter lead.
class CoinShootCtrl6 : public CoinShootCtrl5 {
public:
    static constexpr int kThemeCoinID = 68;

    CoinShootCtrl6() : CoinShootCtrl5(kThemeCoinID, 0.6f, true) {}
};
