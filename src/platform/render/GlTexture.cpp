#include "platform/render/GlTexture.h"

#include <utility>
#include <vector>

GlTexture::~GlTexture() {
    if (mId) glDeleteTextures(1, &mId);
}

GlTexture::GlTexture(GlTexture&& other) noexcept
    : mId(std::exchange(other.mId, 0)),
      mWidth(other.mWidth),
      mHeight(other.mHeight),
      mFormat(other.mFormat) {}

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
    if (this != &other) {
        if (mId) glDeleteTextures(1, &mId);
        mId = std::exchange(other.mId, 0);
        mWidth = other.mWidth;
        mHeight = other.mHeight;
        mFormat = other.mFormat;
    }
    return *this;
}

GlTexture GlTexture::FromImage(const RgbaImage& image, bool repeat) {
    GlTexture t;
    t.mWidth = image.width;
    t.mHeight = image.height;
    glGenTextures(1, &t.mId);
    glBindTexture(GL_TEXTURE_2D, t.mId);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return t;
}

GlTexture GlTexture::Page(int size, Format format) {
    GlTexture t;
    t.mWidth = t.mHeight = size;
    t.mFormat = format;
    glGenTextures(1, &t.mId);
    glBindTexture(GL_TEXTURE_2D, t.mId);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool rgba = format == Format::Rgba;
    const std::vector<std::uint8_t> zero(static_cast<std::size_t>(size) * size * (rgba ? 4 : 1), 0);
    glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, size, size, 0, rgba ? GL_RGBA : GL_RED,
                 GL_UNSIGNED_BYTE, zero.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

void GlTexture::Upload(int x, int y, int width, int height, const std::uint8_t* pixels) {
    if (!mId || width <= 0 || height <= 0) return;
    glBindTexture(GL_TEXTURE_2D, mId);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool rgba = mFormat == Format::Rgba;
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, pixels);
}

void GlTexture::GenerateMipmaps() {
    if (!mId) return;
    glBindTexture(GL_TEXTURE_2D, mId);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}
