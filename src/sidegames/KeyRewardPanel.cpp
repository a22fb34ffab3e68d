/*
 * Turns a reward row into a chest that opens, cells that fly out and a single payout.
 * UpdateRewardUI picks the row, from the store or by a fresh draw, copies it into curRewardList,
 * builds hidden cells through FillCells and starts IMoveItem. That routine reveals and moves the
 * cells, then sets isFinish, the gate without which OnClickPass returns at once. Paying drops the
 * stored row, empties curRewardList and hands a copy of it to the wallet. mCells and
 * targetPostionList run in parallel: the cell at an index flies to the slot at that index.
 */
#include "sidegames/KeyRewardPanel.h"

#include <algorithm>
#include <string>

#include "board/NormalResCtrl.h"
#include "economy/CoinCtrl.h"
#include "economy/TreasureRewardCtrl.h"
#include "menus/MainMenu.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/animation/AnimationPlayer.h"
#include "sidegames/PanelParts.h"
#include "sidegames/SideGameState.h"
#include "ui/AudioManager.h"
#include "ui/LanguageCtrl.h"
#include "ui/TextKeys.h"

namespace {

// Entries 4 to 8 of a reward row are keys, and the distance from 4 gives the key level: entry 4 is
// level 1, entry 8 is level 5.
constexpr int kFirstKeyEntry = 4;
constexpr int kLastKeyEntry = 8;
constexpr int kPerRow = 4;
const Vector2 kCellStep{220.0f, 250.0f};

Vector2 AnchoredPosition(const GameObject* object) {
    const RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->anchoredPosition : Vector2{};
}

void PlaceAt(GameObject* object, Vector2 position) {
    if (RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr)
        rect->anchoredPosition = position;
}

}  // namespace

KeyRewardPanel::KeyRewardPanel() {
    // Without a HUD the message falls back to box type 1 on the chest panel.
    RegisterMessageHandler("UpdateRewardUI", [this](const std::string&) {
        const MainMenu* hud = MainMenu::sInstance;
        UpdateRewardUI(hud ? hud->keyRewardBoxLevel : 1, hud ? hud->keyRewardPanelType : kChestPanel);
    });
}

void KeyRewardPanel::Read(const ComponentData& data) {
    passBtn = data.GetRef<Button>("passBtn");
    closeBtn = data.GetRef<Button>("closeBtn");
    finishText = data.GetObjectRef("finishText");
    boxClosed = data.GetRef<Image>("boxClosed");
    boxOpen = data.GetRef<Image>("boxOpen");
    boxAni = data.GetRef<AnimationPlayer>("boxAni");
    startPoint = data.GetObjectRef("startPoint");
    rewardGrid = data.GetObjectRef("rewardGrid");
    cellTemplate = data.GetObjectRef("cellTemplate");
}

void KeyRewardPanel::Awake() {
    // A second Awake would add the listeners again, and one click would then run its action twice.
    if (mWired) return;
    mWired = true;
    PanelParts::OnClicks<KeyRewardPanel>(this, AudioManager::NormalButtonClick,
                                         {{passBtn, &KeyRewardPanel::OnClickPass}});
    // The chest is the player's either way: closing collects it too.
    PanelParts::OnClicks<KeyRewardPanel>(this, AudioManager::CloseButtonClick,
                                         {{closeBtn, &KeyRewardPanel::OnClickPass}});
}

// The table follows the order of the reward row, so the five key entries share one text; an index
// outside 0 to 14 gives 0.
int KeyRewardPanel::RewardNameKey(int index) {
    static constexpr int keys[kRewardEntries] = {
        TextKeys::kRewardCoins,    TextKeys::kRewardShake,  TextKeys::kRewardWall,
        TextKeys::kRewardTenCoin,  TextKeys::kRewardKey,    TextKeys::kRewardKey,
        TextKeys::kRewardKey,      TextKeys::kRewardKey,    TextKeys::kRewardKey,
        TextKeys::kRewardSmallExp, TextKeys::kRewardBigExp, TextKeys::kRewardSlotChance,
        TextKeys::kRewardEgg,      TextKeys::kRewardMole,   TextKeys::kRewardMystery};
    return index >= 0 && index < kRewardEntries ? keys[index] : 0;
}

// Rows fill in order of x, the first row with the greatest y, each centred on its own number of
// cells. For 6 rewards there are 2 rows: the first has x at -330, -110, 110 and 330 with y 125,
// the second has x at -110 and 110 with y -125. A count of 0 or less gives an empty list.
std::vector<Vector2> KeyRewardPanel::Layout(int count) {
    std::vector<Vector2> slots;
    const int rows = (std::max(count, 0) + kPerRow - 1) / kPerRow;
    for (int i = 0; i < count; ++i) {
        const int row = i / kPerRow;
        const int inRow = std::min(kPerRow, count - row * kPerRow);
        const float x =
            (static_cast<float>(i % kPerRow) - 0.5f * static_cast<float>(inRow - 1)) * kCellStep.x;
        const float y = (0.5f * static_cast<float>(rows - 1) - static_cast<float>(row)) * kCellStep.y;
        slots.push_back({x, y});
    }
    return slots;
}

// A stored reward wins over the arguments and is shown with its own box and panel type; the types
// asked for count only when nothing is stored.
void KeyRewardPanel::UpdateRewardUI(int boxTypeAsked, int panelTypeAsked) {
    SideGameState::PendingReward reward = SideGameState::GetPendingReward();
    if (reward.amounts.empty()) {
        const std::optional<std::vector<int>> drawn = TreasureRewardCtrl::GetTreasureReward(boxTypeAsked);
        if (!drawn || static_cast<int>(drawn->size()) != kRewardEntries) {
            // Shipped tables hold a row for every box type; without one nothing is owed and the board goes
            // on.
            Debug::LogWarning("no treasure row for box type " + std::to_string(boxTypeAsked) +
                              "; nothing to pay");
            gameObject()->SetActive(false);
            if (MainMenu* hud = MainMenu::sInstance) hud->TryShowNextBreakEgg();
            return;
        }
        reward = {*drawn, boxTypeAsked, panelTypeAsked};
        // Stored before the game mark is cleared below; the other way round, a stop between the
        // two would leave neither the game nor its reward on record.
        SideGameState::SavePendingReward(reward);
    }
    // The reward stands for the side game that led here.
    SideGameState::SetGameInPlay(SideGameState::kNoGame);
    panelType = reward.panelType;
    boxType = reward.boxType;
    curRewardList = reward.amounts;
    isFinish = false;
    PanelParts::SetShown(finishText, false);
    PanelParts::SetShown(passBtn, false);
    if (Image* closed = boxClosed.Get()) {
        closed->SetSprite(NormalResCtrl::TreasureBoxSprite(boxType, false));
        closed->gameObject()->SetActive(true);
    }
    if (Image* open = boxOpen.Get()) {
        open->SetSprite(NormalResCtrl::TreasureBoxSprite(boxType, true));
        open->gameObject()->SetActive(false);
    }
    if (AnimationPlayer* ani = boxAni.Get()) ani->Play("openBox");
    FillCells();
    StartRoutine(IMoveItem());
}

void KeyRewardPanel::ClearCells() {
    for (const Handle<GameObject>& cell : mCells) {
        if (GameObject* c = cell.Get()) {
            c->SetActive(false);
            Object::Destroy(c);
        }
    }
    mCells.clear();
}

// Slots are counted and cells built over positive amounts only, which keeps both lists in the same
// order. If the template or the grid is missing no cell is built, yet the routine still runs and
// the reward can still be collected.
void KeyRewardPanel::FillCells() {
    ClearCells();
    const int count = static_cast<int>(
        std::count_if(curRewardList.begin(), curRewardList.end(), [](int amount) { return amount > 0; }));
    targetPostionList = Layout(count);
    const GameObject* model = cellTemplate.Get();
    GameObject* grid = rewardGrid.Get();
    if (!model || !grid) return;
    const Vector2 start = AnchoredPosition(startPoint.Get());
    for (int index = 0; index < static_cast<int>(curRewardList.size()); ++index) {
        const int amount = curRewardList[index];
        if (amount <= 0) continue;
        GameObject* cell = Object::Instantiate(*model, grid->transform());
        if (!cell) continue;
        const bool key = index >= kFirstKeyEntry && index <= kLastKeyEntry;
        if (Image* icon = PanelParts::Find<Image>(cell, "Icon"))
            icon->SetSprite(key ? NormalResCtrl::KeySprite(index - kFirstKeyEntry + 1)
                                : NormalResCtrl::RewardItemSprite(index + 1));
        if (Text* text = PanelParts::Find<Text>(cell, "Amount")) text->SetText("×" + std::to_string(amount));
        if (Text* text = PanelParts::Find<Text>(cell, "Name"))
            text->SetText(LanguageCtrl::GetWordByKey(RewardNameKey(index)));
        PlaceAt(cell, start);
        cell->SetActive(false);
        mCells.emplace_back(cell);
    }
}

Routine KeyRewardPanel::IMoveItem() {
    // The closed picture gives way to the open one after 0.6 s, and the cells appear after 1 s.
    co_await WaitSeconds{kOpenSeconds * 0.6f};
    PanelParts::SetShown(boxClosed, false);
    PanelParts::SetShown(boxOpen, true);
    co_await WaitSeconds{kOpenSeconds * 0.4f};
    for (const Handle<GameObject>& cell : mCells)
        PanelParts::SetShown(cell, true);
    AudioManager::PlaySoundStatic("rewardAppear");
    const Vector2 start = AnchoredPosition(startPoint.Get());
    for (int k = 1; k <= kMoveFrames; ++k) {
        // The cast keeps this from being a whole-number division, which would give 0 up to frame
        // 39. At frame 10 t is 0.25, so a cell going from x 0 to x -330 stands at -82.5; frame 40
        // gives 1.
        const float t = static_cast<float>(k) / kMoveFrames;
        for (std::size_t i = 0; i < mCells.size() && i < targetPostionList.size(); ++i)
            PlaceAt(mCells[i].Get(), start + (targetPostionList[i] - start) * t);
        co_await NextFrame{};
    }
    isFinish = true;
    PanelParts::SetShown(finishText, true);
    PanelParts::SetShown(passBtn, true);
}

void KeyRewardPanel::OnClickPass() {
    if (!isFinish) return;
    // Lowered first, so a second click on either button finds the gate shut and pays nothing more.
    isFinish = false;
    const std::vector<int> paid = curRewardList;
    const int tab = panelType + 2;
    // Dropped from the store in the same frame as the coins land, so the reward counts exactly once.
    SideGameState::ClearPendingReward();
    curRewardList.clear();
    gameObject()->SetActive(false);
    if (MainMenu* hud = MainMenu::sInstance) hud->ClosePanel("keyRewardPanel");
    ++rewardsPaid;
    if (CoinCtrl* wallet = CoinCtrl::sInstance) {
        wallet->GrantRewardItems(paid, std::to_string(tab));
        // With a board link the next game is not asked for from here.
        if (wallet->GetBoardLink()) return;
    }
    if (MainMenu* hud = MainMenu::sInstance) hud->TryShowNextBreakEgg();
}
