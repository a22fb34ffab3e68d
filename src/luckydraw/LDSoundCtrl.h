#pragma once

#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class AudioClip;
class AudioSource;

// The lucky-draw screen's own sound player: the jackpot and prize sounds, the card sound and the slot's
// start play over whatever sounds; the wheel's start, turning and stop replace each other. Silent while
// the player has switched sounds off.
class LDSoundCtrl : public Behaviour {
public:
    static LDSoundCtrl* sInstance;

    // Scene settings: "jacketPot", "unJacketPot", "spin", "spinStart", "spinStop", "slot", "popGGKPanel"
    // (sound names under SFX/).
    void Read(const ComponentData& data) override;
    void Awake() override;
    void OnDestroy() override;

    void SetSoundState(bool bOpen);
    void JacketPot();
    void UnJacketPot();
    void PopGGKPanel();
    void StartSlot();
    void Spin();
    void SpinStart();
    void SpinStop();

    // The sound last asked for (tests and the look of a run): its name.
    const std::string& lastSound() const { return mLastSound; }

    std::shared_ptr<AudioClip> jacketPot, unJacketPot, spin, spinStart, spinStop, slot, popGGKPanel;

private:
    void PlayOnce(const std::shared_ptr<AudioClip>& clip, const char* name);
    void PlayMain(const std::shared_ptr<AudioClip>& clip, const char* name);

    Handle<AudioSource> mSource;
    std::string mLastSound;
};
