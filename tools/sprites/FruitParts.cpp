/*
 * Paints the reusable pieces of fruit pictures (shaded bodies, seeds, clusters, leaves, stems) and
 * a few whole fruits built from them. Shapes are evaluated into fields, which are then filled,
 * bevelled or passed to Look::DrawSticker. No state is kept here between calls, so call order is
 * stacking order and later pieces cover earlier ones. Functions taking a Frame scale their sizes
 * with f.L, while those without one, such as DrawLeaf, expect canvas units already.
 */
#include "FruitParts.h"

#include <algorithm>
#include <cmath>

#include "Look.h"

namespace FruitParts {

using namespace Shapes;

const Color kLeaf = Color::Hex(0x4cc23a);
const Color kLeafDark = Color::Hex(0x2f9a2c);
const Color kStem = Color::Hex(0x8a5a2b);

// A fruit body: dark rim, shading from a light top left, a soft bevel and a glossy spot.
Field Body(Canvas& c, Frame f, const Shape& s, Color base, float gloss, float rimK) {
    const Field body = c.Eval(s);
    // The bounds come from the evaluated field, so the highlight follows the shape's real extent
    // even when it sits off the frame's centre.
    const Look::Bounds b = Look::BoundsOf(body);
    Look::Sticker st;
    st.base = base;
    // Rim width scales with the frame, not the shape, so small berries pass a rimK below 1 to keep
    // the rim from looking heavy.
    st.rimWidth = f.L(0.045f) * rimK;
    st.rim = base.Shade(-0.58f).Saturate(1.15f);
    st.shadowDrop = f.L(0.05f);
    st.shadow = 0.3f;
    st.bevel = f.L(0.14f);
    st.bevelStrength = 0.55f;
    st.gloss = gloss;
    const Vec2 hl{b.minX + b.W() * 0.34f, b.minY + b.H() * 0.3f};
    st.fill =
        Paints::Radial(hl, std::max(b.W(), b.H()) * 0.95f,
                       Paints::Stops{{0.0f, base.Shade(0.45f)}, {0.35f, base}, {1.0f, base.Shade(-0.42f)}});
    Look::DrawSticker(c, body, st);
    return body;
}

std::vector<Vec2> LeafPoints(Vec2 base, Vec2 tip, float width) {
    const Vec2 mid = Lerp(base, tip, 0.45f);
    // The normal is scaled to width, but a quadratic curve reaches only halfway to its control
    // point, so each side bulges by width / 2 and the whole blade is about width across.
    const Vec2 n = Vec2{-(tip - base).y, (tip - base).x}.Normalized() * width;
    std::vector<Vec2> pts;
    AddQuad(pts, base, mid + n, tip, 10);
    std::vector<Vec2> back;
    AddQuad(back, tip, mid - n, base, 10);
    // The return curve drops its two end points because the outgoing curve already supplies the
    // tip and base.
    pts.insert(pts.end(), back.begin() + 1, back.end() - 1);
    return pts;
}

void Seeds(Canvas& c, Frame f, const std::vector<Vec2>& at, float size, Color color, float angleTowards,
           bool teardrop) {
    std::vector<Shape> seeds;
    for (const Vec2& p : at) {
        const Vec2 q = f.P(p);
        // Turns each seed's long axis along the line from the frame's origin: a seed at (0, -1)
        // gets 0 degrees and one at (1, 0) gets 90, before angleTowards is added. Round seeds are
        // unaffected.
        const float ang = std::atan2(p.x, -p.y) * 180.0f / kPi + angleTowards;
        const Shape s = teardrop ? Ellipse(q, f.L(size * 0.55f), f.L(size)) : Circle(q, f.L(size));
        seeds.push_back(Rotate(s, q, ang));
    }
    const Field sf = c.Eval(Union(seeds));
    c.Fill(sf, Paints::Solid(color));
    c.Bevel(sf, f.L(size * 0.5f), 0.6f);
}

void Cluster(Canvas& c, Frame f, const std::vector<Vec2>& centers, float r, Color base, bool crown) {
    // Back to front: the lower berries overlap the upper ones.
    for (const Vec2& p : centers) {
        Body(c, f, Circle(f.P(p), f.L(r)), base, 0.5f, 0.8f);
        if (crown) {
            // The crown is painted straight after its own berry, so a later overlapping berry can
            // hide it.
            const Field star =
                c.Eval(Star(f.P(p + Vec2{0.0f, -r * 0.55f}), 5, f.L(r * 0.28f), f.L(r * 0.12f), f.L(0.01f)));
            c.Fill(star, base.Shade(-0.55f));
        }
    }
}

// The outline must be in canvas units, unlike r, which is in frame units and must be positive
// because both grid loops advance by multiples of it.
void Drupelets(Canvas& c, Frame f, const Shape& outline, Color base, float r, Rng& rng) {
    const Field body = Body(c, f, outline, base, 0.0f);
    const Look::Bounds b = Look::BoundsOf(body);
    std::vector<Vec2> pts;
    for (float y = b.minY + f.L(r) * 0.8f; y < b.maxY; y += f.L(r) * 1.55f) {
        // Row k starts at 0.8r + k * 1.55r, so the quotient is about k + 0.52 and truncates to k
        // with room for rounding error. Odd rows start further right to stagger the grid.
        const int row = static_cast<int>((y - b.minY) / (f.L(r) * 1.55f));
        for (float x = b.minX + f.L(r) * (row % 2 ? 1.6f : 0.8f); x < b.maxX; x += f.L(r) * 1.75f) {
            // A negative distance is inside the outline, so centres must lie at least a quarter
            // radius in. Only accepted points draw from rng, so changing this test also shifts the
            // later jitter.
            if (outline({x, y}) < -f.L(r) * 0.25f) pts.push_back({x + rng.Range(-1, 1) * f.L(r) * 0.12f, y});
        }
    }
    for (const Vec2& p : pts) {
        const Field d = c.Eval(Circle(p, f.L(r)));
        c.Fill(d, Paints::Radial(
                      p - Vec2{f.L(r) * 0.35f, f.L(r) * 0.4f}, f.L(r) * 1.3f,
                      Paints::Stops{{0.0f, base.Shade(0.55f)}, {0.4f, base}, {1.0f, base.Shade(-0.45f)}}));
        c.Fill(c.Eval(Circle(p - Vec2{f.L(r) * 0.35f, f.L(r) * 0.35f}, f.L(r) * 0.22f)),
               Color{1, 1, 1, 0.7f});
    }
    // The body was drawn with zero gloss so that the shine can go on last, over the drupelets.
    Look::Gloss(c, body, 0.25f, f.L(0.1f));
}

void Calyx(Canvas& c, Vec2 at, float r, int points, Color color, float rotation) {
    const Field s = c.Eval(Star(at, points, r, r * 0.35f, r * 0.08f, rotation));
    Look::Sticker st;
    st.base = color;
    st.rimWidth = std::max(1.0f, r * 0.1f);
    st.shadowDrop = r * 0.08f;
    st.bevel = r * 0.25f;
    st.gloss = 0.0f;
    Look::DrawSticker(c, s, st);
}

// Citrus cut: rind, pith and segments.
void CitrusHalf(Canvas& c, Frame f, Color rind, Color flesh, int segments) {
    const Vec2 o = f.P(0, 0.05f);
    Body(c, f, Circle(o, f.L(0.86f)), rind, 0.3f);
    c.Fill(c.Eval(Circle(o, f.L(0.74f))), Color::Hex(0xfff6dc));
    std::vector<Shape> segs;
    for (int i = 0; i < segments; ++i) {
        // Four degrees are trimmed from each side: with 10 segments the first runs from 4 to 32
        // degrees, leaving 8-degree gaps of pith. The count must stay below 45, where the slice is
        // only 8 degrees wide and nothing remains.
        const float a0 = 360.0f * i / segments + 4.0f, a1 = 360.0f * (i + 1) / segments - 4.0f;
        segs.push_back(Offset(Intersect(Wedge(o, f.L(0.66f), a0, a1), Circle(o, f.L(0.64f))), -f.L(0.015f)));
    }
    const Field segField = c.Eval(Offset(Union(segs), f.L(0.012f)));
    c.Fill(segField, Paints::Radial(o, f.L(0.66f), flesh.Shade(0.3f), flesh));
    c.Bevel(segField, f.L(0.05f), 0.45f);
    c.Fill(c.Eval(Circle(o, f.L(0.06f))), Color::Hex(0xfff6dc));
    // Subtracting a slightly larger circle shifted down and right leaves a crescent of light at
    // the upper left, about 0.066 frame units at its thickest.
    c.Fill(c.Eval(Subtract(Circle(o, f.L(0.80f)), Circle(o + Vec2{f.L(0.05f), f.L(0.07f)}, f.L(0.82f)))),
           Color{1, 1, 1, 0.45f});
}

void Apple(Canvas& c, Frame f, Color base, Color leaf) {
    const Shape body =
        SmoothUnion(Circle(f.P(-0.3f, 0.12f), f.L(0.6f)), Circle(f.P(0.3f, 0.12f), f.L(0.6f)), f.L(0.2f));
    const Shape dented = Subtract(body, Circle(f.P(0, -0.56f), f.L(0.14f)));
    const Shape bottom = Subtract(dented, Circle(f.P(0, 0.86f), f.L(0.08f)));
    // The stem goes down before the body, which covers its foot where they meet, and the leaf goes
    // on last.
    DrawStem(c, f.P(0, -0.45f), f.P(0.02f, -0.7f), f.P(0.12f, -0.88f), f.L(0.06f), kStem);
    Body(c, f, bottom, base);
    DrawLeaf(c, f.P(0.1f, -0.62f), f.P(0.62f, -0.86f), f.L(0.18f), leaf, f.L(0.035f));
}

void Grapes(Canvas& c, Frame f, Color base) {
    DrawStem(c, f.P(0, -0.5f), f.P(0.02f, -0.75f), f.P(0.12f, -0.9f), f.L(0.06f), kStem);
    DrawLeaf(c, f.P(0.06f, -0.66f), f.P(-0.6f, -0.84f), f.L(0.22f), kLeaf, f.L(0.035f));
    // Neighbours in the top row are 0.45 apart, less than the 0.48 diameter, so the berries
    // overlap without gaps.
    Cluster(c, f,
            {{-0.45f, -0.4f},
             {0.0f, -0.44f},
             {0.45f, -0.4f},
             {-0.24f, -0.05f},
             {0.24f, -0.05f},
             {-0.5f, -0.05f},
             {0.5f, -0.05f},
             {0.0f, 0.28f},
             {-0.3f, 0.3f},
             {0.3f, 0.3f},
             {-0.14f, 0.62f},
             {0.16f, 0.62f}},
            0.24f, base);
}

void Berry(Canvas& c, Frame f, Vec2 at, float r, Color base) {
    Body(c, f, Circle(f.P(at), f.L(r)), base, 0.55f, 0.7f);
}

void DrawLeaf(Canvas& c, Vec2 base, Vec2 tip, float width, Color color, float rim) {
    const Field leaf = c.Eval(Polygon(LeafPoints(base, tip, width)));
    Look::Sticker st;
    st.base = color;
    st.rimWidth = rim;
    st.rim = color.Shade(-0.6f);
    st.shadowDrop = rim;
    st.shadow = 0.25f;
    st.bevel = width * 0.5f;
    st.bevelStrength = 0.5f;
    st.gloss = 0.0f;
    st.fill = Paints::Linear(base, tip, color.Shade(-0.1f), color.Shade(0.25f));
    Look::DrawSticker(c, leaf, st);
    // The rib stops short of both ends of the leaf, and its radius never drops below 0.6 canvas
    // units, which takes over once width is under about 8.6.
    const Field rib =
        c.Eval(Capsule(Lerp(base, tip, 0.08f), Lerp(base, tip, 0.82f), std::max(0.6f, width * 0.07f)));
    c.Fill(rib, color.Shade(-0.35f).WithAlpha(0.8f), &leaf);
}

void DrawStem(Canvas& c, Vec2 a, Vec2 control, Vec2 b, float radius, Color color) {
    std::vector<Vec2> pts;
    AddQuad(pts, a, control, b, 10);
    const Field stem = c.Eval(Stroke(pts, radius));
    // The grown copy is filled first, so the stem covers all but a dark margin at least one canvas
    // unit wide.
    c.Fill(stem.Offset(std::max(1.0f, radius * 0.35f)), color.Shade(-0.55f));
    c.Fill(stem, Paints::Linear(a, b, color, color.Shade(0.25f)));
    c.Bevel(stem, radius, 0.6f);
}

}  // namespace FruitParts
