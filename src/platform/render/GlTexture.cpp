/*
 * Owns a GL texture through its creation, filling, growth and deletion. FromImage uploads a
 * finished picture with mipmaps, while Page makes a blank square that Upload fills in parts and
 * Grown copies into a bigger one. Clearing and copying go through a temporary framebuffer that
 * restores the earlier binding when it goes out of scope. An id of 0 means no texture, and the
 * methods that write pixels or make mipmaps then do nothing. Most of them leave their texture
 * bound to GL_TEXTURE_2D.
 */
#include "platform/render/GlTexture.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A texture bound as the colour of a framebuffer of its own for as long as this lives; the framebuffer
// bound before comes back afterwards.
class TextureFramebuffer {
public:
    TextureFramebuffer(GLenum target, GLenum bindingQuery, GLuint texture) : mTarget(target) {
        // bindingQuery must name the binding that belongs to target, or the destructor would
        // restore the wrong framebuffer.
        glGetIntegerv(bindingQuery, &mPrevious);
        glGenFramebuffers(1, &mId);
        glBindFramebuffer(target, mId);
        glFramebufferTexture2D(target, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        mComplete = glCheckFramebufferStatus(target) == GL_FRAMEBUFFER_COMPLETE;
    }
    ~TextureFramebuffer() {
        glBindFramebuffer(mTarget, static_cast<GLuint>(mPrevious));
        glDeleteFramebuffers(1, &mId);
    }
    TextureFramebuffer(const TextureFramebuffer&) = delete;
    TextureFramebuffer& operator=(const TextureFramebuffer&) = delete;

    bool complete() const { return mComplete; }

private:
    GLenum mTarget;
    GLint mPrevious = 0;
    GLuint mId = 0;
    bool mComplete = false;
};

}  // namespace

GlTexture::~GlTexture() {
    if (mId) glDeleteTextures(1, &mId);
}

GlTexture::GlTexture(GlTexture&& other) noexcept
    : mId(std::exchange(other.mId, 0)),
      mWidth(other.mWidth),
      mHeight(other.mHeight),
      mFormat(other.mFormat),
      mMipmapped(other.mMipmapped) {}

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
    if (this != &other) {
        if (mId) glDeleteTextures(1, &mId);
        mId = std::exchange(other.mId, 0);
        mWidth = other.mWidth;
        mHeight = other.mHeight;
        mFormat = other.mFormat;
        mMipmapped = other.mMipmapped;
    }
    return *this;
}

GlTexture GlTexture::FromImage(const RgbaImage& image, bool repeat) {
    GlTexture t;
    t.mWidth = image.width;
    t.mHeight = image.height;
    t.mMipmapped = true;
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
    glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, size, size, 0, rgba ? GL_RGBA : GL_RED,
                 GL_UNSIGNED_BYTE, nullptr);
    // Storage allocated from a null pointer has undefined contents until it is cleared.
    t.Clear();
    // GL's default minifying filter expects mipmaps, and a page without them would be incomplete
    // and not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

void GlTexture::Clear() {
    // Cleared where it lives, so no page-sized buffer of zeros is made (and kept by the allocator) on
    // the processor; row by row from a small one where the format cannot be drawn to.
    bool drawable = false;
    {
        const TextureFramebuffer target(GL_FRAMEBUFFER, GL_FRAMEBUFFER_BINDING, mId);
        drawable = target.complete();
        if (drawable) {
            GLfloat clear[4];
            glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
            const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
            // A scissor box left on would limit glClear to part of the page. The scissor state and
            // clear colour are put back afterwards, so the caller's drawing is not disturbed.
            glDisable(GL_SCISSOR_TEST);
            glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            glClearColor(clear[0], clear[1], clear[2], clear[3]);
            if (scissor) glEnable(GL_SCISSOR_TEST);
        }
    }
    if (drawable) return;
    const std::vector<std::uint8_t> row(static_cast<std::size_t>(mWidth) * (mFormat == Format::Rgba ? 4 : 1),
                                        0);
    for (int y = 0; y < mHeight; ++y)
        Upload(0, y, mWidth, 1, row.data());
}

GlTexture GlTexture::Grown(int size) const {
    // The new page is never smaller than this one: asking a 2048 page for 1024 gives 2048, so the
    // copy below always fits.
    GlTexture grown = Page(std::max(size, mWidth), mFormat);
    if (!mId || !grown.mId) return grown;
    const TextureFramebuffer source(GL_READ_FRAMEBUFFER, GL_READ_FRAMEBUFFER_BINDING, mId);
    // If this texture cannot be read through a framebuffer, the larger page comes back blank,
    // without the old pixels.
    if (source.complete()) {
        glBindTexture(GL_TEXTURE_2D, grown.mId);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, mWidth, mHeight);
    }
    return grown;
}

void GlTexture::Upload(int x, int y, int width, int height, const std::uint8_t* pixels) {
    if (!mId || width <= 0 || height <= 0) return;
    glBindTexture(GL_TEXTURE_2D, mId);
    // GL's default alignment of 4 would expect a 5-pixel Coverage row to take 8 bytes; with 1 the
    // rows are read tightly packed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool rgba = mFormat == Format::Rgba;
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, pixels);
}

void GlTexture::GenerateMipmaps() {
    if (!mId) return;
    glBindTexture(GL_TEXTURE_2D, mId);
    glGenerateMipmap(GL_TEXTURE_2D);
    // Pages start with a plain linear filter, so the new levels would go unused without this
    // switch.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    mMipmapped = true;
}

std::size_t GlTexture::bytes() const {
    if (!mId) return 0;
    const std::size_t base = static_cast<std::size_t>(mWidth) * mHeight * (mFormat == Format::Rgba ? 4 : 1);
    // Each mip level has a quarter of the pixels of the one above, which adds up to about a third
    // more: a 1024 by 1024 Rgba texture takes 4194304 bytes alone and 5592405 with mipmaps.
    return mMipmapped ? base * 4 / 3 : base;
}
