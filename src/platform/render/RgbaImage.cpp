/*
 * Decodes PNG files into four-channel pixels and encodes them back. The stb coders work only on
 * memory here, while the standard streams do the file access, so coding and file errors are told
 * apart in the log.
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

// The encoder may deliver its output in several pieces, so each is appended; context is the string
// SavePng passes in.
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
    // The final 4 asks for RGBA whatever the file holds; channels only receives the file's own
    // count.
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) {
        Debug::LogWarning("picture '" + path.string() + "' is not a readable PNG: " + stbi_failure_reason());
        return std::nullopt;
    }
    RgbaImage image;
    image.width = w;
    image.height = h;
    // The cast comes first so that the product is computed in size_t, not int. The pixels are
    // copied because the decoder's buffer is freed next.
    image.pixels.assign(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return image;
}

bool RgbaImage::SavePng(const std::filesystem::path& path) const {
    // The encoder trusts the width and height it is given, so a pixel vector too short for them is
    // refused before it could be read past its end.
    if (empty() || pixels.size() < static_cast<std::size_t>(width) * height * 4) {
        Debug::LogError("screenshot '" + path.string() + "' not written: no picture");
        return false;
    }
    std::string encoded;
    if (!stbi_write_png_to_func(AppendBytes, &encoded, width, height, 4, pixels.data(), width * 4)) {
        Debug::LogError("screenshot '" + path.string() + "' could not be encoded");
        return false;
    }
    // Opening truncates the file, so this waits until encoding has succeeded; a failed encode
    // leaves an earlier picture in place.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(encoded.data(), static_cast<std::streamsize>(encoded.size()));
    // Closing flushes the buffer, so the check after it also catches a disk that filled up late,
    // as well as a failed open.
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
    // Swaps pairs from the outside in: of 5 rows, 0 and 4 then 1 and 3 change places, and row 2
    // stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* a = pixels.data() + top * stride;
        std::uint8_t* b = pixels.data() + bottom * stride;
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
}
