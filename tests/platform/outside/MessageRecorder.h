#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

// A component that stands in for the object a service answers (e.g. "ZorbitSDK"): it records every
// message it gets, with the frame and game time of delivery.
class MessageRecorder : public Behaviour {
public:
    struct Received {
        std::string method;
        std::string text;
        std::int64_t frame;
        double time;
    };

    static MessageRecorder* Create(const std::string& objectName, const std::vector<std::string>& methods) {
        auto* recorder = GameObject::Create(objectName)->AddComponent<MessageRecorder>();
        for (const std::string& method : methods) {
            recorder->RegisterMessageHandler(method, [recorder, method](const std::string& text) {
                recorder->received.push_back({method, text, Time::frameCount(), Time::timeAsDouble()});
            });
        }
        return recorder;
    }

    std::vector<Received> received;
};
