/*
 * Start makes the box reachable through a static handle, and ShowMessage goes through it to set
 * the text before it switches the visible object on. Closing only deactivates that object, so the
 * same box serves the next message. A box that starts later takes the handle over.
 */
#include "ui/MessageBox.h"

#include "platform/engine/ComponentData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/AudioManager.h"

Handle<MessageBox> MessageBox::sInstance;

void MessageBox::Read(const ComponentData& data) {
    closeBtn = data.GetRef<Button>("closeBtn");
    mainObj = data.GetObjectRef("mainObj");
    contentText = data.GetRef<Text>("contentText");
}

void MessageBox::Start() {
    sInstance = Handle<MessageBox>(this);
    if (Button* button = closeBtn.Get()) button->onClick.AddListener([this] { OnClose(); });
}

void MessageBox::OnDestroy() {
    // If another box has taken the handle over by now, it must stay; only the current owner clears
    // it.
    if (sInstance.Get() == this) sInstance.Reset();
}

void MessageBox::OnClose() {
    if (GameObject* box = mainObj.Get()) box->SetActive(false);
    AudioManager::CloseButtonClick();
}

void MessageBox::ShowMessage(const std::string& content) {
    MessageBox* box = sInstance.Get();
    if (!box) {
        Debug::LogWarning("no message box in this scene; message not shown: " + content);
        return;
    }
    if (Text* text = box->contentText.Get()) text->SetText(content);
    if (GameObject* shown = box->mainObj.Get()) shown->SetActive(true);
}
