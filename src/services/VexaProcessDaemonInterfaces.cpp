/*
 * Passes the key and its on/off state straight to the process keeper.
 */
#include "services/VexaProcessDaemonInterfaces.h"

#include "platform/outside/OutsideServices.h"

void VexaProcessDaemonInterfaces::SetFunction(const std::string& key, bool enable) {
    OutsideServices::ProcessKeeper().SetFunction(key, enable);
}
