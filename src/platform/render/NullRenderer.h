#pragma once

#include "platform/render/Renderer.h"

// The renderer of headless runs: draws nothing and reads no picture.
class NullRenderer : public Renderer {
public:
    void Render(const ObjectWorld&) override {}
    void SetUiSource(UiDrawSource*) override {}
    const RenderStats& stats() const override { return mStats; }
    RgbaImage ReadPixels() override { return {}; }

private:
    RenderStats mStats;
};
