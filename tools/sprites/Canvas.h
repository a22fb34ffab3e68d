#pragma once

#include "Color.h"
#include "Field.h"
#include "Image.h"
#include "Paint.h"
#include "Shape.h"
#include "Vec2.h"

// The supersampled drawing surface of one sprite. Coordinates are output pixels; every pass works on
// `supersample`² subpixels per pixel, which Resolve averages down, so all edges come out anti-aliased.
class Canvas {
public:
    Canvas(int width, int height, int supersample = 4);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    Vec2 Size() const { return {float(mWidth), float(mHeight)}; }
    Vec2 Center() const { return {mWidth * 0.5f, mHeight * 0.5f}; }

    Field Eval(const Shape& shape) const;

    // Paints the inside of the field (optionally only where `clip` is inside too).
    void Fill(const Field& f, const Paint& paint, const Field* clip = nullptr, float opacity = 1.0f);
    void Fill(const Shape& s, const Paint& paint) { Fill(Eval(s), paint); }
    void Fill(const Field& f, Color c, const Field* clip = nullptr) { Fill(f, Paints::Solid(c), clip); }
    // A soft copy of the shape, moved by `offset` and blurred over `blur` pixels.
    void Shadow(const Field& f, Vec2 offset, float blur, Color c, const Field* clip = nullptr);
    // A halo outside the shape fading out over `radius`.
    void Glow(const Field& f, float radius, Color c);
    // Darkens the inside next to the edge facing away from `offset`, as if the shape were a hollow.
    void InnerShadow(const Field& f, Vec2 offset, float blur, Color c);
    // Lights the rim of the shape as a rounded bevel `width` deep; light comes from `light`
    // (screen direction towards the light). Negative strength presses the shape in instead.
    void Bevel(const Field& f, float width, float strength, Vec2 light = {-0.55f, -0.8f});

    // Averages the subpixels into the finished picture.
    Image Resolve() const;

private:
    struct Premul {
        float r = 0, g = 0, b = 0, a = 0;
    };
    void Blend(size_t index, const Color& c, float coverage);
    float Coverage(float d) const { return Clamp01(0.5f - d * mSupersample); }

    int mWidth;
    int mHeight;
    int mSupersample;
    int mSubW;
    int mSubH;
    std::vector<Premul> mPixels;
};
