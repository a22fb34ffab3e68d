/*
 * Drives the settings panel made from its shipped prefab by clicking its real buttons. What a
 * click did is read from the preferences store, the audio sources, the menu's panel requests or a
 * simulated device that records the addresses it was asked to open. The panel starts hidden, so
 * each test opens it first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PanelTestWorld.h"
#include "core/GlobalConfig.h"
#include "menus/SettingPanel.h"
#include "platform/audio/AudioSource.h"
#include "platform/outside/DeviceSimulator.h"
#include "platform/outside/OutsideServices.h"
#include "ui/AudioManager.h"
#include "ui/MessageBox.h"
#include "ui/TextKeys.h"
#include "ui/ToggleButton.h"

namespace {

class SettingPanelTest : public PanelTestWorld {
protected:
    SettingPanelTest() {
        auto recording = std::make_unique<DeviceSimulator>(true);
        // The raw pointer is taken before ownership moves to OutsideServices. It serves only while
        // this device stays installed, so a test that installs another must not use it afterwards.
        device = recording.get();
        OutsideServices::InstallDevice(std::move(recording));
        BuildBoard();
        audio = GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        panel = MakePanel<SettingPanel>("SettingPanel");
        Step();
    }

    void Open() {
        panel->gameObject()->SetActive(true);
        Step();
    }
    // The flag and both pictures have to agree. A toggle that changed only partly is neither On
    // nor Off, so a false On does not mean Off.
    static bool On(const Handle<ToggleButton>& toggle) {
        return toggle->isSelected && toggle->selObj->activeSelf() && !toggle->unSelObj->activeSelf();
    }
    static bool Off(const Handle<ToggleButton>& toggle) {
        return !toggle->isSelected && !toggle->selObj->activeSelf() && toggle->unSelObj->activeSelf();
    }
    // One audible source is enough for false. An empty list is also false, so a manager without
    // sources cannot pass as muted.
    bool Muted() const {
        for (const Handle<AudioSource>& source : audio->audioSources) {
            if (!source->mute()) return false;
        }
        return !audio->audioSources.empty();
    }

    DeviceSimulator* device = nullptr;
    AudioManager* audio = nullptr;
    SettingPanel* panel = nullptr;
};

TEST_F(SettingPanelTest, TheSwitchesShowWhatTheStoreHolds) {
    ASSERT_NE(panel, nullptr);
    Open();
    EXPECT_TRUE(On(panel->soundToggle)) << "both on at the first start";
    EXPECT_TRUE(On(panel->musicToggle));
    panel->closeBtn->Click();
    EXPECT_FALSE(panel->gameObject()->activeSelf());

    // The store changes while the panel is closed, so the next opening has to read it again.
    PrefsStore::SetInt("Sound_State", 0);
    Open();
    EXPECT_TRUE(Off(panel->soundToggle));
    EXPECT_TRUE(On(panel->musicToggle));
}

TEST_F(SettingPanelTest, TheSoundSwitchIsStoredAndMutesAtOnceTheMusicSwitchIsOnlyStored) {
    Open();
    panel->soundToggle->clickBtn->Click();
    EXPECT_TRUE(Off(panel->soundToggle));
    // The default is the opposite of the expected value, here and in the checks below, so a key
    // that was never written fails the test.
    EXPECT_EQ(PrefsStore::GetInt("Sound_State", 1), 0);
    EXPECT_TRUE(Muted());

    panel->musicToggle->clickBtn->Click();
    EXPECT_EQ(PrefsStore::GetInt("Music_State", 1), 0);
    EXPECT_EQ(PrefsStore::GetInt("Sound_State", 1), 0) << "the music switch leaves the sound alone";
    // The sound switch is still off, so the sources stay muted whatever the music switch says.
    EXPECT_TRUE(Muted());

    panel->soundToggle->clickBtn->Click();
    EXPECT_EQ(PrefsStore::GetInt("Sound_State", 0), 1);
    EXPECT_FALSE(Muted());

    // A later showing (or a later start) finds the switches as they were left.
    Step();
    panel->gameObject()->SetActive(false);
    Open();
    EXPECT_TRUE(On(panel->soundToggle));
    EXPECT_TRUE(Off(panel->musicToggle));
}

TEST_F(SettingPanelTest, TheLinksMailAndLanguageButtons) {
    Open();
    panel->privacyBtn->Click();
    panel->termsBtn->Click();
    panel->contactBtn->Click();
    ASSERT_EQ(device->OpenedUrls().size(), 3u);
    EXPECT_EQ(device->OpenedUrls()[0], GlobalConfig::policyLink());
    EXPECT_EQ(device->OpenedUrls()[1], GlobalConfig::termsUseLink());
    const std::string& mail = device->OpenedUrls()[2];
    // rfind from position 0 can match only at the start, which makes this a prefix check.
    EXPECT_EQ(mail.rfind("mailto:" + GlobalConfig::contactEmail() + "?", 0), 0u) << mail;
    // Percent-encoded, as a mail link needs: %20 is a space, %2F a slash and %3A a colon.
    EXPECT_NE(mail.find("My%20problem%20%2F%20suggestion%20is%3A%20"), std::string::npos) << mail;

    const int before = menu->PanelRequests("languagePanel");
    panel->languageBtn->Click();
    EXPECT_EQ(menu->PanelRequests("languagePanel"), before + 1);
}

// A device with neither a browser nor a mail program.
class NothingToOpenWith : public DeviceSimulator {
public:
    bool OpenURL(const std::string&) override { return false; }
};

TEST_F(SettingPanelTest, ADeviceThatCannotOpenTheLinksOrTheMailSaysSo) {
    GameObject* boxObject = Object::Instantiate("ui/MessageBox", canvas->transform());
    ASSERT_NE(boxObject, nullptr);
    Open();
    MessageBox* box = boxObject->GetComponent<MessageBox>();
    ASSERT_TRUE(box && box->mainObj);
    OutsideServices::InstallDevice(std::make_unique<NothingToOpenWith>());
    const std::string said = LanguageCtrl::GetWordByKey(TextKeys::kCannotOpenLink);
    // An empty word would let the comparison with the box text pass without any message.
    ASSERT_FALSE(said.empty());
    for (Handle<Button>* button : {&panel->privacyBtn, &panel->termsBtn, &panel->contactBtn}) {
        // The box is hidden before each click, so each button has to bring it up itself.
        box->mainObj->SetActive(false);
        (*button)->Click();
        Step();
        EXPECT_TRUE(box->mainObj->activeSelf()) << (*button)->gameObject()->name();
        EXPECT_EQ(box->contentText->text(), said);
    }
    // Where the device opens them, nothing is said.
    OutsideServices::InstallDevice(std::make_unique<DeviceSimulator>(true));
    // The last button of the loop left the box open.
    box->mainObj->SetActive(false);
    panel->privacyBtn->Click();
    Step();
    EXPECT_FALSE(box->mainObj->activeSelf());
}

}  // namespace
