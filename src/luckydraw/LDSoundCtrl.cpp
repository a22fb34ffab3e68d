/*
 * Loads the screen's clips from scene settings and plays them through a single AudioSource.
 * PlayOnce layers a clip over what is sounding, while PlayMain swaps the source's own clip, so the
 * wheel's sounds cut each other off. Awake has to provide the source before volume or playback
 * take effect.
 */
#include "luckydraw/LDSoundCtrl.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PrefsStore.h"
#include "ui/AudioManager.h"

LDSoundCtrl* LDSoundCtrl::sInstance = nullptr;

namespace {

std::shared_ptr<AudioClip> LoadClip(const ComponentData& data, const char* field, const char* fallback) {
    const std::string name = data.GetString(field, fallback);
    // An empty name in the scene switches this sound off: the clip stays null and the play methods
    // skip it.
    if (name.empty()) return nullptr;
    return AudioDevice::Current().LoadResource(AudioManager::kSoundFolder + name).clip;
}

}  // namespace

void LDSoundCtrl::Read(const ComponentData& data) {
    jacketPot = LoadClip(data, "jacketPot", "jacketPot");
    unJacketPot = LoadClip(data, "unJacketPot", "unJacketPot");
    spin = LoadClip(data, "spin", "spin");
    spinStart = LoadClip(data, "spinStart", "spinStart");
    spinStop = LoadClip(data, "spinStop", "spinStop");
    slot = LoadClip(data, "slot", "slot");
    popGGKPanel = LoadClip(data, "popGGKPanel", "popGGKPanel");
}

void LDSoundCtrl::Awake() {
    sInstance = this;
    mSource = GetComponent<AudioSource>();
    // The source is needed before SetSoundState below, which does nothing without one.
    if (!mSource) mSource = gameObject()->AddComponent<AudioSource>();
    // A player who never touched the setting has no stored value, and sounds then count as on.
    SetSoundState(PrefsStore::GetInt(AudioManager::kSoundStateKey, 1) == 1);
}

void LDSoundCtrl::OnDestroy() {
    if (sInstance == this) sInstance = nullptr;
}

void LDSoundCtrl::SetSoundState(bool bOpen) {
    // Works by volume, so sounds keep running silently and are heard again if switched on midway.
    if (AudioSource* source = mSource.Get()) source->SetVolume(bOpen ? 1.0f : 0.0f);
}

void LDSoundCtrl::PlayOnce(const std::shared_ptr<AudioClip>& clip, const char* name) {
    // Noted even if nothing can be played, since lastSound tells what was asked for.
    mLastSound = name;
    if (AudioSource* source = mSource.Get(); source && clip) source->PlayOneShot(clip);
}

void LDSoundCtrl::PlayMain(const std::shared_ptr<AudioClip>& clip, const char* name) {
    mLastSound = name;
    AudioSource* source = mSource.Get();
    if (!source || !clip) return;
    // Assigned to the source itself, which holds one clip at a time; this is what ends the
    // previous wheel sound.
    source->clip = clip;
    source->Play();
}

void LDSoundCtrl::JacketPot() { PlayOnce(jacketPot, "jacketPot"); }
void LDSoundCtrl::UnJacketPot() { PlayOnce(unJacketPot, "unJacketPot"); }
void LDSoundCtrl::PopGGKPanel() { PlayOnce(popGGKPanel, "popGGKPanel"); }
void LDSoundCtrl::StartSlot() { PlayOnce(slot, "slot"); }
void LDSoundCtrl::Spin() { PlayMain(spin, "spin"); }
void LDSoundCtrl::SpinStart() { PlayMain(spinStart, "spinStart"); }
void LDSoundCtrl::SpinStop() { PlayMain(spinStop, "spinStop"); }
