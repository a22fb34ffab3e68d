/*
 * Checks that HideAfter removes its whole object once the set time has passed since activation, by
 * stepping an engine by hand.
 */
#include "ui/HideAfter.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

TEST(HideAfter, RemovesItsObjectTheSetTimeAfterItWakes) {
    Engine engine(Engine::Settings{COINPUSHER_FIXTURES_DIR "/engine"});
    GameObject* label = GameObject::Create("AddCoinLabel");
    label->SetActive(false);
    HideAfter* hide = label->AddComponent<HideAfter>();
    hide->Read(ComponentData(nlohmann::json{{"hideAfterTime", 1.0}}));
    // The handle turns false when the object goes; the raw pointer would dangle.
    const Handle<GameObject> handle(label);
    engine.Step(0.1f);
    // It counts from waking, not from being made.
    label->SetActive(true);
    // Nine steps make 0.9 s; counting the inactive step too would already reach 1.0 s here.
    for (int i = 0; i < 9; ++i)
        engine.Step(0.1f);
    EXPECT_TRUE(handle) << "gone after 0.9 s";
    engine.Step(0.1f);
    EXPECT_FALSE(handle);
}
