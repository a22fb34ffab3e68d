/*
 * Fills one cell from the wallet's key count for a level: a single UpdateItem call reads the
 * count, stores it with the need, and derives the picture's tint, the lock, the check mark and the
 * text from those stored values.
 */
#include "sidegames/KeyItemObj.h"

#include <string>

#include "board/NormalResCtrl.h"
#include "economy/CoinCtrl.h"
#include "platform/engine/ComponentData.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "sidegames/PanelParts.h"

void KeyItemObj::Read(const ComponentData& data) {
    finishColor = data.GetColor("finishColor", finishColor);
    unFinishColor = data.GetColor("unFinishColor", unFinishColor);
}

void KeyItemObj::UpdateItem(int level, int need) {
    keyLevel = level;
    maxAmount = need;
    // A negative count means locked, and a missing wallet reads the same way. With 2 held of 3 the
    // text is "2/3" in unFinishColor; at 3 it turns to finishColor.
    curAmount = CoinCtrl::sInstance ? CoinCtrl::sInstance->GetKeyAmount(level) : -1;
    GameObject* cell = gameObject();
    const bool locked = curAmount < 0;
    if (Image* key = PanelParts::Find<Image>(cell, "Key")) {
        key->SetSprite(NormalResCtrl::KeySprite(level));
        key->color = locked ? Color{0.35f, 0.35f, 0.35f, 1.0f} : Color::White();
    }
    PanelParts::SetShown(PanelParts::FindObject(cell, "Lock"), locked);
    PanelParts::SetShown(PanelParts::FindObject(cell, "Done"), IsFinished());
    if (Text* count = PanelParts::Find<Text>(cell, "Count")) {
        count->SetText(locked ? std::string() : std::to_string(curAmount) + "/" + std::to_string(need));
        count->color = IsFinished() ? finishColor : unFinishColor;
    }
}
