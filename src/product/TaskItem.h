#pragma once

#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class Button;
class GameObject;
class Text;

namespace ProductReward {

// One daily task row of the product-prize screen: what to do, the prize (an extra spin), a claim button
// that is live once the task is done, and a tick once the prize was taken.
class TaskItem : public Behaviour {
public:
    // Scene settings: "nameText", "prizeText", "okBtn", "doneMark", "highlight".
    void Read(const ComponentData& data) override;
    void Awake() override;

    void UpdateTask(int tid);
    // Takes the prize when the task is done and the prize not yet taken.
    void OnFinishTask();
    static int GetTaskDesc(int taskID);
    static std::string GetProductName(int taskID);

    int taskID = -1;
    // Told when the prize was taken, so the screen shows it.
    std::function<void(int taskID)> onTaken;

    Handle<Text> nameText;
    Handle<Text> prizeText;
    Handle<Button> okBtn;
    Handle<GameObject> doneMark;
    Handle<GameObject> highlight;

private:
    bool mWired = false;
};

}  // namespace ProductReward
