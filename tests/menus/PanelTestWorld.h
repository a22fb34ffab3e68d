#pragma once

#include <string>

#include "fixtures/board_controller/BoardControllerWorld.h"
#include "platform/engine/Object.h"
#include "platform/store/PrefsStore.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Text.h"
#include "ui/LanguageCtrl.h"

// The board world with a canvas for the HUD's panels, texts in English, and a panel made from its
// shipped prefab and shown the way the HUD shows it (activated, then refreshed).
class PanelTestWorld : public BoardControllerWorld {
protected:
    PanelTestWorld() {
        PrefsStore::SetInt(LanguageCtrl::kLanguageKey, 0);
        LanguageCtrl::Init();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }

    template <class Panel>
    Panel* MakePanel(const std::string& prefab) {
        GameObject* object = Object::Instantiate("ui/" + prefab, canvas->transform());
        if (!object) return nullptr;
        EXPECT_FALSE(object->activeSelf()) << prefab << " starts hidden";
        return object->GetComponent<Panel>();
    }

    static bool Shown(const Handle<Button>& button) {
        return button && button->gameObject()->activeInHierarchy();
    }
    static std::string TextOf(const Handle<Text>& text) { return text ? text->text() : "<none>"; }

    GameObject* canvas = nullptr;
};
