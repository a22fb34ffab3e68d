#include "shop/ShopComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "shop/BigShopPanel.h"
#include "shop/BuyCoinPanel.h"

void RegisterShopComponents(ComponentRegistry& registry) {
    registry.Register<BigShopPanel>("BigShopPanel");
    registry.Register<BuyCoinPanel>("BuyCoinPanel");
}
