#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/RgbaImage.h"

// A picture the game writes while it runs (a scratch card's rub-off layer), drawn by any widget that
// names it like a sprite. The pixels live here, on the processor, so a headless run, which draws
// nothing, holds them just the same and tests read them back; the widget pass uploads them again each
// time the revision changes. A texture is known by its name while some owner holds it.
class WritableTexture {
public:
    // A new texture of width × height pixels, all of colour fill (r, g, b, a); its name is unique for
    // the run and starts with kNamePrefix.
    static std::shared_ptr<WritableTexture> Create(const std::string& label, int width, int height,
                                                   std::uint32_t fillRgba);
    // The living texture of that name, or nullptr.
    static std::shared_ptr<WritableTexture> Find(const std::string& name);
    static bool IsWritableName(const std::string& name);

    static constexpr const char* kNamePrefix = "writable:";

    WritableTexture(std::string name, int width, int height);
    ~WritableTexture();
    WritableTexture(const WritableTexture&) = delete;
    WritableTexture& operator=(const WritableTexture&) = delete;

    const std::string& name() const { return mName; }
    int width() const { return mImage.width; }
    int height() const { return mImage.height; }
    const RgbaImage& image() const { return mImage; }
    // Writable pixels, rows from the top; call MarkChanged after writing.
    std::uint8_t* Pixel(int x, int y) {
        return &mImage.pixels[(static_cast<std::size_t>(y) * mImage.width + x) * 4];
    }
    const std::uint8_t* Pixel(int x, int y) const {
        return &mImage.pixels[(static_cast<std::size_t>(y) * mImage.width + x) * 4];
    }
    void Fill(std::uint32_t rgba);
    // Copies a picture in, scaled to this size (nearest pixel).
    void FillFrom(const RgbaImage& picture);
    void MarkChanged() { ++mRevision; }
    std::uint64_t revision() const { return mRevision; }

private:
    std::string mName;
    RgbaImage mImage;
    std::uint64_t mRevision = 1;
};
