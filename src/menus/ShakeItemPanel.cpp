#include "menus/ShakeItemPanel.h"

void ShakeItemPanel::AddUseItem() {}
