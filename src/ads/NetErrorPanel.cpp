/*
 * Keeps the scene's notice in a static handle, so callers can show it without holding a reference:
 * Start() stores it and wires the button, ShowPanel() follows it to mainObj, and OnClose() hides
 * that object again.
 */
#include "ads/NetErrorPanel.h"

#include "platform/engine/ComponentData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "ui/AudioManager.h"

Handle<NetErrorPanel> NetErrorPanel::sInstance;

void NetErrorPanel::Read(const ComponentData& data) {
    mainObj = data.GetObjectRef("mainObj");
    closeBtn = data.GetRef<Button>("closeBtn");
}

void NetErrorPanel::Start() {
    sInstance = Handle<NetErrorPanel>(this);
    if (Button* button = closeBtn.Get()) {
        button->onClick.AddListener([this] { OnClose(); });
        button->onClick.AddListener([] { AudioManager::CloseButtonClick(); });
    }
}

void NetErrorPanel::OnDestroy() {
    // Another panel may have taken sInstance by now, so this one clears the handle only while it
    // is still its own.
    if (sInstance.Get() == this) sInstance.Reset();
}

void NetErrorPanel::OnClose() {
    if (GameObject* panel = mainObj.Get()) panel->SetActive(false);
}

void NetErrorPanel::ShowPanel() {
    NetErrorPanel* panel = sInstance.Get();
    GameObject* shown = panel ? panel->mainObj.Get() : nullptr;
    if (!shown) {
        Debug::LogWarning("no network-error panel in this scene; the notice is not shown");
        return;
    }
    shown->SetActive(true);
}
