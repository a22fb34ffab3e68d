/*
 * Overwrites static state spread over startup, login rewards, lucky draw, coins, language and ads
 * with starting values. Plain statics are assigned or cleared one by one, while controllers with a
 * Shutdown tear down their own state. The constructor and destructor both call it, so each step
 * must bear running twice in a row. A static added to the game stays set between tests until it
 * gets a line here.
 */
#include "GameStateReset.h"

#include "ads/AdsControllerInGame.h"
#include "core/DataMgr.h"
#include "core/GameMain.h"
#include "core/InitScene.h"
#include "core/Loading.h"
#include "core/PropCtrl.h"
#include "economy/CoinCtrl.h"
#include "economy/TreasureRewardCtrl.h"
#include "core/JsonDataMgr.h"
#include "luckydraw/LDDataCtrl.h"
#include "luckydraw/LuckyDrawCtrl.h"
#include "luckydraw/LuckyDrawMenu.h"
#include "luckydraw/LuckyDrawShowPanel.h"
#include "menus/ActivityCoinBtn.h"
#include "money/LocalZorbit.h"
#include "product/ProductRewardCtrl.h"
#include "sidegames/CollectKeyPanel.h"
#include "ui/LanguageCtrl.h"

void GameStateReset::Reset() {
    GameMain::IsMoneyUser = false;
    GameMain::dLastExitTime.clear();
    // A callback left set would outlive the test that installed it, along with whatever it refers
    // to.
    GameMain::onMoneyUserFound = nullptr;
    GameMain::ClearStartupFailure();
    // The one flag here that starts true.
    InitScene::bFirstShow = true;
    InitScene::lastTime = DateTime();
    InitScene::themeDataList.clear();
    InitScene::bWarnedBadTheme = false;
    Loading::hasLoading = false;
    PropCtrl::s_LoginDays = 0;
    PropCtrl::s_LoginTime = 0;
    PropCtrl::s_LastRewardTime = DateTime();
    PropCtrl::s_SecondDay = false;
    PropCtrl::s_RatingShowCount = 0;
    PropCtrl::s_ActiveRewardPool.clear();
    PropCtrl::s_TodayRewardPoolCount.clear();
    PropCtrl::s_LifeRewardPoolCount.clear();
    DataMgr::s_RewardPoolList.clear();
    TreasureRewardCtrl::sTreasureRewardList.clear();
    LDDataCtrl::bInit = false;
    CollectKeyPanel::lastFreeKeyLevelIndex = 0;
    ActivityCoinBtn::isThrow = false;
    // LDDataCtrl keeps its own login and reward statics, separate from PropCtrl's same-named ones,
    // so both sets need resetting.
    LDDataCtrl::s_LoginDays = 0;
    LDDataCtrl::s_LoginTime = 0;
    LDDataCtrl::s_LastRewardTime = DateTime();
    LDDataCtrl::s_IsCheckRefresh = false;
    LDDataCtrl::s_ActiveRewardPool.clear();
    LDDataCtrl::s_TodayRewardPoolCount.clear();
    LDDataCtrl::s_LifeRewardPoolCount.clear();
    JsonDataMgr::s_RewardPoolList.clear();
    LuckyDrawCtrl::Shutdown();
    // These start at -1, not 0 like the counters.
    LuckyDrawMenu::sDeafultPage = -1;
    LuckyDrawMenu::sFirstShow = -1;
    LuckyDrawShowPanel::showCount = 0;
    CoinCtrl::Shutdown();
    ProductRewardCtrl::Shutdown();
    LocalZorbit::Shutdown();
    LanguageCtrl::Shutdown();
    AdsControllerInGame::lastAdsShowTime = -1;
}
