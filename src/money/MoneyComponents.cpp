/*
 * Registers the money panels under fixed names; changing a string here breaks any lookup by the
 * old name.
 */
#include "money/MoneyComponents.h"

#include "money/CashOutPanel.h"
#include "money/FruitPanel.h"
#include "money/RedeemPanel.h"
#include "platform/engine/ComponentRegistry.h"

void RegisterMoneyComponents(ComponentRegistry& registry) {
    registry.Register<RedeemPanel>("RedeemPanel");
    registry.Register<CashOutPanel>("CashOutPanel");
    registry.Register<FruitPanel>("FruitPanel");
}
