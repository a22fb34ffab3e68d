#include "core/GameComponents.h"

#include "ads/AdCtrl.h"
#include "core/GameMain.h"
#include "core/InitScene.h"
#include "core/Loading.h"
#include "menus/NewbieCtrl.h"
#include "platform/engine/ComponentRegistry.h"
#include "services/ServiceComponents.h"
#include "shop/IAPManager.h"
#include "ui/UiComponents.h"

void RegisterGameComponents(ComponentRegistry& registry) {
    registry.Register<GameMain>("GameMain");
    registry.Register<InitScene>("InitScene");
    registry.Register<Loading>("Loading");
    registry.Register<AdCtrl>("AdCtrl");
    registry.Register<IAPManager>("IAPManager");
    registry.Register<NewbieCtrl>("NewbieCtrl");
    RegisterUiComponents(registry);
    RegisterServiceComponents(registry);
}
