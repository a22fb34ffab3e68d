#include "board/CloudMover.h"

void CloudMover::Read(const ComponentData&) {}
void CloudMover::Start() {}
void CloudMover::Update() {}
