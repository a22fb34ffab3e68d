#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class Button;
class ComponentData;
class GameObject;
class Text;

// The one-message box of a scene: ShowMessage puts a text (already in the player's language) into it and
// shows it; its close button hides it again with the close sound.
class MessageBox : public Behaviour {
public:
    // The box of the current scene.
    static Handle<MessageBox> sInstance;

    // Scene settings: "closeBtn", "mainObj" (the visible box), "contentText".
    void Read(const ComponentData& data) override;
    // Becomes sInstance and wires the close button.
    void Start() override;
    void OnDestroy() override;

    // Shows content in the current scene's box; without a box the message is logged and dropped.
    static void ShowMessage(const std::string& content);

    Handle<Button> closeBtn;
    Handle<GameObject> mainObj;
    Handle<Text> contentText;

private:
    void OnClose();
};
