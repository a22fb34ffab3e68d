/*
 * Moves pictures between a raw RGBA byte buffer and PNG data, and scales one picture onto another.
 * Encoding goes through PngWriter while decoding goes through stb_image, so saving checks the one
 * against the other before a file is touched. Both decoding functions replace their output picture
 * only on success.
 */
#include "Image.h"

#include <algorithm>
#include <cstdio>

#include "PngWriter.h"
#include "stb/stb_image.h"

Image::Image(int width, int height)
    : mWidth(width), mHeight(height), mRgba(static_cast<size_t>(width) * height * 4, 0) {}

std::vector<uint8_t> Image::EncodePng() const {
    return PngWriter::Encode(mRgba.data(), mWidth, mHeight);
}

bool Image::SavePng(const std::string& path) const {
    const std::vector<uint8_t> bytes = EncodePng();
    // The encoder is our own: read the file back before trusting it.
    Image back;
    if (!DecodePng(bytes, back) || !SamePixels(back)) {
        std::fprintf(stderr, "sprites: PNG round trip failed for %s\n", path.c_str());
        return false;
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first so that the file is closed even after a short write. Its result counts
    // too, because buffered bytes may only fail to reach the disk at this point.
    return std::fclose(f) == 0 && ok;
}

bool Image::LoadPng(const std::string& path, Image& out) {
    int w = 0, h = 0, n = 0;
    // The final 4 makes stb_image deliver RGBA whatever the file holds, which the copy below
    // relies on; n only receives the file's own channel count.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) return false;
    out = Image(w, h);
    std::copy(data, data + static_cast<size_t>(w) * h * 4, out.mRgba.begin());
    stbi_image_free(data);
    return true;
}

bool Image::DecodePng(const std::vector<uint8_t>& bytes, Image& out) {
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
    if (!data) return false;
    out = Image(w, h);
    std::copy(data, data + static_cast<size_t>(w) * h * 4, out.mRgba.begin());
    stbi_image_free(data);
    return true;
}

void Image::Blit(const Image& src, int x0, int y0, int w, int h) {
    if (src.mWidth == 0 || src.mHeight == 0) return;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int dx = x0 + x, dy = y0 + y;
            if (dx < 0 || dy < 0 || dx >= mWidth || dy >= mHeight) continue;
            // Box-average the source pixels that fall into this destination pixel.
            const int sx0 = x * src.mWidth / w, sx1 = std::max(sx0 + 1, (x + 1) * src.mWidth / w);
            // Taking at least one source pixel keeps count above zero when enlarging: 2 rows drawn
            // into 4 give the ranges 0-1, 0-1, 1-2, 1-2.
            const int sy0 = y * src.mHeight / h, sy1 = std::max(sy0 + 1, (y + 1) * src.mHeight / h);
            float acc[4] = {0, 0, 0, 0};
            int count = 0;
            for (int sy = sy0; sy < sy1; ++sy) {
                for (int sx = sx0; sx < sx1; ++sx) {
                    const uint8_t* p = src.Pixel(sx, sy);
                    const float a = p[3] / 255.0f;
                    // Colors are weighted by alpha so that transparent pixels don't darken edges:
                    // opaque red averaged with transparent black stays 255 red at alpha 0.5.
                    acc[0] += p[0] * a, acc[1] += p[1] * a, acc[2] += p[2] * a, acc[3] += a;
                    ++count;
                }
            }
            const float a = acc[3] / count;
            uint8_t* d = Pixel(dx, dy);
            for (int c = 0; c < 3; ++c) {
                const float s = acc[3] > 0 ? acc[c] / acc[3] : 0.0f;
                d[c] = static_cast<uint8_t>(std::clamp(s * a + d[c] * (1.0f - a), 0.0f, 255.0f));
            }
            d[3] = static_cast<uint8_t>(std::clamp(255.0f * a + d[3] * (1.0f - a), 0.0f, 255.0f));
        }
    }
}
