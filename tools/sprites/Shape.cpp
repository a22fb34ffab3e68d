/*
 * Builds signed-distance functions as lambdas: no distance is measured when a shape is made, only
 * when the returned function is called with a point. Primitives compute a distance directly or
 * keep a list of points, and combinators wrap other shapes and change either the point going in or
 * the distance coming out. Filled outlines end in Contours, which takes the size from the nearest
 * edge and the sign from the winding number.
 */
#include "Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace Shapes {

namespace {

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a, ba = b - a;
    const float len2 = Dot(ba, ba);
    // The projection is clamped so points past an end measure to that end: for a = (0,0), b =
    // (10,0), p = (13,4), 130 / 100 becomes 1 and the distance is 5. Equal ends give h = 0 instead
    // of dividing by zero.
    const float h = len2 > 0.0f ? Clamp01(Dot(pa, ba) / len2) : 0.0f;
    return (pa - ba * h).Length();
}

// One closed contour with its bounds, so far-away points skip it.
struct Loop {
    std::vector<Vec2> pts;
    float minX, minY, maxX, maxY;
};

Loop MakeLoop(std::vector<Vec2> pts) {
    Loop l{std::move(pts), std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
           std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vec2& p : l.pts) {
        l.minX = std::min(l.minX, p.x);
        l.minY = std::min(l.minY, p.y);
        l.maxX = std::max(l.maxX, p.x);
        l.maxY = std::max(l.maxY, p.y);
    }
    return l;
}

// Zero inside the box; outside it is a lower bound on the distance to the loop, which lets callers
// skip edges.
float BoxGap(const Loop& l, Vec2 p) {
    const float dx = std::max({l.minX - p.x, 0.0f, p.x - l.maxX});
    const float dy = std::max({l.minY - p.y, 0.0f, p.y - l.maxY});
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

Shape Circle(Vec2 center, float radius) {
    return [=](Vec2 p) { return (p - center).Length() - radius; };
}

Shape Ellipse(Vec2 center, float rx, float ry) {
    return [=](Vec2 p) {
        const Vec2 q = p - center;
        // An estimate, not the true distance: with rx = 20, ry = 10 and q = (30,0), k0 is 1.5, k1
        // is 0.075 and the result 10. At the center k1 is zero, hence the early return.
        const float k0 = Vec2{q.x / rx, q.y / ry}.Length();
        const float k1 = Vec2{q.x / (rx * rx), q.y / (ry * ry)}.Length();
        if (k1 <= 0.0f) return -std::min(rx, ry);
        return k0 * (k0 - 1.0f) / k1;
    };
}

Shape Box(Vec2 center, Vec2 half, float cornerRadius) {
    return [=](Vec2 p) {
        const float r = std::min({cornerRadius, half.x, half.y});
        const Vec2 q{std::fabs(p.x - center.x) - half.x + r, std::fabs(p.y - center.y) - half.y + r};
        const Vec2 qo{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return qo.Length() + std::min(std::max(q.x, q.y), 0.0f) - r;
    };
}

Shape Capsule(Vec2 a, Vec2 b, float radius) {
    return [=](Vec2 p) { return SegmentDistance(p, a, b) - radius; };
}

Shape Stroke(std::vector<Vec2> points, float radius) {
    // Shared, so copying the returned shape doesn't copy the points.
    auto pts = std::make_shared<Loop>(MakeLoop(std::move(points)));
    return [pts, radius](Vec2 p) {
        float best = BoxGap(*pts, p);
        // Once the box is more than 64 pixels past the stroke's reach, its gap stands in for the
        // exact distance; it may be too small but stays positive.
        if (best > radius + 64.0f) return best - radius;
        best = std::numeric_limits<float>::max();
        for (size_t i = 0; i + 1 < pts->pts.size(); ++i) {
            best = std::min(best, SegmentDistance(p, pts->pts[i], pts->pts[i + 1]));
        }
        if (pts->pts.size() == 1) best = (p - pts->pts[0]).Length();
        return best - radius;
    };
}

Shape Contours(std::vector<std::vector<Vec2>> contours) {
    auto loops = std::make_shared<std::vector<Loop>>();
    for (auto& c : contours) {
        // Fewer than three points enclose no area; if no loop is left, every point counts as far
        // outside.
        if (c.size() >= 3) loops->push_back(MakeLoop(std::move(c)));
    }
    return [loops](Vec2 p) {
        float best = std::numeric_limits<float>::max();
        int winding = 0;
        for (const Loop& l : *loops) {
            const bool inside = p.x >= l.minX && p.x <= l.maxX && p.y >= l.minY && p.y <= l.maxY;
            // A loop whose box excludes p can't wind around it, so it may be skipped once a nearer
            // edge is known.
            if (!inside && BoxGap(l, p) >= best) continue;
            const size_t n = l.pts.size();
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                const Vec2 a = l.pts[j], b = l.pts[i];
                best = std::min(best, SegmentDistance(p, a, b));
                if (!inside) continue;
                // One end is tested with <= and the other with >, so a vertex level with p isn't
                // counted twice. A hole must run opposite to its outer loop, making 1 - 1 = 0.
                if (a.y <= p.y) {
                    if (b.y > p.y && Cross(b - a, p - a) > 0.0f) ++winding;
                } else if (b.y <= p.y && Cross(b - a, p - a) < 0.0f) {
                    --winding;
                }
            }
        }
        return winding != 0 ? -best : best;
    };
}

Shape Polygon(std::vector<Vec2> points) {
    return Contours({std::move(points)});
}

Shape Star(Vec2 center, int points, float outer, float inner, float round, float rotationDeg) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Offset adds round back after it is taken off here, so tips still reach outer. Five
        // points give ten vertices 36 degrees apart.
        const float r = (i % 2 == 0 ? outer : inner) - round;
        pts.push_back(center + Polar(rotationDeg + 180.0f * i / points, r));
    }
    return Offset(Polygon(pts), round);
}

Shape RegularPolygon(Vec2 center, int sides, float radius, float round, float rotationDeg) {
    std::vector<Vec2> pts;
    for (int i = 0; i < sides; ++i)
        pts.push_back(center + Polar(rotationDeg + 360.0f * i / sides, radius - round));
    return Offset(Polygon(pts), round);
}

Shape Heart(Vec2 center, float size) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 96; ++i) {
        const float t = 2.0f * kPi * i / 96.0f;
        const float x = 16.0f * std::pow(std::sin(t), 3.0f);
        const float y =
            13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        // Raw x spans -16 to 16, hence the division; y is flipped for the downward axis and moved
        // by 2.5 because it runs from about -17 to 12.
        pts.push_back(center + Vec2{x, -y - 2.5f} * (size / 16.0f));
    }
    return Polygon(pts);
}

Shape Wedge(Vec2 center, float radius, float fromDeg, float toDeg) {
    std::vector<Vec2> pts{center};
    const int steps = std::max(4, static_cast<int>(std::fabs(toDeg - fromDeg) / 3.0f));
    for (int i = 0; i <= steps; ++i)
        pts.push_back(center + Polar(Mix(fromDeg, toDeg, float(i) / steps), radius));
    return Polygon(pts);
}

Shape Ring(Vec2 center, float radius, float halfWidth) {
    return [=](Vec2 p) { return std::fabs((p - center).Length() - radius) - halfWidth; };
}

Shape Union(Shape a, Shape b) {
    return [a, b](Vec2 p) { return std::min(a(p), b(p)); };
}

Shape Union(std::vector<Shape> shapes) {
    return [shapes](Vec2 p) {
        float d = std::numeric_limits<float>::max();
        for (const Shape& s : shapes)
            d = std::min(d, s(p));
        return d;
    };
}

Shape SmoothUnion(Shape a, Shape b, float k) {
    return [a, b, k](Vec2 p) {
        const float da = a(p), db = b(p);
        // With k = 8 and both distances 2, h is 0.5 and the result 0, a bulge of k / 4. Once they
        // differ by k, h clamps and this is a plain minimum; k must not be zero.
        const float h = Clamp01(0.5f + 0.5f * (db - da) / k);
        return Mix(db, da, h) - k * h * (1.0f - h);
    };
}

Shape Intersect(Shape a, Shape b) {
    return [a, b](Vec2 p) { return std::max(a(p), b(p)); };
}

Shape Subtract(Shape a, Shape b) {
    return [a, b](Vec2 p) { return std::max(a(p), -b(p)); };
}

Shape Offset(Shape s, float r) {
    return [s, r](Vec2 p) { return s(p) - r; };
}

Shape Outline(Shape s, float w) {
    return [s, w](Vec2 p) { return std::fabs(s(p)) - w; };
}

Shape Translate(Shape s, Vec2 by) {
    return [s, by](Vec2 p) { return s(p - by); };
}

Shape Rotate(Shape s, Vec2 pivot, float degrees) {
    // The point is turned backwards, which turns the shape forwards.
    const float r = -degrees * kPi / 180.0f;
    return [s, pivot, r](Vec2 p) { return s(pivot + (p - pivot).Rotated(r)); };
}

Shape Scale(Shape s, Vec2 pivot, float k) {
    return [s, pivot, k](Vec2 p) { return s(pivot + (p - pivot) / k) * k; };
}

Shape ScaleXY(Shape s, Vec2 pivot, Vec2 k) {
    const float m = std::min(k.x, k.y);
    return [s, pivot, k, m](Vec2 p) { return s(pivot + (p - pivot) / k) * m; };
}

Shape Warp(Shape s, std::function<Vec2(Vec2)> inverseMap, float lipschitz) {
    return [s, inverseMap, lipschitz](Vec2 p) { return s(inverseMap(p)) / lipschitz; };
}

void AddQuad(std::vector<Vec2>& out, Vec2 p0, Vec2 c, Vec2 p1, int steps) {
    // A non-empty list is taken to end at p0 already, so that point isn't repeated; AddCubic does
    // the same, AddArc doesn't.
    for (int i = out.empty() ? 0 : 1; i <= steps; ++i) {
        const float t = float(i) / steps;
        out.push_back(Lerp(Lerp(p0, c, t), Lerp(c, p1, t), t));
    }
}

void AddCubic(std::vector<Vec2>& out, Vec2 p0, Vec2 c0, Vec2 c1, Vec2 p1, int steps) {
    for (int i = out.empty() ? 0 : 1; i <= steps; ++i) {
        const float t = float(i) / steps, u = 1.0f - t;
        out.push_back(p0 * (u * u * u) + c0 * (3 * u * u * t) + c1 * (3 * u * t * t) + p1 * (t * t * t));
    }
}

void AddArc(std::vector<Vec2>& out, Vec2 center, float rx, float ry, float fromDeg, float toDeg, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const Vec2 d = Polar(Mix(fromDeg, toDeg, float(i) / steps));
        out.push_back(center + Vec2{d.x * rx, d.y * ry});
    }
}

std::vector<Vec2> SmoothLoop(const std::vector<Vec2>& pts, int stepsPerSpan) {
    std::vector<Vec2> out;
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        // Neighbours wrap around; adding n before subtracting 1 keeps the unsigned index from
        // going below zero. Each span omits its end, which the next one starts with: 5 points at 8
        // steps give 40.
        const Vec2 p0 = pts[(i + n - 1) % n], p1 = pts[i], p2 = pts[(i + 1) % n], p3 = pts[(i + 2) % n];
        for (int s = 0; s < stepsPerSpan; ++s) {
            const float t = float(s) / stepsPerSpan, t2 = t * t, t3 = t2 * t;
            out.push_back((p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
                           (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
                          0.5f);
        }
    }
    return out;
}

}  // namespace Shapes
