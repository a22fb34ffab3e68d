#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

// The sun's depth picture of the board: a depth texture drawn from the light, read back with
// hardware comparison and filtered over a few taps for soft edges.
class ShadowMap {
public:
    explicit ShadowMap(int size);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    bool valid() const { return mFramebuffer != 0; }
    int size() const { return mSize; }
    GLuint depthTexture() const { return mDepth; }
    std::size_t gpuBytes() const { return static_cast<std::size_t>(mSize) * mSize * 2; }
    // Targets the map and clears it; the caller restores its framebuffer and viewport afterwards.
    void Begin() const;

private:
    int mSize;
    GLuint mFramebuffer = 0;
    GLuint mDepth = 0;
};
