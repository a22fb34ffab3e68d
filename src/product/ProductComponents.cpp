/*
 * Ties each component type of the prize screen to its name in the caller's registry. The strings
 * must match the scene files, so renaming a class must not change them.
 */
#include "product/ProductComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "product/FloatMsg.h"
#include "product/ProductRewardPanel.h"
#include "product/SignItem.h"
#include "product/SpinDraw.h"
#include "product/TaskItem.h"

void RegisterProductComponents(ComponentRegistry& registry) {
    registry.Register<ProductReward::ProductRewardPanel>("ProductRewardPanel");
    registry.Register<ProductReward::SpinDraw>("SpinDraw");
    registry.Register<ProductReward::SignItem>("SignItem");
    registry.Register<ProductReward::TaskItem>("TaskItem");
    registry.Register<ProductReward::FloatMsg>("FloatMsg");
}
