#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A finished 8-bit RGBA picture (straight alpha), as written to a PNG.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    uint8_t* Pixel(int x, int y) { return &mRgba[(static_cast<size_t>(y) * mWidth + x) * 4]; }
    const uint8_t* Pixel(int x, int y) const { return &mRgba[(static_cast<size_t>(y) * mWidth + x) * 4]; }

    // PNG bytes in memory; the same picture always gives the same bytes.
    std::vector<uint8_t> EncodePng() const;
    bool SavePng(const std::string& path) const;
    static bool LoadPng(const std::string& path, Image& out);
    static bool DecodePng(const std::vector<uint8_t>& bytes, Image& out);
    bool SamePixels(const Image& other) const {
        return mWidth == other.mWidth && mHeight == other.mHeight && mRgba == other.mRgba;
    }

    // Draws `src` scaled into the rectangle (x, y, w, h) over a background already there.
    void Blit(const Image& src, int x, int y, int w, int h);

private:
    int mWidth = 0;
    int mHeight = 0;
    std::vector<uint8_t> mRgba;
};
