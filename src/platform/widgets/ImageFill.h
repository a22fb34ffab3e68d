#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/widgets/Rect.h"

// Cuts a picture down to the part its fill amount shows: a bar filling from one side (Horizontal,
// Vertical) or a clock hand sweeping round from one edge (Radial360). The sweep is measured on the
// picture's own square, so a quarter turn always ends exactly on an edge midpoint and an eighth on a
// corner, whatever the picture's proportions.
class ImageFill {
public:
    enum class Method { None, Horizontal, Vertical, Radial360 };
    // Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom, 1 right, 2 top,
    // 3 left.

    // A point of the shown part: widget space (y up) and sprite coordinates (v down).
    struct Point {
        Vector2 position;
        Vector2 uv;
    };

    // The shown part of rect as a triangle fan (a radial fill's first point is its centre); empty when
    // nothing shows. amount is clamped to 0..1; None shows the whole rect.
    static void Build(const Rect& rect, const Rect& uv, Method method, int origin, float amount,
                      bool clockwise, std::vector<Point>& out);

    // "Horizontal", "Vertical", "Radial360" (anything else: None).
    static Method ParseMethod(std::string_view name);
};
