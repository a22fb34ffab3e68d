/*
 * Checks the language panel: how its six rows are written, marked and ordered, and what choosing
 * one does. The fixture opens the panel in language 0, and small helpers read a row's parts by
 * index. A click on a row goes through the panel to LanguageCtrl, and the tests then look at the
 * stored choice, the keyed title and the row order.
 */
#include "menus/LanguagePanel.h"

#include <gtest/gtest.h>

#include <string>

#include "PanelTestWorld.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"
#include "ui/GameObjContainer.h"
#include "ui/LanguageText.h"

namespace {

class LanguagePanelTest : public PanelTestWorld {
protected:
    LanguagePanelTest() {
        panel = MakePanel<LanguagePanel>("LanguagePanel");
        panel->gameObject()->SetActive(true);
        panel->UpdateUI();
        Step();
    }

    // Rows are looked up by language number, and at() throws for a number outside the list.
    GameObjContainer& Row(int language) { return *panel->itemObjList.at(static_cast<std::size_t>(language)); }
    // Elements 1 to 3 of a row are its texts; element 0 is the mark read by Marked.
    Text* TextOf(int language, int index) { return Row(language).GetGameObj(index)->GetComponent<Text>(); }
    // "text1|text2|text3".
    std::string Texts(int language) {
        return TextOf(language, 1)->text() + "|" + TextOf(language, 2)->text() + "|" +
               TextOf(language, 3)->text();
    }
    bool Marked(int language) { return Row(language).GetGameObj(0)->activeSelf(); }
    // Goes by the order among siblings, not by the list, which stays indexed by language. Returns
    // -1 if none of the six rows is first.
    int Top() {
        for (int l = 0; l < 6; ++l) {
            if (Row(l).transform()->GetSiblingIndex() == 0) return l;
        }
        return -1;
    }

    LanguagePanel* panel = nullptr;
};

TEST_F(LanguagePanelTest, EachRowNamesItsLanguageAndTheCurrentOneIsMarkedWhiteAndOnTop) {
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->itemObjList.size(), 6u);
    EXPECT_EQ(Texts(0), "English||") << "one name when the English name is the same";
    EXPECT_EQ(Texts(1), "|Deutsch|German");
    EXPECT_EQ(Texts(5), "|ไทย|Thai");
    EXPECT_EQ(Top(), 0);
    for (int l = 0; l < 6; ++l) {
        EXPECT_EQ(Marked(l), l == 0) << l;
        const Color c = TextOf(l, 2)->color;
        // Blue is enough to tell the two name colours apart: 1.0 in the current row, 0.65 in the
        // rest.
        EXPECT_EQ(c.b, l == 0 ? 1.0f : 0.65f) << l;
        // White names need a dark cell under them; the other rows keep the light one.
        const Image* cell = Row(l).gameObject()->GetComponent<Image>();
        ASSERT_NE(cell, nullptr) << l;
        EXPECT_EQ(cell->color.r < 0.5f, l == 0) << l;
    }
}

TEST_F(LanguagePanelTest, ChoosingALanguageSwitchesStoresAndRefreshesEveryText) {
    Text* title = panel->transform()->Find("Panel/Title")->gameObject()->GetComponent<Text>();
    const std::string english = title->text();
    ASSERT_FALSE(english.empty());

    panel->itemObjList[5]->GetComponent<Button>()->Click();
    EXPECT_EQ(LanguageCtrl::GetCurLanguage(), 5);
    EXPECT_EQ(PrefsStore::GetInt(LanguageCtrl::kLanguageKey, -1), 5);
    // The word is looked up after the switch, so the title has to match the new language without a
    // frame being stepped.
    EXPECT_EQ(title->text(), LanguageCtrl::GetWordByKey(2043));
    EXPECT_NE(title->text(), english) << "keyed texts follow at once";
    EXPECT_EQ(Top(), 5);
    EXPECT_TRUE(Marked(5));
    EXPECT_FALSE(Marked(0));
    // Row 5 moved to the front, which pushes row 0 from place 0 to 1.
    EXPECT_EQ(Row(0).transform()->GetSiblingIndex(), 1) << "the others keep their order below";

    // The current language again changes nothing.
    log.lines.clear();
    panel->OnSelItem(5);
    EXPECT_EQ(LanguageCtrl::GetCurLanguage(), 5);
    EXPECT_FALSE(log.Contains(Debug::Level::Error, "language"));

    panel->closeBtn->Click();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
