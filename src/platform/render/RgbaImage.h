#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

// An 8-bit RGBA picture, rows from the top: sprites read from PNG files and screenshots written to
// them.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4

    bool empty() const { return width <= 0 || height <= 0; }
    // nullopt (logged) when the file is missing or not a picture.
    static std::optional<RgbaImage> LoadPng(const std::filesystem::path& path);
    // False (logged) when the file cannot be written.
    [[nodiscard]] bool SavePng(const std::filesystem::path& path) const;
    // Turns rows read bottom up (as GL reads them) the right way up.
    void FlipRows();
    // Half as wide and as high (odd sizes round up), each pixel the average of its 2 x 2 block
    // weighted by coverage, so a transparent neighbour lends no colour to an edge.
    RgbaImage Halved() const;
};
