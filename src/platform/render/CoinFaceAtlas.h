#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/engine/Vector2.h"

// The faces of every coin kind in cells of one texture, so coins of all kinds on the board go in one
// instanced draw. A face joins the first time a coin wears it; faces that are not square pictures of
// kFace (or do not load) stay out and are drawn with their own texture. One plain texture of
// power-of-two sides: a software driver samples texture arrays and other sizes by a far slower road
// (a third more time for the board).
class CoinFaceAtlas {
public:
    static constexpr int kFace = 256;
    // A cell is a face's size: the face is drawn into it a little smaller, framed by copies of its
    // edge pixels, so the smaller mipmaps blend a cell with its own border and not with the next face.
    static constexpr int kCell = kFace;
    static constexpr int kBorder = 16;
    static constexpr int kInner = kCell - 2 * kBorder;
    static constexpr int kColumns = 4;

    // Where the faces lie, in texture coordinates: the cell of face i is at column i % columns, row
    // i / columns; a face's (u, v) is origin + cell * (column, row) + size * (u, v).
    struct Grid {
        float columns = 0.0f;
        Vector2 cell;
        Vector2 origin;
        Vector2 size;
    };

    CoinFaceAtlas() = default;
    ~CoinFaceAtlas();
    CoinFaceAtlas(const CoinFaceAtlas&) = delete;
    CoinFaceAtlas& operator=(const CoinFaceAtlas&) = delete;

    // The face's cell, loading the picture the first time; nullopt when the face stays out.
    std::optional<int> Cell(const std::string& sprite);
    GLuint id() const { return mId; }
    Grid grid() const;
    int faces() const { return static_cast<int>(mCells.size()) - mOutside; }
    std::size_t gpuBytes() const;

private:
    // Room for at least one more face: twice the rows, the faces so far copied across on the graphics
    // side.
    bool Grow();

    GLuint mId = 0;
    int mRows = 0;
    int mOutside = 0;
    std::unordered_map<std::string, int> mCells;  // -1 for a face that stays out
};
