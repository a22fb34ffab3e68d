#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class GameObject;
class RectTransform;
class SlotMachine;

// One reel of the lucky-draw slot game: a strip of symbol pictures that runs down through the reel's
// window for 15 + 3 × id rows and stops with the result symbol in the middle. The row just above the
// result never shows the result symbol, so the stop never looks like a near miss of the same picture.
class Column : public Behaviour {
public:
    static constexpr int kPoolSize = 5;

    // Scene settings: "id", "content" (RectTransform the strip moves in), "cloneImage" (the picture
    // template), "offsetY" (row height, default 160), "delayBetweenTwoSpawn" (default 0.1).
    void Read(const ComponentData& data) override;
    void Awake() override;

    // One picture in the window's middle: the last result, or a random symbol.
    void ResetGame();
    void ResetItem();
    void SetResult(int index) { resultIconIndex = index; }
    void Spin();
    Routine SpinAnim();
    std::string GetRandomSpr() const;
    // A random symbol other than hideindex.
    std::string GetRandomSpr(int hideindex) const;
    std::string GetResultSpr() const;
    GameObject* GetNewImage();
    void ClearPool();
    // The symbol shown in the middle now (-1 while none).
    int shownSymbol() const { return mShownSymbol; }

    int id = 0;
    float delayBetweenTwoSpawn = 0.1f;
    float offsetY = 160.0f;
    float offsetX = 0.75f;
    int itemNum = 15;
    Handle<RectTransform> content;
    Handle<GameObject> cloneImage;
    std::vector<Handle<GameObject>> imagePoolList;
    Handle<GameObject> currentItem;
    int resultIconIndex = 0;
    bool isReady = true;

private:
    SlotMachine* Machine() const;
    GameObject* Place(const std::string& sprite, float y);
    int mShownSymbol = -1;
    Handle<SlotMachine> mMachine;
};
