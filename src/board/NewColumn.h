#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class GameObject;
class NewSlotMachine;

// One reel of the board's slot machine. A spin lays a strip of random symbol pictures above the reel's
// window and slides it down until the result picture sits in the window; the picture just before the
// result never shows the result symbol, so the stop does not look decided early. The result picture
// stays in the window until the next spin.
class NewColumn : public Behaviour {
public:
    static constexpr int kBaseRows = 15;
    static constexpr int kRowsPerReel = 3;
    // Pictures made per spin before the oldest ones are reused.
    static constexpr std::size_t kPoolSize = 8;

    // Scene settings: "id", "delayBetweenTwoSpawn", "offsetY", "cloneImage" (the picture template) and
    // "strip" (the object sliding in the window, parent of the pictures).
    void Read(const ComponentData& data) override;
    void Awake() override;

    // At the board scene's start: one picture in the window, the last result or symbol 1.
    void StartGame();
    // Before a spin: an empty strip at rest with the last result (or a random symbol) in the window.
    void ResetGame();
    void ResetItem();
    void Spin();
    void SetResult(int index);
    // The picture of a uniformly drawn symbol; the second never shows the symbol hideindex.
    std::string GetRandomSpr() const;
    std::string GetRandomSpr(int hideindex) const;
    std::string GetResultSpr() const;
    // A pooled picture on the strip: a new one while the pool is small, else the oldest one reused.
    GameObject* GetNewImage();
    void ClearPool();

    // A spin is under way (or was cut short by hiding the reel).
    bool IsSpinning() const { return mSpinning; }
    // Lands a cut-short spin at once: the result in the window, the strip at rest.
    void FinishNow();
    // Rows the strip travels in a spin of this reel.
    int Rows() const { return kBaseRows + kRowsPerReel * id; }

    int id = 0;
    float delayBetweenTwoSpawn = 0.1f;
    float offsetY = 160.0f;
    int itemNum = 0;
    Handle<GameObject> cloneImage;
    Handle<GameObject> strip;
    std::vector<Handle<GameObject>> imagePoolList;
    Handle<GameObject> currentItem;
    int resultIconIndex = 0;
    int iStartState = 0;
    bool isReady = false;

private:
    Routine GenerateItems();
    Routine SpinAnim();
    void AddStripItem(int k);
    void MakeResultItem();
    void PlaceStrip(float progress);
    void PlaceItem(GameObject& item, float rows);
    void OnSpinRoutineEnd();
    NewSlotMachine* Machine() const;
    int SymbolCount() const;

    Handle<NewSlotMachine> mMachine;
    bool mSpinning = false;
};
