/*
 * Paints one of the numbered fruits into a Frame and registers a sprite for each number. DrawFruit
 * is a large switch whose cases stack layers from back to front or hand over to a shared helper
 * such as Apple or Grapes. Stems and leaves that should look tucked in come before the body, marks
 * and seeds after it. Body returns the field it painted, which later fills take as a clip, so
 * patterns may run past the outline. Positions go through f.P and f.L into pixels, while helpers
 * such as Seeds take unit points along with f.
 */
#include "FruitArt.h"

#include <cmath>
#include <string>

#include "FruitParts.h"
#include "Look.h"
#include "Shape.h"
#include "SpriteCatalog.h"

namespace FruitArt {

using namespace Shapes;
using namespace FruitParts;

// Numbers start at 1, so n is shifted by one for the lookup: 36 gives "durian". Anything outside
// the range gets the plain word "fruit". The order here must match the cases of DrawFruit, as
// nothing else ties a name to its picture.
const char* FruitName(int n) {
    static const char* const kNames[kFruitCount] = {"red apple",     "banana",
                                                    "cherries",      "strawberry",
                                                    "purple grapes", "orange",
                                                    "lemon",         "watermelon slice",
                                                    "pineapple",     "pear",
                                                    "peach",         "plum",
                                                    "kiwi half",     "mango",
                                                    "blueberries",   "raspberry",
                                                    "blackberry",    "coconut half",
                                                    "pomegranate",   "green apple",
                                                    "lime slice",    "dragon fruit",
                                                    "avocado half",  "fig half",
                                                    "apricot",       "red currants",
                                                    "gooseberry",    "passion fruit half",
                                                    "lychee",        "star fruit slice",
                                                    "rambutan",      "grapefruit half",
                                                    "green grapes",  "cantaloupe wedge",
                                                    "papaya half",   "durian"};
    return n >= 1 && n <= kFruitCount ? kNames[n - 1] : "fruit";
}

void DrawFruit(Canvas& c, int n, Frame f) {
    // Seeding from the fruit's number makes repeated draws of one fruit come out alike, whatever
    // the size of the frame. Adding a random call at the start of a case shifts the values that
    // the rest of that case receives.
    Rng rng = Rng::ForName("fruit" + std::to_string(n));
    switch (n) {
        case 1:
            Apple(c, f, Color::Hex(0xe8262f), kLeaf);
            break;
        case 2: {
            std::vector<Vec2> pts;
            // The outline goes along the long lower curve from the stem to the tip and returns
            // along the shallower upper one. The two ends near the stem do not meet, so the
            // polygon closes there with a short straight edge.
            AddQuad(pts, f.P(-0.78f, -0.55f), f.P(-0.55f, 0.75f), f.P(0.82f, 0.28f), 16);
            std::vector<Vec2> inner;
            AddQuad(inner, f.P(0.82f, 0.28f), f.P(-0.2f, 0.35f), f.P(-0.6f, -0.62f), 16);
            // The first point of the return curve is dropped because it repeats the tip at (0.82,
            // 0.28).
            pts.insert(pts.end(), inner.begin() + 1, inner.end());
            DrawStem(c, f.P(-0.66f, -0.58f), f.P(-0.72f, -0.72f), f.P(-0.62f, -0.86f), f.L(0.07f),
                     Color::Hex(0x6b8f2a));
            // The crescent is grown by 0.04 units before painting, and the body then covers the
            // foot of the stem drawn above.
            Body(c, f, Offset(Polygon(pts), f.L(0.04f)), Color::Hex(0xffd42a));
            c.Fill(c.Eval(Circle(f.P(0.83f, 0.29f), f.L(0.07f))), Color::Hex(0x5a3a16));
            std::vector<Vec2> ridge;
            AddQuad(ridge, f.P(-0.6f, -0.4f), f.P(-0.36f, 0.46f), f.P(0.6f, 0.32f), 14);
            c.Fill(c.Eval(Stroke(ridge, f.L(0.015f))), Color::Hex(0xc99a10, 0.6f));
            break;
        }
        case 3: {
            // Both stems meet at (0.12, -0.8) and are painted before the cherries. Each lower end
            // lies 0.18 units inside its fruit: the left cherry's top is at 0.42 - 0.4 = 0.02 and
            // its stem runs down to 0.2. Moving a cherry therefore means moving its stem end too.
            DrawStem(c, f.P(-0.42f, 0.2f), f.P(-0.3f, -0.4f), f.P(0.12f, -0.8f), f.L(0.045f),
                     Color::Hex(0x5f8f2a));
            DrawStem(c, f.P(0.42f, 0.32f), f.P(0.3f, -0.3f), f.P(0.12f, -0.8f), f.L(0.045f),
                     Color::Hex(0x5f8f2a));
            DrawLeaf(c, f.P(0.12f, -0.8f), f.P(0.72f, -0.72f), f.L(0.2f), kLeaf, f.L(0.035f));
            Body(c, f, Circle(f.P(-0.42f, 0.42f), f.L(0.4f)), Color::Hex(0xd9142c));
            Body(c, f, Circle(f.P(0.4f, 0.52f), f.L(0.38f)), Color::Hex(0xe8202f));
            break;
        }
        case 4: {
            std::vector<Vec2> pts;
            // Three curves run up the left side, across the shoulders and down the right side,
            // each starting where the previous one ended.
            AddCubic(pts, f.P(0, 0.9f), f.P(-0.55f, 0.6f), f.P(-0.95f, -0.1f), f.P(-0.6f, -0.5f), 14);
            AddCubic(pts, f.P(-0.6f, -0.5f), f.P(-0.3f, -0.75f), f.P(0.3f, -0.75f), f.P(0.6f, -0.5f), 14);
            AddCubic(pts, f.P(0.6f, -0.5f), f.P(0.95f, -0.1f), f.P(0.55f, 0.6f), f.P(0, 0.9f), 14);
            // The last curve ends on the starting point (0, 0.9); the repeat is removed because
            // the polygon closes itself.
            pts.pop_back();
            const Shape berry = Polygon(pts);
            Body(c, f, berry, Color::Hex(0xf0263a));
            std::vector<Vec2> seeds;
            for (float y = -0.35f; y < 0.8f; y += 0.22f) {
                for (float x = -0.8f; x < 0.8f; x += 0.24f) {
                    const Vec2 p{x + (int((y + 1) * 10) % 2 ? 0.12f : 0.0f), y};
                    // A shape called with a pixel position returns its signed distance, negative
                    // inside. Grid points less than 0.09 units inside the outline are dropped, so
                    // no seed touches the edge of the berry.
                    if (berry(f.P(p)) < -f.L(0.09f)) seeds.push_back(p);
                }
            }
            Seeds(c, f, seeds, 0.04f, Color::Hex(0xffe36a));
            // The calyx and stem follow the seeds, so the leaves cover any seed near the top.
            Calyx(c, f.P(0, -0.58f), f.L(0.42f), 6, kLeaf);
            DrawStem(c, f.P(0, -0.62f), f.P(0.02f, -0.8f), f.P(0.1f, -0.92f), f.L(0.05f), kLeafDark);
            break;
        }
        case 5:
            Grapes(c, f, Color::Hex(0x8a3fd0));
            break;
        case 6: {
            const Field body = Body(c, f, Circle(f.P(0, 0.08f), f.L(0.8f)), Color::Hex(0xff8c1a));
            // The grain is laid over the field that Body returned, used both as the area and as
            // the clip, so the disc is not evaluated again.
            c.Fill(body, Paints::Grain(Paints::Solid(Color{1, 0.8f, 0.5f, 0.25f}), f.L(0.05f), 1.0f, 3),
                   &body);
            c.Fill(c.Eval(Circle(f.P(0, -0.66f), f.L(0.07f))), Color::Hex(0x7a8a2a));
            DrawLeaf(c, f.P(0.02f, -0.68f), f.P(0.58f, -0.92f), f.L(0.2f), kLeaf, f.L(0.035f));
            break;
        }
        case 7: {
            // The end nubs are small circles at x = -0.8 and 0.8 that reach 0.92 units, past the
            // ellipse's half width of 0.78. The smooth union blends them in over 0.2 units, where
            // a plain union would leave a crease.
            const Shape lemon = SmoothUnion(
                Ellipse(f.P(0, 0.06f), f.L(0.78f), f.L(0.58f)),
                Union(Circle(f.P(-0.8f, 0.06f), f.L(0.12f)), Circle(f.P(0.8f, 0.06f), f.L(0.12f))),
                f.L(0.2f));
            // The turn is about the lemon's own centre (0, 0.06), so the fruit tilts without
            // moving away from its place.
            const Field body = Body(c, f, Rotate(lemon, f.P(0, 0.06f), -18.0f), Color::Hex(0xffe234));
            c.Fill(body, Paints::Grain(Paints::Solid(Color{1, 1, 0.8f, 0.2f}), f.L(0.04f), 1.0f, 7), &body);
            DrawLeaf(c, f.P(-0.62f, -0.16f), f.P(-0.5f, -0.86f), f.L(0.18f), kLeaf, f.L(0.035f));
            break;
        }
        case 8: {
            const Vec2 o = f.P(0, -0.34f);
            // The box begins exactly at the circle's centre, 0.4 - 0.74 = -0.34, and so cuts the
            // disc into a lower half. The inner layers use a different box with the same top edge,
            // 0.3 - 0.64 = -0.34. With radii 0.98, 0.86 and 0.78, the layers leave 0.12 units of
            // green rind and 0.08 of pale rind, but none along the straight cut.
            const Shape half = Intersect(Circle(o, f.L(0.98f)), Box(f.P(0, 0.4f), {f.L(1.0f), f.L(0.74f)}));
            Body(c, f, half, Color::Hex(0x2f9e35), 0.0f);
            c.Fill(c.Eval(Intersect(Circle(o, f.L(0.86f)), Box(f.P(0, 0.3f), {f.L(1.0f), f.L(0.64f)}))),
                   Color::Hex(0xdff7c2));
            const Field flesh =
                c.Eval(Intersect(Circle(o, f.L(0.78f)), Box(f.P(0, 0.3f), {f.L(1.0f), f.L(0.64f)})));
            c.Fill(flesh, Paints::Radial(o, f.L(0.8f), Color::Hex(0xff5a6e), Color::Hex(0xf0203f)));
            c.Bevel(flesh, f.L(0.06f), 0.4f);
            Seeds(c, f,
                  {{-0.42f, 0.05f},
                   {0.0f, 0.12f},
                   {0.42f, 0.05f},
                   {-0.2f, 0.3f},
                   {0.22f, 0.3f},
                   {-0.55f, -0.2f},
                   {0.55f, -0.2f},
                   {0.0f, -0.12f}},
                  0.06f, Color::Hex(0x2a1a1a), 180.0f);
            break;
        }
        case 9: {
            for (int i = -2; i <= 2; ++i) {
                // Five leaves fan out in 18 degree steps from -36 to 36, with 0 pointing up and
                // the middle one longest. They start at y = -0.28, just below the body's top at
                // -0.30, so the body painted next hides their base.
                const float a = i * 18.0f;
                DrawLeaf(c, f.P(0, -0.28f), f.P(0, -0.28f) + Polar(a, f.L(i == 0 ? 0.7f : 0.56f)), f.L(0.12f),
                         i % 2 ? kLeafDark : kLeaf, f.L(0.03f));
            }
            const Shape body = Ellipse(f.P(0, 0.32f), f.L(0.52f), f.L(0.62f));
            const Field b = Body(c, f, body, Color::Hex(0xf5b52a));
            std::vector<Shape> lines;
            for (int k = -5; k <= 5; ++k) {
                // Each k adds one rising and one falling line, 0.22 units apart, and the two cross
                // at x = 0. Their ends at 1.2 units lie well outside the fruit, and the fill below
                // is clipped to the body.
                lines.push_back(Capsule(f.P(-1.2f, k * 0.22f + 0.3f - 1.0f),
                                        f.P(1.2f, k * 0.22f + 0.3f + 1.0f), f.L(0.018f)));
                lines.push_back(Capsule(f.P(-1.2f, k * 0.22f + 0.3f + 1.0f),
                                        f.P(1.2f, k * 0.22f + 0.3f - 1.0f), f.L(0.018f)));
            }
            c.Fill(c.Eval(Union(lines)), Color::Hex(0xa5610f, 0.8f), &b);
            std::vector<Vec2> dots;
            for (int ky = -3; ky <= 3; ++ky)
                for (int kx = -3; kx <= 3; ++kx)
                    dots.push_back({kx * 0.22f + (ky % 2 ? 0.11f : 0.0f), 0.3f + ky * 0.22f});
            std::vector<Shape> ds;
            for (const Vec2& d : dots)
                ds.push_back(Circle(f.P(d), f.L(0.03f)));
            c.Fill(c.Eval(Union(ds)), Color::Hex(0x7a4a10, 0.7f), &b);
            // A second bevel after the pattern lays the shading over the lines and dots, so they
            // seem to follow the round surface.
            c.Bevel(b, f.L(0.14f), 0.4f);
            break;
        }
        case 10: {
            // A large lower circle and a small upper one are merged with a wide blend of 0.35
            // units, which forms the neck of the pear.
            const Shape pear =
                SmoothUnion(Circle(f.P(0, 0.34f), f.L(0.56f)), Circle(f.P(0, -0.3f), f.L(0.32f)), f.L(0.35f));
            DrawStem(c, f.P(0, -0.55f), f.P(0.02f, -0.75f), f.P(0.14f, -0.9f), f.L(0.055f), kStem);
            Body(c, f, pear, Color::Hex(0xbfe03a));
            DrawLeaf(c, f.P(0.08f, -0.72f), f.P(-0.5f, -0.9f), f.L(0.17f), kLeaf, f.L(0.035f));
            break;
        }
        case 11: {
            // Two nearly equal circles, 0.28 units apart, give a body slightly wider than it is
            // high.
            const Shape peach = SmoothUnion(Circle(f.P(-0.12f, 0.12f), f.L(0.72f)),
                                            Circle(f.P(0.16f, 0.14f), f.L(0.7f)), f.L(0.2f));
            const Field body = Body(c, f, peach, Color::Hex(0xff9a6a));
            // The blush keeps one red from centre to edge and only its alpha falls, from 0.55 to
            // 0, so it fades into the peach without a visible border or a shift towards another
            // colour.
            c.Fill(body,
                   Paints::Radial(f.P(0.4f, 0.45f), f.L(0.8f), Color::Hex(0xff3f58, 0.55f),
                                  Color::Hex(0xff3f58, 0.0f)),
                   &body);
            std::vector<Vec2> cleft;
            AddQuad(cleft, f.P(0.02f, -0.52f), f.P(-0.26f, 0.1f), f.P(-0.1f, 0.74f), 12);
            // The cleft is stroked half transparent and clipped to the body, so the shading
            // beneath still shows through it.
            c.Fill(c.Eval(Stroke(cleft, f.L(0.025f))), Color::Hex(0xc24a3a, 0.5f), &body);
            DrawLeaf(c, f.P(0.02f, -0.58f), f.P(0.56f, -0.86f), f.L(0.2f), kLeaf, f.L(0.035f));
            DrawLeaf(c, f.P(0.0f, -0.58f), f.P(-0.36f, -0.92f), f.L(0.14f), kLeafDark, f.L(0.03f));
            break;
        }
        case 12: {
            const Field body =
                Body(c, f, Rotate(Ellipse(f.P(0, 0.1f), f.L(0.66f), f.L(0.76f)), f.P(0, 0.1f), 15.0f),
                     Color::Hex(0x6a2a9a));
            std::vector<Vec2> cleft;
            AddQuad(cleft, f.P(0.1f, -0.62f), f.P(0.42f, 0.1f), f.P(0.1f, 0.82f), 12);
            c.Fill(c.Eval(Stroke(cleft, f.L(0.025f))), Color::Hex(0x2a0a4a, 0.55f), &body);
            // A pale violet layer fading to nothing lies over both the skin and the cleft and
            // gives the plum its dusty bloom. Painting it before the cleft would leave that line
            // harder.
            c.Fill(body,
                   Paints::Radial(f.P(-0.2f, -0.1f), f.L(0.8f), Color::Hex(0xc0a0ff, 0.35f),
                                  Color::Hex(0xc0a0ff, 0.0f)),
                   &body);
            DrawStem(c, f.P(0.1f, -0.6f), f.P(0.12f, -0.76f), f.P(0.24f, -0.88f), f.L(0.05f), kStem);
            DrawLeaf(c, f.P(0.2f, -0.8f), f.P(0.74f, -0.66f), f.L(0.16f), kLeaf, f.L(0.035f));
            break;
        }
        case 13: {
            const Vec2 o = f.P(0, 0.04f);
            Body(c, f, Ellipse(o, f.L(0.86f), f.L(0.8f)), Color::Hex(0x8a5a2a), 0.0f);
            // The flesh is 0.12 units smaller than the skin on both axes, which leaves an even
            // brown border. Its gradient goes from pale in the middle to green at the skin.
            const Field flesh = c.Eval(Ellipse(o, f.L(0.74f), f.L(0.68f)));
            c.Fill(flesh, Paints::Radial(o, f.L(0.74f),
                                         Paints::Stops{{0.0f, Color::Hex(0xeaffc0)},
                                                       {0.35f, Color::Hex(0xa8e04a)},
                                                       {1.0f, Color::Hex(0x5aa820)}}));
            std::vector<Shape> rays;
            for (int i = 0; i < 24; ++i)
                rays.push_back(
                    Capsule(o + Polar(i * 15.0f, f.L(0.26f)), o + Polar(i * 15.0f, f.L(0.6f)), f.L(0.008f)));
            c.Fill(c.Eval(Union(rays)), Color::Hex(0xeaffc0, 0.55f));
            c.Fill(c.Eval(Ellipse(o, f.L(0.2f), f.L(0.18f))), Color::Hex(0xfbfff0));
            std::vector<Vec2> seeds;
            for (int i = 0; i < 18; ++i) {
                // Eighteen seeds at 20 degree steps alternate between radius 0.32 and 0.37, so
                // they do not form a perfect ring. Seeds works from the centre of f, so the kiwi's
                // own offset of 0.04 is added to y by hand.
                const Vec2 p = Polar(i * 20.0f, 0.32f + (i % 2) * 0.05f);
                seeds.push_back({p.x, p.y + 0.04f});
            }
            Seeds(c, f, seeds, 0.035f, Color::Hex(0x1a1a10));
            c.Bevel(flesh, f.L(0.05f), 0.4f);
            break;
        }
        case 14: {
            const Shape mango = Rotate(SmoothUnion(Ellipse(f.P(0, 0.1f), f.L(0.82f), f.L(0.6f)),
                                                   Circle(f.P(0.45f, -0.1f), f.L(0.42f)), f.L(0.3f)),
                                       f.P(0, 0), -28.0f);
            const Field body = c.Eval(mango);
            // Body accepts a single colour, so the mango sets up the sticker directly to get a
            // gradient, which goes from green at the lower left through yellow to red at the upper
            // right.
            Look::Sticker st;
            st.base = Color::Hex(0xffa21a);
            st.rimWidth = f.L(0.045f);
            st.shadowDrop = f.L(0.05f);
            st.shadow = 0.3f;
            st.bevel = f.L(0.14f);
            st.bevelStrength = 0.55f;
            st.fill = Paints::Linear(f.P(-0.7f, 0.6f), f.P(0.6f, -0.6f),
                                     Paints::Stops{{0.0f, Color::Hex(0x7ccf3a)},
                                                   {0.45f, Color::Hex(0xffc83a)},
                                                   {1.0f, Color::Hex(0xff4a2a)}});
            Look::DrawSticker(c, body, st);
            DrawStem(c, f.P(0.46f, -0.55f), f.P(0.52f, -0.7f), f.P(0.62f, -0.8f), f.L(0.05f), kStem);
            DrawLeaf(c, f.P(0.6f, -0.76f), f.P(0.1f, -0.95f), f.L(0.16f), kLeaf, f.L(0.035f));
            break;
        }
        case 15: {
            // The leaf comes first, so the berries of the cluster lie over its base.
            DrawLeaf(c, f.P(0.1f, -0.3f), f.P(0.7f, -0.85f), f.L(0.2f), kLeaf, f.L(0.035f));
            Cluster(c, f, {{-0.34f, -0.2f}, {0.36f, -0.06f}, {-0.08f, 0.44f}}, 0.42f, Color::Hex(0x3d5ad8),
                    true);
            break;
        }
        case 16: {
            std::vector<Vec2> pts;
            AddCubic(pts, f.P(0, 0.86f), f.P(-0.7f, 0.7f), f.P(-0.8f, -0.3f), f.P(-0.45f, -0.5f), 12);
            AddCubic(pts, f.P(-0.45f, -0.5f), f.P(-0.2f, -0.62f), f.P(0.2f, -0.62f), f.P(0.45f, -0.5f), 8);
            AddCubic(pts, f.P(0.45f, -0.5f), f.P(0.8f, -0.3f), f.P(0.7f, 0.7f), f.P(0, 0.86f), 12);
            // As with the strawberry, the closing point repeats the first one and is removed.
            pts.pop_back();
            // Drupelets receives the seeded rng, which keeps the arrangement of this berry and the
            // next case the same between draws.
            Drupelets(c, f, Polygon(pts), Color::Hex(0xf03a6a), 0.13f, rng);
            Calyx(c, f.P(0, -0.56f), f.L(0.36f), 5, kLeaf, 36.0f);
            DrawStem(c, f.P(0, -0.6f), f.P(0.0f, -0.78f), f.P(0.08f, -0.9f), f.L(0.05f), kLeafDark);
            break;
        }
        case 17: {
            Drupelets(c, f, Ellipse(f.P(0, 0.15f), f.L(0.62f), f.L(0.72f)), Color::Hex(0x3a1a5a), 0.14f, rng);
            Calyx(c, f.P(0, -0.56f), f.L(0.34f), 5, kLeaf);
            DrawLeaf(c, f.P(0.04f, -0.6f), f.P(0.7f, -0.8f), f.L(0.18f), kLeaf, f.L(0.035f));
            break;
        }
        case 18: {
            const Vec2 o = f.P(0, 0.1f);
            const Field shell = Body(c, f, Ellipse(o, f.L(0.88f), f.L(0.74f)), Color::Hex(0x7a4a22), 0.0f);
            c.Fill(shell, Paints::Grain(Paints::Solid(Color::Hex(0x4a2a10, 0.5f)), f.L(0.03f), 1.0f, 5, 0.3f),
                   &shell);
            // Moving the meat up by 0.04 units makes the near wall of the shell look thicker: 0.74
            // - 0.54 = 0.20 units are left below it and 0.74 - 0.62 = 0.12 above.
            const Field meat = c.Eval(Ellipse(o + Vec2{0, -f.L(0.04f)}, f.L(0.74f), f.L(0.58f)));
            c.Fill(meat, Color::Hex(0xfdfbf2));
            const Field water = c.Eval(Ellipse(o + Vec2{0, -f.L(0.02f)}, f.L(0.6f), f.L(0.44f)));
            c.Fill(water, Paints::Radial(o - Vec2{f.L(0.1f), f.L(0.15f)}, f.L(0.7f), Color::Hex(0xffffff),
                                         Color::Hex(0xe8e2cc)));
            // The shadow inside the upper edge sinks the hollow below the meat; the small white
            // ellipse after it is the highlight on top.
            c.InnerShadow(water, {0, f.L(0.05f)}, f.L(0.04f), Color::Hex(0xb0a680, 0.6f));
            c.Fill(c.Eval(Ellipse(o + Vec2{-f.L(0.2f), -f.L(0.2f)}, f.L(0.18f), f.L(0.06f))),
                   Color{1, 1, 1, 0.9f});
            break;
        }
        case 19: {
            Body(c, f, Circle(f.P(0, 0.14f), f.L(0.76f)), Color::Hex(0xd41e3a));
            // The crown sits at y = -0.62, exactly the top of the body (0.14 - 0.76). The small
            // box painted next covers its middle.
            Calyx(c, f.P(0, -0.62f), f.L(0.26f), 6, Color::Hex(0xb8182f));
            c.Fill(c.Eval(Box(f.P(0, -0.66f), {f.L(0.14f), f.L(0.1f)}, f.L(0.03f))), Color::Hex(0x9a1428));
            break;
        }
        case 20:
            Apple(c, f, Color::Hex(0x8fd43a), kLeafDark);
            break;
        case 21:
            CitrusHalf(c, f, Color::Hex(0x4cb82a), Color::Hex(0xb8f05a), 10);
            break;
        case 22: {
            const Shape fruit = Ellipse(f.P(0, 0.12f), f.L(0.66f), f.L(0.78f));
            Body(c, f, fruit, Color::Hex(0xff3d9a));
            for (int i = 0; i < 7; ++i) {
                // The scales are laid out three to a row with 0.35 units between them, and the
                // middle row is shifted by 0.17. Number 4, for example, is in column 1 of row 1
                // and lands at (0.17, 0.03); number 6 starts the last row alone.
                const Vec2 at = f.P(-0.35f + (i % 3) * 0.35f + (i / 3 % 2) * 0.17f, -0.35f + (i / 3) * 0.38f);
                const Field scale = c.Eval(
                    Rotate(Polygon(LeafPoints(at, at + Vec2{f.L(0.28f), -f.L(0.2f)}, f.L(0.07f))), at, 0));
                // The gradient follows each scale from root to tip, pink to green, so the roots
                // merge with the skin.
                c.Fill(scale, Paints::Linear(at, at + Vec2{f.L(0.28f), -f.L(0.2f)}, Color::Hex(0xff5ab0),
                                             Color::Hex(0x6ad83a)));
            }
            // The loop takes s as -1 and 1 to place one leaf on each side, mirrored about the
            // centre line.
            for (int s = -1; s <= 1; s += 2) {
                DrawLeaf(c, f.P(s * 0.5f, 0.3f), f.P(s * 0.9f, 0.1f), f.L(0.1f), Color::Hex(0x7ad83a),
                         f.L(0.025f));
            }
            DrawLeaf(c, f.P(0, -0.55f), f.P(0.1f, -0.95f), f.L(0.12f), Color::Hex(0x7ad83a), f.L(0.03f));
            DrawLeaf(c, f.P(-0.1f, -0.55f), f.P(-0.45f, -0.9f), f.L(0.1f), Color::Hex(0x6ac82a), f.L(0.03f));
            break;
        }
        case 23: {
            const Shape shape =
                SmoothUnion(Circle(f.P(0, 0.3f), f.L(0.6f)), Circle(f.P(0, -0.36f), f.L(0.38f)), f.L(0.35f));
            Body(c, f, shape, Color::Hex(0x3a6a1a), 0.0f);
            // Shrinking the same shape by 0.08 units keeps the skin equally thick all round, which
            // a separately drawn smaller outline would not do at the neck.
            const Field flesh = c.Eval(Offset(shape, -f.L(0.08f)));
            c.Fill(flesh,
                   Paints::Radial(f.P(0, 0.25f), f.L(0.85f), Color::Hex(0xf3f7a0), Color::Hex(0x9ad84a)));
            const Field pit = c.Eval(Circle(f.P(0, 0.32f), f.L(0.3f)));
            // The pit's shadow is cast on the flesh before the pit is filled, so only the part
            // that reaches beyond the pit remains visible.
            c.Shadow(pit, {0, f.L(0.03f)}, f.L(0.05f), Color::Hex(0x5a7a10, 0.5f));
            c.Fill(pit,
                   Paints::Radial(f.P(-0.1f, 0.2f), f.L(0.38f), Color::Hex(0xd08a4a), Color::Hex(0x7a3f12)));
            c.Bevel(pit, f.L(0.1f), 0.6f);
            Look::Gloss(c, pit, 0.5f, f.L(0.03f));
            break;
        }
        case 24: {
            std::vector<Vec2> pts;
            AddCubic(pts, f.P(0, -0.85f), f.P(0.25f, -0.5f), f.P(0.85f, -0.1f), f.P(0.72f, 0.38f), 12);
            AddCubic(pts, f.P(0.72f, 0.38f), f.P(0.6f, 0.95f), f.P(-0.6f, 0.95f), f.P(-0.72f, 0.38f), 12);
            AddCubic(pts, f.P(-0.72f, 0.38f), f.P(-0.85f, -0.1f), f.P(-0.25f, -0.5f), f.P(0, -0.85f), 12);
            pts.pop_back();
            const Shape fig = Polygon(pts);
            Body(c, f, fig, Color::Hex(0x7a2a6a), 0.0f);
            // The layers are inward offsets of one outline: 0.09 units of skin, then pale flesh
            // down to a depth of 0.20, then the red heart.
            const Field flesh = c.Eval(Offset(fig, -f.L(0.09f)));
            c.Fill(flesh, Color::Hex(0xfbe8c8));
            const Field heart = c.Eval(Offset(fig, -f.L(0.2f)));
            c.Fill(heart,
                   Paints::Radial(f.P(0, 0.3f), f.L(0.7f), Color::Hex(0xff6a7a), Color::Hex(0xc0203a)));
            std::vector<Vec2> seeds;
            for (int i = 0; i < 26; ++i)
                seeds.push_back({rng.Range(-0.45f, 0.45f), rng.Range(-0.15f, 0.6f)});
            std::vector<Vec2> inside;
            for (const Vec2& p : seeds) {
                // Only seeds deeper than 0.28 units are kept, 0.08 inside the edge of the heart.
                // The rejected ones are not replaced, so 26 is the upper limit and not the number
                // drawn.
                if (fig(f.P(p)) < -f.L(0.28f)) inside.push_back(p);
            }
            Seeds(c, f, inside, 0.03f, Color::Hex(0xfff0b0));
            c.Bevel(flesh, f.L(0.05f), 0.35f);
            break;
        }
        case 25: {
            const Field body = Body(c, f, Circle(f.P(0, 0.14f), f.L(0.7f)), Color::Hex(0xffae2a));
            // The same fading blush as on the peach, placed towards the lower right, away from the
            // light at the top left.
            c.Fill(body,
                   Paints::Radial(f.P(0.35f, 0.4f), f.L(0.7f), Color::Hex(0xff6a2a, 0.5f),
                                  Color::Hex(0xff6a2a, 0.0f)),
                   &body);
            std::vector<Vec2> cleft;
            AddQuad(cleft, f.P(0.0f, -0.5f), f.P(0.24f, 0.1f), f.P(0.05f, 0.8f), 12);
            c.Fill(c.Eval(Stroke(cleft, f.L(0.022f))), Color::Hex(0xc26a1a, 0.5f), &body);
            DrawStem(c, f.P(0, -0.54f), f.P(0.0f, -0.68f), f.P(-0.08f, -0.8f), f.L(0.045f), kStem);
            DrawLeaf(c, f.P(-0.06f, -0.72f), f.P(-0.62f, -0.78f), f.L(0.16f), kLeaf, f.L(0.035f));
            break;
        }
        case 26: {
            std::vector<Vec2> stem;
            AddQuad(stem, f.P(-0.7f, -0.8f), f.P(0.1f, -0.7f), f.P(0.4f, 0.6f), 14);
            c.Fill(c.Eval(Stroke(stem, f.L(0.035f))), Color::Hex(0x5f8f2a));
            DrawLeaf(c, f.P(-0.6f, -0.78f), f.P(-0.1f, -0.98f), f.L(0.16f), kLeaf, f.L(0.03f));
            // The berries are listed from top to bottom along the stem, and where two overlap the
            // later one lies in front. Changing the order changes which ones look nearer.
            const Vec2 at[] = {{-0.4f, -0.45f}, {-0.05f, -0.4f}, {-0.35f, -0.05f}, {0.1f, -0.05f},
                               {-0.15f, 0.28f}, {0.3f, 0.25f},   {0.08f, 0.6f},    {0.5f, 0.55f}};
            for (const Vec2& p : at) {
                Berry(c, f, p, 0.2f, Color::Hex(0xee1a2a));
                c.Fill(c.Eval(Circle(f.P(p + Vec2{0.02f, 0.05f}), f.L(0.03f))), Color::Hex(0x6a0a10, 0.7f));
            }
            break;
        }
        case 27: {
            const Field body = Body(c, f, Circle(f.P(0, 0.1f), f.L(0.74f)), Color::Hex(0x9ad84a), 0.55f);
            std::vector<Shape> veins;
            for (int i = -3; i <= 3; ++i) {
                std::vector<Vec2> v;
                // The seven veins share both end points and differ only in the control point. A
                // quadratic curve goes halfway to it, so the outermost veins swing out to 0.96 / 2
                // = 0.48 units, which makes them look like meridians on a ball.
                AddQuad(v, f.P(0, -0.62f), f.P(i * 0.32f, 0.1f), f.P(0, 0.82f), 14);
                veins.push_back(Stroke(v, f.L(0.014f)));
            }
            c.Fill(c.Eval(Union(veins)), Color::Hex(0xeaffc0, 0.7f), &body);
            DrawStem(c, f.P(0, -0.62f), f.P(0.02f, -0.78f), f.P(-0.1f, -0.9f), f.L(0.04f), kStem);
            // The small dark star marks the dried flower end at the bottom, where the veins meet.
            c.Fill(c.Eval(Star(f.P(0, 0.83f), 5, f.L(0.08f), f.L(0.03f))), Color::Hex(0x6a4a20));
            break;
        }
        case 28: {
            const Vec2 o = f.P(0, 0.08f);
            Body(c, f, Circle(o, f.L(0.82f)), Color::Hex(0x5a1a5a), 0.0f);
            c.Fill(c.Eval(Circle(o, f.L(0.7f))), Color::Hex(0xfbe8b0));
            const Field pulp = c.Eval(Circle(o, f.L(0.62f)));
            c.Fill(pulp, Paints::Radial(o, f.L(0.62f), Color::Hex(0xffe24a), Color::Hex(0xf0a014)));
            std::vector<Vec2> seeds;
            for (int i = 0; i < 22; ++i) {
                // Distances stay between 0.08 and 0.5 units, so the jelly drops of radius 0.07
                // reach at most 0.57 and remain inside the pulp, whose radius is 0.62. The next
                // line adds the fruit's offset of 0.08.
                const Vec2 p = Polar(rng.Range(0, 360), rng.Range(0.08f, 0.5f));
                seeds.push_back({p.x, p.y + 0.08f});
            }
            // The jelly drops are all painted before the seeds, so no drop covers the seed of a
            // neighbour.
            for (const Vec2& p : seeds) {
                const Field jelly = c.Eval(Circle(f.P(p), f.L(0.07f)));
                c.Fill(jelly, Color::Hex(0xffd21a, 0.9f));
            }
            Seeds(c, f, seeds, 0.04f, Color::Hex(0x2a1a0a), 0.0f, false);
            // The inner shadow comes after the seeds and darkens those close to the rim, which
            // sets the pulp below the shell.
            c.InnerShadow(pulp, {0, f.L(0.05f)}, f.L(0.04f), Color::Hex(0x9a5a0a, 0.5f));
            break;
        }
        case 29: {
            const Vec2 o = f.P(0, 0.12f);
            const Field shell = Body(c, f, Circle(o, f.L(0.74f)), Color::Hex(0xe23a4a));
            std::vector<Shape> bumps;
            // The grid of small stars is wider than the fruit, and odd rows are shifted by half a
            // step, 0.095 units. The fill is clipped to the shell.
            for (int ky = -4; ky <= 4; ++ky)
                for (int kx = -4; kx <= 4; ++kx)
                    bumps.push_back(
                        Star(o + Vec2{f.L(kx * 0.19f + (ky % 2 ? 0.095f : 0.0f)), f.L(ky * 0.17f)}, 4,
                             f.L(0.07f), f.L(0.03f)));
            const Field bf = c.Eval(Union(bumps));
            c.Fill(bf, Color::Hex(0x9a1024, 0.55f), &shell);
            // The bevel is given the intersection of bumps and shell, because the clip passed to
            // the fill above does not change the bump field itself.
            c.Bevel(Intersect(bf, shell), f.L(0.02f), 0.6f);
            // A peeled window showing the white flesh.
            const Field window = c.Eval(Circle(o + Vec2{f.L(0.16f), f.L(0.16f)}, f.L(0.38f)));
            // A dark disc 0.04 units larger than the window goes under it and remains as the torn
            // edge of the peel.
            c.Fill(window.Offset(f.L(0.04f)), Color::Hex(0x9a1024), &shell);
            c.Fill(window,
                   Paints::Radial(o + Vec2{f.L(0.05f), f.L(0.05f)}, f.L(0.5f), Color::Hex(0xffffff),
                                  Color::Hex(0xe8ecd8)),
                   &shell);
            Look::Gloss(c, window, 0.7f, f.L(0.04f));
            DrawStem(c, f.P(0, -0.6f), f.P(0.04f, -0.74f), f.P(0.14f, -0.86f), f.L(0.045f), kStem);
            break;
        }
        case 30: {
            const Vec2 o = f.P(0, 0.04f);
            const Shape star = Star(o, 5, f.L(0.92f), f.L(0.5f), f.L(0.14f));
            Body(c, f, star, Color::Hex(0xe8c81a), 0.0f);
            // Shrinking the star leaves a darker skin of 0.09 units along all its edges.
            const Field flesh = c.Eval(Offset(star, -f.L(0.09f)));
            c.Fill(flesh, Paints::Radial(o, f.L(0.9f), Color::Hex(0xfffaa0), Color::Hex(0xffd83a)));
            std::vector<Shape> lines;
            for (int i = 0; i < 5; ++i)
                lines.push_back(Capsule(o, o + Polar(i * 72.0f, f.L(0.6f)), f.L(0.012f)));
            c.Fill(c.Eval(Union(lines)), Color::Hex(0xe8b81a, 0.8f));
            std::vector<Vec2> seeds;
            for (int i = 0; i < 5; ++i) {
                // The seeds are placed at 36 degrees between the lines drawn at 72 degree steps,
                // so no line runs through a seed. The 0.04 added to y is the offset of o.
                const Vec2 p = Polar(i * 72.0f + 36.0f, 0.2f);
                seeds.push_back({p.x, p.y + 0.04f});
            }
            Seeds(c, f, seeds, 0.05f, Color::Hex(0x9a6a1a));
            c.Bevel(flesh, f.L(0.06f), 0.4f);
            break;
        }
        case 31: {
            const Vec2 o = f.P(0, 0.06f);
            std::vector<Shape> hairs;
            std::vector<Shape> tips;
            for (int i = 0; i < 30; ++i) {
                const float a = i * 12.0f;
                std::vector<Vec2> h;
                // Each hair starts at 0.5 units, inside the body's radius of 0.6, and bends 22
                // degrees round on its way to 0.88. The body painted afterwards hides the roots.
                // The tip circle repeats the hair's end point, so the two must be changed
                // together.
                AddQuad(h, o + Polar(a, f.L(0.5f)), o + Polar(a + 8.0f, f.L(0.78f)),
                        o + Polar(a + 22.0f, f.L(0.88f)), 6);
                hairs.push_back(Stroke(h, f.L(0.035f)));
                tips.push_back(Circle(o + Polar(a + 22.0f, f.L(0.88f)), f.L(0.045f)));
            }
            const Field hairField = c.Eval(Union(hairs));
            c.Shadow(hairField, {0, f.L(0.04f)}, f.L(0.04f), Color{0, 0, 0, 0.25f});
            c.Fill(hairField.Offset(f.L(0.02f)), Color::Hex(0x7a0a1a));
            c.Fill(hairField, Color::Hex(0xe8303a));
            c.Fill(c.Eval(Union(tips)), Color::Hex(0x8ad83a));
            const Field body = Body(c, f, Circle(o, f.L(0.6f)), Color::Hex(0xe02a3a));
            std::vector<Shape> bristles;
            for (int ky = -3; ky <= 3; ++ky)
                for (int kx = -3; kx <= 3; ++kx) {
                    // Short bristles on a staggered grid continue the hair across the front of the
                    // body, and the clip removes those that fall outside it.
                    const Vec2 p = o + Vec2{f.L(kx * 0.17f + (ky % 2 ? 0.085f : 0.0f)), f.L(ky * 0.17f)};
                    bristles.push_back(Capsule(p, p + Vec2{f.L(0.05f), -f.L(0.06f)}, f.L(0.018f)));
                }
            c.Fill(c.Eval(Union(bristles)), Color::Hex(0xff8a6a, 0.7f), &body);
            break;
        }
        case 32:
            CitrusHalf(c, f, Color::Hex(0xffc23a), Color::Hex(0xff6a6a), 12);
            break;
        case 33:
            Grapes(c, f, Color::Hex(0x9ad83a));
            break;
        case 34: {
            const Vec2 o = f.P(0, -0.3f), cut = f.P(0, -0.85f);
            // All layers are cut by the same unit circle and differ only in the outer radius, so
            // rind shows along the lower curve and not along the bite. At the middle, before the
            // turn, the outer edge is at -0.3 + 0.92 = 0.62 and the cut at -0.85 + 1 = 0.15.
            auto slice = [&](float r) {
                return Rotate(Subtract(Circle(o, f.L(r)), Circle(cut, f.L(1.0f))), f.P(0, 0), -8.0f);
            };
            const Field rind = Body(c, f, slice(0.92f), Color::Hex(0xb8c46a), 0.0f);
            c.Fill(rind, Paints::Grain(Paints::Solid(Color::Hex(0x6a7a2a, 0.5f)), f.L(0.035f), 1.2f, 11),
                   &rind);
            c.Fill(c.Eval(slice(0.84f)), Color::Hex(0xc8f08a));
            const Field flesh = c.Eval(slice(0.79f));
            c.Fill(flesh, Paints::Radial(o, f.L(0.8f),
                                         Paints::Stops{{0.55f, Color::Hex(0xffd49a)},
                                                       {0.88f, Color::Hex(0xffa552)},
                                                       {1.0f, Color::Hex(0xff8a2a)}}));
            c.Bevel(flesh, f.L(0.08f), 0.4f);
            std::vector<Vec2> seeds;
            for (int i = -4; i <= 4; ++i) {
                // The seeds lie on an arc about the centre of the cutting circle, 0.05 units
                // beyond its radius, and so follow just below the cut edge; the middle one is at y
                // = 1.05 - 0.85 = 0.20. They are then turned by the same -8 degrees as the slice,
                // here in radians.
                const Vec2 p = Polar(i * 8.0f + 180.0f, 1.05f) + Vec2{0, -0.85f};
                seeds.push_back(p.Rotated(-8.0f * kPi / 180.0f));
            }
            Seeds(c, f, seeds, 0.05f, Color::Hex(0xfff0c0), 90.0f);
            break;
        }
        case 35: {
            const Shape shape = SmoothUnion(Ellipse(f.P(0, 0.2f), f.L(0.62f), f.L(0.7f)),
                                            Circle(f.P(0, -0.4f), f.L(0.36f)), f.L(0.3f));
            Body(c, f, shape, Color::Hex(0x8ac83a), 0.0f);
            const Field flesh = c.Eval(Offset(shape, -f.L(0.08f)));
            c.Fill(flesh,
                   Paints::Radial(f.P(0, 0.1f), f.L(0.9f), Color::Hex(0xffb86a), Color::Hex(0xff7a2a)));
            // The cavity is filled flat and then given an inner shadow from above, so it reads as
            // a hollow in the flesh.
            const Field cavity = c.Eval(Ellipse(f.P(0, 0.14f), f.L(0.26f), f.L(0.42f)));
            c.Fill(cavity, Color::Hex(0xe0602a));
            c.InnerShadow(cavity, {0, f.L(0.05f)}, f.L(0.04f), Color::Hex(0x8a2a0a, 0.5f));
            std::vector<Vec2> seeds;
            for (int i = 0; i < 16; ++i)
                seeds.push_back({rng.Range(-0.16f, 0.16f), rng.Range(-0.16f, 0.46f)});
            Seeds(c, f, seeds, 0.05f, Color::Hex(0x1a1a1a), 0.0f, false);
            c.Bevel(flesh, f.L(0.06f), 0.35f);
            break;
        }
        // The durian, number 36, is the default case, so a number outside the range is drawn as a
        // durian too.
        default: {
            const Vec2 o = f.P(0, 0.1f);
            std::vector<Vec2> pts;
            for (int i = 0; i < 28; ++i)
                pts.push_back(o + Polar(i * (360.0f / 28), f.L(i % 2 ? 0.72f : 0.86f)));
            Body(c, f, Offset(Polygon(pts), f.L(0.02f)), Color::Hex(0xb8c82a));
            std::vector<Shape> spikes;
            for (int ky = -3; ky <= 3; ++ky)
                for (int kx = -3; kx <= 3; ++kx) {
                    const Vec2 p = o + Vec2{f.L(kx * 0.2f + (ky % 2 ? 0.1f : 0.0f)), f.L(ky * 0.2f)};
                    // Spikes are kept only within 0.66 units of the centre, inside the inner
                    // radius of the outline at 0.72. In the row through the centre all seven pass,
                    // as the outermost is at 0.6.
                    if ((p - o).Length() < f.L(0.66f))
                        spikes.push_back(RegularPolygon(p, 3, f.L(0.06f), f.L(0.01f), kx * 20.0f));
                }
            const Field sf = c.Eval(Union(spikes));
            c.Fill(sf, Color::Hex(0x7a8a1a));
            c.Bevel(sf, f.L(0.03f), 0.7f);
            DrawStem(c, f.P(0, -0.7f), f.P(0.02f, -0.84f), f.P(0.1f, -0.94f), f.L(0.06f), kStem);
            break;
        }
    }
}

void Register(SpriteCatalog& catalog) {
    for (int n = 1; n <= kFruitCount; ++n) {
        // The number is captured by value, so each sprite keeps its own fruit after the loop has
        // moved on.
        catalog.Add({"fruit_" + std::to_string(n),
                     "Fruit (fruitSprite, 1..36)",
                     FruitName(n),
                     128,
                     128,
                     {0, 0, 0, 0},
                     [n](Canvas& c, const ArtContext&, Rng&) {
                         // At 128 pixels one unit is 58.9 pixels, which leaves a margin of about 5
                         // pixels around the unit square for outlines and shadows. The generator
                         // passed in is ignored, since DrawFruit seeds its own.
                         DrawFruit(c, n, Frame{c.Center(), c.Width() * 0.46f});
                     }});
    }
}

}  // namespace FruitArt
