// A reel moves its strip, not its pictures: the strip's content is laid out upwards from the middle
// row, row k at k × offsetY, and the content slides down one row per delayBetweenTwoSpawn seconds until
// the last row (the result) sits in the middle. Then the result picture is moved to row 0, the content
// back to 0, and the other pictures go back to the pool.
#include "luckydraw/Column.h"

#include <algorithm>

#include "luckydraw/SlotMachine.h"
#include "luckydraw/LDRandom.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

namespace {

int SymbolCount(const SlotMachine* machine) {
    return machine ? static_cast<int>(machine->itemSprs.size()) : 0;
}

}  // namespace

void Column::Read(const ComponentData& data) {
    id = data.GetInt("id", id);
    content = data.GetRef<RectTransform>("content");
    cloneImage = data.GetObjectRef("cloneImage");
    offsetY = data.GetFloat("offsetY", offsetY);
    delayBetweenTwoSpawn = data.GetFloat("delayBetweenTwoSpawn", delayBetweenTwoSpawn);
}

void Column::Awake() {
    if (GameObject* templ = cloneImage.Get()) templ->SetActive(false);
    itemNum = 15 + 3 * id;
}

SlotMachine* Column::Machine() const {
    return SlotMachine::instance;
}

std::string Column::GetRandomSpr() const {
    const SlotMachine* machine = Machine();
    const int count = SymbolCount(machine);
    if (count == 0) return {};
    return machine->itemSprs[static_cast<size_t>(LDRandom::Range(0, count))];
}

std::string Column::GetRandomSpr(int hideindex) const {
    const SlotMachine* machine = Machine();
    const int count = SymbolCount(machine);
    if (count < 2) return GetRandomSpr();
    int pick = LDRandom::Range(0, count - 1);
    if (pick >= hideindex) ++pick;
    return machine->itemSprs[static_cast<size_t>(pick)];
}

std::string Column::GetResultSpr() const {
    const SlotMachine* machine = Machine();
    if (resultIconIndex < 0 || resultIconIndex >= SymbolCount(machine)) return GetRandomSpr();
    return machine->itemSprs[static_cast<size_t>(resultIconIndex)];
}

GameObject* Column::GetNewImage() {
    for (const Handle<GameObject>& pooled : imagePoolList) {
        GameObject* image = pooled.Get();
        if (image && !image->activeSelf()) {
            image->SetActive(true);
            return image;
        }
    }
    GameObject* templ = cloneImage.Get();
    RectTransform* strip = content.Get();
    if (!templ || !strip) return nullptr;
    GameObject* image = Object::Instantiate(*templ, strip->transform());
    if (!image) return nullptr;
    image->SetActive(true);
    // Once the pool holds a handful, pictures are reused rather than kept.
    if (static_cast<int>(imagePoolList.size()) < kPoolSize) imagePoolList.emplace_back(image);
    return image;
}

GameObject* Column::Place(const std::string& sprite, float y) {
    GameObject* image = GetNewImage();
    if (!image) return nullptr;
    if (Image* picture = image->GetComponent<Image>()) picture->SetSprite(sprite);
    if (RectTransform* rect = image->GetComponent<RectTransform>()) rect->anchoredPosition = {0.0f, y};
    return image;
}

void Column::ClearPool() {
    RectTransform* strip = content.Get();
    if (!strip) return;
    const std::vector<Transform*> children = strip->transform()->children();
    for (Transform* child : children) {
        GameObject* object = child->gameObject();
        // The shown picture stays, and so does the template the strip is copied from.
        if (object == currentItem.Get() || object == cloneImage.Get()) continue;
        const bool pooled = std::any_of(imagePoolList.begin(), imagePoolList.end(),
                                        [object](const Handle<GameObject>& h) { return h.Get() == object; });
        if (pooled)
            object->SetActive(false);
        else
            Object::Destroy(object);
    }
}

void Column::ResetItem() {
    if (RectTransform* strip = content.Get()) strip->anchoredPosition = {0.0f, 0.0f};
}

void Column::ResetGame() {
    StopAllRoutines();
    ResetItem();
    ClearPool();
    if (GameObject* shown = currentItem.Get()) {
        if (RectTransform* rect = shown->GetComponent<RectTransform>()) rect->anchoredPosition = {0.0f, 0.0f};
    } else {
        currentItem = Handle<GameObject>(Place(GetRandomSpr(), 0.0f));
    }
    isReady = true;
}

void Column::Spin() {
    isReady = false;
    StartRoutine(SpinAnim());
}

Routine Column::SpinAnim() {
    // The strip above the picture now shown: random rows, one that is not the result, then the result.
    for (int row = 1; row < itemNum - 1; ++row)
        Place(GetRandomSpr(), offsetY * static_cast<float>(row));
    Place(GetRandomSpr(resultIconIndex), offsetY * static_cast<float>(itemNum - 1));
    GameObject* result = Place(GetResultSpr(), offsetY * static_cast<float>(itemNum));
    const float duration = delayBetweenTwoSpawn * static_cast<float>(itemNum);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_await NextFrame{};
        elapsed += Time::deltaTime();
        if (RectTransform* strip = content.Get())
            strip->anchoredPosition.y = -offsetY * static_cast<float>(itemNum) * std::min(1.0f, elapsed / duration);
    }
    // The result to row 0 and the strip back, in the same frame: nothing moves on screen.
    currentItem = Handle<GameObject>(result);
    if (result) {
        if (RectTransform* rect = result->GetComponent<RectTransform>()) rect->anchoredPosition = {0.0f, 0.0f};
    }
    ResetItem();
    ClearPool();
    mShownSymbol = resultIconIndex;
    isReady = true;
    if (id == 2) {
        if (SlotMachine* machine = Machine()) machine->CheckResult();
    }
}
