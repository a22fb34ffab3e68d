#pragma once

#include <array>
#include <cstdint>

// Which object layers (0..31) meet in the physics world; every pair does until told otherwise. Bodies
// carry their layer's bit as their group and the layer's row as their mask.
class LayerCollisionMatrix {
public:
    static constexpr int kLayers = 32;

    LayerCollisionMatrix() { mRows.fill(~std::uint32_t{0}); }

    // false for a layer out of range.
    static bool IsValid(int layer) { return layer >= 0 && layer < kLayers; }
    static std::uint32_t Bit(int layer) { return IsValid(layer) ? std::uint32_t{1} << layer : 0; }

    void Set(int a, int b, bool collide);
    bool Get(int a, int b) const;
    // The layers that layer meets.
    std::uint32_t Row(int layer) const { return IsValid(layer) ? mRows[static_cast<std::size_t>(layer)] : 0; }

private:
    std::array<std::uint32_t, kLayers> mRows;
};
