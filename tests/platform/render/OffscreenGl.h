/*
 * Start loads libEGL, finds its entry points by name and makes a context current with no surface;
 * the constructor then builds a framebuffer with colour and depth storage for the drawing to land
 * in. Failure at any step is recorded as a reason instead of thrown, so callers check the result
 * before issuing GL calls. After that a test clears the target, draws, and reads the pixels back.
 * The context stays current on the creating thread until the destructor releases it.
 */
#pragma once

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <dlfcn.h>

#include <string>

#include "platform/render/RgbaImage.h"

// A GL ES 3.0 context without any window (Mesa's surfaceless display, from libEGL loaded at run
// time so test programs need not link it) drawing into a colour target of its own size. Tests that
// need a real driver skip when there is none: ok() says whether there is one, why() why not.
class OffscreenGl {
public:
    OffscreenGl(int width, int height) : mWidth(width), mHeight(height) {
        // On failure the GL names stay 0 and mOk stays false, and no GL function is called without
        // a current context.
        if (!Start()) return;
        glGenFramebuffers(1, &mFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
        glGenRenderbuffers(1, &mColor);
        glBindRenderbuffer(GL_RENDERBUFFER, mColor);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, mColor);
        // The board is drawn depth tested, as into the window.
        glGenRenderbuffers(1, &mDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, mDepth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, mDepth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            mWhy = "no colour target";
            return;
        }
        // Set only once the framebuffer is complete, so a context that started but has no usable
        // target still reports false.
        mOk = true;
        Target();
    }

    ~OffscreenGl() {
        // Without a context there are no GL objects to delete. If the context exists but could not
        // be made current, the names below are still 0 and their deletes are skipped.
        if (!mContext) return;
        if (mFramebuffer) glDeleteFramebuffers(1, &mFramebuffer);
        if (mColor) glDeleteRenderbuffers(1, &mColor);
        if (mDepth) glDeleteRenderbuffers(1, &mDepth);
        auto makeCurrent = reinterpret_cast<PFNEGLMAKECURRENTPROC>(dlsym(mLibrary, "eglMakeCurrent"));
        auto destroy = reinterpret_cast<PFNEGLDESTROYCONTEXTPROC>(dlsym(mLibrary, "eglDestroyContext"));
        auto terminate = reinterpret_cast<PFNEGLTERMINATEPROC>(dlsym(mLibrary, "eglTerminate"));
        // Released before it is destroyed, because EGL puts off destroying a context that is still
        // current. The GL deletes above need it current, so they come first.
        makeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        destroy(mDisplay, mContext);
        terminate(mDisplay);
    }
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;

    bool ok() const { return mOk; }
    const std::string& why() const { return mWhy; }

    // Binds the target and clears it to opaque black and the far depth.
    void Target() const {
        glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
        glViewport(0, 0, mWidth, mHeight);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        // glClear obeys the depth mask: if an earlier draw left depth writes off, the old depth
        // values would survive the clear.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // The target's pixels, rows from the top.
    RgbaImage Read() const {
        RgbaImage image;
        image.width = mWidth;
        image.height = mHeight;
        // Four bytes a pixel without row padding: a 220 by 20 target takes 17600 bytes.
        image.pixels.resize(static_cast<std::size_t>(mWidth) * mHeight * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, mWidth, mHeight, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        // glReadPixels delivers the bottom row first, so the rows are turned over to start from
        // the top.
        image.FlipRows();
        return image;
    }

private:
    bool Start() {
        mLibrary = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!mLibrary) return Fail("no libEGL");
        auto getProc = reinterpret_cast<PFNEGLGETPROCADDRESSPROC>(dlsym(mLibrary, "eglGetProcAddress"));
        if (!getProc) return Fail("no eglGetProcAddress");
        // An extension function, which libEGL need not export as a symbol, so it is asked for
        // through eglGetProcAddress; the core functions come from dlsym.
        auto platformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(getProc("eglGetPlatformDisplayEXT"));
        auto initialize = reinterpret_cast<PFNEGLINITIALIZEPROC>(dlsym(mLibrary, "eglInitialize"));
        auto bindApi = reinterpret_cast<PFNEGLBINDAPIPROC>(dlsym(mLibrary, "eglBindAPI"));
        auto chooseConfig = reinterpret_cast<PFNEGLCHOOSECONFIGPROC>(dlsym(mLibrary, "eglChooseConfig"));
        auto createContext = reinterpret_cast<PFNEGLCREATECONTEXTPROC>(dlsym(mLibrary, "eglCreateContext"));
        auto makeCurrent = reinterpret_cast<PFNEGLMAKECURRENTPROC>(dlsym(mLibrary, "eglMakeCurrent"));
        if (!platformDisplay || !initialize || !bindApi || !chooseConfig || !createContext || !makeCurrent)
            return Fail("libEGL lacks what a surfaceless context needs");
        mDisplay = platformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0, minor = 0;
        if (mDisplay == EGL_NO_DISPLAY || !initialize(mDisplay, &major, &minor)) return Fail("no display");
        bindApi(EGL_OPENGL_ES_API);
        const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint configs = 0;
        chooseConfig(mDisplay, configAttributes, &config, 1, &configs);
        const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
        // The attributes name no surface type, for which EGL assumes window support, so a display
        // without windows may match no config. A null config is then passed, and a driver that
        // refuses it ends in the failure below.
        mContext = createContext(mDisplay, configs > 0 ? config : nullptr, EGL_NO_CONTEXT, contextAttributes);
        if (mContext == EGL_NO_CONTEXT) {
            mContext = nullptr;
            return Fail("no GL ES 3.0 context");
        }
        // With no surface there is no default framebuffer to draw into, hence the constructor's
        // own.
        if (!makeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, mContext))
            return Fail("context not usable");
        return true;
    }

    // Returns false so that Start can record the reason and leave in one statement.
    bool Fail(const char* why) {
        mWhy = why;
        return false;
    }

    int mWidth;
    int mHeight;
    bool mOk = false;
    std::string mWhy;
    void* mLibrary = nullptr;
    EGLDisplay mDisplay = EGL_NO_DISPLAY;
    // Non-null from a successful creation on, which is how the destructor knows there is something
    // to tear down.
    EGLContext mContext = nullptr;
    GLuint mFramebuffer = 0;
    GLuint mColor = 0;
    GLuint mDepth = 0;
};
