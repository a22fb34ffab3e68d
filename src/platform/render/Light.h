#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"

// The sun over the board: a directional light shining along its object's forward, with the ambient
// light that fills the shadows. It casts the board's shadows when shadows are on.
class Light : public Behaviour {
public:
    // Scene settings: "color", "intensity", "ambient" (a colour), "shadows", "shadowStrength" (0..1).
    void Read(const ComponentData& data) override;

    // The first active light in the world, or nullptr.
    static Light* main();

    Color color() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    float intensity() const { return mIntensity; }
    void SetIntensity(float intensity);
    Color ambient() const { return mAmbient; }
    void SetAmbient(Color ambient) { mAmbient = ambient; }
    bool shadows() const { return mShadows; }
    void SetShadows(bool on) { mShadows = on; }
    float shadowStrength() const { return mShadowStrength; }
    void SetShadowStrength(float strength);

    // The way the light travels, unit length.
    Vector3 direction() const;

private:
    Color mColor{1.0f, 0.96f, 0.9f, 1.0f};
    float mIntensity = 1.0f;
    Color mAmbient{0.32f, 0.34f, 0.4f, 1.0f};
    float mShadowStrength = 0.75f;
    bool mShadows = true;
};
