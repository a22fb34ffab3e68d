/*
 * Reads PNG files into 8-bit RGBA pictures, writes such pictures back, and flips or halves them.
 * Loading and saving hold the whole encoded file in memory, so the stb coders work on buffers and
 * not on the disk, and both log a failure and report it in their result. Colours here are not
 * multiplied by alpha, which the halving relies on.
 */
#include "platform/render/RgbaImage.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/engine/Debug.h"

// Private copies of the stb coders: other parts of the game may compile their own.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::string*>(context);
    out->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

std::optional<RgbaImage> RgbaImage::LoadPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogWarning("picture '" + path.string() + "' cannot be opened");
        return std::nullopt;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int w = 0, h = 0, channels = 0;
    // The last argument asks for four channels whatever the file holds, so a grey or RGB picture
    // also arrives as RGBA.
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) {
        Debug::LogWarning("picture '" + path.string() + "' is not a readable PNG: " + stbi_failure_reason());
        return std::nullopt;
    }
    RgbaImage image;
    image.width = w;
    image.height = h;
    // The decoder owns its buffer, so the pixels are copied before stbi_image_free releases it.
    image.pixels.assign(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return image;
}

bool RgbaImage::SavePng(const std::filesystem::path& path) const {
    if (empty() || pixels.size() < static_cast<std::size_t>(width) * height * 4) {
        Debug::LogError("screenshot '" + path.string() + "' not written: no picture");
        return false;
    }
    // Encoding ends before the file is opened, so a picture that cannot be encoded leaves an
    // existing file as it was.
    std::string encoded;
    if (!stbi_write_png_to_func(AppendBytes, &encoded, width, height, 4, pixels.data(), width * 4)) {
        Debug::LogError("screenshot '" + path.string() + "' could not be encoded");
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(encoded.data(), static_cast<std::streamsize>(encoded.size()));
    // Closing flushes what is still buffered, so the check after it covers a failed open, write or
    // flush.
    out.close();
    if (!out) {
        Debug::LogError("screenshot '" + path.string() + "' could not be written");
        return false;
    }
    return true;
}

void RgbaImage::FlipRows() {
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> row(stride);
    // Rows swap in pairs from the outside in: with height 5, rows 0 and 4, then 1 and 3, while row
    // 2 stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* a = pixels.data() + top * stride;
        std::uint8_t* b = pixels.data() + bottom * stride;
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
}

RgbaImage RgbaImage::Halved() const {
    RgbaImage out;
    if (empty()) return out;
    out.width = (width + 1) / 2;
    out.height = (height + 1) / 2;
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            std::uint32_t colour[3] = {0, 0, 0};
            std::uint32_t alpha = 0;
            int count = 0;
            // The min cuts the block short at the far edges: at width 5 the third output column
            // reads column 4 alone. Rounding the size up still leaves a source pixel in every
            // block, so count is never zero.
            for (int sy = 2 * y; sy < std::min(2 * y + 2, height); ++sy) {
                for (int sx = 2 * x; sx < std::min(2 * x + 2, width); ++sx) {
                    const std::uint8_t* s = &pixels[(static_cast<std::size_t>(sy) * width + sx) * 4];
                    for (int c = 0; c < 3; ++c)
                        colour[c] += static_cast<std::uint32_t>(s[c]) * s[3];
                    alpha += s[3];
                    ++count;
                }
            }
            std::uint8_t* d = &out.pixels[(static_cast<std::size_t>(y) * out.width + x) * 4];
            // One opaque red pixel among three clear ones sums to 65025 over an alpha of 255, so
            // red stays 255 while alpha becomes (255 + 2) / 4 = 64. A fully clear block becomes
            // black, which avoids dividing by zero.
            for (int c = 0; c < 3; ++c)
                d[c] = alpha ? static_cast<std::uint8_t>((colour[c] + alpha / 2) / alpha) : 0;
            d[3] = static_cast<std::uint8_t>((alpha + static_cast<std::uint32_t>(count) / 2) /
                                             static_cast<std::uint32_t>(count));
        }
    }
    return out;
}
