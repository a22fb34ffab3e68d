#include "menus/WallItemPanel.h"

void WallItemPanel::AddUseItem() {}
