#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_blob_t;
struct hb_buffer_t;
struct hb_face_t;
struct hb_font_t;

enum class FontStyle { Normal, Bold };

// The game's fonts, loaded once per process on first use and shared by every text and the renderer:
// Noto Sans (regular, bold) for Latin script and Noto Sans Thai (regular, bold) for Thai. A font is
// looked for in the assets ("fonts/<file>") first, then among the system's Noto fonts. Shaping works in
// font units (unhinted), so a layout scales exactly with the font size; the renderer rasterises glyphs
// at the pixel size it draws them. Font files are mapped, not copied. A font that cannot be found is
// reported once; its texts show nothing.
class FontLibrary {
public:
    // Font ids as the draw list carries them.
    static constexpr int kSansRegular = 0;
    static constexpr int kSansBold = 1;
    static constexpr int kThaiRegular = 2;
    static constexpr int kThaiBold = 3;
    static constexpr int kFontCount = 4;

    // Vertical metrics in ems (the descender is negative).
    struct Extents {
        float ascender = 0.0f;
        float descender = 0.0f;
        float lineGap = 0.0f;
    };

    // An 8-bit coverage bitmap, rows top down; left/top place it from the glyph's origin (y up).
    struct GlyphBitmap {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        std::vector<std::uint8_t> pixels;
    };

    static FontLibrary& Shared();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    static int LatinFont(FontStyle style) { return style == FontStyle::Bold ? kSansBold : kSansRegular; }
    static int ThaiFont(FontStyle style) { return style == FontStyle::Bold ? kThaiBold : kThaiRegular; }
    static const char* FileName(int fontId);
    // Where the font's file is, or nullopt.
    static std::optional<std::filesystem::path> FindFile(int fontId);

    // Loads the font when needed; false when it cannot be had.
    bool Available(int fontId);
    bool HasCodePoint(int fontId, char32_t codePoint);
    Extents extents(int fontId);
    // The shaping font (scale: one unit per font unit), or nullptr.
    hb_font_t* ShapingFont(int fontId);
    float unitsPerEm(int fontId);
    // A buffer shapers reuse between texts.
    hb_buffer_t* buffer() { return mBuffer; }

    // Renders one glyph at a pixel size; false for an unknown font or glyph.
    bool RasterizeGlyph(int fontId, std::uint32_t glyphIndex, int pixelSize, GlyphBitmap& out);

private:
    struct Face {
        bool tried = false;
        // The font file, mapped (its pages are read in as glyphs need them and can be dropped again
        // by the system) or, where it cannot be mapped, read whole into data.
        const char* bytes = nullptr;
        std::size_t size = 0;
        void* mapping = nullptr;
        std::string data;
        hb_blob_t* blob = nullptr;
        hb_face_t* face = nullptr;
        hb_font_t* font = nullptr;
        FT_FaceRec_* ftFace = nullptr;
        float unitsPerEm = 1000.0f;
        Extents extents;
    };

    FontLibrary();
    Face* Load(int fontId);
    // Maps the whole file read-only into face; false (face unchanged) when it cannot be.
    static bool MapFile(const std::filesystem::path& path, Face& face);

    FT_LibraryRec_* mFreeType = nullptr;
    hb_buffer_t* mBuffer = nullptr;
    std::array<Face, kFontCount> mFaces;
};
