/*
 * Turns the object world into one finished frame on the default framebuffer and can read that
 * frame back as a picture. Render gathers pieces, camera and light into the batcher, clears, then
 * runs the board pass and after it the widget pass, so widgets land on top. Both passes add to the
 * same stats, which start from zero each frame and are totalled last.
 */
#include "platform/render/GlRenderer.h"

#include <GLES3/gl3.h>

#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderCollector.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Screen.h"

GlRenderer::GlRenderer() = default;

void GlRenderer::Render(const ObjectWorld& world) {
    mStats = {};
    const int width = Screen::width();
    const int height = Screen::height();
    const RenderCollector::Result found = RenderCollector::Collect(world, mBatcher);
    mStats.batches = static_cast<int>(mBatcher.batches().size());
    mStats.instances = mBatcher.instanceCount();

    const Color clear = found.camera ? found.camera->clearColor() : Color{0.05f, 0.05f, 0.07f, 1.0f};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    // glClear obeys the depth mask: with depth writes left off, the old depth values would stay
    // and hide new pieces.
    glDepthMask(GL_TRUE);
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Without a camera the board is skipped, but the clear and the widgets still happen.
    if (found.camera) {
        const Camera& camera = *found.camera;
        BoardPass::View view;
        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        view.viewProjection = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
        view.cameraPosition = camera.transform()->position();
        view.clearColor = clear;
        view.farPlane = camera.farClipPlane();
        if (const Light* light = found.light) {
            // direction() is the way the light travels, so it is negated to point from the surface
            // to the sun.
            view.toLight = -light->direction();
            // Intensity is folded into the colour here: green 0.96 at intensity 0.5 becomes 0.48.
            const Color c = light->color();
            view.lightColor = {c.r * light->intensity(), c.g * light->intensity(), c.b * light->intensity(),
                               1.0f};
            view.ambient = light->ambient();
            view.shadows = light->shadows();
            view.shadowStrength = light->shadowStrength();
        } else {
            // No sun in the scene: light from over the viewer's shoulder, no shadows.
            view.toLight = (camera.transform()->up() - camera.transform()->forward()).Normalized();
            // The light colour and ambient keep the defaults of BoardPass::View in this branch.
            view.shadows = false;
        }
        mBoard.Draw(view, mBatcher.batches(), width, height, mStats);
    }
    mUi.SetSpriteScale(Canvas::ScaleFor(Screen::size()));
    mUi.Draw(width, height, mStats);
    mStats.drawCalls = mStats.shadowDrawCalls + mStats.boardDrawCalls + mStats.widgetDrawCalls;
    mStats.gpuBytes = mBoard.gpuBytes() + mUi.gpuBytes();
}

// Call it before the buffers are swapped, as the back buffer's contents are undefined afterwards.
RgbaImage GlRenderer::ReadPixels() {
    RgbaImage image;
    image.width = Screen::width();
    image.height = Screen::height();
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Rows must be packed without padding to fit the buffer: at alignment 8, a 3-pixel row would
    // take 16 bytes instead of 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL hands over the bottom row first.
    image.FlipRows();
    // The window has no use for alpha; a picture file should be opaque.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4)
        image.pixels[i] = 255;
    return image;
}
