#include "board/BoardComponents.h"

#include "board/Bumpers.h"
#include "board/CoinEffect.h"
#include "board/CoinManager.h"
#include "board/CoinSpawner.h"
#include "board/CollectBoxCtrl.h"
#include "board/EffectsManager.h"
#include "board/NormalResCtrl.h"
#include "board/Pusher.h"
#include "board/SaveManager.h"
#include "menus/MainMenu.h"
#include "money/MoneyPanel.h"
#include "platform/engine/ComponentRegistry.h"

void RegisterBoardComponents(ComponentRegistry& registry) {
    registry.Register<CoinManager>("CoinManager");
    registry.Register<CoinEffect>("CoinEffect");
    registry.Register<NormalResCtrl>("NormalResCtrl");
    registry.Register<SaveManager>("SaveManager");
    registry.Register<CoinSpawner>("CoinSpawner");
    registry.Register<Pusher>("Pusher");
    registry.Register<Bumpers>("Bumpers");
    registry.Register<EffectsManager>("EffectsManager");
    registry.Register<CollectBoxCtrl>("CollectBoxCtrl");
    registry.Register<MainMenu>("MainMenu");
    registry.Register<MoneyPanel>("MoneyPanel");
}
