/*
 * Passes the engine's per-frame LateUpdate call on to OutsideServices::Pump and keeps no state.
 */
#include "platform/outside/ServicePump.h"

#include "platform/outside/OutsideServices.h"

void ServicePump::LateUpdate() {
    OutsideServices::Pump();
}
