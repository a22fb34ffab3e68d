#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/render/Ray.h"

// The eye the board is seen through: a perspective camera looking down its object's forward (+z).
// Screen points are pixels from the top left of the screen (Screen's size unless one is given), as
// pointer events carry them; the maths needs no window, so the board's tap raycast works headless.
class Camera : public Behaviour {
public:
    // Scene settings: "fieldOfView" (vertical degrees), "near", "far", "clearColor".
    void Read(const ComponentData& data) override;

    // The camera tagged "MainCamera", else the first active camera in the world; nullptr when none.
    static Camera* main();

    float fieldOfView() const { return mFieldOfView; }
    // Clamped to 1..179 degrees.
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return mNear; }
    float farClipPlane() const { return mFar; }
    // Keeps 0 < near < far.
    void SetClipPlanes(float nearPlane, float farPlane);
    Color clearColor() const { return mClearColor; }
    void SetClearColor(Color color) { mClearColor = color; }

    // From the near plane through the screen point into the world.
    Ray ScreenPointToRay(Vector2 screenPos) const;
    Ray ScreenPointToRay(Vector2 screenPos, Vector2 screenSize) const;
    // x, y in screen pixels (top left origin); z is the distance in front of the camera (negative
    // behind it).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world, Vector2 screenSize) const;

    Matrix4x4 ViewMatrix() const;
    Matrix4x4 ProjectionMatrix(float aspect) const;

private:
    float mFieldOfView = 60.0f;
    float mNear = 0.1f;
    float mFar = 100.0f;
    Color mClearColor{0.08f, 0.09f, 0.12f, 1.0f};
};
