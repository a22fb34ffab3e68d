/*
 * Sets the started flag, then initialises JsonDataMgr before calling the day check.
 */
#include "luckydraw/LDDataCtrl.h"

#include "core/JsonDataMgr.h"

bool LDDataCtrl::bInit = false;

void LDDataCtrl::InitData() {
    bInit = true;
    JsonDataMgr::Init();
    CheckRefreshDay();
}

void LDDataCtrl::CheckRefreshDay() {}
