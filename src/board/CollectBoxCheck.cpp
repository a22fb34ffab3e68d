#include "board/CollectBoxCheck.h"

void CollectBoxCheck::OnTriggerEnter(Collider&) {}
