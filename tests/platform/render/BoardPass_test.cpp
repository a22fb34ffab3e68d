#include "platform/render/BoardPass.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "OffscreenGl.h"
#include "platform/engine/Engine.h"
#include "platform/render/InstanceBatcher.h"
#include "platform/render/ViewMath.h"
#include "support/TempDirectory.h"

namespace {

constexpr int kCell = 20;  // pixels per world unit and per coin

using Rgb = std::array<int, 3>;

// A row of coins seen from straight above, one per 20-pixel cell, each wearing a face of one solid
// colour: "f0" to "f9" are coin-face sized (more than the face atlas first holds), "odd" is not.
class BoardPassTest : public ::testing::Test {
protected:
    BoardPassTest() {
        std::filesystem::create_directories(assets.Path() / "sprites");
        for (int i = 0; i < 10; ++i)
            Write("f" + std::to_string(i), CoinFaceAtlas::kFace, i);
        Write("odd", 128, 10);
        engine = std::make_unique<Engine>(Engine::Settings{assets.Path()});
    }

    void Write(const std::string& name, int size, int i) {
        const std::uint8_t c[3] = {static_cast<std::uint8_t>(30 + i * 22), static_cast<std::uint8_t>(240 - i * 20),
                                   static_cast<std::uint8_t>(i % 2 ? 220 : 40)};
        RgbaImage image{size, size, {}};
        for (int p = 0; p < size * size; ++p)
            image.pixels.insert(image.pixels.end(), {c[0], c[1], c[2], 255});
        ASSERT_TRUE(image.SavePng(assets.Path() / "sprites" / (name + ".png")));
    }

    // Draws the coins (face per cell, "" for an empty cell) with a fresh pass; the centre pixel of
    // every cell.
    std::vector<Rgb> Draw(const std::vector<std::string>& faces, RenderStats& stats) {
        const int width = static_cast<int>(faces.size()) * kCell;
        OffscreenGl gl(width, kCell);
        if (!gl.ok()) return {};
        InstanceBatcher batcher;
        batcher.Begin();
        for (std::size_t i = 0; i < faces.size(); ++i) {
            if (faces[i].empty()) continue;
            Material material;
            material.texture = faces[i];
            const BatchKey key = BatchKey::From({MeshKind::Coin, {0.2f, 0.05f, 0.0f}}, material);
            const Vector3 at{(static_cast<float>(i) + 0.5f) - static_cast<float>(faces.size()) * 0.5f, 0.0f, 0.0f};
            batcher.Add(key, key.Hash(), Matrix4x4::TRS(at, {}, {0.4f, 0.4f, 0.4f}), material, 0.4f);
        }
        batcher.End();
        BoardPass pass;
        EXPECT_TRUE(pass.valid()) << pass.error();
        gl.Target();
        BoardPass::View view;
        const float half = static_cast<float>(faces.size()) * 0.5f;
        view.viewProjection = ViewMath::Orthographic(-half, half, -0.5f, 0.5f, 0.1f, 10.0f) *
                              ViewMath::View({0.0f, 5.0f, 0.0f}, ViewMath::LookRotation({0.0f, -1.0f, 0.0f},
                                                                                        {0.0f, 0.0f, 1.0f}));
        view.cameraPosition = {0.0f, 5.0f, 0.0f};
        view.shadows = false;
        pass.Draw(view, batcher.batches(), width, kCell, stats);
        const RgbaImage image = gl.Read();
        std::vector<Rgb> centres;
        for (std::size_t i = 0; i < faces.size(); ++i) {
            const std::size_t p = (static_cast<std::size_t>(kCell / 2) * width + i * kCell + kCell / 2) * 4;
            centres.push_back({image.pixels[p], image.pixels[p + 1], image.pixels[p + 2]});
        }
        return centres;
    }

    TempDirectory assets;
    std::unique_ptr<Engine> engine;
};

TEST_F(BoardPassTest, CoinsOfEveryFaceShareOneDrawAndEachShowsItsOwnFace) {
    if (!OffscreenGl(1, 1).ok()) GTEST_SKIP() << "no offscreen GL ES 3.0";
    const std::vector<std::string> faces{"f0", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "odd"};
    RenderStats stats;
    const std::vector<Rgb> together = Draw(faces, stats);
    // The atlas's faces in one draw, the odd-sized one in its own.
    EXPECT_EQ(stats.boardDrawCalls, 2);
    // Each coin as it looks alone, where it is the atlas's first face: the atlas grew twice under the
    // first ones, and no coin may show another's face.
    for (std::size_t i = 0; i < faces.size(); ++i) {
        std::vector<std::string> alone(faces.size());
        alone[i] = faces[i];
        RenderStats aloneStats;
        const Rgb expected = Draw(alone, aloneStats)[i];
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(together[i][c], expected[c], 3) << faces[i] << " channel " << c;
    }
    EXPECT_NE(together[0], together[1]);
}

}  // namespace
