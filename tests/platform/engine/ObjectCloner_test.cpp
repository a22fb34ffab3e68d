/*
 * Copies live objects with Instantiate() and checks what the copy shares with its source.
 * References that point inside the copied tree must move to the matching object in the copy, while
 * references that point outside stay as they are. Activity and enabled flags carry over, but
 * values set by code on a component do not have to.
 */
#include <gtest/gtest.h>

#include "EngineTestContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace {

class ObjectClonerTest : public EngineTestContext {};

}  // namespace

TEST_F(ObjectClonerTest, CopyRebuildsComponentsAndPointsInnerReferencesAtTheCopy) {
    GameObject* board = GameObject::Create("Board");
    GameObject* original = Object::Instantiate("Coin");
    ASSERT_NE(original, nullptr);
    Recorder* added = original->AddComponent<Recorder>();
    // Changed at run time only, so the copy's Recorder is expected to begin at 0 again.
    added->updates = 42;
    // The current position is copied, in contrast to the counter above.
    original->transform()->SetLocalPosition({3, 0, 1});

    // Passing an object instead of a name copies that object as it stands; the second argument
    // becomes the parent of the copy.
    GameObject* copy = Object::Instantiate(*original, board->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Coin");
    EXPECT_EQ(copy->tag(), "Piece");
    EXPECT_EQ(copy->transform()->parent(), board->transform());
    EXPECT_EQ(copy->transform()->localPosition(), (Vector3{3, 0, 1}));
    auto* piece = copy->GetComponent<CoinPiece>();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->value, 5);
    EXPECT_TRUE(piece->awoken);
    EXPECT_EQ(piece->glow.Get(), copy->FindChild("Glow"));
    // Both trees have a child of the same name, so this rules out a reference that still leads to
    // the original.
    EXPECT_NE(piece->glow.Get(), original->FindChild("Glow"));
    EXPECT_FALSE(copy->FindChild("Glow")->activeSelf());
    // A component added in code starts fresh.
    ASSERT_NE(copy->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Recorder>()->updates, 0);

    // A copy of the copy still finds its own children.
    GameObject* second = Object::Instantiate(*copy);
    EXPECT_EQ(second->GetComponent<CoinPiece>()->glow.Get(), second->FindChild("Glow"));
}

TEST_F(ObjectClonerTest, CopyKeepsFlagsAndOuterReferences) {
    ASSERT_TRUE(SceneManager::LoadScene("Settings"));
    Step();
    GameObject* reader = GameObject::Find("Reader");
    // Disabled after loading, so the copy must take the flag from the live component and not from
    // the scene description.
    reader->GetComponent<SceneSettings>()->SetEnabled(false);
    GameObject* copy = Object::Instantiate(*reader);
    auto* settings = copy->GetComponent<SceneSettings>();
    EXPECT_FALSE(settings->enabled());
    EXPECT_EQ(settings->target.Get(), GameObject::Find("Canvas/HUD/Coins"));  // outside the copy: unchanged

    GameObject* hidden = engine.world().FindPath("Hidden");
    GameObject* hiddenCopy = Object::Instantiate(*hidden);
    EXPECT_FALSE(hiddenCopy->activeSelf());
    // Copying an inactive object must not wake its components.
    EXPECT_FALSE(hiddenCopy->GetComponent<Plain>()->awoken);
}

TEST_F(ObjectClonerTest, CopyPlacedInsideTheOriginalIsNotCopiedAgain) {
    GameObject* original = GameObject::Create("Cell");
    GameObject::Create("Label", original->transform());
    // The copy becomes a child of its own source, so the children to copy must not include it. The
    // copy ends up with Label alone, and the original with Label and the copy.
    GameObject* copy = Object::Instantiate(*original, original->transform());
    EXPECT_EQ(copy->transform()->childCount(), 1);
    EXPECT_EQ(original->transform()->childCount(), 2);
}
