#include "board/CoinDestroyer.h"

void CoinDestroyer::OnTriggerEnter(Collider&) {}
