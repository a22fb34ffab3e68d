/*
 * Builds grids of signed distances, negative inside a shape, and combines them sample by sample
 * with min and max.
 */
#include "Field.h"

#include <algorithm>

Field::Field(int width, int height, int supersample)
    : mWidth(width),
      mHeight(height),
      mSupersample(supersample),
      mValues(static_cast<size_t>(width) * height, 1e6f) {}

Field Field::Offset(float r) const {
    Field out = *this;
    // Lowering the distances grows the shape: a sample 1.5 outside becomes -0.5 with r = 2.
    for (float& v : out.mValues)
        v -= r;
    return out;
}

namespace {
template <typename Op>
Field Combine(const Field& a, const Field& b, Op op) {
    // The result takes a's size; where b is smaller, At returns 1e6, so b counts as absent there.
    Field out = a;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x)
            out.Ref(x, y) = op(a.At(x, y), b.At(x, y));
    }
    return out;
}
}  // namespace

Field Union(const Field& a, const Field& b) {
    return Combine(a, b, [](float p, float q) { return std::min(p, q); });
}

Field Intersect(const Field& a, const Field& b) {
    return Combine(a, b, [](float p, float q) { return std::max(p, q); });
}

Field Subtract(const Field& a, const Field& b) {
    return Combine(a, b, [](float p, float q) { return std::max(p, -q); });
}
