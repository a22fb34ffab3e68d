// CPU side of a board frame in the renderer: walking the world into instanced batches (what the GPU
// draws from), with the pieces resting or all moving, and turning a HUD's draw list into triangles.
// BM_DrawBoard draws that board through the board camera into a 540 x 960 target of whatever GL ES
// driver the machine has (a software one here), waiting for the pixels: the board pass's whole cost.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/ComponentData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "../tests/platform/render/OffscreenGl.h"
#include "platform/render/BoardPass.h"
#include "platform/render/Camera.h"
#include "platform/render/InstanceBatcher.h"
#include "platform/render/MeshGenerator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderCollector.h"
#include "platform/render/UiBatcher.h"
#include "platform/widgets/WidgetDrawList.h"

namespace {

// A board root with table and walls, and the given number of coins of three kinds on it.
struct Board {
    explicit Board(int pieces) : engine(Engine::Settings{COINPUSHER_SOURCE_DIR "/assets"}) {
        GameObject* root = GameObject::Create("Board");
        // Table, side walls and the pusher behind the pile.
        const std::pair<nlohmann::json, Vector3> furniture[] = {
            {{{"mesh", "box"}, {"size", {3.0, 0.2, 4.6}}, {"texture", "tex_table_felt"}}, {0, -0.1f, -0.6f}},
            {{{"mesh", "box"}, {"size", {0.24, 0.9, 5.2}}, {"color", "#C2182B"}}, {-1.62f, 0.25f, -0.6f}},
            {{{"mesh", "box"}, {"size", {0.24, 0.9, 5.2}}, {"color", "#C2182B"}}, {1.62f, 0.25f, -0.6f}},
            {{{"mesh", "box"}, {"size", {2.96, 0.4, 1.6}}, {"texture", "tex_pusher_front"}}, {0, 0.2f, -3.0f}},
        };
        for (const auto& [settings, position] : furniture)
            Add(root, settings, position);
        const char* faces[3] = {"coin_face_gold", "coin_face_silver", "coin_face_bronze"};
        for (int i = 0; i < pieces; ++i) {
            const nlohmann::json coin{{"mesh", "coin"}, {"radius", 0.15},          {"thickness", 0.05},
                                      {"bevel", 0.008}, {"texture", faces[i % 3]}, {"metallic", 1},
                                      {"shininess", 90}};
            coins.push_back(
                Add(root, coin,
                    {-1.3f + (i % 9) * 0.3f, 0.025f + (i / 90) * 0.05f, -2.0f + (i / 9 % 10) * 0.3f}));
        }
    }

    GameObject* Add(GameObject* root, const nlohmann::json& settings, Vector3 position) {
        GameObject* object = GameObject::Create("Piece", root->transform());
        object->transform()->SetLocalPosition(position);
        object->AddComponent<MeshRenderer>()->Read(ComponentData(settings));
        return object;
    }

    Engine engine;
    std::vector<GameObject*> coins;
    InstanceBatcher batcher;
};

void BM_CollectRestingPieces(benchmark::State& state) {
    Board board(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        RenderCollector::Collect(board.engine.world(), board.batcher);
        benchmark::DoNotOptimize(board.batcher.batches().data());
    }
    state.counters["batches"] = static_cast<double>(board.batcher.batches().size());
}
BENCHMARK(BM_CollectRestingPieces)->Arg(150)->Arg(300)->Arg(500)->Unit(benchmark::kMicrosecond);

// Every piece moved since the last frame (the pusher's sweep, a shake): world matrices are rebuilt.
void BM_CollectMovingPieces(benchmark::State& state) {
    Board board(static_cast<int>(state.range(0)));
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.001f;
        for (GameObject* coin : board.coins) {
            Vector3 p = coin->transform()->localPosition();
            p.z += std::sin(t) * 0.001f;
            coin->transform()->SetLocalPosition(p);
        }
        RenderCollector::Collect(board.engine.world(), board.batcher);
        benchmark::DoNotOptimize(board.batcher.batches().data());
    }
}
BENCHMARK(BM_CollectMovingPieces)->Arg(500)->Unit(benchmark::kMicrosecond);

class TableAtlas : public UiAtlasLookup {
public:
    UiAtlasRegion White() override { return {0, {0.01f, 0.01f, 0, 0}}; }
    // Everything on one page but the odd big picture, as a real atlas packs a screen.
    UiAtlasRegion Sprite(const std::string& name) override {
        return {name == "banner" ? 1 : 0, {0, 0, 0.25f, 0.25f}};
    }
    std::optional<UiGlyphRegion> Glyph(int, std::uint32_t glyph, int) override {
        return UiGlyphRegion{0, {0.5f, 0.5f, 0.02f, 0.03f}, 1, 20, 18, 24 + static_cast<float>(glyph % 3)};
    }
};

// A busy screen: 120 pictures (one big one on a page of its own) and 40 labels of 12 glyphs; with
// argument 1 all of it inside a scrolling list whose clip cuts through half the items (clips are cut
// on the processor, so this is their whole price).
void BM_BatchHud(benchmark::State& state) {
    const bool clipped = state.range(0) != 0;
    WidgetDrawList list;
    const char* sprites[] = {"panel", "button_a", ""};
    for (int i = 0; i < 160; ++i) {
        WidgetDrawItem item;
        if (i % 4 == 3) {
            item.kind = WidgetDrawItem::Kind::Text;
            item.firstGlyph = static_cast<std::uint32_t>(list.glyphs.size());
            item.glyphCount = 12;
            for (int g = 0; g < 12; ++g)
                list.glyphs.push_back(
                    {0, static_cast<std::uint32_t>(g + 40), 48, 1.0f, {g * 20.0f, i * 10.0f}, {1, 1, 1, 1}});
        } else {
            item.kind = WidgetDrawItem::Kind::Quad;
            item.sprite = i == 80 ? "banner" : sprites[i % 3];
            item.color = {1, 1, 1, 1};
            item.firstVertex = static_cast<std::uint32_t>(list.vertices.size());
            item.vertexCount = 4;
            for (int v = 0; v < 4; ++v)
                list.vertices.push_back({{v % 2 * 100.0f, v / 2 * 50.0f + i},
                                         {static_cast<float>(v % 2), static_cast<float>(v / 2)}});
        }
        item.clipped = clipped;
        item.scissor = {50.0f, 0.0f, 400.0f, 800.0f};
        list.items.push_back(item);
    }
    TableAtlas atlas;
    UiBatcher batcher;
    for (auto _ : state) {
        batcher.Build(list, atlas);
        benchmark::DoNotOptimize(batcher.vertices().data());
    }
    state.counters["batches"] = static_cast<double>(batcher.batches().size());
}
BENCHMARK(BM_BatchHud)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_DrawBoard(benchmark::State& state) {
    constexpr int kWidth = 540, kHeight = 960;
    OffscreenGl gl(kWidth, kHeight);
    if (!gl.ok()) {
        state.SkipWithError(gl.why().c_str());
        return;
    }
    Board board(static_cast<int>(state.range(0)));
    // The board camera's height and tilt, looking down the table from its front edge.
    GameObject* eye = GameObject::Create("Main Camera");
    eye->transform()->SetLocalPosition({0.0f, 4.45f, 3.6f});
    eye->transform()->SetLocalEulerAngles({43.0f, 180.0f, 0.0f});
    Camera* camera = eye->AddComponent<Camera>();
    camera->SetFieldOfView(58.0f);
    camera->SetClipPlanes(0.1f, 40.0f);
    BoardPass pass;
    BoardPass::View view;
    view.viewProjection = camera->ProjectionMatrix(static_cast<float>(kWidth) / kHeight) * camera->ViewMatrix();
    view.cameraPosition = eye->transform()->position();
    view.farPlane = 40.0f;
    view.toLight = Vector3{0.4f, 0.77f, 0.5f}.Normalized();
    RenderStats stats;
    for (auto _ : state) {
        RenderCollector::Collect(board.engine.world(), board.batcher);
        gl.Target();
        stats = {};
        pass.Draw(view, board.batcher.batches(), kWidth, kHeight, stats);
        glFinish();
    }
    state.counters["draw_calls"] = stats.boardDrawCalls + stats.shadowDrawCalls;
}
BENCHMARK(BM_DrawBoard)->Arg(150)->Arg(300)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

// Made once per coin shape and kept: what the first coin of a new shape costs.
void BM_GenerateCoinMesh(benchmark::State& state) {
    for (auto _ : state) {
        MeshData mesh = MeshGenerator::Coin(0.33f, 0.05f);
        benchmark::DoNotOptimize(mesh.vertices.data());
    }
}
BENCHMARK(BM_GenerateCoinMesh)->Unit(benchmark::kMicrosecond);

}  // namespace
