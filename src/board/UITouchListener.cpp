#include "board/UITouchListener.h"

void UITouchListener::Read(const ComponentData&) {}
void UITouchListener::Update() {}
std::vector<Vector2> UITouchListener::Beizier(Vector2, Vector2, Vector2, int) { return {}; }
