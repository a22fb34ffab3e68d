#pragma once

#include <functional>
#include <vector>

#include "Vec2.h"

// A shape is a signed distance: negative inside, positive outside, in pixels. Everything drawn on a
// sprite starts as one of these, so outlines, shadows and bevels all come from the same edge.
using Shape = std::function<float(Vec2)>;

namespace Shapes {

Shape Circle(Vec2 center, float radius);
Shape Ellipse(Vec2 center, float rx, float ry);
// A rectangle of the given half size with rounded corners.
Shape Box(Vec2 center, Vec2 half, float cornerRadius = 0.0f);
// A thick line with round ends.
Shape Capsule(Vec2 a, Vec2 b, float radius);
// A thick open polyline with round joints.
Shape Stroke(std::vector<Vec2> points, float radius);
// A filled closed polygon (non-zero winding over all contours).
Shape Polygon(std::vector<Vec2> points);
Shape Contours(std::vector<std::vector<Vec2>> contours);
// A star with the given number of points; corners rounded by `round`.
Shape Star(Vec2 center, int points, float outer, float inner, float round = 0.0f, float rotationDeg = 0.0f);
Shape RegularPolygon(Vec2 center, int sides, float radius, float round = 0.0f, float rotationDeg = 0.0f);
// A heart whose widest lobes span 2 × size, centred on center.
Shape Heart(Vec2 center, float size);
// A pie wedge of a circle between two clock angles (degrees, 0 up, clockwise).
Shape Wedge(Vec2 center, float radius, float fromDeg, float toDeg);
// A ring of the given width around a circle line.
Shape Ring(Vec2 center, float radius, float halfWidth);

Shape Union(Shape a, Shape b);
Shape Union(std::vector<Shape> shapes);
// Blends the two edges over k pixels, like dough pressed together.
Shape SmoothUnion(Shape a, Shape b, float k);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
// Grows (r > 0) or shrinks (r < 0) the shape.
Shape Offset(Shape s, float r);
// The band of half width w around the edge.
Shape Outline(Shape s, float w);

Shape Translate(Shape s, Vec2 by);
Shape Rotate(Shape s, Vec2 pivot, float degrees);
Shape Scale(Shape s, Vec2 pivot, float k);
// Non-uniform scale; distances are kept conservative.
Shape ScaleXY(Shape s, Vec2 pivot, Vec2 k);
// Bends the shape: a point's x is moved by f(y) before lookup.
Shape Warp(Shape s, std::function<Vec2(Vec2)> inverseMap, float lipschitz = 1.0f);

// Points along curves, for Polygon and Stroke.
void AddQuad(std::vector<Vec2>& out, Vec2 p0, Vec2 c, Vec2 p1, int steps = 12);
void AddCubic(std::vector<Vec2>& out, Vec2 p0, Vec2 c0, Vec2 c1, Vec2 p1, int steps = 16);
void AddArc(std::vector<Vec2>& out, Vec2 center, float rx, float ry, float fromDeg, float toDeg,
            int steps = 24);
// A closed smooth blob through the points (Catmull-Rom).
std::vector<Vec2> SmoothLoop(const std::vector<Vec2>& points, int stepsPerSpan = 8);

}  // namespace Shapes
