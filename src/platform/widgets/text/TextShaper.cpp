/*
 * Cuts a byte range into runs that a single font can draw and appends the shaped glyphs of those
 * runs to the caller's vector. Shape decodes one code point at a time, FontFor picks its font from
 * the character and the font of the run so far, and a change of font sends the finished run to
 * ShapeRun. The runs share one HarfBuzz buffer owned by the shared FontLibrary, so a run's glyphs
 * are copied out before the next run is shaped.
 */
#include "platform/widgets/text/TextShaper.h"

#include <hb.h>

#include "platform/widgets/text/Utf8.h"

namespace {

// Characters that belong to no script of their own and follow their neighbours' font.
bool IsNeutral(char32_t cp) {
    // Digits are neutral as well as spaces and punctuation, so a 5 after a Thai word stays in the
    // Thai run if that font has it.
    if (cp < 0x80) return !((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z'));
    return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x2000 && cp <= 0x206F) || cp == 0x00A0;
}

int FontFor(char32_t cp, int runFont, FontStyle style, FontLibrary& fonts) {
    const int latin = FontLibrary::LatinFont(style);
    const int thai = FontLibrary::ThaiFont(style);
    int wanted = TextShaper::IsThai(cp) ? thai : latin;
    // At the start of the range runFont is -1, so a leading neutral character takes the Latin
    // font.
    if (IsNeutral(cp) && runFont >= 0) wanted = runFont;
    if (fonts.HasCodePoint(wanted, cp)) return wanted;
    const int other = wanted == thai ? latin : thai;
    // When neither font has the character, the first choice stands.
    return fonts.HasCodePoint(other, cp) ? other : wanted;
}

void ShapeRun(std::string_view text, std::size_t begin, std::size_t end, int fontId, bool thai,
              std::vector<ShapedGlyph>& out) {
    FontLibrary& fonts = FontLibrary::Shared();
    hb_font_t* font = fonts.ShapingFont(fontId);
    if (!font) return;
    hb_buffer_t* buffer = fonts.buffer();
    hb_buffer_clear_contents(buffer);
    // Passing the whole text with a start and a length makes the clusters come back as byte
    // offsets into the whole text, not into the run.
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), static_cast<unsigned>(begin),
                       static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    if (thai) {
        hb_buffer_set_script(buffer, HB_SCRIPT_THAI);
        hb_buffer_set_language(buffer, hb_language_from_string("th", -1));
    }
    // Fills in only the properties still unset, so the Thai script and language chosen above are
    // kept.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    // Converts font units to ems: with 1000 units per em, an advance of 500 is stored as 0.5.
    const float em = 1.0f / fonts.unitsPerEm(fontId);
    for (unsigned i = 0; i < count; ++i) {
        out.push_back({fontId, info[i].codepoint, info[i].cluster, pos[i].x_advance * em,
                       pos[i].x_offset * em, pos[i].y_offset * em});
    }
}

}  // namespace

void TextShaper::Shape(std::string_view text, std::size_t begin, std::size_t end, FontStyle style,
                       std::vector<ShapedGlyph>& out) {
    FontLibrary& fonts = FontLibrary::Shared();
    std::size_t runStart = begin;
    int runFont = -1;
    bool runThai = false;
    std::size_t i = begin;
    while (i < end) {
        // Next moves i past the character, so its start is kept here: a run that ends because of
        // this character must stop before it.
        const std::size_t at = i;
        const char32_t cp = Utf8::Next(text, i);
        const int font = FontFor(cp, runFont, style, fonts);
        if (runFont >= 0 && font != runFont) {
            ShapeRun(text, runStart, at, runFont, runThai, out);
            runStart = at;
            runThai = false;
        }
        runFont = font;
        runThai = runThai || IsThai(cp);
    }
    // The loop shapes a run only when the font changes, so the last one is still pending; an empty
    // range leaves runFont at -1 and adds nothing.
    if (runFont >= 0 && runStart < end) ShapeRun(text, runStart, end, runFont, runThai, out);
}
