#include "board/Pusher.h"

bool Pusher::isClearAll = false;
bool Pusher::readyToPause = false;

void Pusher::Read(const ComponentData&) {}
void Pusher::Start() {}
void Pusher::Update() {}
void Pusher::ClearAll() {}
void Pusher::StartMove() {}
void Pusher::Stop() { paused = true; }
void Pusher::Continue() { paused = false; }
void Pusher::UserLevelUp() {}
