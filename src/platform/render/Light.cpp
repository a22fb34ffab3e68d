/*
 * Holds a directional light's settings and finds the light the scene is lit by. Values from scene
 * data pass through the same setters as values set in code, so intensity and shadow strength stay
 * finite and in range either way. The lookup walks the object tree anew on each call and keeps no
 * cached result.
 */
#include "platform/render/Light.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

namespace {

// Searches depth first: an object's own components come before its children, and children go in
// order. An inactive object ends the search of its whole subtree.
Light* FirstActiveLight(const Transform& t) {
    if (!t.gameObject()->activeInHierarchy()) return nullptr;
    for (const auto& component : t.gameObject()->components()) {
        auto* light = dynamic_cast<Light*>(component.get());
        if (light && light->isActiveAndEnabled()) return light;
    }
    for (const Transform* child : t.children()) {
        if (Light* found = FirstActiveLight(*child)) return found;
    }
    return nullptr;
}

}  // namespace

void Light::Read(const ComponentData& data) {
    // The current value is passed as the fallback for each setting.
    mColor = data.GetColor("color", mColor);
    SetIntensity(data.GetFloat("intensity", mIntensity));
    mAmbient = data.GetColor("ambient", mAmbient);
    mShadows = data.GetBool("shadows", mShadows);
    SetShadowStrength(data.GetFloat("shadowStrength", mShadowStrength));
}

Light* Light::main() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    for (const GameObject* root : engine->world().roots()) {
        if (Light* found = FirstActiveLight(*root->transform())) return found;
    }
    return nullptr;
}

void Light::SetIntensity(float intensity) {
    // NaN and infinity become 1 and negatives become 0; there is no upper limit.
    mIntensity = std::isfinite(intensity) ? std::max(intensity, 0.0f) : 1.0f;
}

void Light::SetShadowStrength(float strength) {
    // A strength of 1.4 is clamped to 1, while NaN or infinity gives 0.75, the member's initial
    // value.
    mShadowStrength = std::isfinite(strength) ? std::clamp(strength, 0.0f, 1.0f) : 0.75f;
}

Vector3 Light::direction() const {
    Vector3 d = transform()->forward().Normalized();
    // A forward without length cannot be normalised to a direction, so the light then points
    // straight down.
    return d.SqrMagnitude() > 0.0f ? d : Vector3{0.0f, -1.0f, 0.0f};
}
