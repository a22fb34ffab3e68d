/*
 * Computes the outline of the visible part of a picture, with sprite coordinates for each point.
 * At derives those from the point's place in the full rect, so a partial fill crops the picture
 * and does not squeeze it. Bars and full pictures are a single quad. A radial fill is a fan from
 * the centre whose rim follows the border of a unit square, which is scaled to the rect only when
 * a point is emitted.
 */
#include "platform/widgets/ImageFill.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;

ImageFill::Point At(const Rect& rect, const Rect& uv, Vector2 p) {
    const float fx = rect.width != 0.0f ? (p.x - rect.x) / rect.width : 0.0f;
    // Measured from the top because v runs down while y runs up; a rect without height gives 0
    // instead of dividing by zero.
    const float fy = rect.height != 0.0f ? (rect.yMax() - p.y) / rect.height : 0.0f;
    return {p, {uv.x + fx * uv.width, uv.y + fy * uv.height}};
}

void Quad(const Rect& rect, const Rect& uv, const Rect& part, std::vector<ImageFill::Point>& out) {
    // Counter-clockwise from the bottom left, so the four points also work as a fan.
    out.push_back(At(rect, uv, {part.x, part.y}));
    out.push_back(At(rect, uv, {part.xMax(), part.y}));
    out.push_back(At(rect, uv, {part.xMax(), part.yMax()}));
    out.push_back(At(rect, uv, {part.x, part.yMax()}));
}

// Where a ray from the centre at this angle (degrees, counter-clockwise from +x) leaves the unit square.
Vector2 SquareEdge(float degrees) {
    const float r = degrees * kPi / 180.0f;
    const float cx = std::cos(r);
    const float cy = std::sin(r);
    // Scaling by the larger component puts the point on the border: at 45 degrees both are about
    // 0.707, t is about 1.414 and the result is (1, 1). The clamp removes rounding overshoot.
    const float t = 1.0f / std::max(std::fabs(cx), std::fabs(cy));
    return {std::clamp(cx * t, -1.0f, 1.0f), std::clamp(cy * t, -1.0f, 1.0f)};
}

float Wrap360(float degrees) {
    float w = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input, so -135 stays -135 and needs the added turn to become 225.
    return w < 0.0f ? w + 360.0f : w;
}

}  // namespace

void ImageFill::Build(const Rect& rect, const Rect& uv, Method method, int origin, float amount,
                      bool clockwise, std::vector<Point>& out) {
    // The caller reuses this vector, so old points must go even when nothing is shown.
    out.clear();
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (method == Method::None || amount >= 1.0f) {
        Quad(rect, uv, rect, out);
        return;
    }
    if (amount <= 0.0f) return;
    switch (method) {
        case Method::Horizontal: {
            const float w = rect.width * amount;
            // Origin 1 keeps the right edge fixed; any other value keeps the left. At amount 0.25,
            // a width of 200 shows 50.
            Quad(rect, uv, Rect(origin == 1 ? rect.xMax() - w : rect.x, rect.y, w, rect.height), out);
            return;
        }
        case Method::Vertical: {
            const float h = rect.height * amount;
            Quad(rect, uv, Rect(rect.x, origin == 1 ? rect.yMax() - h : rect.y, rect.width, h), out);
            return;
        }
        case Method::Radial360: {
            // Indexed by origin: bottom, right, top, left, in degrees counter-clockwise from +x.
            static constexpr float kOriginAngle[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
            const float start = kOriginAngle[std::clamp(origin, 0, 3)];
            const float sweep = amount * 360.0f;
            const float sign = clockwise ? -1.0f : 1.0f;
            const Vector2 centre = rect.center();
            const Vector2 half{rect.width * 0.5f, rect.height * 0.5f};
            auto point = [&](Vector2 n) {
                return At(rect, uv, {centre.x + n.x * half.x, centre.y + n.y * half.y});
            };
            out.push_back(At(rect, uv, centre));
            out.push_back(point(SquareEdge(start)));
            // The corners the hand passes, in the order it passes them.
            float passed[4];
            int count = 0;
            for (int k = 0; k < 4; ++k) {
                const float corner = 45.0f + 90.0f * static_cast<float>(k);
                const float along = Wrap360(sign * (corner - start));
                // The bounds are strict because the end of the sweep gets its own point: at amount
                // 0.125 the sweep is 45, and the corner at 45 is added once, as the end.
                if (along > 0.0f && along < sweep) passed[count++] = along;
            }
            // At most four corners: a plain insertion sort.
            for (int i = 1; i < count; ++i) {
                // Corners are found in fixed order, not sweep order. Counter-clockwise from the
                // bottom at amount 0.75 they are found at 135, 225 and 45; unsorted, the fan would
                // fold over itself.
                for (int j = i; j > 0 && passed[j - 1] > passed[j]; --j)
                    std::swap(passed[j - 1], passed[j]);
            }
            for (int i = 0; i < count; ++i)
                out.push_back(point(SquareEdge(start + sign * passed[i])));
            out.push_back(point(SquareEdge(start + sign * sweep)));
            return;
        }
        case Method::None:
            return;
    }
}

ImageFill::Method ImageFill::ParseMethod(std::string_view name) {
    if (name == "Horizontal") return Method::Horizontal;
    if (name == "Vertical") return Method::Vertical;
    if (name == "Radial360") return Method::Radial360;
    return Method::None;
}
