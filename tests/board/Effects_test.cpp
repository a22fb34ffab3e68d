/*
 * Checks the board's visual effects by stepping an engine with real physics at 60 frames a second
 * and comparing positions, vibration counts and log entries with what was there before. The
 * fixture lets the coins come to rest first, because the shake tests measure a throw against that
 * resting height. Shakes are then triggered on the effects component and seen through the coins,
 * the camera and the simulated device. The flying icon and the cloud use the same engine but
 * objects of their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "board/CloudMover.h"
#include "board/EffectsManager.h"
#include "board/FlyEffectCtrl.h"
#include "platform/clock/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/outside/DeviceSimulator.h"
#include "platform/outside/OutsideServices.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "support/ScopedLogCapture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const Vector3 kCameraAt{-4.0f, 3.0f, 0.0f};

// A table with resting coins under a play field, a main camera, and the effects with a force for each
// shake that throws a coin visibly upwards. Vibrations are counted by a simulated device.
class EffectsTest : public ::testing::Test {
protected:
    EffectsTest() {
        auto device = std::make_unique<DeviceSimulator>();
        // The raw pointer is taken before ownership moves into OutsideServices; the tests use it
        // to read the vibration count.
        this->device = device.get();
        OutsideServices::InstallDevice(std::move(device));
        engine = std::make_unique<Engine>(
            Engine::Settings{std::filesystem::path(COINPUSHER_FIXTURES_DIR) / "board_machinery"});
        physics = PhysicsWorld::Attach(*engine);
        Random::Seed(7);

        GameObject* table = GameObject::Create("Table");
        table->SetTag("Floor");
        table->transform()->SetPosition({0.0f, -0.1f, 0.0f});
        table->AddComponent<BoxCollider>()->SetSize({5.0f, 0.2f, 3.0f});
        playField = GameObject::Create("CoinPlayField");
        // The table top lies at y = 0 and half a coin is 0.025 thick, so a coin placed at 0.03
        // drops 5 mm and then settles flat.
        for (int i = 0; i < 3; ++i)
            coins.push_back(Coin({-1.0f + i, 0.03f, 0.0f}));
        GameObject::Create("Glow", playField->transform());  // no body: left alone

        camera = GameObject::Create("Camera");
        camera->SetTag("MainCamera");
        camera->transform()->SetPosition(kCameraAt);

        effects = GameObject::Create("EffectsManager")->AddComponent<EffectsManager>();
        effects->playFieldArea = playField;
        effects->shakeForce = {0.0f, 150.0f, 0.0f};
        effects->shakeFruitForce = {0.0f, 120.0f, 0.0f};
        effects->superShakeForce = {0.0f, 180.0f, 0.0f};
        Settle();
    }
    ~EffectsTest() override {
        // The physics world is attached to the engine, so it goes first, then the engine with its
        // objects, and the device they may call goes last.
        physics.reset();
        engine.reset();
        OutsideServices::InstallDevice(nullptr);
    }

    GameObject* Coin(Vector3 at) {
        GameObject* coin = GameObject::Create("Coin", playField->transform());
        coin->SetTag("MyCoin");
        coin->transform()->SetPosition(at);
        auto* shape = coin->AddComponent<CylinderCollider>();
        shape->SetRadius(0.15f);
        shape->SetHeight(0.05f);
        coin->AddComponent<Rigidbody>();
        return coin;
    }

    void Run(float seconds) {
        // Adding a half rounds to the nearest whole frame, so 0.65 s gives 39 frames even if the
        // division falls just short of 39.
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i)
            engine->Step(kFrame);
    }
    void Settle() {
        // At least three frames run before an awake count of zero ends the wait, and 600 frames,
        // ten seconds, is the limit.
        for (int i = 0; i < 600 && !(i > 2 && physics->awakeCount() == 0); ++i)
            engine->Step(kFrame);
        // A fatal failure only leaves this function. When it happens under the constructor,
        // googletest skips the test body; a test that calls Settle itself carries on.
        ASSERT_EQ(physics->awakeCount(), 0) << "the coins came to rest";
    }
    float HighestCoin() const {
        // The search starts below the table top, so a coin lying on the table always raises it.
        float y = -1.0f;
        for (GameObject* coin : coins)
            y = std::max(y, coin->transform()->position().y);
        return y;
    }
    Vector3 CameraAt() const { return camera->transform()->position(); }

    ScopedLogCapture log;
    DeviceSimulator* device = nullptr;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<PhysicsWorld> physics;
    GameObject* playField = nullptr;
    GameObject* camera = nullptr;
    std::vector<GameObject*> coins;
    EffectsManager* effects = nullptr;
};

struct ShortShake {
    const char* name;
    std::function<void(EffectsManager&)> trigger;
    // Lets googletest print the name of a case instead of the raw bytes of the struct.
    friend void PrintTo(const ShortShake& shake, std::ostream* os) { *os << shake.name; }
};

class ShortShakeTest : public EffectsTest, public ::testing::WithParamInterface<ShortShake> {};

TEST_P(ShortShakeTest, KicksTheSleepingPiecesAfterADelayAndJoltsTheCameraBriefly) {
    const float restingAt = HighestCoin();
    GetParam().trigger(*effects);
    // The kick must fall between frame 39 and frame 45: nothing has moved at 0.65 s, and 0.1 s
    // later the device has vibrated once.
    Run(0.65f);
    EXPECT_EQ(device->Vibrations(), 0) << "not yet";
    EXPECT_FLOAT_EQ(HighestCoin(), restingAt);

    Run(0.1f);
    EXPECT_EQ(device->Vibrations(), 1);
    EXPECT_GT(HighestCoin(), restingAt + 0.02f) << "the pieces were woken and thrown";
    // The coins lay flat without rotation, so an angle to the identity is turning that the kick
    // has caused.
    const Quaternion tilted = coins.front()->transform()->rotation();
    EXPECT_GT(Quaternion::Angle(tilted, Quaternion::Identity()), 0.1f) << "and turned";
    EXPECT_NE(CameraAt(), kCameraAt) << "jolting";

    Run(0.2f);
    EXPECT_EQ(CameraAt(), kCameraAt) << "back after about eleven frames";
}

INSTANTIATE_TEST_SUITE_P(
    FruitAndSuper, ShortShakeTest,
    ::testing::Values(ShortShake{"Fruit", [](EffectsManager& e) { e.ShakeOnPlayFieldByFruit(); }},
                      ShortShake{"Super", [](EffectsManager& e) { e.ShakeOnPlayFieldBySuperShake(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectsTest, EarthShakeTremblesTheCameraForItsLengthAndCanRunAgain) {
    effects->shakeLength = 1.0f;
    effects->internalShakeLength = 1.0f;
    // The second round shows that the first one left nothing behind that blocks or shifts a new
    // shake. The device's count is not reset between rounds, hence round + 1.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Settle();
        const float restingAt = HighestCoin();
        effects->triggerEarthShakeEffect();
        Run(0.75f);
        EXPECT_TRUE(effects->shakeEverything);
        EXPECT_EQ(device->Vibrations(), round + 1);
        EXPECT_GT(HighestCoin(), restingAt + 0.02f) << "kicked on the first frame";
        float farthest = 0.0f;
        // The camera is sampled after every single frame, since one reading could catch it close
        // to its resting place. The farthest sample proves a visible tremble and each sample must
        // stay within shakeAmount.
        for (int frame = 0; frame < 40; ++frame) {
            Run(kFrame);
            farthest = std::max(farthest, Vector3::Distance(CameraAt(), kCameraAt));
            EXPECT_LE(Vector3::Distance(CameraAt(), kCameraAt), effects->shakeAmount + 1e-4f);
        }
        EXPECT_GT(farthest, 0.1f);
        // By now the round has run 45 + 40 + 24 = 109 frames, about 1.8 s, which is past the shake
        // and any delay before it.
        Run(0.4f);
        EXPECT_FALSE(effects->shakeEverything);
        EXPECT_EQ(CameraAt(), kCameraAt) << "the camera is back where it was";
    }
}

TEST_F(EffectsTest, AFlyingIconWaitsThenClosesInOnItsTargetAndIsRemovedThere) {
    GameObject* start = GameObject::Create("IconStart");
    start->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    GameObject* target = GameObject::Create("IconTarget");
    target->transform()->SetPosition({2.0f, 1.0f, 0.0f});
    FlyEffectCtrl* fly = GameObject::Create("FlyEffect")->AddComponent<FlyEffectCtrl>();
    // A type picks the entry at type minus one: type 2 finds the icon's start and target, type 1
    // meets the null entries, and type 3 lies past the end.
    fly->startTransList = {nullptr, start};
    fly->targetTransList = {nullptr, target};
    fly->effectObjList = {"", "FlyIcon"};

    fly->FlyEffect(3, 0.0f);
    fly->FlyEffect(1, 0.0f);
    EXPECT_EQ(fly->transform()->childCount(), 0) << "unknown types show nothing";
    // Each refused call logs one error, so the two calls above give two.
    EXPECT_EQ(log.Count(Debug::Level::Error, "FlyEffect"), 2);

    fly->FlyEffect(2, 0.5f);
    ASSERT_EQ(fly->transform()->childCount(), 1);
    Transform* icon = fly->transform()->GetChild(0);
    Run(0.45f);
    EXPECT_EQ(icon->position(), start->transform()->position()) << "waits out its delay";
    Run(0.2f);
    // Taken while the icon is moving, so that the next single frame can be measured alone. From x
    // = 0.8, for instance, 1.2 remain and the frame should add 0.06.
    const float x = icon->position().x;
    EXPECT_GT(x, 0.0f);
    Run(kFrame);
    EXPECT_NEAR(icon->position().x - x, (2.0f - x) * FlyEffectCtrl::kLerpPerFrame, 1e-4f) << "5 % of the way";
    Run(1.6f);  // 2 units down to 0.02 at 5 % a frame: about 90 frames
    EXPECT_EQ(fly->transform()->childCount(), 0);
}

TEST_F(EffectsTest, ACloudDriftsAtItsSpeedAndStartsOverAtItsEnd) {
    GameObject* object = GameObject::Create("Cloud");
    object->transform()->SetPosition({0.0f, 5.0f, 0.0f});
    CloudMover* cloud = object->AddComponent<CloudMover>();
    cloud->speed = 2.0f;
    cloud->endPos = {3.0f, 5.0f, 0.0f};
    Run(1.0f);
    // One frame of the sixty is allowed to pass without movement: 2.0 - 0.033 = 1.967. The
    // tolerance of 0.05 covers about one frame more or less.
    EXPECT_NEAR(object->transform()->position().x, 2.0f - 2.0f * kFrame, 0.05f);
    // After 1.6 s the cloud would have drifted 3.2, past its end at 3, so an x below 0.5 can only
    // follow a restart.
    Run(0.6f);
    EXPECT_LT(object->transform()->position().x, 0.5f) << "back at its start";
    EXPECT_EQ(object->transform()->position().y, 5.0f);
}

}  // namespace
