#include "GameStateReset.h"

#include "ads/AdsControllerInGame.h"
#include "core/DataMgr.h"
#include "core/GameMain.h"
#include "core/InitScene.h"
#include "core/Loading.h"
#include "core/PropCtrl.h"
#include "economy/CoinCtrl.h"
#include "economy/TreasureRewardCtrl.h"
#include "luckydraw/LDDataCtrl.h"
#include "menus/ActivityCoinBtn.h"
#include "money/LocalZorbit.h"
#include "product/ProductRewardCtrl.h"
#include "sidegames/CollectKeyPanel.h"
#include "ui/LanguageCtrl.h"

void GameStateReset::Reset() {
    GameMain::IsMoneyUser = false;
    GameMain::dLastExitTime.clear();
    GameMain::onMoneyUserFound = nullptr;
    GameMain::ClearStartupFailure();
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
    CoinCtrl::Shutdown();
    ProductRewardCtrl::Shutdown();
    LocalZorbit::Shutdown();
    LanguageCtrl::Shutdown();
    AdsControllerInGame::lastAdsShowTime = -1;
}
