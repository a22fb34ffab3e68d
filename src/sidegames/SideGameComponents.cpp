/*
 * Enters the side-game component classes in the registry it is given, each under a string equal to
 * its class name, so renaming a class means checking its string against the name that scenes use.
 */
#include "sidegames/SideGameComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "sidegames/BreakEggPanel.h"
#include "sidegames/ClickMouseObj.h"
#include "sidegames/CollectKeyPanel.h"
#include "sidegames/HitMousePanel.h"
#include "sidegames/KeyItemObj.h"
#include "sidegames/KeyRewardPanel.h"

void RegisterSideGameComponents(ComponentRegistry& registry) {
    registry.Register<BreakEggPanel>("BreakEggPanel");
    registry.Register<ClickMouseObj>("ClickMouseObj");
    registry.Register<CollectKeyPanel>("CollectKeyPanel");
    registry.Register<HitMousePanel>("HitMousePanel");
    registry.Register<KeyItemObj>("KeyItemObj");
    registry.Register<KeyRewardPanel>("KeyRewardPanel");
}
