/*
 * Ties the component names found in the lucky-draw scene to the C++ classes that implement them.
 * It pulls in the full header of each class because Register is instantiated with the type.
 */
#include "luckydraw/LuckyDrawComponents.h"

#include "luckydraw/Column.h"
#include "luckydraw/DigitSpr.h"
#include "luckydraw/GGKPanel.h"
#include "luckydraw/LDGetRewardPanel.h"
#include "luckydraw/LDResCtrl.h"
#include "luckydraw/LDSoundCtrl.h"
#include "luckydraw/LuckyDrawMenu.h"
#include "luckydraw/LuckyDrawShowPanel.h"
#include "luckydraw/ScratchCard.h"
#include "luckydraw/ScratchMask.h"
#include "luckydraw/SlotMachine.h"
#include "luckydraw/SpinWheel.h"
#include "luckydraw/ThemeCard.h"
#include "money/LDMoneyPanel.h"
#include "platform/engine/ComponentRegistry.h"

// Each string must match the name the scene uses, so renaming a class must leave its string alone
// unless the scene changes too. A new component of this screen needs its own line here.
// LDPlayCaption has none because it is a plain struct.
void RegisterLuckyDrawComponents(ComponentRegistry& registry) {
    registry.Register<LuckyDrawMenu>("LuckyDrawMenu");
    registry.Register<LDGetRewardPanel>("LDGetRewardPanel");
    registry.Register<LDSoundCtrl>("LDSoundCtrl");
    registry.Register<LDResCtrl>("LDResCtrl");
    registry.Register<LDMoneyPanel>("LDMoneyPanel");
    registry.Register<DigitSpr>("DigitSpr");
    registry.Register<GGKPanel>("GGKPanel");
    registry.Register<ThemeCard>("ThemeCard");
    registry.Register<ScratchCard>("ScratchCard");
    registry.Register<ScratchMask>("ScratchMask");
    registry.Register<SpinWheel>("SpinWheel");
    registry.Register<SlotMachine>("SlotMachine");
    registry.Register<Column>("Column");
    registry.Register<LuckyDrawShowPanel>("LuckyDrawShowPanel");
}
