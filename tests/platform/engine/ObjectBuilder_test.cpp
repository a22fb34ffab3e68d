/*
 * Loads fixture scenes and prefabs and checks the object trees built from them: fields, references
 * between objects, inheritance and overrides. Most tests load a scene through the fixture, which
 * also runs a frame, and then look objects up by path; the prefab tests at the end call
 * Instantiate() directly. Errors in the data are expected in the log by name, while everything
 * that can still be built is built.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineTestContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class ObjectBuilderTest : public EngineTestContext {
protected:
    void Load(const char* scene) {
        // A failed assertion here leaves only this helper, not the calling test, so callers still
        // check their lookups for null.
        ASSERT_TRUE(SceneManager::LoadScene(scene));
        Step();
    }
    template <class T>
    T* Component(const char* path) {
        // FindPath() also reaches inactive objects, which GameObject::Find() leaves out. A missing
        // object and a missing component both come back as null.
        GameObject* object = engine.world().FindPath(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
};

}  // namespace

TEST_F(ObjectBuilderTest, ComponentsReadSettingsAndReferencesBeforeAnyAwake) {
    Load("Settings");
    auto* settings = Component<SceneSettings>("Reader");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->count, 3);
    EXPECT_FLOAT_EQ(settings->speed, 2.5f);
    EXPECT_EQ(settings->label, "coins");
    EXPECT_TRUE(settings->flag);
    ExpectNear(settings->offset, {0.5f, -1, 2});
    // Color channels are bytes scaled to the range 0 to 1, so 128 becomes about 0.502.
    EXPECT_FLOAT_EQ(settings->tint.g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(settings->tint.a, 64.0f / 255.0f);

    // Coins is described after Reader in the file; the reference still resolves.
    GameObject* coins = GameObject::Find("Canvas/HUD/Coins");
    EXPECT_EQ(settings->target.Get(), coins);
    // A reference to a component is resolved through the object that carries it, here the same
    // Coins object as the target.
    EXPECT_EQ(settings->recorder.Get(), coins->GetComponent<Recorder>());
    ASSERT_EQ(settings->list.size(), 2u);
    EXPECT_EQ(settings->list[1].Get(), GameObject::Find("Canvas/HUD"));
    EXPECT_TRUE(settings->targetSeenInAwake);

    auto& log = TestLog();
    // The log is in order of time, so comparing positions compares moments. If the read never
    // happened, the iterator is end() and the comparison below fails.
    auto read = std::find(log.begin(), log.end(), "Reader:Read");
    auto firstAwake = std::find_if(
        log.begin(), log.end(), [](const std::string& l) { return l.find(":Awake") != std::string::npos; });
    EXPECT_LT(read, firstAwake);
    EXPECT_EQ(CountLogged(Debug::Level::Error), 0);
}

TEST_F(ObjectBuilderTest, ObjectFieldsSetTransformTagAndActivity) {
    Load("Settings");
    GameObject* reader = GameObject::Find("Reader");
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->tag(), "Main");
    ExpectNear(reader->transform()->position(), {1, 2, 3});
    // Facing right corresponds to a turn of 90 degrees about y.
    ExpectNear(reader->transform()->forward(), Vector3::Right());
    ExpectNear(reader->transform()->localScale(), {2, 2, 2});
    // Hidden is inactive and therefore has to be looked up by path in the world.
    GameObject* hidden = engine.world().FindPath("Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->activeSelf());
    // The component exists, but even after a frame its Awake has not run because the object is
    // inactive.
    EXPECT_FALSE(hidden->GetComponent<Plain>()->awoken);
}

TEST_F(ObjectBuilderTest, FaultsAreNamedAndTheRestIsBuilt) {
    Load("Faults");
    // Each entry is matched as part of a log line. The longer ones require the scene, object,
    // component and field to be named, so that a fault can be located in the data.
    const char* expected[] = {
        "scene 'Faults', object 'Board/Slot': unknown component type 'NoSuchComponent'",
        "scene 'Faults', object 'Board/Slot', component 'Settings', field 'count'",
        "object 'Board/Slot', component 'Settings', field 'target': no object at 'Canvas/Nowhere'",
        "field 'recorder': object 'Board' has no Recorder",
        "field 'offset'",
        "field 'tint'",
        "not a JSON object",
        "scene 'Faults', object 'Tail', field 'position'",
    };
    for (const char* message : expected)
        EXPECT_TRUE(Logged(Debug::Level::Error, message)) << message;
    auto* settings = Component<SceneSettings>("Board/Slot");
    ASSERT_NE(settings, nullptr);
    // A bad field does not spoil its neighbours: label is read, while count stays at -1 and target
    // stays empty.
    EXPECT_EQ(settings->label, "ok");
    EXPECT_EQ(settings->count, -1);
    EXPECT_FALSE(settings->target);
    // Tail has a bad position of its own, yet it is still built and awoken.
    ASSERT_NE(Component<Plain>("Tail"), nullptr);
    EXPECT_TRUE(Component<Plain>("Tail")->awoken);
}

TEST_F(ObjectBuilderTest, ExtendedSceneMergesIntoItsBase) {
    Load("Themed");
    auto* coins = Component<SceneSettings>("Canvas/HUD/Coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->count, 7);       // overridden
    EXPECT_EQ(coins->label, "base");  // kept from the base
    // The override must merge into the component of the base; appending a second SceneSettings
    // would make this 2.
    EXPECT_EQ(GameObject::Find("Canvas/HUD/Coins")->GetComponents<SceneSettings>().size(), 1u);
    EXPECT_NE(Component<Plain>("Board"), nullptr);
    ExpectNear(GameObject::Find("Board/Pusher")->transform()->localPosition(), {0, 5, 0});
    ExpectNear(GameObject::Find("Board/Wall")->transform()->localPosition(), {1, 0, 0});

    std::vector<std::string> roots;
    for (GameObject* root : engine.world().roots())
        roots.push_back(root->name());
    // The comparison covers order as well as names, so a merged root may not move or appear twice.
    EXPECT_EQ(roots, (std::vector<std::string>{"Canvas", "Board", "Extra"}));
    EXPECT_EQ(GameObject::Find("Board")->transform()->childCount(), 2);
}

TEST_F(ObjectBuilderTest, PrefabEntriesTakeTheSceneOverrides) {
    Load("WithPrefab");
    GameObject* coin1 = GameObject::Find("Board/Coin1");
    ASSERT_NE(coin1, nullptr);
    EXPECT_EQ(coin1->tag(), "Piece");
    ExpectNear(coin1->transform()->localPosition(), {1, 2, 3});
    auto* piece = coin1->GetComponent<CoinPiece>();
    // The scene's value replaces that of the prefab on this instance only; the other coin below
    // still has 5.
    EXPECT_EQ(piece->value, 9);
    // "Glow" in the prefab means the instance's own child.
    EXPECT_EQ(piece->glow.Get(), coin1->FindChild("Glow"));

    // This entry is found under the name of its prefab.
    GameObject* unnamed = GameObject::Find("Board/Coin");
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(unnamed->GetComponent<CoinPiece>()->value, 5);
    // Each instance must refer to its own "Glow", although both come from the same description.
    EXPECT_EQ(unnamed->GetComponent<CoinPiece>()->glow.Get(), unnamed->FindChild("Glow"));

    EXPECT_TRUE(Logged(Debug::Level::Error, "prefab 'NoSuchPrefab' not found"));
    // A missing prefab costs only what it would have supplied; the object and the component given
    // by the scene remain.
    ASSERT_NE(GameObject::Find("Board/Lost"), nullptr);
    EXPECT_NE(GameObject::Find("Board/Lost")->GetComponent<Plain>(), nullptr);
}

TEST_F(ObjectBuilderTest, InstantiateBuildsAPrefabReadyToUse) {
    GameObject* board = GameObject::Create("Board");
    GameObject* coin = Object::Instantiate("BigCoin", board->transform());
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name(), "BigCoin");
    EXPECT_EQ(coin->transform()->parent(), board->transform());
    ExpectNear(coin->transform()->localScale(), {2, 2, 2});
    auto* piece = coin->GetComponent<CoinPiece>();
    // No frame has run since Instantiate(), so Awake must have happened inside the call.
    EXPECT_TRUE(piece->awoken);
    EXPECT_EQ(piece->value, 50);
    EXPECT_EQ(piece->glow.Get(), coin->FindChild("Glow"));
    // The child is inactive, and the reference to it above is set all the same.
    EXPECT_FALSE(coin->FindChild("Glow")->activeSelf());
}

TEST_F(ObjectBuilderTest, InstantiateOfABadPrefabGivesNothing) {
    struct Case {
        const char* prefab;
        const char* message;
    };
    // One case each for a missing file, a prefab that would otherwise be followed in a circle, and
    // a name that climbs out of its folder.
    const Case cases[] = {
        {"NoSuchPrefab", "not found"}, {"SelfBased", "based on itself"}, {"../scenes/Alpha", "refused"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        EXPECT_EQ(Object::Instantiate(c.prefab), nullptr);
        EXPECT_TRUE(Logged(Debug::Level::Error, c.message));
    }
    // A failed attempt must not leave a half-built object in the world.
    EXPECT_EQ(engine.world().objectCount(), 0u);
}
