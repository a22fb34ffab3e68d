/*
 * Fills a component registry with the classes of the board scene, each under a text name, so that
 * scenes and piece templates can refer to a component by that name. The one function works on the
 * registry it is given and keeps nothing of its own. The menus and the money panel are entered
 * along with the board's parts, so one call covers all three folders. A new component needs its
 * include and a Register line here.
 */
#include "board/BoardComponents.h"

#include "board/BucketCoinCollector.h"
#include "board/Bumpers.h"
#include "board/CloudMover.h"
#include "board/CoinDestroyer.h"
#include "board/CoinEffect.h"
#include "board/CoinManager.h"
#include "board/CoinShootCtrl.h"
#include "board/CoinShootCtrl2.h"
#include "board/CoinShootCtrl4.h"
#include "board/CoinShootCtrl42.h"
#include "board/CoinShootCtrl5.h"
#include "board/CoinShootCtrl6.h"
#include "board/CoinSpawner.h"
#include "board/CollectBoxCheck.h"
#include "board/CollectBoxCtrl.h"
#include "board/EffectsManager.h"
#include "board/FlyEffectCtrl.h"
#include "board/NewColumn.h"
#include "board/NewSlotMachine.h"
#include "board/NewZZPMachine.h"
#include "board/NormalResCtrl.h"
#include "board/Pusher.h"
#include "board/SaveManager.h"
#include "board/TableGuard.h"
#include "board/TouchClickArea.h"
#include "board/UITouchListener.h"
#include "menus/ActivityCoinBtn.h"
#include "menus/LanguagePanel.h"
#include "menus/LockThemePanel.h"
#include "menus/LevelUpPanel.h"
#include "menus/MainMenu.h"
#include "menus/MainMenuManager.h"
#include "menus/NormalMenu.h"
#include "menus/RatingPanel.h"
#include "menus/SettingPanel.h"
#include "menus/ShakeItemPanel.h"
#include "menus/StarChanging.h"
#include "menus/StarClickHandler.h"
#include "menus/SuperShakePanel.h"
#include "menus/UnlockThemePanel.h"
#include "menus/WallItemPanel.h"
#include "money/MoneyPanel.h"
#include "platform/engine/ComponentRegistry.h"

void RegisterBoardComponents(ComponentRegistry& registry) {
    // Each text repeats its class name, but the text is what the data files hold: renaming a class
    // must leave the string as it is, or the scenes and piece templates using it must change too.
    registry.Register<CoinManager>("CoinManager");
    registry.Register<CoinEffect>("CoinEffect");
    registry.Register<NormalResCtrl>("NormalResCtrl");
    registry.Register<SaveManager>("SaveManager");
    registry.Register<CoinSpawner>("CoinSpawner");
    registry.Register<Pusher>("Pusher");
    registry.Register<Bumpers>("Bumpers");
    registry.Register<EffectsManager>("EffectsManager");
    registry.Register<CollectBoxCtrl>("CollectBoxCtrl");
    registry.Register<BucketCoinCollector>("BucketCoinCollector");
    registry.Register<CloudMover>("CloudMover");
    registry.Register<CoinDestroyer>("CoinDestroyer");
    registry.Register<CoinShootCtrl>("CoinShootCtrl");
    // The numbers tell separate classes apart and are no sequence: CoinShootCtrl42 has its own
    // header and entry beside CoinShootCtrl4, so a mistyped digit would tie a name to the wrong
    // class.
    registry.Register<CoinShootCtrl2>("CoinShootCtrl2");
    registry.Register<CoinShootCtrl4>("CoinShootCtrl4");
    registry.Register<CoinShootCtrl42>("CoinShootCtrl42");
    registry.Register<CoinShootCtrl5>("CoinShootCtrl5");
    registry.Register<CoinShootCtrl6>("CoinShootCtrl6");
    registry.Register<CollectBoxCheck>("CollectBoxCheck");
    registry.Register<FlyEffectCtrl>("FlyEffectCtrl");
    registry.Register<TableGuard>("TableGuard");
    registry.Register<TouchClickArea>("TouchClickArea");
    registry.Register<UITouchListener>("UITouchListener");
    registry.Register<NewSlotMachine>("NewSlotMachine");
    registry.Register<NewColumn>("NewColumn");
    registry.Register<NewZZPMachine>("NewZZPMachine");
    // From here on the classes come from the menus folder and, last, the money folder. They share
    // one registry with the board's, so a new name must not repeat one above.
    registry.Register<MainMenu>("MainMenu");
    registry.Register<MainMenuManager>("MainMenuManager");
    registry.Register<LevelUpPanel>("LevelUpPanel");
    registry.Register<WallItemPanel>("WallItemPanel");
    registry.Register<ShakeItemPanel>("ShakeItemPanel");
    registry.Register<SuperShakePanel>("SuperShakePanel");
    registry.Register<SettingPanel>("SettingPanel");
    registry.Register<RatingPanel>("RatingPanel");
    registry.Register<StarChanging>("StarChanging");
    registry.Register<StarClickHandler>("StarClickHandler");
    registry.Register<LanguagePanel>("LanguagePanel");
    registry.Register<ActivityCoinBtn>("ActivityCoinBtn");
    registry.Register<NormalMenu>("NormalMenu");
    registry.Register<LockThemePanel>("LockThemePanel");
    registry.Register<UnlockThemePanel>("UnlockThemePanel");
    registry.Register<MoneyPanel>("MoneyPanel");
}
