#pragma once

#include <vector>

#include "Vec2.h"

// A shape's signed distance sampled once at every subpixel of a canvas, so the several passes that draw
// one shape (shadow, outline, body, bevel) do not evaluate it again.
class Field {
public:
    Field() = default;
    Field(int width, int height, int supersample);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    int Supersample() const { return mSupersample; }

    // Distance at subpixel (x, y); far outside beyond the grid.
    float At(int x, int y) const {
        if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return 1e6f;
        return mValues[static_cast<size_t>(y) * mWidth + x];
    }
    float& Ref(int x, int y) { return mValues[static_cast<size_t>(y) * mWidth + x]; }
    // The design-space point at the centre of subpixel (x, y).
    Vec2 PointAt(int x, int y) const { return {(x + 0.5f) / mSupersample, (y + 0.5f) / mSupersample}; }

    Field Offset(float r) const;
    // Shrinks the shape inwards by r, the usual inner line of a rim.
    Field Inset(float r) const { return Offset(-r); }

private:
    int mWidth = 0;
    int mHeight = 0;
    int mSupersample = 1;
    std::vector<float> mValues;
};

Field Union(const Field& a, const Field& b);
Field Intersect(const Field& a, const Field& b);
Field Subtract(const Field& a, const Field& b);
