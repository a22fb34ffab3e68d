/*
 * Builds a sprite's resource name from its bare name and reads the picture's pixel size from the
 * resource bytes. Nothing is kept between calls, so each size query loads the whole resource
 * again; callers that need a size often should hold on to it.
 */
#include "platform/widgets/SpriteInfo.h"

#include "platform/engine/Resources.h"

// Only the header reader is used here; the functions stay private to this file, so the renderer may
// compile its own copy of the decoder.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO_WRITE
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

std::string SpriteInfo::ResourceName(std::string_view name) {
    return "sprites/" + std::string(name) + ".png";
}

// Every failure ends in nullopt, so a caller never sees a size of zero by zero standing for a
// missing sprite.
std::optional<Vector2> SpriteInfo::NaturalSize(std::string_view name) {
    // An empty name would otherwise look for "sprites/.png".
    if (name.empty()) return std::nullopt;
    const std::string resource = ResourceName(name);
    if (!Resources::Exists(resource)) return std::nullopt;
    const std::optional<std::string> bytes = Resources::LoadText(resource);
    if (!bytes) return std::nullopt;
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                               static_cast<int>(bytes->size()), &width, &height, &channels)) {
        return std::nullopt;
    }
    return Vector2{static_cast<float>(width), static_cast<float>(height)};
}
