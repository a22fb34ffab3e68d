/*
 * Registers the shop's three scene components in the caller's registry, each under the same name
 * as its class.
 */
#include "shop/ShopComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "shop/BigShopPanel.h"
#include "shop/BuyCoinPanel.h"
#include "shop/ShopLeftBtn.h"

void RegisterShopComponents(ComponentRegistry& registry) {
    registry.Register<BigShopPanel>("BigShopPanel");
    registry.Register<BuyCoinPanel>("BuyCoinPanel");
    registry.Register<ShopLeftBtn>("ShopLeftBtn");
}
