#include "board/CoinShootCtrlBase.h"

void CoinShootCtrlBase::Read(const ComponentData&) {}
