#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>

// The faces of every coin kind as layers of one texture array, so coins of all kinds on the board go
// in one instanced draw. A face joins the first time a coin wears it; faces that are not square
// pictures of kSize (or do not load) stay out and are drawn with their own texture.
class CoinFaceArray {
public:
    static constexpr int kSize = 256;

    CoinFaceArray() = default;
    ~CoinFaceArray();
    CoinFaceArray(const CoinFaceArray&) = delete;
    CoinFaceArray& operator=(const CoinFaceArray&) = delete;

    // The face's layer, loading the picture the first time; nullopt when the face stays out.
    std::optional<int> Layer(const std::string& sprite);
    GLuint id() const { return mId; }
    int layers() const { return static_cast<int>(mLayers.size()) - mOutside; }
    std::size_t gpuBytes() const;

private:
    // Room for at least one more layer: a larger array with the layers so far copied across on the
    // graphics side.
    bool Grow();

    GLuint mId = 0;
    int mCapacity = 0;
    int mOutside = 0;
    std::unordered_map<std::string, int> mLayers;  // -1 for a face that stays out
};
