/*
 * Gives each accepted sprite its own layer in one GL texture array and remembers the answer by
 * name. Layer() looks the name up, loads and checks the picture, calls Grow() when the array is
 * full, then uploads. Growing replaces the texture, so an id() taken before a Layer() call may
 * name a deleted one afterwards. All of it, the destructor included, needs the GL context current.
 */
#include "platform/render/CoinFaceArray.h"

#include <algorithm>

#include "platform/render/RgbaImage.h"
#include "platform/render/TextureCache.h"

namespace {

constexpr int kFirstCapacity = 8;

// Counts halvings down to one pixel: 256 takes 8, so with the full-size level there are 9.
int MipLevels() {
    int levels = 1;
    for (int size = CoinFaceArray::kSize; size > 1; size /= 2)
        ++levels;
    return levels;
}

GLuint MakeArray(int layers) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D_ARRAY, id);
    // This storage is immutable and can't gain layers later, which is why Grow() makes a new
    // texture and copies.
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, MipLevels(), GL_RGBA8, CoinFaceArray::kSize, CoinFaceArray::kSize,
                   layers);
    // As every board picture is sampled: mipmapped and repeating.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return id;
}

}  // namespace

CoinFaceArray::~CoinFaceArray() {
    if (mId) glDeleteTextures(1, &mId);
}

std::size_t CoinFaceArray::gpuBytes() const {
    // A full mip chain adds a third.
    return static_cast<std::size_t>(kSize) * kSize * 4 * mCapacity * 4 / 3;
}

// Capacity goes 8, 16, 32 and so on, cut to the driver's layer limit. At the limit it returns
// false with nothing changed.
bool CoinFaceArray::Grow() {
    GLint most = 0;
    glGetIntegerv(GL_MAX_ARRAY_TEXTURE_LAYERS, &most);
    if (mCapacity >= most) return false;
    const int capacity = std::min(most, mCapacity == 0 ? kFirstCapacity : mCapacity * 2);
    const GLuint grown = MakeArray(capacity);
    if (mId) {
        // The caller's read framebuffer is put back after the copy, so growing in the middle of a
        // frame doesn't disturb it.
        GLint previous = 0;
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBindTexture(GL_TEXTURE_2D_ARRAY, grown);
        // Only the full-size pictures: the mipmaps are made again once the new face is in.
        for (int layer = 0; layer < layers(); ++layer) {
            glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, mId, 0, layer);
            glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, 0, 0, kSize, kSize);
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &mId);
    }
    mId = grown;
    mCapacity = capacity;
    return true;
}

std::optional<int> CoinFaceArray::Layer(const std::string& sprite) {
    if (const auto found = mLayers.find(sprite); found != mLayers.end()) {
        if (found->second < 0) return std::nullopt;
        return found->second;
    }
    std::optional<RgbaImage> image = sprite.empty() ? std::nullopt : TextureCache::LoadSprite(sprite);
    const bool fits = image && image->width == kSize && image->height == kSize;
    // Grow() runs only for a picture that fits. A refusal is stored as -1, so the sprite isn't
    // loaded again, and mOutside must rise with it because layers() subtracts it from the map's
    // size.
    if (!fits || (layers() == mCapacity && !Grow())) {
        mLayers.emplace(sprite, -1);
        ++mOutside;
        return std::nullopt;
    }
    // The next free layer, read before the emplace below raises the count: 5 names with 2 kept out
    // gives layer 3.
    const int layer = layers();
    glBindTexture(GL_TEXTURE_2D_ARRAY, mId);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, kSize, kSize, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                    image->pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
    mLayers.emplace(sprite, layer);
    return layer;
}
