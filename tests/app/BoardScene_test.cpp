/*
 * Boots the whole game for each theme, switches to that theme's board scene and lets it run before
 * any check. The tests then reach the board through the CoinManager singleton and the main camera.
 * One checks the wiring and the play field's orientation; the other two project world points onto
 * a portrait screen, and the last casts rays back from those pixels to find what a finger would
 * touch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/GameApp.h"
#include "board/CoinManager.h"
#include "board/CoinShootCtrl.h"
#include "board/CoinShootCtrl2.h"
#include "board/CoinShootCtrl4.h"
#include "board/CoinShootCtrl42.h"
#include "board/CoinShootCtrl5.h"
#include "board/CoinShootCtrlBase.h"
#include "board/CoinSpawner.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "support/GameStateReset.h"
#include "support/ScopedLogCapture.h"
#include "support/TempDirectory.h"

namespace fs = std::filesystem;

namespace {

// A fixed step keeps game time independent of the machine's speed: 30 frames are half a second.
constexpr float kFrame = 1.0f / 60.0f;
const Vector2 kPortrait{540.0f, 960.0f};

// The shooter's class is a compile-time type, so each row carries a function that tests for it;
// the shooter string serves only the failure message.
struct ThemeCase {
    const char* scene;
    const char* shooter;
    std::function<bool(const CoinShootCtrlBase*)> isVariant;
};

// GoogleTest finds this by argument lookup and prints the scene name for a parameter in place of
// its raw bytes.
void PrintTo(const ThemeCase& theme, std::ostream* out) { *out << theme.scene; }

// True for T and for classes derived from it, false for a null pointer.
template <class T>
bool Is(const CoinShootCtrlBase* shooter) {
    return dynamic_cast<const T*>(shooter) != nullptr;
}

const ThemeCase kThemes[] = {
    {"Theme1", "CoinShootCtrl4", Is<CoinShootCtrl4>}, {"Theme2", "CoinShootCtrl2", Is<CoinShootCtrl2>},
    {"Theme3", "CoinShootCtrl", Is<CoinShootCtrl>},   {"Theme4", "CoinShootCtrl42", Is<CoinShootCtrl42>},
    {"Theme5", "CoinShootCtrl5", Is<CoinShootCtrl5>},
};

// The whole game booted in this process on a fresh save, then switched to one board scene.
class BoardScene : public ::testing::TestWithParam<ThemeCase> {
protected:
    // The order matters: boot, a few frames in the starting scene, load, then frames for the board
    // to build. A failed assertion here ends SetUp and the test body is skipped.
    void SetUp() override {
        GameApp::Options options;
        options.dataDir = dir.Path() / "save";
        options.assetsDir = fs::path(COINPUSHER_SOURCE_DIR) / "assets";
        options.seed = 11;
        app = std::make_unique<GameApp>(options);
        ASSERT_TRUE(app->Boot()) << app->StartupError();
        Step(3);
        ASSERT_TRUE(SceneManager::LoadScene(GetParam().scene));
        Step(30);
        ASSERT_EQ(SceneManager::GetActiveScene().name, GetParam().scene);
    }
    // Runs even when an assertion stopped SetUp, so a failed Boot is shut down too; the null check
    // covers a SetUp that ended before the app was created.
    void TearDown() override {
        if (app) app->Shutdown();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            app->Step(kFrame);
    }

    // Members are destroyed in reverse order, so the app goes before the log capture and the
    // temporary directory that holds its save.
    GameStateReset reset;
    TempDirectory dir;
    ScopedLogCapture log;
    std::unique_ptr<GameApp> app;
};

TEST_P(BoardScene, BuildsWithoutErrorsAndWiresTheBoardController) {
    // The capture exists before SetUp runs, so errors logged during boot and scene loading count
    // here as well.
    EXPECT_EQ(log.Texts(Debug::Level::Error), std::vector<std::string>{});
    CoinManager* board = CoinManager::sInstance;
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->saveManager && board->effectsManager && board->coinSpawner && board->pushBar &&
                board->bumperWall && board->collectBox && board->mainMenu && board->coinPlayField);
    ASSERT_TRUE(board->coinShootCtrl) << GetParam().scene;
    EXPECT_TRUE(GetParam().isVariant(board->coinShootCtrl.Get())) << "expected " << GetParam().shooter;
    EXPECT_EQ(board->coinShootCtrl->startPos.size(), 4u);
    EXPECT_EQ(board->coinShootCtrl->minForce.size(), 4u);
    EXPECT_EQ(board->coinShootCtrl->maxForce.size(), 4u);

    // The play field maps its local z to world up, so presets and stacks stand on the table.
    const Transform* field = board->coinPlayField->transform();
    // Local z must point up and local x must stay on world x; together they fix the whole
    // rotation, leaving no turn about the vertical.
    EXPECT_NEAR((field->rotation() * Vector3{0, 0, 1}).y, 1.0f, 1e-4f);
    EXPECT_NEAR((field->rotation() * Vector3{1, 0, 0}).x, 1.0f, 1e-4f);
}

TEST_P(BoardScene, PortraitCameraSeesTheWholeTableAndThePusher) {
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    const Vector3 corners[] = {
        {-1.6f, 0.0f, -1.5f}, {-1.6f, 0.0f, 1.5f}, {1.6f, 0.0f, -1.5f}, {1.6f, 0.0f, 1.5f},
        // top of the retracted pusher and of the wall above the drop line
        {0.9f, 0.4f, -1.48f}, {0.9f, 0.4f, 1.48f}, {1.7f, 1.6f, 0.0f},
    };
    for (const Vector3& corner : corners) {
        const Vector3 screen = camera->WorldToScreenPoint(corner, kPortrait);
        // A point behind the camera can still project to coordinates inside the screen, so its
        // depth is checked separately.
        EXPECT_GT(screen.z, 0.0f);
        EXPECT_TRUE(screen.x >= 0.0f && screen.x <= kPortrait.x && screen.y >= 0.0f && screen.y <= kPortrait.y)
            << "(" << corner.x << ", " << corner.y << ", " << corner.z << ") is drawn at " << screen.x << ", "
            << screen.y;
    }
}

// A finger on the drop band must reach the tap surface, not a wall or the pusher in front of it.
TEST_P(BoardScene, TapsOverTheDropBandReachTheTapSurface) {
    Camera* camera = Camera::main();
    CoinSpawner* spawner = CoinManager::sInstance->coinSpawner.Get();
    ASSERT_TRUE(camera && spawner);
    const Vector3 line = spawner->transform()->position();
    // The line's length comes from its world scale: a z scale of 3 would give samples at z -1.5, 0
    // and 1.5.
    const float halfLength = spawner->transform()->lossyScale().z * 0.5f;
    // Nine samples: the line itself, the middle of the band and its far edge towards negative x,
    // each at both ends and the centre.
    for (float x : {line.x, line.x - spawner->offsetWidth * 0.5f, line.x - spawner->offsetWidth}) {
        for (float z : {-halfLength, 0.0f, halfLength}) {
            const Vector3 screen = camera->WorldToScreenPoint({x, line.y, z}, kPortrait);
            // Going to the screen and back through the same pixel gives the ray of a finger on
            // that point; both conversions need the same screen size.
            const Ray ray = camera->ScreenPointToRay({screen.x, screen.y}, kPortrait);
            RaycastHit hit;
            // All layers are included so that anything in front of the tap surface becomes the hit
            // and fails the name check.
            ASSERT_TRUE(Physics::Raycast(ray.origin, ray.direction, 100.0f, Physics::kAllLayers, hit));
            ASSERT_NE(hit.gameObject(), nullptr);
            EXPECT_EQ(hit.gameObject()->name(), "TapSurface") << "x " << x << ", z " << z;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, BoardScene, ::testing::ValuesIn(kThemes),
                         [](const ::testing::TestParamInfo<ThemeCase>& info) { return info.param.scene; });

}  // namespace
