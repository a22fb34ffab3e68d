/*
 * Finds, loads and keeps the fonts, one Face per font id, for text shaping with HarfBuzz and glyph
 * rendering with FreeType. Load does the work on first use: it locates the file, maps or reads its
 * bytes and builds both libraries' objects over that same memory. The public queries go through
 * Load and fall back to neutral values when a font is unusable. The bytes must outlive the objects
 * built on them, which sets the order of the destructor.
 */
#include "platform/widgets/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <fcntl.h>
#include <hb.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"

namespace {

constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/noto";
constexpr const char* kFiles[FontLibrary::kFontCount] = {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf",
                                                         "NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf"};

}  // namespace

// On false the face is untouched, and Load reads the file into memory instead.
bool FontLibrary::MapFile(const std::filesystem::path& path, Face& face) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    void* map = MAP_FAILED;
    // mmap rejects a length of zero, so an empty file counts as a failure here.
    if (fstat(fd, &info) == 0 && info.st_size > 0)
        map = mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    // The mapping stays valid after its descriptor is closed.
    close(fd);
    if (map == MAP_FAILED) return false;
    face.mapping = map;
    face.bytes = static_cast<const char*>(map);
    face.size = static_cast<std::size_t>(info.st_size);
    return true;
}

FontLibrary& FontLibrary::Shared() {
    // Fonts are read-only once loaded; one set serves the whole process.
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&mFreeType) != 0) {
        // Load skips the FreeType part when this is null, so shaping and measuring go on and
        // RasterizeGlyph returns false.
        mFreeType = nullptr;
        Debug::LogError("fonts: FreeType could not start; texts are laid out but cannot be rasterised");
    }
    mBuffer = hb_buffer_create();
}

FontLibrary::~FontLibrary() {
    // A failed load can leave a face partly filled, hence the test on each member. The bytes are
    // unmapped last because the blob and the FreeType face read from them.
    for (Face& f : mFaces) {
        if (f.font) hb_font_destroy(f.font);
        if (f.face) hb_face_destroy(f.face);
        if (f.blob) hb_blob_destroy(f.blob);
        if (f.ftFace) FT_Done_Face(f.ftFace);
        if (f.mapping) munmap(f.mapping, f.size);
    }
    hb_buffer_destroy(mBuffer);
    // FreeType itself must outlive the faces opened from it.
    if (mFreeType) FT_Done_FreeType(mFreeType);
}

const char* FontLibrary::FileName(int fontId) {
    return fontId >= 0 && fontId < kFontCount ? kFiles[fontId] : "";
}

std::optional<std::filesystem::path> FontLibrary::FindFile(int fontId) {
    if (fontId < 0 || fontId >= kFontCount) return std::nullopt;
    const std::string shipped = std::string("fonts/") + kFiles[fontId];
    // The shipped copy wins over the system's. Resources are consulted only while an engine
    // exists.
    if (Engine::Current() && Resources::Exists(shipped)) return Resources::FullPath(shipped);
    std::filesystem::path system = std::filesystem::path(kSystemFontDir) / kFiles[fontId];
    // With an error code, a path that cannot be checked yields false instead of an exception.
    std::error_code error;
    if (std::filesystem::is_regular_file(system, error)) return system;
    return std::nullopt;
}

FontLibrary::Face* FontLibrary::Load(int fontId) {
    if (fontId < 0 || fontId >= kFontCount) return nullptr;
    Face& f = mFaces[fontId];
    // Failures are remembered too, so a missing font is searched for and logged once. The font
    // pointer marks success, as it is set only after all the checks that can fail the load.
    if (f.tried) return f.font ? &f : nullptr;
    f.tried = true;
    const std::optional<std::filesystem::path> path = FindFile(fontId);
    if (!path) {
        Debug::LogError(std::string("fonts: '") + kFiles[fontId] +
                        "' not found in the assets' fonts/ or in " + kSystemFontDir +
                        "; texts in it are not shown");
        return nullptr;
    }
    if (!MapFile(*path, f)) {
        std::ifstream in(*path, std::ios::binary);
        f.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        f.bytes = f.data.data();
        f.size = f.data.size();
    }
    if (f.size == 0) {
        Debug::LogError("fonts: '" + path->string() + "' cannot be read; texts in it are not shown");
        return nullptr;
    }
    // In read-only mode HarfBuzz uses the bytes in place, so the mapping or the data buffer must
    // stay put while the blob lives.
    f.blob =
        hb_blob_create(f.bytes, static_cast<unsigned>(f.size), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    f.face = hb_face_create(f.blob, 0);
    const unsigned upem = hb_face_get_upem(f.face);
    // HarfBuzz returns a face object even for bytes that are no font; such a face has no glyphs.
    if (upem == 0 || hb_face_get_glyph_count(f.face) == 0) {
        Debug::LogError("fonts: '" + path->string() + "' is not a usable font; texts in it are not shown");
        return nullptr;
    }
    f.font = hb_font_create(f.face);
    f.unitsPerEm = static_cast<float>(upem);
    // Makes HarfBuzz report in font units, so dividing by unitsPerEm gives fractions of the em: an
    // ascender of 900 at 1000 units per em becomes 0.9.
    hb_font_set_scale(f.font, static_cast<int>(upem), static_cast<int>(upem));
    hb_font_extents_t ext{};
    hb_font_get_h_extents(f.font, &ext);
    f.extents = {ext.ascender / f.unitsPerEm, ext.descender / f.unitsPerEm, ext.line_gap / f.unitsPerEm};
    if (mFreeType) {
        FT_Face ftFace = nullptr;
        // FreeType does not copy the bytes either. If it rejects them the font is still returned,
        // usable for layout only.
        if (FT_New_Memory_Face(mFreeType, reinterpret_cast<const FT_Byte*>(f.bytes),
                               static_cast<FT_Long>(f.size), 0, &ftFace) == 0) {
            f.ftFace = ftFace;
        } else {
            Debug::LogError("fonts: FreeType cannot open '" + path->string() +
                            "'; its glyphs cannot be drawn");
        }
    }
    return &f;
}

bool FontLibrary::Available(int fontId) {
    return Load(fontId) != nullptr;
}

bool FontLibrary::HasCodePoint(int fontId, char32_t codePoint) {
    Face* f = Load(fontId);
    hb_codepoint_t glyph = 0;
    // Glyph 0 is the font's missing-glyph box, so it does not count as having the character.
    return f && hb_font_get_nominal_glyph(f->font, codePoint, &glyph) && glyph != 0;
}

FontLibrary::Extents FontLibrary::extents(int fontId) {
    Face* f = Load(fontId);
    return f ? f->extents : Extents{};
}

hb_font_t* FontLibrary::ShapingFont(int fontId) {
    Face* f = Load(fontId);
    return f ? f->font : nullptr;
}

float FontLibrary::unitsPerEm(int fontId) {
    Face* f = Load(fontId);
    // The fallback is not zero, so a caller can divide by it without a check.
    return f ? f->unitsPerEm : 1000.0f;
}

bool FontLibrary::RasterizeGlyph(int fontId, std::uint32_t glyphIndex, int pixelSize, GlyphBitmap& out) {
    Face* f = Load(fontId);
    if (!f || !f->ftFace || pixelSize <= 0) return false;
    FT_Face face = f->ftFace;
    // Width 0 means the same as the height. The face is shared by all sizes, so the size is set on
    // every call.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0) return false;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = face->glyph->bitmap_left;
    out.top = face->glyph->bitmap_top;
    // The glyph slot is reused by the next load, so the pixels are copied out. A blank glyph such
    // as a space gives an empty bitmap and still succeeds.
    out.pixels.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    for (int row = 0; row < out.height; ++row) {
        // FreeType's rows may be padded while the output is packed: with width 5 and pitch 8, row
        // 2 is read from offset 16 and written at 10.
        const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::copy(src, src + out.width, out.pixels.begin() + static_cast<std::ptrdiff_t>(row) * out.width);
    }
    return true;
}
