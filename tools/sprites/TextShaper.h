#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Shape.h"

// Turns words into outline shapes: HarfBuzz places the glyphs (Thai marks need real shaping),
// stb_truetype gives their outlines, and Thai runs use the Thai face while the rest uses the Latin one.
class TextShaper {
public:
    struct Layout {
        std::vector<std::vector<Vec2>> contours;  // in pixels, baseline at y = 0, starting at x = 0
        float width = 0.0f;
        float top = 0.0f;     // highest ink (negative, above the baseline)
        float bottom = 0.0f;  // lowest ink
    };

    TextShaper(const std::string& latinFontPath, const std::string& thaiFontPath);
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    bool Ok() const;
    // The words set at `emSize` pixels.
    Layout Set(const std::string& utf8, float emSize) const;
    // The words as one shape, centred on `center` (ink box), at `emSize` but never wider than maxWidth
    // nor taller than maxHeight.
    Shape Text(const std::string& utf8, Vec2 center, float emSize, float maxWidth = 1e9f,
               float maxHeight = 1e9f) const;

private:
    struct Face;
    std::unique_ptr<Face> mLatin;
    std::unique_ptr<Face> mThai;
};
