#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector2.h"

class Image;
class ScratchCard;
class WritableTexture;

// The rub-off layer of an opened scratch card: a picture the size of the layer, one pixel per layout
// unit, fully covered at first. Each stroke point clears a disc of scratchRadius; once more than three
// quarters of the pixels are clear the card reveals itself. The layer is never saved: a card left
// before it reveals comes back fully covered.
class ScratchMask : public Behaviour {
public:
    static constexpr float kRevealShare = 0.75f;

    // Scene settings: "card" (ScratchCard), "scratchRadius", "coverSprite" (the picture of the layer).
    void Read(const ComponentData& data) override;
    void Awake() override;

    // A fresh, fully covered layer.
    void Reset();
    // Clears a disc round a pixel of the layer (x right, y down from the top left).
    void Scratch(int xCenter, int yCenter, int type);
    void ScratchList(const std::vector<Vector2>& pointList);
    // Clears one pixel; false when it is outside the layer or clear already.
    bool TryScratchPixel(int posX, int posY);
    // A point in the layer's own widget space (origin at its pivot, y up) as a pixel of the layer.
    Vector2 LocalToPixel(Vector2 local) const;

    float ScratchedShare() const;
    const WritableTexture* texture() const { return maskTexture.get(); }

    Handle<ScratchCard> card;
    int scratchRadius = 10;
    int width = 0;
    int height = 0;
    std::shared_ptr<WritableTexture> maskTexture;
    int scratchedPixels = 0;
    std::function<void()> OnScratch;
    std::string coverSprite = "scratch_mask";

private:
    // After a stroke: the picture is written back and the reveal checked.
    void AfterStroke(bool changed);
    void ClearDisc(int xCenter, int yCenter, bool& changed);
};
