/*
 * Packs sprites into the cells of one 2D texture, each framed by a border so that filtering and
 * the smaller mipmaps don't pull in a neighbour's pixels. Cell() answers from its map when it can;
 * otherwise it loads the picture, makes room through Grow(), frames it and uploads it. Growth
 * replaces the texture and changes its height, so the values from grid() have to be fetched again
 * after any Cell() call that may have added a face. GL calls here need a current context.
 */
#include "platform/render/CoinFaceAtlas.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/render/RgbaImage.h"
#include "platform/render/TextureCache.h"

namespace {

constexpr int kWidth = CoinFaceAtlas::kColumns * CoinFaceAtlas::kCell;
// Down to faces of 16 pixels, where a cell's border is still a pixel wide; a coin is seldom drawn
// smaller.
constexpr int kLastLevel = 4;

GLuint MakeTexture(int height) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Only levels 0 to kLastLevel are allocated, and their size is fixed for good, so a taller
    // atlas means a new texture.
    glTexStorage2D(GL_TEXTURE_2D, kLastLevel + 1, GL_RGBA8, kWidth, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastLevel);
    return id;
}

// The face scaled into the inner square (bilinear), its edge pixels repeated out to the border.
std::vector<std::uint8_t> Framed(const RgbaImage& face) {
    constexpr int cell = CoinFaceAtlas::kCell, border = CoinFaceAtlas::kBorder, size = CoinFaceAtlas::kFace;
    // Face pixels per inner pixel, used to step back from the cell to the source picture.
    constexpr float scale = static_cast<float>(size) / CoinFaceAtlas::kInner;
    const auto at = [&face](int x, int y, int c) {
        return static_cast<float>(face.pixels[(static_cast<std::size_t>(y) * size + x) * 4 + c]);
    };
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(cell) * cell * 4);
    for (int y = 0; y < cell; ++y) {
        // Maps pixel centre to pixel centre, hence the half added and taken away. Were scale 2,
        // the first inner row would read at 0.5 * 2 - 0.5 = 0.5, midway between face rows 0 and 1.
        // The clamp is what fills the border: rows outside the face stick to its first or last
        // row.
        const float fy = std::clamp((static_cast<float>(y - border) + 0.5f) * scale - 0.5f, 0.0f, size - 1.0f);
        // On the last row y1 would step past the picture, so it is held at size - 1.
        const int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, size - 1);
        const float ty = fy - static_cast<float>(y0);
        for (int x = 0; x < cell; ++x) {
            const float fx = std::clamp((static_cast<float>(x - border) + 0.5f) * scale - 0.5f, 0.0f, size - 1.0f);
            const int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, size - 1);
            const float tx = fx - static_cast<float>(x0);
            for (int c = 0; c < 4; ++c) {
                const float top = at(x0, y0, c) + (at(x1, y0, c) - at(x0, y0, c)) * tx;
                const float bottom = at(x0, y1, c) + (at(x1, y1, c) - at(x0, y1, c)) * tx;
                // The cast truncates, so the added half rounds to nearest: 99.6 becomes 100, not
                // 99.
                pixels[(static_cast<std::size_t>(y) * cell + x) * 4 + c] =
                    static_cast<std::uint8_t>(top + (bottom - top) * ty + 0.5f);
            }
        }
    }
    return pixels;
}

}  // namespace

CoinFaceAtlas::~CoinFaceAtlas() {
    if (mId) glDeleteTextures(1, &mId);
}

std::size_t CoinFaceAtlas::gpuBytes() const {
    // The mipmaps add a third.
    return static_cast<std::size_t>(kWidth) * kCell * mRows * 4 * 4 / 3;
}

CoinFaceAtlas::Grid CoinFaceAtlas::grid() const {
    // With no rows the height below would be zero and the divisions meaningless.
    if (mRows == 0) return {};
    const float width = static_cast<float>(kWidth), height = static_cast<float>(kCell * mRows);
    // Cell step, offset past the border and inner size are fractions of the whole texture. The
    // vertical ones halve each time the rows double.
    return {static_cast<float>(kColumns),
            {kCell / width, kCell / height},
            {kBorder / width, kBorder / height},
            {kInner / width, kInner / height}};
}

// Only rows are added, never columns, so a cell number keeps its column and row for good. Rows go
// 1, 2, 4 and so on; a doubling past the driver's size limit is refused and leaves the atlas as it
// was.
bool CoinFaceAtlas::Grow() {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    const int rows = mRows == 0 ? 1 : mRows * 2;
    if (rows * kCell > largest) return false;
    const GLuint grown = MakeTexture(rows * kCell);
    if (mId) {
        GLint previous = 0;
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mId, 0);
        // Only the full-size faces: the mipmaps are made again once the new face is in.
        glBindTexture(GL_TEXTURE_2D, grown);
        // Copies the old rows to the same pixel position, so cells already handed out stay valid.
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, kWidth, mRows * kCell);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &mId);
    }
    mId = grown;
    mRows = rows;
    return true;
}

std::optional<int> CoinFaceAtlas::Cell(const std::string& sprite) {
    if (const auto found = mCells.find(sprite); found != mCells.end()) {
        if (found->second < 0) return std::nullopt;
        return found->second;
    }
    std::optional<RgbaImage> image = sprite.empty() ? std::nullopt : TextureCache::LoadSprite(sprite);
    const bool fits = image && image->width == kFace && image->height == kFace;
    // The grid is full when the faces fill every row. The size check comes first, so an unusable
    // picture never makes the atlas grow. Either refusal is remembered as -1 and not tried again.
    if (!fits || (faces() == mRows * kColumns && !Grow())) {
        mCells.emplace(sprite, -1);
        ++mOutside;
        return std::nullopt;
    }
    const int cell = faces();
    const std::vector<std::uint8_t> pixels = Framed(*image);
    glBindTexture(GL_TEXTURE_2D, mId);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Cells fill row by row: with 4 columns, cell 9 would go to column 1 of row 2. The lit vertex
    // shader splits the number the same way, so the two must agree.
    glTexSubImage2D(GL_TEXTURE_2D, 0, cell % kColumns * kCell, cell / kColumns * kCell, kCell, kCell, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.data());
    // Has to follow the upload, since the smaller levels are averaged from level 0; it rebuilds
    // them for the whole atlas.
    glGenerateMipmap(GL_TEXTURE_2D);
    mCells.emplace(sprite, cell);
    return cell;
}
