/*
 * Shows the languages as rows and switches between them. Awake collects the rows once, and a row's
 * place in itemObjList is its language index from then on, wherever it moves on screen. UpdateUI
 * repaints and reorders the rows from the current language; OnSelItem changes the language and
 * then calls UpdateUI, so the list follows the choice.
 */
#include "menus/LanguagePanel.h"

#include <string>

#include "board/CoinManager.h"
#include "menus/MainMenu.h"
#include "platform/engine/Color.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/AudioManager.h"
#include "ui/GameLanguage.h"
#include "ui/GameObjContainer.h"
#include "ui/LanguageCtrl.h"

namespace {

constexpr Color kOtherLanguageColor{0.0f, 0.38f, 0.65f, 1.0f};
// The current language's row is tinted deep blue, so its white names stand out on the light cell.
constexpr Color kCurrentRowTint{0.22f, 0.5f, 0.92f, 1.0f};

Text* TextAt(const GameObjContainer& row, int index) {
    GameObject* object = row.GetGameObj(index);
    return object ? object->GetComponent<Text>() : nullptr;
}

}  // namespace

LanguagePanel::LanguagePanel() {
    RegisterMessageHandler("UpdateUI", [this](const std::string&) { UpdateUI(); });
}

void LanguagePanel::Read(const ComponentData& data) {
    closeBtn = data.GetRef<Button>("closeBtn");
    gridTrans = data.GetObjectRef("gridTrans");
    startLanguageKey = data.GetInt("startLanguageKey", startLanguageKey);
}

void LanguagePanel::Awake() {
    // Running twice would give the buttons double listeners.
    if (mWired) return;
    mWired = true;
    if (Button* close = closeBtn.Get())
        close->onClick.AddListener([this] {
            AudioManager::CloseButtonClick();
            gameObject()->SetActive(false);
            if (MainMenu* menu = MainMenu::sInstance) menu->ClosePanel("languagePanel");
        });
    // The rows are taken in their scene order, which is the language order; the panel reorders them later.
    itemObjList.clear();
    if (GameObject* grid = gridTrans.Get()) {
        for (Transform* child : grid->transform()->children()) {
            GameObjContainer* row = child->gameObject()->GetComponent<GameObjContainer>();
            // A child without a container is skipped and takes no index, so it does not shift the
            // languages after it.
            if (!row) continue;
            // Captured by value, so the click keeps its language even after the row has moved.
            const int index = static_cast<int>(itemObjList.size());
            itemObjList.emplace_back(row);
            if (Button* button = child->gameObject()->GetComponent<Button>())
                button->onClick.AddListener([this, index] { OnSelItem(index); });
        }
    }
}

void LanguagePanel::UpdateUI() {
    const int current = LanguageCtrl::GetCurLanguage();
    for (int l = 0; l < static_cast<int>(itemObjList.size()); ++l) {
        GameObjContainer* row = itemObjList[static_cast<std::size_t>(l)].Get();
        if (!row) continue;
        const bool isCurrent = l == current;
        // Puts the rows back in language order, undoing the earlier move to the top. With language
        // 3 current the order is 3, 0, 1, 2, 4, 5; choosing 1 then gives 1, 0, 2, 3, 4, 5. Without
        // this step, row 3 would stay ahead of row 0.
        row->transform()->SetSiblingIndex(l);
        if (GameObject* mark = row->GetGameObj(0)) mark->SetActive(isCurrent);
        if (Image* cell = row->gameObject()->GetComponent<Image>())
            cell->color = isCurrent ? kCurrentRowTint : Color::White();

        // Each language takes two keys: with startLanguageKey at 100, row 2 reads its name from
        // 104 and its second name from 105.
        const std::string name = LanguageCtrl::GetWordByKey(startLanguageKey + 2 * l);
        const std::string secondName = LanguageCtrl::GetWordByKey(startLanguageKey + 2 * l + 1);
        const bool oneName = secondName.empty();
        // The first text is for a language with a single name, the other two for a pair. The
        // unused ones are set to empty, so nothing from the scene or an earlier refresh remains.
        const std::string texts[3] = {oneName ? name : "", oneName ? "" : name, oneName ? "" : secondName};
        for (int t = 0; t < 3; ++t) {
            if (Text* text = TextAt(*row, t + 1)) {
                text->SetText(texts[t]);
                text->color = isCurrent ? Color::White() : kOtherLanguageColor;
            }
        }
    }
    // The current language goes on top; the others keep their order below it.
    if (current >= 0 && current < static_cast<int>(itemObjList.size())) {
        // Has to wait until the loop is done, because placing the later rows would push this one
        // off the top again.
        if (GameObjContainer* row = itemObjList[static_cast<std::size_t>(current)].Get())
            row->transform()->SetAsFirstSibling();
    }
}

void LanguagePanel::OnSelItem(int index) {
    AudioManager::NormalButtonClick();
    // Choosing the current language, or a row whose index is not a game language, plays the click
    // and changes nothing.
    if (!IsGameLanguage(index) || index == LanguageCtrl::GetCurLanguage()) return;
    if (LanguageCtrl* languages = LanguageCtrl::sInstance) languages->ChangeLanguage(index);
    UpdateUI();
    // The main menu is refreshed only while a CoinManager exists; the panel itself is repainted
    // either way.
    if (CoinManager::sInstance) {
        if (MainMenu* menu = MainMenu::sInstance) menu->UpdateUI();
    }
}
