/*
 * Makes pixel buffers under unique names and finds them again by name through one registry for the
 * whole process. The registry holds weak pointers, so the owners alone keep a texture alive, and
 * its destructor removes the entry. Nothing here locks, so creating, finding and releasing
 * textures belong on one thread.
 */
#include "platform/render/WritableTexture.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Names of living textures; entries are dropped when the texture goes.
std::unordered_map<std::string, std::weak_ptr<WritableTexture>>& Registry() {
    // Never destroyed: a texture may outlive static destruction order.
    static auto* registry = new std::unordered_map<std::string, std::weak_ptr<WritableTexture>>();
    return *registry;
}

std::uint64_t& Counter() {
    static std::uint64_t counter = 0;
    return counter;
}

}  // namespace

std::shared_ptr<WritableTexture> WritableTexture::Create(const std::string& label, int width, int height,
                                                         std::uint32_t fillRgba) {
    // The counter is shared by all labels: if "card" comes first and "map" second, they become
    // "writable:card#1" and "writable:map#2".
    const std::string name = std::string(kNamePrefix) + label + "#" + std::to_string(++Counter());
    // A zero or negative side becomes 1, so the image always has a pixel.
    auto texture = std::make_shared<WritableTexture>(name, std::max(1, width), std::max(1, height));
    texture->Fill(fillRgba);
    Registry()[name] = texture;
    return texture;
}

std::shared_ptr<WritableTexture> WritableTexture::Find(const std::string& name) {
    if (!IsWritableName(name)) return nullptr;
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second.lock();
}

bool WritableTexture::IsWritableName(const std::string& name) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    return name.rfind(kNamePrefix, 0) == 0;
}

WritableTexture::WritableTexture(std::string name, int width, int height) : mName(std::move(name)) {
    mImage.width = width;
    mImage.height = height;
    mImage.pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
}

WritableTexture::~WritableTexture() {
    Registry().erase(mName);
}

void WritableTexture::Fill(std::uint32_t rgba) {
    // Red is the top byte: 0xFF8000FF gives 255, 128, 0, 255.
    const std::uint8_t channels[4] = {static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                                      static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
    for (std::size_t i = 0; i < mImage.pixels.size(); ++i)
        mImage.pixels[i] = channels[i % 4];
    MarkChanged();
}

void WritableTexture::FillFrom(const RgbaImage& picture) {
    // An empty picture changes neither the pixels nor the revision.
    if (picture.empty()) return;
    for (int y = 0; y < mImage.height; ++y) {
        // Integer division rounds down: from a picture 4 rows high, rows 4 and 5 of 8 both read
        // row 2.
        const int sy = std::min(picture.height - 1, y * picture.height / mImage.height);
        for (int x = 0; x < mImage.width; ++x) {
            const int sx = std::min(picture.width - 1, x * picture.width / mImage.width);
            const std::uint8_t* s = &picture.pixels[(static_cast<std::size_t>(sy) * picture.width + sx) * 4];
            std::copy(s, s + 4, Pixel(x, y));
        }
    }
    MarkChanged();
}
