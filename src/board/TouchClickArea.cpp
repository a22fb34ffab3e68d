#include "board/TouchClickArea.h"

void TouchClickArea::Read(const ComponentData&) {}
void TouchClickArea::Start() {}
void TouchClickArea::OnPointerClick(const WorldPointerEvent&) {}
void TouchClickArea::StartTapHereTimer() {}
void TouchClickArea::StopTapHereTimer() {}
