#pragma once

#include <memory>

#include "platform/render/BoardPass.h"
#include "platform/render/InstanceBatcher.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiPass.h"

// The renderer of the windowed game, on the GL ES 3.0 context current when it is made: clears to
// the main camera's colour, draws the board through that camera and the widgets on top, at the
// Screen's size.
class GlRenderer : public Renderer {
public:
    GlRenderer();

    // False when a shader did not build on this device.
    bool valid() const { return mBoard.valid() && mUi.valid(); }

    void Render(const ObjectWorld& world) override;
    void SetUiSource(UiDrawSource* source) override { mUi.SetSource(source); }
    const RenderStats& stats() const override { return mStats; }
    RgbaImage ReadPixels() override;

    const InstanceBatcher& batcher() const { return mBatcher; }

private:
    InstanceBatcher mBatcher;
    BoardPass mBoard;
    UiPass mUi;
    RenderStats mStats;
};
