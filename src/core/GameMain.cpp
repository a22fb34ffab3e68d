/*
 * Runs the application's start-up and then stays as its root object. Awake first loads the
 * game-state controllers and goes on to the outside services only if that succeeded; a broken
 * table or an unplayable saved board is recorded as the start-up failure instead. After that,
 * control lives in two routines, a short poll for the player's user type and an endless day check,
 * and in callbacks for focus, buttons and the cross-promotion dialog. They share the static
 * instance pointer, the money-user flag and initState, which holds back the second-day report
 * until the services are set up.
 */
#include "core/GameMain.h"

#include <charconv>
#include <cmath>

#include "ads/AdCtrl.h"
#include "core/DataMgr.h"
#include "core/GlobalConfig.h"
#include "core/InitScene.h"
#include "core/PropCtrl.h"
#include "core/SaveWatch.h"
#include "core/StoredValueCheck.h"
#include "core/TableError.h"
#include "economy/CoinCtrl.h"
#include "luckydraw/LDDataCtrl.h"
#include "money/CompanySDKInterfacesZorbit.h"
#include "money/LocalZorbit.h"
#include "money/ZorbitHelper.h"
#include "money/ZorbitSDK.h"
#include "platform/clock/TrustedClock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PrefsStore.h"
#include "product/ProductRewardCtrl.h"
#include "services/CompanySDK.h"
#include "services/CompanySDKInterfaces.h"
#include "services/VexaProcessDaemonInterfaces.h"
#include "services/VexaRecommenDialog.h"
#include "services/VexaRecommenDialogInterfaces.h"
#include "shop/IAPManager.h"
#include "ui/LanguageCtrl.h"

GameMain* GameMain::s_Instance = nullptr;
bool GameMain::IsMoneyUser = false;
std::string GameMain::dLastExitTime;
std::function<void()> GameMain::onMoneyUserFound;

namespace {

// The first check does not wait, so 101 checks have 100 waits of 0.5 s between them: the poll
// gives up after about 50 seconds.
constexpr int kChannelChecks = 101;
constexpr float kChannelCheckInterval = 0.5f;
constexpr float kDayCheckInterval = 60.0f;
constexpr int kRecommendIntervalMinutes1 = 1440;
constexpr int kRecommendIntervalMinutes2 = 2880;
constexpr int kOnlineReportSeconds = 60;

int UserType() {
    return CompanySDKInterfaces::BuySDK::GetUserType();
}

void ShowBanner(bool show) {
    if (AdCtrl::instance) AdCtrl::instance->ShowBannerAd(show);
}

}  // namespace

// ---- Creation -------------------------------------------------------------------------------------

void GameMain::Awake() {
    // The drivers step 60 frames a second themselves; there is no frame rate to ask for here.
    initState = 0;
    // The duplicate returns before InitControllers, so going back to the first scene neither
    // reloads the tables nor starts the services and routines a second time.
    if (s_Instance) {
        // Entering "Init" again: the root of the first start stays, this one goes.
        Destroy(gameObject());
        return;
    }
    // Set before InitControllers because the day check inside it reports through s_Instance.
    s_Instance = this;
    DontDestroyOnLoad(gameObject());

    // On failure nothing below runs: no SaveWatch, no services, no day check, and initState stays
    // 0. InitScene::Start sees the recorded failure and loads no scene.
    if (!InitControllers()) return;
    gameObject()->AddComponent<SaveWatch>();
    InitSDK();
    StartRoutine(IDayCheck());
}

void GameMain::OnDestroy() {
    // A duplicate root is destroyed while the first one lives on; the comparison keeps its
    // destruction from clearing the pointer to the live root.
    if (s_Instance == this) s_Instance = nullptr;
}

bool GameMain::InitControllers() {
    // A broken shipped table stops the start-up here, before anything depends on it.
    try {
        // The order matters. DataMgr::Init needs CoinCtrl::sInstance, so the wallet comes first.
        // PropCtrl::InitData may begin a new day and reset the wallet and the product prizes,
        // skipping either whose instance is null, so both are initialised before it.
        StoredValueCheck::Run();
        LanguageCtrl::Init();
        CoinCtrl::Init();
        DataMgr::Init();
        // Before the day check, which writes to disk at once: a saved board that the packaged pieces
        // cannot lay out whole stops the start with the save as it was.
        if (const std::string problem = InitScene::CheckSavedBoard(); !problem.empty()) {
            RecordStartupFailure(problem);
            return false;
        }
        ProductRewardCtrl::Init();
        PropCtrl::InitData();
        LDDataCtrl::InitData();
        LocalZorbit::Init();
    } catch (const TableError& error) {
        // Only TableError becomes a recorded failure; another kind of exception leaves Awake.
        RecordStartupFailure(error.what());
        return false;
    }
    return true;
}

void GameMain::InitSDK() {
    using BuySDK = CompanySDKInterfaces::BuySDK;
    using Statistics = CompanySDKInterfaces::Statistics;

    Statistics::Init();
    if (CompanySDK* sdk = CompanySDK::Instance()) sdk->Init(false);
    BuySDK::Init(GlobalConfig::ID_45(), std::to_string(GlobalConfig::CID()), GlobalConfig::PRO_KEY(),
                 GlobalConfig::ACCESS_KEY(), false);
    CompanySDKInterfacesZorbit::Init(std::to_string(GlobalConfig::CID()),
                                     std::to_string(GlobalConfig::DATA_CHANNEL()), GlobalConfig::ID_105(),
                                     UserType(), GlobalConfig::ZORBIT_KEY(), GlobalConfig::ZORBIT_SECRET(),
                                     false, false, GlobalConfig::ZORBIT_KEY(), GlobalConfig::ZORBIT_SECRET());
    // The facade that receives the service's answers asks for the first balance and currency at once.
    if (ZorbitSDK* zorbit = ZorbitSDK::Instance()) zorbit->Init();

    // Read after BuySDK::Init, since the user type comes from that service.
    IsMoneyUser = IsMoneyUserType(UserType());
    // The service may not know the player yet (-1); keep asking for a while.
    if (!IsMoneyUser) StartRoutine(ICheckChannel());

    GameObject* adObject = GameObject::Create("adctrl");
    DontDestroyOnLoad(adObject);
    adObject->AddComponent<AdCtrl>();

    // Money in tenths of a dollar; the small bias keeps 0.3 from truncating to 2.
    const double tenths = std::floor(static_cast<double>(ZorbitHelper::GetMyMoneyUS()) / 0.1 + 1e-4);
    // The amount is sent as a whole number of tenths, rounded down: 1.27 gives 12.7001 and is
    // reported as "12".
    Upload103("push_enter", std::to_string(static_cast<int>(tenths)), "", "");

    InitCrossPromotion();

    // Must come before LogSecondDay, which does nothing while this is 0. If the day check in
    // InitControllers found the second day, its own report was held back for that reason;
    // s_SecondDay is still true and the report goes out here.
    initState = 1;
    LogSecondDay();

    // The stored flag limits this event to the first start that gets this far.
    if (PrefsStore::GetInt("first_get_money", 0) == 0) {
        Upload103("push_coins_get", "4", "", "");
        PrefsStore::SetInt("first_get_money", 1);
    }

    IAPManager::Instance()->init([](const std::string&) {});
}

void GameMain::InitCrossPromotion() {
    if (VexaRecommenDialog* dialog = VexaRecommenDialog::Instance()) {
        // The callback looks up s_Instance when it runs instead of capturing this, so a call after
        // the root has been destroyed does nothing.
        dialog->SetOnEnterGameByRecommenDialog([] {
            if (s_Instance) s_Instance->OnEnterGameByRecommenDialog();
        });
    }
    VexaRecommenDialogInterfaces::EnableLog(false);
    VexaRecommenDialogInterfaces::Set103ProtocolFunID(std::to_string(GlobalConfig::ID_103()));
    VexaRecommenDialogInterfaces::SetRecommenDialogShowIntervalTime1(kRecommendIntervalMinutes1);
    VexaRecommenDialogInterfaces::SetRecommenDialogShowIntervalTime2(kRecommendIntervalMinutes2);
    VexaProcessDaemonInterfaces::SetFunction("FunctionKeyRecommenDialog", true);
}

// ---- Routines -------------------------------------------------------------------------------------

Routine GameMain::ICheckChannel() {
    for (int check = 0; check < kChannelChecks; ++check) {
        if (check > 0) co_await WaitSeconds{kChannelCheckInterval};
        // If UpdateChannel has already set IsMoneyUser, this stays false, and the poll runs out
        // without calling onMoneyUserFound.
        if (IsMoneyUserType(UserType()) && !IsMoneyUser) {
            // Set before the callback, so a handler that asks IsMoneyModel gets the new answer.
            IsMoneyUser = true;
            if (onMoneyUserFound) onMoneyUserFound();
            co_return;
        }
    }
}

Routine GameMain::IDayCheck() {
    for (;;) {
        // The checks stand before the wait, so the first pass does not come a minute late.
        // PropCtrl goes first: on a new day it resets the wallet before the wallet's own
        // CheckRefresh.
        PropCtrl::CheckRefreshDay();
        LDDataCtrl::CheckRefreshDay();
        if (CoinCtrl::sInstance) CoinCtrl::sInstance->CheckRefresh();
        co_await WaitSeconds{kDayCheckInterval};
    }
}

// ---- Reports --------------------------------------------------------------------------------------

void GameMain::Upload103(const std::string& operationCode, const std::string& statisticsObject,
                         const std::string& entrance, const std::string& tabId) {
    // tabId is passed before entrance, the reverse of this method's parameter order. The "1" from
    // OnShowZorbit2 is a tabId and so goes fourth, with the empty entrance last.
    CompanySDKInterfaces::Statistics::Upload103Statistics(GlobalConfig::ID_103(), operationCode,
                                                          statisticsObject, tabId, entrance);
}

void GameMain::LogSecondDay() {
    if (initState != 1) return;
    if (PropCtrl::s_SecondDay) {
        Upload103("second_day", "", "", "");
        CompanySDKInterfaces::BuySDK::AFStaitistic("", "", "next_day");
        // The thresholds are exclusive: level 3 and up here, and ten or more advert plays below.
        if (CoinCtrl::sInstance && CoinCtrl::sInstance->userLevel > 2) Upload103("level_nextday", "", "", "");
        if (PrefsStore::GetInt("user_has_pay_goods", 0) == 1) Upload103("money_nextday", "", "", "");
        if (PrefsStore::GetInt("ad_play_counts", 0) > 9) Upload103("video_nextday", "", "", "");
    }
    // Outside the second-day test: sent on each call once the player has more than one login day,
    // so at every later start too.
    if (PropCtrl::s_LoginDays > 1) Upload103("next_time", "", "", "");
}

void GameMain::OnEnterGameByRecommenDialog() {
    const int count = PrefsStore::GetInt("game_recommand", 0) + 1;
    PrefsStore::SetInt("game_recommand", count);
    Upload103("vovirevo_recommand_push", std::to_string(count), "", "");
}

// One stay in the foreground, from gaining focus to losing it, in game time: a device clock moved
// meanwhile does not stretch it, and a headless run reports the same stay every time.
void GameMain::OnApplicationFocus(bool hasFocus) {
    // A duplicate root waiting to be destroyed must not overwrite the shared focus time.
    if (s_Instance != this) return;
    const DateTime now = TrustedClock::Now();
    if (hasFocus) {
        dLastExitTime = std::to_string(now.Ticks());
        return;
    }
    long long seconds = 0;
    if (!dLastExitTime.empty()) {
        long long since = 0;
        const char* end = dLastExitTime.data() + dLastExitTime.size();
        // The whole text must parse as a number; otherwise the stay counts as 0 seconds and
        // nothing is reported.
        if (std::from_chars(dLastExitTime.data(), end, since).ptr == end) {
            seconds = static_cast<long long>((now - DateTime::FromTicks(since)).TotalSeconds());
        }
        // Losing focus also moves the mark, so a second loss without a gain between counts only
        // from this one and does not report the same stay twice.
        dLastExitTime = std::to_string(now.Ticks());
    }
    // Whole minutes, rounded down: 59 s sends nothing, 150 s sends "2".
    if (seconds >= kOnlineReportSeconds) Upload103("push_online", std::to_string(seconds / 60), "", "");
}

// ---- Money model ----------------------------------------------------------------------------------

bool GameMain::IsMoneyUserType(int userType) {
    return userType != 8 && userType != -1;
}

void GameMain::UpdateChannel() {
    // Unlike the poll in ICheckChannel, this can also switch the flag off, and it does not call
    // onMoneyUserFound.
    IsMoneyUser = IsMoneyUserType(UserType());
}

void GameMain::OnShowZorbit() {
    // Checked before the banner is hidden: with the service not ready no page opens, and no
    // callback would bring the banner back.
    if (!CompanySDKInterfacesZorbit::IsSDKReady()) return;
    ShowBanner(false);
    CompanySDKInterfacesZorbit::OpenCashOut([] { ShowBanner(true); });
}

void GameMain::OnShowZorbit2() {
    if (!CompanySDKInterfacesZorbit::IsSDKReady()) return;
    ShowBanner(false);
    CompanySDKInterfacesZorbit::OpenDetail([] { ShowBanner(true); });
    Upload103("tarn_cashout", "", "", "1");
}

// ---- Start-up failure -----------------------------------------------------------------------------

std::string& GameMain::StartupErrorText() {
    // A function-local static is constructed on first use, so it exists for any caller whatever
    // the order of static initialisation.
    static std::string text;
    return text;
}

bool GameMain::StartupFailed() {
    return !StartupErrorText().empty();
}

const std::string& GameMain::StartupError() {
    return StartupErrorText();
}

void GameMain::RecordStartupFailure(const std::string& message) {
    if (!StartupFailed()) StartupErrorText() = message.empty() ? "start-up failed" : message;
    Debug::LogError("start-up stopped: " + message);
}

void GameMain::ClearStartupFailure() {
    StartupErrorText().clear();
}
