/*
 * Opens an SDL window with an OpenGL ES 3.0 context and keeps its size in both points and pixels.
 * Open first makes a plain context to learn which renderer is in use, then may rebuild the window
 * with multisampling, falling back to the plain one if that fails. Create replaces the current
 * window and context, and Close releases whatever exists, so a failure at any stage can be cleaned
 * up the same way.
 */
#include "platform/render/GlWindow.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

namespace {

bool IsSoftware(const std::string& renderer) {
    for (const char* name : {"llvmpipe", "softpipe", "SwiftShader", "Software"}) {
        if (renderer.find(name) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

GlWindow::~GlWindow() {
    Close();
}

bool GlWindow::Fail(const std::string& what) {
    // SDL's message is read before Close, whose own SDL calls could change it.
    mError = what + ": " + SDL_GetError();
    Close();
    return false;
}

bool GlWindow::Open(const Options& options) {
    Close();
    // Only the video part: sound opens its own subsystem.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail("no display");
    // Set only after the subsystem has started, so that Close quits it exactly once for each
    // successful start.
    mVideoStarted = true;
    // Create leaves mWindow set when only the context failed, which is how the message is chosen.
    if (!Create(options, 0)) return Fail(mWindow ? "no OpenGL ES 3.0 context" : "no window");
    // rendererName below asks GL for a string, which needs a current context.
    if (SDL_GL_MakeCurrent(mWindow, mContext) != 0) return Fail("the OpenGL ES context cannot be used");
    // Multisampling on a GPU; a software rasteriser would pay for every sample in processor time and
    // memory, so it keeps the plain context.
    if (options.msaaSamples > 0 && !IsSoftware(rendererName()) &&
        !(Create(options, options.msaaSamples) && SDL_GL_MakeCurrent(mWindow, mContext) == 0)) {
        if (!Create(options, 0)) return Fail("no OpenGL ES 3.0 context");
    }
    if (SDL_GL_MakeCurrent(mWindow, mContext) != 0) return Fail("the OpenGL ES context cannot be used");
    // The swap interval applies to the current context, so it is set after the last rebuild.
    // mVsync is true only if it was requested and the driver accepted it.
    mVsync = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    RefreshSize();
    return true;
}

bool GlWindow::Create(const Options& options, int samples) {
    if (mContext) SDL_GL_DeleteContext(mContext);
    mContext = nullptr;
    if (mWindow) SDL_DestroyWindow(mWindow);
    mWindow = nullptr;
    // These attributes must be set before the window is created, since SDL uses them to choose its
    // pixel format. That is also why changing the sample count needs a new window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    mWindow =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!mWindow) return false;
    mContext = SDL_GL_CreateContext(mWindow);
    mSamples = mContext ? samples : 0;
    return mContext != nullptr;
}

void GlWindow::Close() {
    // The context goes before its window, and the video subsystem last. Each handle is reset, so
    // calling this twice is harmless.
    if (mContext) SDL_GL_DeleteContext(mContext);
    mContext = nullptr;
    if (mWindow) SDL_DestroyWindow(mWindow);
    mWindow = nullptr;
    if (mVideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    mVideoStarted = false;
}

unsigned int GlWindow::id() const {
    return mWindow ? SDL_GetWindowID(mWindow) : 0;
}

void GlWindow::RefreshSize() {
    if (!mWindow) return;
    SDL_GetWindowSize(mWindow, &mPointWidth, &mPointHeight);
    SDL_GL_GetDrawableSize(mWindow, &mPixelWidth, &mPixelHeight);
    // Falls back to one pixel per point when no drawable size is reported.
    if (mPixelWidth <= 0 || mPixelHeight <= 0) {
        mPixelWidth = mPointWidth;
        mPixelHeight = mPointHeight;
    }
}

float GlWindow::pixelsPerPoint() const {
    // A window 1280 points wide with 2560 pixels across gives 2; before any size is known the
    // answer is 1.
    return mPointWidth > 0 ? static_cast<float>(mPixelWidth) / static_cast<float>(mPointWidth) : 1.0f;
}

std::string GlWindow::rendererName() const {
    const GLubyte* name = mContext ? glGetString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

void GlWindow::Swap() {
    if (mWindow) SDL_GL_SwapWindow(mWindow);
}
