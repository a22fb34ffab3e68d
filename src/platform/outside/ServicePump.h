#pragma once

#include "platform/engine/Behaviour.h"

// Sits on the persistent object "OutsideServices" and hands the outside services' due answers out once a
// frame, after every Update, routine and delayed call of the frame has had its say.
class ServicePump : public Behaviour {
public:
    static constexpr const char* kObjectName = "OutsideServices";

    void LateUpdate() override;
};
