/*
 * Hands each call on to the cross-promotion service and keeps no state of its own.
 * VexaRecommenDialog calls OnGameResume at its start and when the game regains focus, and
 * HeartBeat from its routine.
 */
#include "services/VexaRecommenDialogInterfaces.h"

#include "platform/outside/OutsideServices.h"

void VexaRecommenDialogInterfaces::EnableLog(bool enable) {
    OutsideServices::CrossPromotion().EnableLog(enable);
}

void VexaRecommenDialogInterfaces::Set103ProtocolFunID(const std::string& funId) {
    OutsideServices::CrossPromotion().Set103ProtocolFunID(funId);
}

void VexaRecommenDialogInterfaces::SetRecommenDialogShowIntervalTime1(int minutes) {
    OutsideServices::CrossPromotion().SetRecommenDialogShowIntervalTime1(minutes);
}

void VexaRecommenDialogInterfaces::SetRecommenDialogShowIntervalTime2(int minutes) {
    OutsideServices::CrossPromotion().SetRecommenDialogShowIntervalTime2(minutes);
}

void VexaRecommenDialogInterfaces::OnGameResume() {
    OutsideServices::CrossPromotion().OnGameResume();
}

void VexaRecommenDialogInterfaces::HeartBeat() {
    OutsideServices::CrossPromotion().HeartBeat();
}

// Reading the flag also clears it, so a caller that needs the answer twice must keep it;
// VexaRecommenDialog::Start reads it once, after OnGameResume.
bool VexaRecommenDialogInterfaces::GetEnterGameByRecommenDialogFlagAndConsumeIt() {
    return OutsideServices::CrossPromotion().GetEnterGameByRecommenDialogFlagAndConsumeIt();
}
