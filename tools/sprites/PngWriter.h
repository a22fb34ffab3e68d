#pragma once

#include <cstdint>
#include <vector>

// Encodes RGBA pictures as PNG with per-row filter choice and deflate blocks with their own Huffman
// tables: the sprites are mostly smooth gradients, where this makes files far smaller than a plain
// fixed-code encoder would.
class PngWriter {
public:
    static std::vector<uint8_t> Encode(const uint8_t* rgba, int width, int height);

    // Raw deflate stream of the bytes (exposed for the zlib wrapper and for checking round trips).
    static std::vector<uint8_t> Deflate(const std::vector<uint8_t>& data);
};
