#pragma once

#include <string>

struct SDL_Window;

// The game's window with its OpenGL ES 3.0 context: portrait, resizable, high-DPI aware, multisampled
// and with vsync when the display offers them. Sizes are in points (window) and pixels (drawable).
class GlWindow {
public:
    struct Options {
        int width = 540;
        int height = 960;
        std::string title = "Coin Pusher";
        bool vsync = true;
        // Multisampled edges on a hardware GPU; without where the display offers none or draws in
        // software.
        int msaaSamples = 4;
    };

    GlWindow() = default;
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // False when no display, window or GL ES 3.0 context can be had; error() says why.
    [[nodiscard]] bool Open(const Options& options);
    void Close();
    bool isOpen() const { return mContext != nullptr; }
    const std::string& error() const { return mError; }

    SDL_Window* handle() const { return mWindow; }
    unsigned int id() const;
    // Re-reads the window and drawable sizes (after a resize or a display change).
    void RefreshSize();
    int pointWidth() const { return mPointWidth; }
    int pointHeight() const { return mPointHeight; }
    int pixelWidth() const { return mPixelWidth; }
    int pixelHeight() const { return mPixelHeight; }
    // Drawable pixels per window point (2 on a typical high-DPI display).
    float pixelsPerPoint() const;
    bool vsync() const { return mVsync; }
    int msaaSamples() const { return mSamples; }
    // The GL renderer's name, for the log.
    std::string rendererName() const;

    void Swap();

private:
    bool Fail(const std::string& what);
    // The window and its context with that many samples (0: none); false when either cannot be had.
    bool Create(const Options& options, int samples);

    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
    std::string mError;
    int mPointWidth = 0;
    int mPointHeight = 0;
    int mPixelWidth = 0;
    int mPixelHeight = 0;
    bool mVsync = false;
    int mSamples = 0;
    bool mVideoStarted = false;
};
