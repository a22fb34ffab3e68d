#include "board/CollectBoxCtrl.h"

void CollectBoxCtrl::Read(const ComponentData&) {}
void CollectBoxCtrl::Update() {}
void CollectBoxCtrl::OnTriggerEnter(Collider&) {}
void CollectBoxCtrl::StartMove() { paused = false; }
