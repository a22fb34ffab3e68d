#pragma once

#include "platform/render/RenderStats.h"
#include "platform/render/RgbaImage.h"

class ObjectWorld;
class UiDrawSource;

// Draws one frame of the world: the board in 3D through its main camera, then the widgets on top.
// The GL renderer draws to the window; the null renderer of headless runs does nothing.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void Render(const ObjectWorld& world) = 0;
    // The widget pass draws what this source gives (nullptr: board only). Not owned.
    virtual void SetUiSource(UiDrawSource* source) = 0;
    virtual const RenderStats& stats() const = 0;
    // The frame just drawn, rows from the top; empty when there is no picture.
    virtual RgbaImage ReadPixels() = 0;
};
