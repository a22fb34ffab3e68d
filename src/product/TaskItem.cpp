/*
 * Shows one daily task and passes a claim on to ProductRewardCtrl, which decides whether it is
 * paid. UpdateTask sets the task id that a later click claims, so it has to run before the button
 * is of use. After a paid claim the row does not redraw itself but calls onTaken, leaving the
 * refresh to its listener.
 */
#include "product/TaskItem.h"

#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "product/ProductRewardCtrl.h"
#include "ui/AudioManager.h"
#include "ui/LanguageCtrl.h"
#include "ui/TextKeys.h"

namespace ProductReward {

void TaskItem::Read(const ComponentData& data) {
    nameText = data.GetRef<Text>("nameText");
    prizeText = data.GetRef<Text>("prizeText");
    okBtn = data.GetRef<Button>("okBtn");
    doneMark = data.GetObjectRef("doneMark");
    highlight = data.GetObjectRef("highlight");
}

void TaskItem::Awake() {
    // A second run would add a second listener, and one click would then call OnFinishTask twice.
    if (mWired) return;
    mWired = true;
    if (Button* b = okBtn.Get()) b->onClick.AddListener([this] { OnFinishTask(); });
}

// The ids run from 1 to 5; any other yields text key 0.
int TaskItem::GetTaskDesc(int taskID) {
    switch (taskID) {
        case 1: return TextKeys::kTaskLevelUpOnce;
        case 2: return TextKeys::kTaskSpend150;
        case 3: return TextKeys::kTaskSpin15;
        case 4: return TextKeys::kTaskSpend300;
        case 5: return TextKeys::kTaskLevelUp3;
        default: return 0;
    }
}

// The task id is ignored because the prize shown is the extra spin for each task; a missing or
// nameless product gives an empty text.
std::string TaskItem::GetProductName(int) {
    const ProductRewardCtrl* ctrl = ProductRewardCtrl::sInstance;
    const CProduct* product = ctrl ? ctrl->FindProduct(ProductRewardCtrl::PRODUCT_SPIN) : nullptr;
    return product && product->HasName() ? LanguageCtrl::GetWordByKey(product->nameID) : std::string();
}

void TaskItem::UpdateTask(int tid) {
    taskID = tid;
    const ProductRewardCtrl* ctrl = ProductRewardCtrl::sInstance;
    if (!ctrl) return;
    const bool taken = ctrl->IsFinishTask(tid);
    const bool available = ctrl->IsCanGetTaskReward(tid);
    if (Text* text = nameText.Get()) text->SetText(LanguageCtrl::GetWordByKey(GetTaskDesc(tid)));
    if (Text* text = prizeText.Get()) text->SetText(GetProductName(tid));
    if (GameObject* mark = doneMark.Get()) mark->SetActive(taken);
    // The highlight marks a prize that is waiting, so it goes out once the prize is taken even if
    // the task still counts as done.
    if (GameObject* glow = highlight.Get()) glow->SetActive(available && !taken);
    if (Button* b = okBtn.Get()) {
        // A taken task hides its button, while an unfinished one keeps it visible but disabled.
        b->gameObject()->SetActive(!taken);
        b->SetInteractable(available);
    }
}

void TaskItem::OnFinishTask() {
    AudioManager::NormalButtonClick();
    ProductRewardCtrl* ctrl = ProductRewardCtrl::sInstance;
    // The controller has the final say: a refused claim, such as one for a prize already taken,
    // ends here and onTaken is not called.
    if (!ctrl || !ctrl->TakeTaskReward(taskID)) return;
    if (onTaken) onTaken(taskID);
}

}  // namespace ProductReward
