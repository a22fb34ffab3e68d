/*
 * Exercises scene loading from request to result: when a load takes effect, which objects survive
 * it, and which requests are turned down. LoadScene only answers whether the request was accepted;
 * the swap happens at the end of the next Step, so the tests look at objects, the active scene and
 * the listener's list after stepping. Lifecycle events come from the shared test log, which the
 * recording components in the scenes write to.
 */
#include "platform/engine/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "EngineTestContext.h"
#include "platform/engine/GameObject.h"

namespace {

// Matches the whole line, so "Child:OnDisable" is not found in "KeptChild:OnDisable".
bool Saw(const std::string& line) {
    return std::find(TestLog().begin(), TestLog().end(), line) != TestLog().end();
}

// Asks for a scene load from inside a frame.
class LoadsInUpdate : public Behaviour {
public:
    void Update() override {
        // The exchange empties the name as it is passed on, so the load is requested once even if
        // Update runs again.
        if (!scene.empty()) SceneManager::LoadScene(std::exchange(scene, ""));
    }
    std::string scene;
};

class SceneManagerTest : public EngineTestContext {
protected:
    SceneManagerTest() {
        // The names are collected in load order, so the list shows both how often the listener was
        // called and for which scenes.
        SceneManager::AddSceneLoadedListener([this](const Scene& s) { loaded.push_back(s.name); });
    }
    std::vector<std::string> loaded;
};

}  // namespace

TEST_F(SceneManagerTest, LoadBuildsTheSceneAtTheEndOfTheFrame) {
    ASSERT_TRUE(SceneManager::LoadScene("Alpha"));
    EXPECT_EQ(GameObject::Find("Root"), nullptr);
    Step();
    ASSERT_NE(GameObject::Find("Root/Child"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Alpha");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Alpha"}));
    EXPECT_TRUE(Saw("Child:OnEnable"));
    EXPECT_FALSE(Saw("Child:Start"));  // Start comes with the next frame's first Update
    Step();
    EXPECT_TRUE(Saw("Child:Start"));
}

TEST_F(SceneManagerTest, LoadDestroysWhatIsNotKept) {
    ASSERT_TRUE(SceneManager::LoadScene("Alpha"));
    Step();
    // Must follow the Step above, since the objects of the scene do not exist before it.
    Object::DontDestroyOnLoad(GameObject::Find("Keeper"));
    Handle<GameObject> keptChild(GameObject::Find("Keeper/KeptChild"));
    Handle<GameObject> child(GameObject::Find("Root/Child"));
    GameObject* moved = GameObject::Create("MovedUnderKeeper");
    // Being under a kept root is enough to survive the load, even for an object created in code
    // and moved there later.
    moved->transform()->SetParent(GameObject::Find("Keeper")->transform());
    Handle<GameObject> movedHandle(moved);
    Handle<GameObject> loose(GameObject::Create("MadeInCode"));

    auto* loader = GameObject::Create("Loader")->AddComponent<LoadsInUpdate>();
    loader->scene = "Beta";
    // Drops the events of the first load so that the checks below see this frame alone.
    TestLog().clear();
    Step();
    // Requested during Update: the old scene still ran the rest of its frame.
    EXPECT_TRUE(Saw("Root:LateUpdate"));
    EXPECT_TRUE(Saw("Child:OnDisable"));
    EXPECT_TRUE(Saw("Child:OnDestroy"));
    EXPECT_FALSE(child);
    EXPECT_FALSE(loose);
    EXPECT_TRUE(keptChild);
    EXPECT_TRUE(movedHandle);
    EXPECT_FALSE(Saw("KeptChild:OnDisable"));
    EXPECT_NE(GameObject::Find("BetaRoot"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Beta");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Alpha", "Beta"}));
}

TEST_F(SceneManagerTest, LoadsByBuildIndex) {
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
    ASSERT_TRUE(SceneManager::LoadScene(1));
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Beta");
    // With three scenes listed the valid indices are 0 to 2, so 7 and -1 are both out of range.
    EXPECT_FALSE(SceneManager::LoadScene(7));
    EXPECT_TRUE(Logged(Debug::Level::Error, "build index 7"));
    EXPECT_FALSE(SceneManager::LoadScene(-1));
    EXPECT_FALSE(SceneManager::LoadScene(2));  // listed, but its file is missing
}

TEST_F(SceneManagerTest, BadScenesAreRefusedAndChangeNothing) {
    ASSERT_TRUE(SceneManager::LoadScene("Beta"));
    Step();
    struct Case {
        const char* scene;
        const char* message;
    };
    const Case cases[] = {
        {"NoSuchScene", "not found"}, {"Broken", "not valid JSON"},           {"NotAnObject", "malformed"},
        {"LoopA", "extends itself"},  {"ExtendsMissing", "cannot be loaded"}, {"../scenes/Beta", "refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        EXPECT_FALSE(SceneManager::LoadScene(c.scene));
        EXPECT_TRUE(Logged(Debug::Level::Error, c.message));
    }
    // The refusals already came back from the calls. This frame shows that none of them left a
    // load pending, so the listener's count stays at 1.
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Beta");
    EXPECT_NE(GameObject::Find("BetaRoot"), nullptr);
    EXPECT_EQ(loaded.size(), 1u);
}
