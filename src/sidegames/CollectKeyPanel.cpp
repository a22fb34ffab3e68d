/*
 * Shows the key chests and the free-key offer, and carries out both exchanges: keys for a chest,
 * and a video for keys. UpdateUI repaints everything from the wallet and the stored values.
 * Opening a chest runs from TryOpenBox, which spends the keys and saves the reward, through the
 * key flight in IGetBoxAni to OpenBox, which closes this panel and brings up the reward panel.
 * While the keys fly, isPlayBoxAni refuses a second opening and a close. The two countdowns of the
 * free-key area share the one handle nextFreeTimer, so one replaces the other.
 */
#include "sidegames/CollectKeyPanel.h"

#include <algorithm>
#include <string>

#include "board/NormalResCtrl.h"
#include "core/GameMain.h"
#include "core/PropCtrl.h"
#include "economy/CoinCtrl.h"
#include "economy/TreasureRewardCtrl.h"
#include "menus/MainMenu.h"
#include "platform/clock/TrustedClock.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/store/PrefsEncoding.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/animation/AnimationPlayer.h"
#include "sidegames/KeyItemObj.h"
#include "sidegames/KeyRewardPanel.h"
#include "sidegames/PanelParts.h"
#include "sidegames/SideGameState.h"
#include "ui/AudioManager.h"
#include "ui/LanguageCtrl.h"
#include "ui/TextKeys.h"

int CollectKeyPanel::lastFreeKeyLevelIndex = 0;

namespace {

constexpr const char* kLastFreeAdTime = "last_free_ad_time";
// Flight paths side by side. Each path has two objects, Fly1 to Fly3 and Fly4 to Fly6, used in
// turn.
constexpr int kFlySlots = 3;
// The bronze chest (level 1) pays from box type 6; the others from their own level.
constexpr int kFirstChestBoxType = 6;

// Chest levels count from 1 while the list counts from 0. Null means that there is no wallet yet
// or no such chest, and callers must test for it. The pointer leads into the wallet's own list, so
// fetch it again rather than keep it.
const CCollectKeyData* ChestRow(int level) {
    const CoinCtrl* wallet = CoinCtrl::sInstance;
    if (!wallet || level < 1 || level > static_cast<int>(wallet->collectKeyDataList.size())) return nullptr;
    return &wallet->collectKeyDataList[level - 1];
}

AnimationPlayer* BoxAnimator(GameObject& row) {
    return PanelParts::Find<AnimationPlayer>(&row, "Box");
}

}  // namespace

CollectKeyPanel::CollectKeyPanel() {
    RegisterMessageHandler("UpdateUI", [this](const std::string&) { UpdateUI(); });
}

void CollectKeyPanel::Read(const ComponentData& data) {
    closeBtn = data.GetRef<Button>("closeBtn");
    chestRows = data.GetObjectRefs("chestRows");
    keyCellTemplate = data.GetObjectRef("keyCellTemplate");
    freeKeyImage = data.GetRef<Image>("freeKeyImage");
    freeKeyText = data.GetRef<Text>("freeKeyText");
    freeBtn = data.GetRef<Button>("freeBtn");
    freeGreyBtn = data.GetRef<Button>("freeGreyBtn");
    freeTimeText = data.GetRef<Text>("freeTimeText");
}

void CollectKeyPanel::Awake() {
    // A second pass would add every listener again, and one tap would then act twice.
    if (mWired) return;
    mWired = true;
    PanelParts::OnClicks<CollectKeyPanel>(this, AudioManager::CloseButtonClick,
                                          {{closeBtn, &CollectKeyPanel::OnClosePanel}});
    PanelParts::OnClicks<CollectKeyPanel>(this, AudioManager::NormalButtonClick,
                                          {{freeBtn, &CollectKeyPanel::OnWatchAdToFreeBox}});
    for (int level = 1; level <= static_cast<int>(chestRows.size()); ++level) {
        // The level is captured by value, so each button keeps its own. No click sound is wired
        // here because TryOpenBox plays it once it has accepted the tap.
        if (Button* open = PanelParts::Find<Button>(chestRows[level - 1].Get(), "OpenBtn"))
            open->onClick.AddListener([this, level] { TryOpenBox(level); });
    }
}

void CollectKeyPanel::UpdateUI() {
    isPlayBoxAni = false;
    UpdateItemList();
    UpdateFreeItem();
}

int CollectKeyPanel::HeldKeys(int keyLevel) {
    return SideGameState::ReadChecked(PrefsEncoding::IndexedKey("collect_key_amount_", keyLevel), -1, -1,
                                      kMaxKeys);
}

// Stops at the first key level that falls short. With needs of 2 at level 1 and 1 at level 3,
// holding 2 and 0 fails at level 3. Levels without a need are passed over, and a count of -1 is
// below any need, so an unreadable count never opens a chest that asks for that key.
bool CollectKeyPanel::IsCanGetBox(int level) {
    const CCollectKeyData* chest = ChestRow(level);
    if (!chest) return false;
    for (int key = 1; key <= CCollectKeyData::kKeyLevels; ++key) {
        const int need = chest->needKeyAmount[key - 1];
        if (need > 0 && HeldKeys(key) < need) return false;
    }
    return true;
}

// ---- Chest rows -------------------------------------------------------------------------------------

void CollectKeyPanel::UpdateItemList() {
    for (int level = 1; level <= static_cast<int>(chestRows.size()); ++level) {
        if (GameObject* row = chestRows[level - 1].Get()) UpdateRow(level, *row);
    }
}

// Repaints one chest from scratch, so it can be called at any time the keys change. It also hides
// the flying keys and resets the box animation, which is why it must not run after a key flight
// has begun.
void CollectKeyPanel::UpdateRow(int level, GameObject& row) {
    for (int fly = 1; fly <= 2 * kFlySlots; ++fly)
        PanelParts::SetShown(PanelParts::FindObject(&row, "Fly" + std::to_string(fly)), false);
    if (Image* box = PanelParts::Find<Image>(&row, "Box"))
        box->SetSprite(NormalResCtrl::TreasureBoxSprite(level, false));
    const CCollectKeyData* chest = ChestRow(level);
    GameObject* grid = PanelParts::FindObject(&row, "Keys");
    bool ready = chest != nullptr;
    std::size_t filled = 0;
    if (chest && grid && keyCellTemplate) {
        // This is a copy taken before new cells are made, so the hiding loop below sees only cells
        // that were already there. Cells are reused in order: with three cells and two needs, the
        // third is hidden; with four needs, one more is created.
        std::vector<Transform*> cells = grid->transform()->children();
        for (int key = 1; key <= CCollectKeyData::kKeyLevels; ++key) {
            const int need = chest->needKeyAmount[key - 1];
            if (need <= 0) continue;
            GameObject* cell = filled < cells.size()
                                   ? cells[filled]->gameObject()
                                   : Object::Instantiate(*keyCellTemplate, grid->transform());
            ++filled;
            if (!cell) continue;
            // The template is hidden, and a reused cell may have been hidden by an earlier
            // repaint.
            cell->SetActive(true);
            if (KeyItemObj* item = cell->GetComponent<KeyItemObj>()) {
                item->UpdateItem(key, need);
                ready = ready && item->IsFinished();
            }
        }
        for (std::size_t extra = filled; extra < cells.size(); ++extra)
            cells[extra]->gameObject()->SetActive(false);
    }
    // Without a grid or a cell template no cell has been asked, so the wallet check decides. It is
    // the same check TryOpenBox makes, which keeps the button and the opening in agreement.
    ready = ready && IsCanGetBox(level);
    PanelParts::SetShown(PanelParts::FindObject(&row, "Ready"), ready);
    PanelParts::SetShown(PanelParts::FindObject(&row, "NotReady"), !ready);
    if (Button* open = PanelParts::Find<Button>(&row, "OpenBtn")) open->SetInteractable(ready);
    if (AnimationPlayer* ani = BoxAnimator(row))
        ani->Play(ready ? "CollectKey_box_idle" : "Collect_box_Stop");
    // A ready chest shows the ready text in place of its name; a row without chest data falls back
    // to key 0.
    if (Text* name = PanelParts::Find<Text>(&row, "Name"))
        name->SetText(LanguageCtrl::GetWordByKey(ready ? TextKeys::kChestReady : chest ? chest->nameID : 0));
}

void CollectKeyPanel::TryOpenBox(int level) {
    // Checked again at the tap, since the keys may have changed after the row was last drawn.
    if (isPlayBoxAni || !IsCanGetBox(level)) return;
    AudioManager::NormalButtonClick();
    const CCollectKeyData* chest = ChestRow(level);
    CoinCtrl* wallet = CoinCtrl::sInstance;
    if (!chest || !wallet) return;
    for (int key = 1; key <= CCollectKeyData::kKeyLevels; ++key)
        wallet->UseKeyAmount(key, chest->needKeyAmount[key - 1]);
    // The chest is owed from the moment its keys are spent: its reward is drawn and saved now, and the
    // key flight only shows it.
    const int boxType = level == 1 ? kFirstChestBoxType : level;
    if (!SideGameState::HasPendingReward()) {
        if (std::optional<std::vector<int>> drawn = TreasureRewardCtrl::GetTreasureReward(boxType))
            SideGameState::SavePendingReward({*drawn, boxType, KeyRewardPanel::kChestPanel});
    }
    // Shows the spent keys at once. It has to come before the flight, because UpdateRow would stop
    // the box animation and hide the flying keys.
    UpdateItemList();
    // Set before the routine starts, so taps on chests and on the close button are refused for the
    // whole flight.
    isPlayBoxAni = true;
    StartRoutine(IGetBoxAni(level));
}

// Plays the keys flying into the box, one key per level in each round, and then opens the chest.
// The row is held by a handle and tested again after the waits, because it may be destroyed in
// between. The keys are already spent by now, so nothing here changes the wallet.
Routine CollectKeyPanel::IGetBoxAni(int level) {
    Handle<GameObject> row =
        level <= static_cast<int>(chestRows.size()) ? chestRows[level - 1] : Handle<GameObject>{};
    if (row)
        if (AnimationPlayer* ani = BoxAnimator(*row)) ani->Play("CollectKey_box_Get");
    const CCollectKeyData* chest = ChestRow(level);
    std::vector<std::pair<int, int>> flying;  // key level, keys left to fly
    if (chest) {
        // Only the first three key levels with a need get a path; the needs of further ones are
        // spent but not shown.
        for (int key = 1; key <= CCollectKeyData::kKeyLevels && flying.size() < kFlySlots; ++key) {
            if (chest->needKeyAmount[key - 1] > 0) flying.emplace_back(key, chest->needKeyAmount[key - 1]);
        }
    }
    // The largest need sets the number of rounds. Needs of 3 and 1 give three rounds, 0.6 s in
    // all, and the second path is empty after the first round.
    int most = 0;
    for (const auto& [key, left] : flying)
        most = std::max(most, left);
    for (int k = 0; k < most; ++k) {
        for (std::size_t slot = 0; slot < flying.size(); ++slot) {
            if (flying[slot].second <= 0 || !row) continue;
            const int position = static_cast<int>(slot) + 1;
            // Odd rounds use the second set of objects: on path 1, round 0 takes Fly1, round 1
            // takes Fly4 and round 2 takes Fly1 again. An object thus has two rounds, 0.4 s,
            // before it is restarted. The animation is named after the path, so both objects
            // follow the same one.
            const int fly = position + (k % 2) * kFlySlots;
            GameObject* object = PanelParts::FindObject(row.Get(), "Fly" + std::to_string(fly));
            if (object) {
                object->SetActive(true);
                if (Image* image = object->GetComponent<Image>())
                    image->SetSprite(NormalResCtrl::KeySprite(flying[slot].first));
                if (AnimationPlayer* ani = object->GetComponent<AnimationPlayer>())
                    ani->Play("CollectKey_Fly" + std::to_string(position));
            }
            --flying[slot].second;
        }
        AudioManager::PlaySoundStatic("keyFly");
        co_await WaitSeconds{kKeyFlySeconds};
    }
    if (row) {
        for (int fly = 1; fly <= 2 * kFlySlots; ++fly)
            PanelParts::SetShown(PanelParts::FindObject(row.Get(), "Fly" + std::to_string(fly)), false);
        if (AnimationPlayer* ani = BoxAnimator(*row)) ani->Play("Collect_box_Stop");
    }
    // Must be cleared before OpenBox, whose call to OnClosePanel would otherwise be refused and
    // leave this panel open under the reward.
    isPlayBoxAni = false;
    OpenBox(level);
    UpdateItemList();
}

void CollectKeyPanel::OpenBox(int level) {
    GameMain::Upload103("push_chest_open", std::to_string(level), "", "");
    ++chestsOpened;
    OnClosePanel();
    // The same mapping as in TryOpenBox, so the type shown is the type the reward was drawn for:
    // level 1 gives 6, level 3 gives 3.
    const int boxType = level == 1 ? kFirstChestBoxType : level;
    if (MainMenu* hud = MainMenu::sInstance)
        hud->ShowKeyRewardPanel({}, boxType, KeyRewardPanel::kChestPanel);
}

void CollectKeyPanel::OnClosePanel() {
    if (isPlayBoxAni) return;
    StopRoutine(nextFreeTimer);
    gameObject()->SetActive(false);
    if (MainMenu* hud = MainMenu::sInstance) {
        hud->ClosePanel("collectKeyPanel");
        // Keys may have been won or spent while the panel was up, so the HUD looks at the chests
        // anew.
        hud->CheckChestState();
    }
}

// ---- Free keys --------------------------------------------------------------------------------------

int CollectKeyPanel::LeftAds(int keyLevel) const {
    const CoinCtrl* wallet = CoinCtrl::sInstance;
    // An unknown level counts as used up, so GetFreeType never offers it.
    if (!wallet || keyLevel < 1 || keyLevel > static_cast<int>(wallet->freeKeyDataList.size())) return 0;
    return wallet->freeKeyDataList[keyLevel - 1].limit - wallet->GetUseAdKeyCount(keyLevel);
}

int CollectKeyPanel::FreeAmount(int keyLevel) const {
    const CoinCtrl* wallet = CoinCtrl::sInstance;
    if (!wallet || keyLevel < 1 || keyLevel > static_cast<int>(wallet->freeKeyDataList.size())) return 0;
    return wallet->freeKeyDataList[keyLevel - 1].amount;
}

// Takes the level whose turn it is, or else the lowest one with videos left. At index 3 the turn
// is level 3; if its limit is reached, level 1 is tried, then level 2. The index itself does not
// move here, so asking repeatedly gives the same answer until a video is paid out.
int CollectKeyPanel::GetFreeType() const {
    const int rotated =
        keyLevelOrderArray[static_cast<std::size_t>(lastFreeKeyLevelIndex) % keyLevelOrderArray.size()];
    if (LeftAds(rotated) > 0) return rotated;
    for (int level : {1, 2, 3}) {
        if (LeftAds(level) > 0) return level;
    }
    return -1;
}

// Stops the running countdown first, since two of them would write to the same time text in turn.
// An inactive panel gets no countdown at all; the next UpdateFreeItem on an active panel starts
// it.
void CollectKeyPanel::StartTimer(Routine routine) {
    StopRoutine(nextFreeTimer);
    if (isActiveAndEnabled()) nextFreeTimer = StartRoutine(std::move(routine));
}

// Chooses between three states: no videos left today, waiting after the last video, or ready to
// watch. The grey and the normal button are switched together so that exactly one is meant to
// show.
void CollectKeyPanel::UpdateFreeItem() {
    curFreeKeyType = GetFreeType();
    // With nothing left to offer, the picture and amount of level 1 stand in.
    const int shownLevel = curFreeKeyType > 0 ? curFreeKeyType : 1;
    if (Image* image = freeKeyImage.Get()) image->SetSprite(NormalResCtrl::KeySprite(shownLevel));
    if (Text* text = freeKeyText.Get()) text->SetText("x" + std::to_string(FreeAmount(shownLevel)));
    if (curFreeKeyType < 0) {
        PanelParts::SetShown(freeGreyBtn, true);
        PanelParts::SetShown(freeBtn, false);
        StartTimer(IOverFreeTimer());
        return;
    }
    const double since = (TrustedClock::Now() - PrefsEncoding::GetTime(kLastFreeAdTime)).TotalSeconds();
    // A saved time later than the clock gives a negative span and counts as no wait, so a clock
    // that was set back cannot lock the button for long.
    const bool cooling = since >= 0.0 && since <= freeCDSecond;
    PanelParts::SetShown(freeGreyBtn, cooling);
    PanelParts::SetShown(freeBtn, !cooling);
    if (cooling) {
        StartTimer(ICDFreeTimer(curFreeKeyType));
    } else {
        StopRoutine(nextFreeTimer);
        if (Text* time = freeTimeText.Get()) time->SetText(std::string());
    }
}

// Counts down to the daily renewal and then closes the panel, so that the next opening draws the
// new day's offer.
Routine CollectKeyPanel::IOverFreeTimer() {
    while (true) {
        const int left = std::max(0, PropCtrl::GetRewardLeftTime());
        if (Text* time = freeTimeText.Get()) time->SetText(MainMenu::GetLeftTimeStr(left));
        if (left <= 0) {
            OnClosePanel();
            co_return;
        }
        co_await WaitSeconds{kTimerStep};
    }
}

Routine CollectKeyPanel::ICDFreeTimer(int level) {
    while (true) {
        const double since = (TrustedClock::Now() - PrefsEncoding::GetTime(kLastFreeAdTime)).TotalSeconds();
        // Worked out from the saved time at each step rather than by adding up the waits, so late
        // frames cause no drift. The fraction is cut off: 12.7 s after a video, 288 s are left.
        const int left = std::max(0, freeCDSecond - static_cast<int>(since));
        if (Text* time = freeTimeText.Get()) time->SetText(MainMenu::GetLeftTimeStr(left));
        if (left <= 0) break;
        co_await WaitSeconds{kTimerStep};
    }
    // Keeps the zero on screen for a moment before the buttons change over.
    co_await WaitSeconds{1.0f};
    curFreeKeyType = level;
    PanelParts::SetShown(freeGreyBtn, false);
    PanelParts::SetShown(freeBtn, true);
    if (Text* time = freeTimeText.Get()) time->SetText(std::string());
}

void CollectKeyPanel::OnWatchAdToFreeBox() {
    if (!showRewardedAd || curFreeKeyType < 0) return;
    // The video ends much later, and the panel may be gone by then; the handle shows that, where a
    // plain pointer would not.
    Handle<CollectKeyPanel> self(this);
    showRewardedAd([self] {
        CollectKeyPanel* panel = self.Get();
        CoinCtrl* wallet = CoinCtrl::sInstance;
        if (!panel || !wallet) return;
        // Read when the video pays out, not when it was tapped, so keys, count and report all use
        // the level on offer at that moment.
        const int level = panel->curFreeKeyType;
        if (level < 0) return;
        wallet->UseAdKeyCount(level);
        GameMain::Upload103("push_key_get", std::to_string(level), "", "2");
        wallet->AddKeyAmount(level, panel->FreeAmount(level));
        PrefsEncoding::SaveTime(kLastFreeAdTime, TrustedClock::Now());
        // Moves on only after a paid video: indexes 0, 1, 2, 3 and back to 0 offer levels 1, 2, 1,
        // 3.
        lastFreeKeyLevelIndex = (lastFreeKeyLevelIndex + 1) % static_cast<int>(keyLevelOrderArray.size());
        // Comes after the count, the time and the index are stored, since it reads all three to
        // pick the next offer and start the wait. The chest rows follow because the new keys may
        // complete one.
        panel->UpdateFreeItem();
        panel->UpdateItemList();
    });
}
