#pragma once

#include <vector>

#include "Canvas.h"
#include "Frame.h"
#include "Rng.h"
#include "Shape.h"

// The pieces fruit are made of: shaded bodies, leaves, stems, seeds, berry clusters, drupelets, calyxes
// and citrus cuts.
namespace FruitParts {

extern const Color kLeaf;
extern const Color kLeafDark;
extern const Color kStem;

// A fruit body: dark rim, shading from a light top left, a soft bevel and a glossy spot.
Field Body(Canvas& c, Frame f, const Shape& s, Color base, float gloss = 0.45f, float rimK = 1.0f);
// The outline of a leaf from its base to its tip.
std::vector<Vec2> LeafPoints(Vec2 base, Vec2 tip, float width);
// Small seeds at unit points, turned to face away from the centre (or round ones).
void Seeds(Canvas& c, Frame f, const std::vector<Vec2>& at, float size, Color color,
           float angleTowards = 0.0f, bool teardrop = true);
// Round berries drawn back to front; `crown` adds a blossom end.
void Cluster(Canvas& c, Frame f, const std::vector<Vec2>& centers, float r, Color base, bool crown = false);
// A body covered in small shiny beads (raspberry, blackberry).
void Drupelets(Canvas& c, Frame f, const Shape& outline, Color base, float r, Rng& rng);
// The green star of sepals on top of a berry.
void Calyx(Canvas& c, Vec2 at, float r, int points, Color color, float rotation = 0.0f);
// A citrus cut: rind, pith and segments.
void CitrusHalf(Canvas& c, Frame f, Color rind, Color flesh, int segments);
void Apple(Canvas& c, Frame f, Color base, Color leaf);
void Grapes(Canvas& c, Frame f, Color base);
void Berry(Canvas& c, Frame f, Vec2 at, float r, Color base);
void DrawLeaf(Canvas& c, Vec2 base, Vec2 tip, float width, Color color, float rim);
void DrawStem(Canvas& c, Vec2 a, Vec2 control, Vec2 b, float radius, Color color);

}  // namespace FruitParts
