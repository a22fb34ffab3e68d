/*
 * Paints distance fields onto a supersampled, premultiplied pixel buffer and averages it down to
 * an image. Eval samples a shape once per subpixel, and the result can be passed to several
 * effects without evaluating the shape again. Distances are negative inside a shape and measured
 * in canvas pixels. The effects all paint through Blend, each over what is already there, so the
 * order of calls decides what ends up on top; Resolve reads the buffer at the end.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

// The buffer size is computed from the members mSubW and mSubH, so the class must declare them
// before mPixels. The cast makes the product a size_t and keeps it from overflowing int.
Canvas::Canvas(int width, int height, int supersample)
    : mWidth(width),
      mHeight(height),
      mSupersample(supersample),
      mSubW(width * supersample),
      mSubH(height * supersample),
      mPixels(static_cast<size_t>(mSubW) * mSubH) {}

Field Canvas::Eval(const Shape& shape) const {
    Field f(mSubW, mSubH, mSupersample);
    for (int y = 0; y < mSubH; ++y) {
        for (int x = 0; x < mSubW; ++x)
            f.Ref(x, y) = shape(f.PointAt(x, y));
    }
    return f;
}

// Source-over with premultiplied colors: white at half alpha over opaque black gives 0.5 in each
// color and an alpha of 1.
void Canvas::Blend(size_t index, const Color& c, float coverage) {
    const float a = c.a * coverage;
    if (a <= 0.0f) return;
    Premul& d = mPixels[index];
    d.r = c.r * a + d.r * (1.0f - a);
    d.g = c.g * a + d.g * (1.0f - a);
    d.b = c.b * a + d.b * (1.0f - a);
    d.a = a + d.a * (1.0f - a);
}

void Canvas::Fill(const Field& f, const Paint& paint, const Field* clip, float opacity) {
    for (int y = 0; y < mSubH; ++y) {
        for (int x = 0; x < mSubW; ++x) {
            float cov = Coverage(f.At(x, y));
            if (clip && cov > 0.0f) cov *= Coverage(clip->At(x, y));
            if (cov <= 0.0f) continue;
            Blend(static_cast<size_t>(y) * mSubW + x, paint(f.PointAt(x, y)), cov * opacity);
        }
    }
}

void Canvas::Shadow(const Field& f, Vec2 offset, float blur, Color c, const Field* clip) {
    // Offsets are rounded to whole subpixels; an offset of 6 with 4 subpixels per pixel moves 24.
    const int ox = static_cast<int>(std::lround(offset.x * mSupersample));
    const int oy = static_cast<int>(std::lround(offset.y * mSupersample));
    // Keeps the two edges of the SmoothStep apart when a blur of 0 is asked for.
    blur = std::max(blur, 0.5f);
    for (int y = 0; y < mSubH; ++y) {
        for (int x = 0; x < mSubW; ++x) {
            // Reading at x - ox moves the shape by +ox, which also asks the field for points
            // beyond its border. The edges are given in reverse, so the result is 1 deep inside,
            // one half on the outline and 0 at a distance of blur.
            float cov = SmoothStep(blur, -blur, f.At(x - ox, y - oy));
            if (clip && cov > 0.0f) cov *= Coverage(clip->At(x, y));
            if (cov > 0.0f) Blend(static_cast<size_t>(y) * mSubW + x, c, cov);
        }
    }
}

void Canvas::Glow(const Field& f, float radius, Color c) {
    for (int y = 0; y < mSubH; ++y) {
        for (int x = 0; x < mSubW; ++x) {
            const float d = f.At(x, y);
            if (d >= radius) continue;
            // Full strength inside, then a quadratic falloff: halfway out, t is 0.5 and the
            // strength 0.25. Distances inside skip the division.
            const float t = d <= 0.0f ? 1.0f : 1.0f - d / radius;
            Blend(static_cast<size_t>(y) * mSubW + x, c, t * t);
        }
    }
}

void Canvas::InnerShadow(const Field& f, Vec2 offset, float blur, Color c) {
    const int ox = static_cast<int>(std::lround(offset.x * mSupersample));
    const int oy = static_cast<int>(std::lround(offset.y * mSupersample));
    blur = std::max(blur, 0.5f);
    for (int y = 0; y < mSubH; ++y) {
        for (int x = 0; x < mSubW; ++x) {
            const float cov = Coverage(f.At(x, y));
            if (cov <= 0.0f) continue;
            // Darkens what the shifted copy of the shape does not cover, so an offset of {0, 6}
            // puts the shadow along the top edge.
            const float lit = SmoothStep(blur, -blur, f.At(x - ox, y - oy));
            Blend(static_cast<size_t>(y) * mSubW + x, c, cov * (1.0f - lit));
        }
    }
}

void Canvas::Bevel(const Field& f, float width, float strength, Vec2 light) {
    const float lz = 0.75f;
    const float ll = std::sqrt(light.x * light.x + light.y * light.y + lz * lz);
    const float lx = light.x / ll, ly = light.y / ll, lzn = lz / ll;
    const float step = 1.0f / mSupersample;
    // A quarter-circle profile that rises from the outline and is flat from width inward. With a
    // width of 4, a point 1 pixel inside has t = 0.25 and a height of about 2.65.
    auto height = [&](int x, int y) {
        const float t = Clamp01(-f.At(x, y) / width);
        return width * std::sqrt(1.0f - (1.0f - t) * (1.0f - t));
    };
    for (int y = 0; y < mSubH; ++y) {
        for (int x = 0; x < mSubW; ++x) {
            const float d = f.At(x, y);
            const float cov = Coverage(d);
            // Deeper points are flat and would get no shade. The extra subpixel keeps points whose
            // neighbors still lie on the slope.
            if (cov <= 0.0f || d < -width - step) continue;
            const float hx = (height(x + 1, y) - height(x - 1, y)) / (2.0f * step);
            const float hy = (height(x, y + 1) - height(x, y - 1)) / (2.0f * step);
            const float nl = std::sqrt(hx * hx + hy * hy + 1.0f);
            // Light on the sloped surface minus light on a flat one, so flat parts come out as 0
            // and keep their color. Positive values blend white, negative ones black.
            const float shade = ((-hx * lx - hy * ly + lzn) / nl - lzn) * strength;
            if (shade > 0.0f) {
                Blend(static_cast<size_t>(y) * mSubW + x, Color{1, 1, 1, std::min(shade, 1.0f)}, cov);
            } else if (shade < 0.0f) {
                Blend(static_cast<size_t>(y) * mSubW + x, Color{0, 0, 0, std::min(-shade, 1.0f)}, cov);
            }
        }
    }
}

Image Canvas::Resolve() const {
    Image out(mWidth, mHeight);
    const float n = float(mSupersample * mSupersample);
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            Premul acc;
            for (int sy = 0; sy < mSupersample; ++sy) {
                for (int sx = 0; sx < mSupersample; ++sx) {
                    const Premul& p =
                        mPixels[static_cast<size_t>(y * mSupersample + sy) * mSubW + x * mSupersample + sx];
                    acc.r += p.r, acc.g += p.g, acc.b += p.b, acc.a += p.a;
                }
            }
            uint8_t* d = out.Pixel(x, y);
            const float a = acc.a / n;
            // Nothing was painted here, and the division by the summed alpha below would be by
            // zero.
            if (a <= 0.0f) {
                d[0] = d[1] = d[2] = d[3] = 0;
                continue;
            }
            // Color is divided by the summed alpha, not the sample count, which undoes the
            // premultiplication. One opaque red subpixel among four gives full red with an alpha
            // of 64, not a darkened red.
            d[0] = static_cast<uint8_t>(std::lround(std::clamp(acc.r / acc.a, 0.0f, 1.0f) * 255.0f));
            d[1] = static_cast<uint8_t>(std::lround(std::clamp(acc.g / acc.a, 0.0f, 1.0f) * 255.0f));
            d[2] = static_cast<uint8_t>(std::lround(std::clamp(acc.b / acc.a, 0.0f, 1.0f) * 255.0f));
            d[3] = static_cast<uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
        }
    }
    return out;
}
