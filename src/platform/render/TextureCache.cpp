/*
 * Loads board textures on first request and hands out references from a map keyed by sprite name,
 * with one white pixel standing in for an empty name or a failed load.
 */
#include "platform/render/TextureCache.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

TextureCache::TextureCache() {
    RgbaImage white{1, 1, {255, 255, 255, 255}};
    mWhite = GlTexture::FromImage(white);
}

std::optional<RgbaImage> TextureCache::LoadSprite(const std::string& name) {
    // "a.png" keeps its name and "a" becomes "a.png"; the length must exceed 4, so a bare ".png"
    // also gets the extension added.
    const bool hasExtension = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
    const std::optional<std::filesystem::path> path =
        Resources::FullPath("sprites/" + name + (hasExtension ? "" : ".png"));
    if (!path) return std::nullopt;
    return RgbaImage::LoadPng(*path);
}

std::size_t TextureCache::gpuBytes() const {
    std::size_t bytes = mWhite.bytes();
    for (const auto& [name, texture] : mTextures)
        bytes += texture ? texture->bytes() : 0;
    return bytes;
}

const GlTexture& TextureCache::Get(const std::string& name) {
    if (name.empty()) return mWhite;
    auto found = mTextures.find(name);
    if (found == mTextures.end()) {
        std::unique_ptr<GlTexture> texture;
        if (std::optional<RgbaImage> image = LoadSprite(name)) {
            texture = std::make_unique<GlTexture>(GlTexture::FromImage(*image));
        } else {
            Debug::LogWarning("texture '" + name + "' is missing; drawn plain");
        }
        // A failed load is stored as a null entry, so later calls find it and neither read the
        // disk nor warn again.
        found = mTextures.emplace(name, std::move(texture)).first;
    }
    return found->second ? *found->second : mWhite;
}
