/*
 * Keeps the guide's step as one stored integer, with -1 standing in while nothing has been stored.
 */
#include "menus/NewbieCtrl.h"

#include "platform/store/PrefsStore.h"

namespace {

constexpr const char* kNewbieStep = "newbie_step";

}  // namespace

int NewbieCtrl::GetNewBieStep() {
    return PrefsStore::GetInt(kNewbieStep, -1);
}

void NewbieCtrl::ResetNewbieUser() {
    PrefsStore::SetInt(kNewbieStep, GetNewBieStep() == -1 ? 0 : -1);
}
