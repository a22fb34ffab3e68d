/*
 * Turns a UTF-8 string into flattened glyph contours and, from those, one fitted shape. Set
 * decodes the text, splits it into Thai and non-Thai runs, shapes each run with HarfBuzz and has
 * the run's Face append the outlines while a shared pen moves right. Text calls Set, then shrinks
 * and centres the result. HarfBuzz and stb_truetype read the same font bytes and both work in font
 * units, so one scale factor turns outlines and advances into pixels.
 */
#include "TextShaper.h"

#include <hb.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "stb/stb_truetype.h"

// Both libraries point into bytes without copying it, so the vector must not change or move its
// storage once the constructor has run.
struct TextShaper::Face {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    hb_blob_t* blob = nullptr;
    hb_face_t* face = nullptr;
    hb_font_t* font = nullptr;
    int unitsPerEm = 1000;
    bool ok = false;

    explicit Face(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The empty test comes first because the font offset lookup reads the data. A file that
        // fails to open also ends here, leaving the HarfBuzz pointers null and ok false.
        if (bytes.empty() ||
            !stbtt_InitFont(&info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0))) {
            std::fprintf(stderr, "sprites: cannot read font %s\n", path.c_str());
            return;
        }
        blob = hb_blob_create(reinterpret_cast<const char*>(bytes.data()),
                              static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
        face = hb_face_create(blob, 0);
        unitsPerEm = static_cast<int>(hb_face_get_upem(face));
        font = hb_font_create(face);
        // With this scale HarfBuzz reports positions in font units. At 1000 units per em and a 50
        // pixel em, scale is 0.05 and an advance of 600 becomes 30 pixels.
        hb_font_set_scale(font, unitsPerEm, unitsPerEm);
        ok = true;
    }
    // Runs before the members are destroyed, so bytes outlives the blob that refers to it.
    ~Face() {
        if (font) hb_font_destroy(font);
        if (face) hb_face_destroy(face);
        if (blob) hb_blob_destroy(blob);
    }

    // Appends the glyph outline at pen position (x, y) in pixels (y down), scale pixels per unit.
    void AddGlyph(int glyph, float x, float y, float scale, std::vector<std::vector<Vec2>>& out) const {
        stbtt_vertex* v = nullptr;
        const int n = stbtt_GetGlyphShape(&info, glyph, &v);
        std::vector<Vec2> contour;
        Vec2 pen;
        // Font y points up and pixel y down, hence the minus: 700 units at scale 0.05 lands 35
        // pixels above y.
        auto at = [&](float fx, float fy) { return Vec2{x + fx * scale, y - fy * scale}; };
        for (int i = 0; i < n; ++i) {
            const Vec2 p = at(v[i].x, v[i].y);
            switch (v[i].type) {
                case STBTT_vmove:
                    // A move starts a new contour, so the previous one is stored first. Fewer than
                    // three points enclose no area and are dropped.
                    if (contour.size() >= 3) out.push_back(contour);
                    contour.assign(1, p);
                    break;
                case STBTT_vline:
                    contour.push_back(p);
                    break;
                case STBTT_vcurve: {
                    // The contour already ends at pen, so the seed point is skipped when the
                    // segment is appended.
                    std::vector<Vec2> seg{pen};
                    Shapes::AddQuad(seg, pen, at(v[i].cx, v[i].cy), p, 8);
                    contour.insert(contour.end(), seg.begin() + 1, seg.end());
                    break;
                }
                case STBTT_vcubic: {
                    std::vector<Vec2> seg{pen};
                    Shapes::AddCubic(seg, pen, at(v[i].cx, v[i].cy), at(v[i].cx1, v[i].cy1), p, 10);
                    contour.insert(contour.end(), seg.begin() + 1, seg.end());
                    break;
                }
                default:
                    break;
            }
            pen = p;
        }
        // No move follows the last contour, so it is stored here.
        if (contour.size() >= 3) out.push_back(contour);
        stbtt_FreeShape(&info, v);
    }
};

TextShaper::TextShaper(const std::string& latinFontPath, const std::string& thaiFontPath)
    : mLatin(std::make_unique<Face>(latinFontPath)), mThai(std::make_unique<Face>(thaiFontPath)) {}

TextShaper::~TextShaper() = default;

bool TextShaper::Ok() const {
    return mLatin->ok && mThai->ok;
}

namespace {

// The lead byte gives the sequence length and each following byte adds six bits: e0 b8 81 goes 0,
// 0x38, 0xe01. A sequence cut off by the end of the string stops there instead of reading past it.
std::vector<uint32_t> DecodeUtf8(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = s[i];
        uint32_t cp = c;
        int extra = 0;
        if (c >= 0xf0) {
            cp = c & 0x07, extra = 3;
        } else if (c >= 0xe0) {
            cp = c & 0x0f, extra = 2;
        } else if (c >= 0xc0) {
            cp = c & 0x1f, extra = 1;
        }
        ++i;
        for (int k = 0; k < extra && i < s.size(); ++k, ++i)
            cp = (cp << 6) | (s[i] & 0x3f);
        out.push_back(cp);
    }
    return out;
}

bool IsThai(uint32_t cp) {
    return cp >= 0x0e00 && cp <= 0x0e7f;
}

}  // namespace

TextShaper::Layout TextShaper::Set(const std::string& utf8, float emSize) const {
    Layout layout;
    const std::vector<uint32_t> cps = DecodeUtf8(utf8);
    float penX = 0.0f;
    size_t start = 0;
    while (start < cps.size()) {
        // A run keeps one face; spaces and punctuation stay with the run they are in.
        const bool thai = IsThai(cps[start]);
        // A space never ends a run, but any other non-Thai character ends a Thai one.
        size_t end = start + 1;
        while (end < cps.size() && (IsThai(cps[end]) == thai || cps[end] == ' '))
            ++end;
        const Face& face = thai ? *mThai : *mLatin;
        if (!face.ok) {
            start = end;
            continue;
        }
        hb_buffer_t* buf = hb_buffer_create();
        hb_buffer_add_utf32(buf, cps.data() + start, static_cast<int>(end - start), 0,
                            static_cast<int>(end - start));
        // Script and direction are derived from the text, so this has to follow the add and
        // precede shaping.
        hb_buffer_guess_segment_properties(buf);
        hb_shape(face.font, buf, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
        const float scale = emSize / face.unitsPerEm;
        for (unsigned i = 0; i < count; ++i) {
            // After shaping, codepoint holds a glyph index, not a character.
            face.AddGlyph(static_cast<int>(info[i].codepoint), penX + pos[i].x_offset * scale,
                          -pos[i].y_offset * scale, scale, layout.contours);
            penX += pos[i].x_advance * scale;
        }
        hb_buffer_destroy(buf);
        start = end;
    }
    layout.width = penX;
    float top = 0.0f, bottom = 0.0f;
    bool any = false;
    for (const auto& c : layout.contours) {
        for (const Vec2& p : c) {
            // The first point replaces the zeros; otherwise ink lying wholly above the baseline
            // would report bottom as 0.
            top = any ? std::min(top, p.y) : p.y;
            bottom = any ? std::max(bottom, p.y) : p.y;
            any = true;
        }
    }
    layout.top = top;
    layout.bottom = bottom;
    return layout;
}

Shape TextShaper::Text(const std::string& utf8, Vec2 center, float emSize, float maxWidth,
                       float maxHeight) const {
    Layout l = Set(utf8, emSize);
    float minX = 1e9f, maxX = -1e9f;
    for (const auto& c : l.contours) {
        for (const Vec2& p : c)
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    }
    // Without ink the 1e9 start values are still in place, so a constant far distance is returned
    // before they enter the arithmetic.
    if (l.contours.empty()) return [](Vec2) { return 1e6f; };
    const float w = maxX - minX, h = l.bottom - l.top;
    // The 1.0 means text is only ever shrunk. Ink 300 wide with maxWidth 240 gives 0.8; the 1e-3
    // floors prevent division by zero.
    const float k = std::min({1.0f, maxWidth / std::max(w, 1e-3f), maxHeight / std::max(h, 1e-3f)});
    const Vec2 inkCenter{(minX + maxX) * 0.5f, (l.top + l.bottom) * 0.5f};
    for (auto& c : l.contours) {
        for (Vec2& p : c)
            p = center + (p - inkCenter) * k;
    }
    return Shapes::Contours(std::move(l.contours));
}
