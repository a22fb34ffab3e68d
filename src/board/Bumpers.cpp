#include "board/Bumpers.h"

void Bumpers::Read(const ComponentData&) {}
void Bumpers::SetWallState(bool open) { isOpenWall = open; }
void Bumpers::OpenWall() { isOpenWall = true; }
