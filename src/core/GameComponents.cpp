/*
 * Fills the registry it is given with the component types that scene files may name, so the
 * registry can build each one from its name. The core's own types, the advert controller, the
 * purchase manager and the newbie controller are registered here directly; every other subsystem
 * adds its own through its Register function. It keeps no state of its own.
 */
#include "core/GameComponents.h"

#include "ads/AdCtrl.h"
#include "ads/AdsComponents.h"
#include "board/BoardComponents.h"
#include "core/GameMain.h"
#include "core/InitScene.h"
#include "core/Loading.h"
#include "luckydraw/LuckyDrawComponents.h"
#include "menus/NewbieCtrl.h"
#include "money/MoneyComponents.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/RenderComponents.h"
#include "product/ProductComponents.h"
#include "services/ServiceComponents.h"
#include "shop/IAPManager.h"
#include "shop/ShopComponents.h"
#include "sidegames/SideGameComponents.h"
#include "ui/UiComponents.h"

void RegisterGameComponents(ComponentRegistry& registry) {
    // The platform's scene components (bodies, cameras, meshes) build in headless runs too.
    RegisterPhysicsComponents(registry);
    RegisterRenderComponents(registry);
    // The string is the key a scene file is matched by, apart from the C++ class name: renaming
    // the class leaves scenes working, changing the text does not.
    registry.Register<GameMain>("GameMain");
    registry.Register<InitScene>("InitScene");
    registry.Register<Loading>("Loading");
    registry.Register<AdCtrl>("AdCtrl");
    registry.Register<IAPManager>("IAPManager");
    registry.Register<NewbieCtrl>("NewbieCtrl");
    RegisterAdsComponents(registry);
    RegisterBoardComponents(registry);
    RegisterLuckyDrawComponents(registry);
    RegisterUiComponents(registry);
    RegisterServiceComponents(registry);
    RegisterMoneyComponents(registry);
    RegisterShopComponents(registry);
    RegisterSideGameComponents(registry);
    RegisterProductComponents(registry);
}
