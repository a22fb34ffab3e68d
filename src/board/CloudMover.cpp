/*
 * Moves the object in a straight line at constant speed and puts it back at its starting point on
 * arrival.
 */
#include "board/CloudMover.h"

#include "platform/engine/ComponentData.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void CloudMover::Read(const ComponentData& data) {
    speed = data.GetFloat("speed", speed);
    endPos = data.GetVector3("endPos", endPos);
}

void CloudMover::Start() {
    startPos = transform()->position();
}

void CloudMover::Update() {
    const Vector3 here = transform()->position();
    const Vector3 toEnd = endPos - here;
    const float step = speed * Time::deltaTime();
    const float left = toEnd.Magnitude();
    // Catches a distance of zero as well, which would otherwise be the divisor below.
    if (left <= step) {
        // Arrived: start the drift over.
        transform()->SetPosition(startPos);
    } else {
        // With 4 units left and a step of 1, this covers a quarter of the way.
        transform()->SetPosition(here + toEnd * (step / left));
    }
}
