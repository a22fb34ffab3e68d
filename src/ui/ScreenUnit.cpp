/*
 * Scales the camera's own field of view once, on start, by the screen's width in 1920-high units
 * over 1080.
 */
#include "ui/ScreenUnit.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Screen.h"

float ScreenUnit::ReferenceWidth(int width, int height) {
    if (width <= 0 || height <= 0) return 1080.0f;
    const float w = 1920.0f / static_cast<float>(height) * static_cast<float>(width);
    const float below = std::floor(w);
    const float fraction = w - below;
    if (fraction > 0.5f) return below + 1.0f;
    if (fraction < 0.5f) return below;
    // Ties: 1080.5 becomes 1080, 1081.5 becomes 1082.
    return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
}

float ScreenUnit::AdjustedFieldOfView(float fieldOfView, int width, int height) {
    if (width <= 0 || height <= 0) return fieldOfView;
    const float ratio = static_cast<float>(height) / static_cast<float>(width);
    const float widened = ReferenceWidth(width, height) / 1080.0f * fieldOfView;
    // 1536 × 2048 has ratio 1.33 and reference width 1440, so a 30° view becomes 40°.
    if (ratio < 16.0f / 9.0f) return widened;
    // 1080 × 2400 has reference width 864, so 30° would shrink to 24° and is held at 24.5°.
    return std::max(widened, kMinFieldOfView);
}

void ScreenUnit::Start() {
    Camera* camera = GetComponent<Camera>();
    if (!camera) {
        Debug::LogWarning("ScreenUnit on '" + name() + "' has no Camera to fit to the screen");
        return;
    }
    camera->SetFieldOfView(AdjustedFieldOfView(camera->fieldOfView(), Screen::width(), Screen::height()));
}
