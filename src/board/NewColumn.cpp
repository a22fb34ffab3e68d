// One reel of the board's slot machine.
//
// A spin of reel `id` travels n = itemNum + 1 rows (itemNum = 15 + 3 × id, so the reels stop one after
// the other) at delayBetweenTwoSpawn seconds per row. Two routines share the spin: GenerateItems lays the
// strip's pictures just before they scroll into view and slides the strip frame by frame; SpinAnim slides
// it in steps of 0.02 s and, on reel 2, reports the stop to the machine. Both follow game time, so they
// agree on where the strip is; whichever ends second puts the strip back at rest with the result picture
// in the window and drops the pooled pictures.
#include "board/NewColumn.h"

#include <algorithm>

#include "board/NewSlotMachine.h"
#include "platform/clock/Random.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

namespace {

constexpr float kSpinAnimStep = 0.02f;
constexpr int kStartSymbol = 1;
constexpr int kSpinRoutines = 2;
constexpr int kLastReel = 2;

void SetPicture(GameObject& item, const std::string& sprite) {
    if (auto* image = item.GetComponent<Image>()) image->SetSprite(sprite);
}

}  // namespace

void NewColumn::Read(const ComponentData& data) {
    id = data.GetInt("id", id);
    delayBetweenTwoSpawn = data.GetFloat("delayBetweenTwoSpawn", delayBetweenTwoSpawn);
    offsetY = data.GetFloat("offsetY", offsetY);
    cloneImage = data.GetObjectRef("cloneImage");
    strip = data.GetObjectRef("strip");
}

void NewColumn::Awake() {
    mMachine = gameObject()->GetComponentInParent<NewSlotMachine>();
    if (!strip) strip = gameObject();
}

NewSlotMachine* NewColumn::Machine() const {
    if (NewSlotMachine* owner = mMachine.Get()) return owner;
    return NewSlotMachine::instance;
}

int NewColumn::SymbolCount() const {
    const NewSlotMachine* machine = Machine();
    if (!machine) return 0;
    return std::min(static_cast<int>(machine->itemSprs.size()), NewSlotMachine::kReelSymbolCount);
}

// ---- Pictures ---------------------------------------------------------------------------------------

std::string NewColumn::GetRandomSpr() const {
    const int count = SymbolCount();
    if (count == 0) return {};
    return Machine()->SymbolSprite(Random::Range(0, count));
}

std::string NewColumn::GetRandomSpr(int hideindex) const {
    const int count = SymbolCount();
    if (count == 0) return {};
    if (count == 1) return Machine()->SymbolSprite(0);
    const int r = Random::RangeInclusive(1, count - 1);
    const int hidden = ((hideindex % count) + count) % count;
    return Machine()->SymbolSprite((hidden + r) % count);
}

std::string NewColumn::GetResultSpr() const {
    const NewSlotMachine* machine = Machine();
    return machine ? machine->SymbolSprite(resultIconIndex) : std::string{};
}

GameObject* NewColumn::GetNewImage() {
    std::erase_if(imagePoolList, [](const Handle<GameObject>& item) { return !item; });
    GameObject* parent = strip.Get();
    if (!parent) return nullptr;
    if (imagePoolList.size() >= kPoolSize) {
        Handle<GameObject> oldest = imagePoolList.front();
        imagePoolList.erase(imagePoolList.begin());
        imagePoolList.push_back(oldest);
        return oldest.Get();
    }
    GameObject* item = nullptr;
    if (const GameObject* original = cloneImage.Get()) {
        item = Object::Instantiate(*original, parent->transform());
    } else {
        item = GameObject::Create("item", parent->transform());
        item->AddComponent<RectTransform>();
        item->AddComponent<Image>();
    }
    item->SetActive(true);
    imagePoolList.emplace_back(item);
    return item;
}

void NewColumn::ClearPool() {
    for (const Handle<GameObject>& item : imagePoolList) {
        if (GameObject* object = item.Get()) Object::Destroy(object);
    }
    imagePoolList.clear();
}

void NewColumn::PlaceItem(GameObject& item, float rows) {
    const float y = offsetY * rows;
    if (auto* rect = item.GetComponent<RectTransform>()) {
        rect->anchoredPosition = {0.0f, y};
    } else {
        item.transform()->SetLocalPosition({0.0f, y, 0.0f});
    }
}

void NewColumn::PlaceStrip(float progress) {
    GameObject* moving = strip.Get();
    if (!moving) return;
    const float y = -offsetY * static_cast<float>(itemNum + 1) * std::clamp(progress, 0.0f, 1.0f);
    if (auto* rect = moving->GetComponent<RectTransform>()) {
        rect->anchoredPosition = {rect->anchoredPosition.x, y};
    } else {
        const Vector3 at = moving->transform()->localPosition();
        moving->transform()->SetLocalPosition({at.x, y, at.z});
    }
}

// ---- Start and reset --------------------------------------------------------------------------------

void NewColumn::StartGame() {
    ClearPool();
    PlaceStrip(0.0f);
    const NewSlotMachine* machine = Machine();
    std::string sprite = machine ? machine->SymbolSprite(kStartSymbol) : std::string{};
    if (GameObject* last = currentItem.Get()) {
        if (auto* image = last->GetComponent<Image>()) sprite = image->sprite();
        Object::Destroy(last);
        currentItem.Reset();
    }
    if (GameObject* item = GetNewImage()) {
        item->SetName("startItem");
        PlaceItem(*item, 0.0f);
        SetPicture(*item, sprite);
    }
}

void NewColumn::ResetGame() {
    ClearPool();
    PlaceStrip(0.0f);
    ResetItem();
}

// The last result stays in the window as the strip's first picture and leaves with the pool.
void NewColumn::ResetItem() {
    if (GameObject* last = currentItem.Get()) {
        last->SetName("startItem");
        PlaceItem(*last, 0.0f);
        imagePoolList.emplace_back(last);
        currentItem.Reset();
        return;
    }
    if (GameObject* item = GetNewImage()) {
        item->SetName("startItem");
        PlaceItem(*item, 0.0f);
        SetPicture(*item, GetRandomSpr());
    }
}

void NewColumn::SetResult(int index) {
    resultIconIndex = index;
}

// ---- Spin -------------------------------------------------------------------------------------------

void NewColumn::Spin() {
    itemNum = Rows();
    iStartState = 0;
    mSpinning = true;
    // A hidden reel cannot run routines; the machine lands it when it shows again.
    if (!isActiveAndEnabled()) return;
    StartRoutine(GenerateItems());
    StartRoutine(SpinAnim());
}

void NewColumn::AddStripItem(int k) {
    GameObject* item = GetNewImage();
    if (!item) return;
    item->SetName("item" + std::to_string(k));
    PlaceItem(*item, static_cast<float>(k + 1));
    // The picture just before the result never shows the result symbol.
    SetPicture(*item, k == itemNum - 2 ? GetRandomSpr(resultIconIndex) : GetRandomSpr());
}

void NewColumn::MakeResultItem() {
    if (currentItem) return;
    GameObject* parent = strip.Get();
    if (!parent) return;
    GameObject* item = nullptr;
    if (const GameObject* original = cloneImage.Get()) {
        item = Object::Instantiate(*original, parent->transform());
    } else {
        item = GameObject::Create("resultItem", parent->transform());
        item->AddComponent<RectTransform>();
        item->AddComponent<Image>();
    }
    item->SetName("resultItem");
    item->SetActive(true);
    PlaceItem(*item, static_cast<float>(itemNum + 1));
    SetPicture(*item, GetResultSpr());
    currentItem = item;
}

Routine NewColumn::GenerateItems() {
    const float total = delayBetweenTwoSpawn * static_cast<float>(itemNum + 1);
    float t = 0.0f;
    int added = 0;
    while (t < total) {
        // A long frame lays every picture that came due, so none is skipped.
        while (added < itemNum - 1 && t > delayBetweenTwoSpawn * static_cast<float>(added)) {
            AddStripItem(added);
            ++added;
        }
        if (t > delayBetweenTwoSpawn * static_cast<float>(itemNum)) MakeResultItem();
        PlaceStrip(t / total);
        co_await NextFrame{};
        t += Time::deltaTime();
    }
    MakeResultItem();
    PlaceStrip(1.0f);
    OnSpinRoutineEnd();
}

Routine NewColumn::SpinAnim() {
    const float total = delayBetweenTwoSpawn * static_cast<float>(itemNum + 1);
    const float startedAt = Time::time();
    float t = 0.0f;
    while (t < total) {
        PlaceStrip(t / total);
        co_await WaitSeconds{kSpinAnimStep};
        // Steps of 0.02 s last a whole frame or more; counting game time keeps this strip position
        // level with the other routine's.
        t = std::max(t + kSpinAnimStep, Time::time() - startedAt);
    }
    if (id == kLastReel) {
        if (NewSlotMachine* machine = Machine()) machine->CheckResult();
    }
    OnSpinRoutineEnd();
}

void NewColumn::OnSpinRoutineEnd() {
    ++iStartState;
    if (iStartState < kSpinRoutines) return;
    FinishNow();
}

void NewColumn::FinishNow() {
    if (mSpinning) MakeResultItem();
    mSpinning = false;
    PlaceStrip(0.0f);
    if (GameObject* result = currentItem.Get()) PlaceItem(*result, 0.0f);
    // The result picture is not pooled and stays.
    ClearPool();
}
