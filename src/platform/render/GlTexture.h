#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>

#include "platform/render/RgbaImage.h"

// One GL texture, owned: a picture for the board (mipmapped, repeating) or an atlas page the widget
// pass fills piece by piece.
class GlTexture {
public:
    enum class Format { Rgba, Coverage };

    GlTexture() = default;
    ~GlTexture();
    GlTexture(GlTexture&& other) noexcept;
    GlTexture& operator=(GlTexture&& other) noexcept;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    // A mipmapped texture of the picture, repeating (board textures tile) or clamped at its edges.
    static GlTexture FromImage(const RgbaImage& image, bool repeat = true);
    // An empty page (transparent black), clamped, linear.
    static GlTexture Page(int size, Format format);

    // Writes a block of pixels (4 bytes each for Rgba, 1 for Coverage), rows from the top.
    void Upload(int x, int y, int width, int height, const std::uint8_t* pixels);
    void GenerateMipmaps();
    // Makes every pixel transparent black.
    void Clear();
    // A larger empty page (size at least this one's) with this page's pixels in its top-left corner,
    // copied on the graphics side; its mipmaps are for the caller to make.
    GlTexture Grown(int size) const;

    GLuint id() const { return mId; }
    int width() const { return mWidth; }
    int height() const { return mHeight; }
    Format format() const { return mFormat; }
    // What the texture takes in graphics memory, its mipmaps included.
    std::size_t bytes() const;

private:
    GLuint mId = 0;
    int mWidth = 0;
    int mHeight = 0;
    Format mFormat = Format::Rgba;
    bool mMipmapped = false;
};
