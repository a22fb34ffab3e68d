#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/GlTexture.h"
#include "platform/render/RgbaImage.h"

// The board's textures by sprite name, loaded once from assets/sprites/<name>.png. A name that cannot
// be loaded is reported once and drawn plain white, so a missing picture never stops the game.
class TextureCache {
public:
    TextureCache();

    // The texture for the name ("" gives plain white).
    const GlTexture& Get(const std::string& name);
    const GlTexture& white() const { return mWhite; }
    std::size_t gpuBytes() const;

    // The picture file for a sprite name, or nullopt (logged) when the name is not acceptable.
    static std::optional<RgbaImage> LoadSprite(const std::string& name);

private:
    GlTexture mWhite;
    std::unordered_map<std::string, std::unique_ptr<GlTexture>> mTextures;
};
