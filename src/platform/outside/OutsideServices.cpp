/*
 * Keeps one shared set of the services outside the game (statistics, attribution, cross-promotion,
 * process keeper, device, cash-out, store) and hands them out by reference. DeclareSettings
 * registers the defaults, Configure reads the settings and builds simulators that write under the
 * data directory, and a getter that finds its slot empty builds a plain default instead. The
 * Install methods put another implementation in a slot. Cash-out and store answer later, so their
 * getters also see to a scene object for pumping, and Pump passes the game time on to both.
 * Shutdown empties everything, after which the getters start again from defaults.
 */
#include "platform/outside/OutsideServices.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Messages.h"
#include "platform/engine/Time.h"
#include "platform/outside/AnalyticsLog.h"
#include "platform/outside/AttributionSimulator.h"
#include "platform/outside/CashOutRewardTable.h"
#include "platform/outside/CashOutSimulator.h"
#include "platform/outside/CrossPromotionSimulator.h"
#include "platform/outside/DeviceSimulator.h"
#include "platform/outside/ProcessKeeperSimulator.h"
#include "platform/outside/ServicePump.h"
#include "platform/outside/Settings.h"
#include "platform/outside/StatisticsSimulator.h"
#include "platform/outside/StoreSimulator.h"

namespace {

// Setting keys of the simulators (upper case so the COINPUSHER_<KEY> environment overrides read well).
constexpr const char* kUserType = "ATTRIBUTION_USER_TYPE";
// DeclareSettings and Configure both use each of these keys, so a new one needs a line in both.
// The values are read only in Configure; a setting changed later takes effect when Configure runs
// again.
constexpr const char* kChannel = "ATTRIBUTION_CHANNEL";
constexpr const char* kMoneyAfter = "ATTRIBUTION_MONEY_AFTER_SECONDS";
constexpr const char* kMoneyUserType = "ATTRIBUTION_MONEY_USER_TYPE";
constexpr const char* kEnteredByDialog = "CROSS_PROMOTION_ENTERED";
constexpr const char* kNetworkReachable = "NETWORK_REACHABLE";
constexpr const char* kCashOutLatency = "CASHOUT_LATENCY_SECONDS";
constexpr const char* kCashOutFailEvery = "CASHOUT_FAIL_EVERY";
constexpr const char* kCashOutReady = "CASHOUT_READY";
constexpr const char* kCashOutRequireKeys = "CASHOUT_REQUIRE_KEYS";
constexpr const char* kCashOutRedeemOnOpen = "CASHOUT_REDEEM_ON_OPEN";
constexpr const char* kCashOutCurrencyFlag = "CASHOUT_CURRENCY_FLAG";
constexpr const char* kCashOutCountry = "CASHOUT_COUNTRY";
constexpr const char* kCashOutLocalCurrency = "CASHOUT_LOCAL_CURRENCY";
constexpr const char* kCashOutDollarRate = "CASHOUT_DOLLAR_RATE";
constexpr const char* kCashOutScale = "CASHOUT_SCALE";
constexpr const char* kCashOutRewardTable = "CASHOUT_REWARD_TABLE";

// A null service pointer means "not made yet" and is filled by the matching getter. The log is
// there from the start, so a service built before Configure has one to write to. The log is shared
// because several simulators hold it alongside this state.
struct ServicesState {
    std::shared_ptr<AnalyticsLog> log = std::make_shared<AnalyticsLog>();
    std::unique_ptr<IStatisticsService> statistics;
    std::unique_ptr<IAttributionService> attribution;
    std::unique_ptr<ICrossPromotionService> crossPromotion;
    std::unique_ptr<IProcessKeeperService> processKeeper;
    std::unique_ptr<IDeviceService> device;
    std::unique_ptr<ICashOutService> cashOut;
    std::unique_ptr<IStoreService> store;
    // Kept here and not only in the device, so the choice outlives a device that is replaced and
    // can be made before one exists.
    bool openLinksOnDesktop = false;
    Handle<ServicePump> pump;
};

// Built on the first call, so it does not depend on the order in which other static objects are
// set up.
ServicesState& State() {
    static ServicesState state;
    return state;
}

// The one clock for the simulators and for Pump. An answer's due time and the time it is checked
// against must come from the same clock, or answers would go out early or late.
double GameTime() {
    return Time::timeAsDouble();
}

std::unique_ptr<IDeviceService> MakeDevice(bool reachable) {
    auto device = std::make_unique<DeviceSimulator>(reachable);
    device->SetOpenForReal(State().openLinksOnDesktop);
    return device;
}

// Uses the log held in the state at this moment, so the state's log must be set before this is
// called; a log installed later does not reach a service already built.
CashOutSimulator::Links CashOutLinks(std::shared_ptr<CashOutRewardTable> rewards) {
    CashOutSimulator::Links links;
    links.send = [](const std::string& object, const std::string& method, const std::string& text) {
        SendMessage(object, method, text);
    };
    links.gameTime = GameTime;
    // Asks for the device on every call instead of keeping a reference, so a device swapped in by
    // InstallDevice or rebuilt by Configure is the one consulted.
    links.networkReachable = [] { return OutsideServices::Device().IsNetworkReachable(); };
    // The lambda shares ownership of the table, which keeps it and the rows it has loaded alive as
    // long as the service holds its links.
    links.rewards = [rewards](int sequence) { return rewards->Find(sequence); };
    links.log = State().log;
    return links;
}

// For a CashOut call with no service in place, as before Configure or after Shutdown. The default
// Config names no balance file, so nothing is written to disk.
std::unique_ptr<ICashOutService> MakeDefaultCashOut() {
    return std::make_unique<CashOutSimulator>(CashOutSimulator::Config{},
                                              CashOutLinks(std::make_shared<CashOutRewardTable>("")));
}

}  // namespace

// Defaults come from freshly built Config objects, the same source Configure falls back on, so the
// two cannot drift apart. For example, the cash-out latency is declared as 0.5 and Configure also
// falls back to 0.5.
void OutsideServices::DeclareSettings() {
    const AttributionSimulator::Config attribution;
    Settings::Declare(kUserType, attribution.userType);
    Settings::Declare(kChannel, attribution.channel);
    Settings::Declare(kMoneyAfter, attribution.switchAfterSeconds);
    Settings::Declare(kMoneyUserType, attribution.moneyUserType);
    Settings::Declare(kEnteredByDialog, false);
    Settings::Declare(kNetworkReachable, true);

    const CashOutSimulator::Config cashOut;
    Settings::Declare(kCashOutLatency, cashOut.latencySeconds);
    Settings::Declare(kCashOutFailEvery, cashOut.failEvery);
    Settings::Declare(kCashOutReady, cashOut.ready);
    Settings::Declare(kCashOutRequireKeys, cashOut.requireKeys);
    Settings::Declare(kCashOutRedeemOnOpen, cashOut.redeemOnOpen);
    Settings::Declare(kCashOutCurrencyFlag, cashOut.currencyFlag);
    Settings::Declare(kCashOutCountry, cashOut.country);
    Settings::Declare(kCashOutLocalCurrency, cashOut.localCurrency);
    Settings::Declare(kCashOutDollarRate, cashOut.dollarRate);
    Settings::Declare(kCashOutScale, cashOut.scale);
    Settings::Declare(kCashOutRewardTable, CashOutRewardTable::kDefaultTable);
    StoreSimulator::DeclareSettings();
}

// Replaces the services already in place and destroys them, so references obtained from the
// getters earlier must not be used afterwards.
void OutsideServices::Configure(const std::filesystem::path& dataDir) {
    ServicesState& state = State();
    // Comes first: the statistics, attribution and cash-out simulators below each take this
    // pointer when built, and would otherwise write to the previous log.
    state.log = std::make_shared<AnalyticsLog>(dataDir / "analytics.jsonl");
    state.statistics = std::make_unique<StatisticsSimulator>(state.log);

    AttributionSimulator::Config attribution;
    attribution.userType = Settings::GetInt(kUserType, attribution.userType);
    attribution.channel = Settings::GetString(kChannel, attribution.channel);
    attribution.switchAfterSeconds = Settings::GetDouble(kMoneyAfter, attribution.switchAfterSeconds);
    attribution.moneyUserType = Settings::GetInt(kMoneyUserType, attribution.moneyUserType);
    state.attribution = std::make_unique<AttributionSimulator>(attribution, state.log, GameTime);

    state.crossPromotion =
        std::make_unique<CrossPromotionSimulator>(Settings::GetBool(kEnteredByDialog, false));
    state.processKeeper = std::make_unique<ProcessKeeperSimulator>();
    // MakeDevice applies the stored desktop-links choice, so SetOpenLinksOnDesktop works whether
    // it is called before or after Configure.
    state.device = MakeDevice(Settings::GetBool(kNetworkReachable, true));

    CashOutSimulator::Config cashOut;
    cashOut.balanceFile = dataDir / "cashout.json";
    cashOut.latencySeconds = Settings::GetDouble(kCashOutLatency, cashOut.latencySeconds);
    cashOut.failEvery = Settings::GetInt(kCashOutFailEvery, cashOut.failEvery);
    cashOut.ready = Settings::GetBool(kCashOutReady, cashOut.ready);
    cashOut.requireKeys = Settings::GetBool(kCashOutRequireKeys, cashOut.requireKeys);
    cashOut.redeemOnOpen = Settings::GetBool(kCashOutRedeemOnOpen, cashOut.redeemOnOpen);
    cashOut.currencyFlag = Settings::GetString(kCashOutCurrencyFlag, cashOut.currencyFlag);
    cashOut.country = Settings::GetString(kCashOutCountry, cashOut.country);
    cashOut.localCurrency = Settings::GetDouble(kCashOutLocalCurrency, cashOut.localCurrency);
    cashOut.dollarRate = Settings::GetDouble(kCashOutDollarRate, cashOut.dollarRate);
    cashOut.scale = Settings::GetDouble(kCashOutScale, cashOut.scale);
    auto rewards = std::make_shared<CashOutRewardTable>(
        Settings::GetString(kCashOutRewardTable, CashOutRewardTable::kDefaultTable));
    state.cashOut = std::make_unique<CashOutSimulator>(cashOut, CashOutLinks(rewards));
    state.store = std::make_unique<StoreSimulator>(StoreSimulator::ConfigFromSettings(), dataDir / "store.json");

    // Does nothing while no engine is running; the next CashOut or Store call tries again.
    EnsurePump();
}

void OutsideServices::Shutdown() {
    ServicesState& state = State();
    // Saved because the reset below would put it back to false; the choice belongs to the run, not
    // to one set of services.
    const bool openLinks = state.openLinksOnDesktop;
    // Must come before the reset, which clears the handle needed to find the object.
    if (GameObject* pump = state.pump ? state.pump->gameObject() : nullptr) Object::Destroy(pump);
    state = ServicesState{};
    state.openLinksOnDesktop = openLinks;
}

IStatisticsService& OutsideServices::Statistics() {
    ServicesState& state = State();
    if (!state.statistics) state.statistics = std::make_unique<StatisticsSimulator>(state.log);
    return *state.statistics;
}

IAttributionService& OutsideServices::Attribution() {
    ServicesState& state = State();
    if (!state.attribution)
        state.attribution =
            std::make_unique<AttributionSimulator>(AttributionSimulator::Config{}, state.log, GameTime);
    return *state.attribution;
}

ICrossPromotionService& OutsideServices::CrossPromotion() {
    ServicesState& state = State();
    if (!state.crossPromotion) state.crossPromotion = std::make_unique<CrossPromotionSimulator>();
    return *state.crossPromotion;
}

IProcessKeeperService& OutsideServices::ProcessKeeper() {
    ServicesState& state = State();
    if (!state.processKeeper) state.processKeeper = std::make_unique<ProcessKeeperSimulator>();
    return *state.processKeeper;
}

IDeviceService& OutsideServices::Device() {
    ServicesState& state = State();
    if (!state.device) state.device = MakeDevice(true);
    return *state.device;
}

IStoreService& OutsideServices::Store() {
    ServicesState& state = State();
    if (!state.store) state.store = std::make_unique<StoreSimulator>(StoreSimulator::Config{});
    EnsurePump();
    return *state.store;
}

// Unlike Store, creates neither a store nor the pump, so it suits callers that only want to reach
// a store already in use; null when there is none.
IStoreService* OutsideServices::StoreIfAny() {
    return State().store.get();
}

// Destroys the previous store and takes ownership of the new one. Passing null empties the slot,
// and the next Store call builds the default simulator.
void OutsideServices::InstallStore(std::unique_ptr<IStoreService> service) {
    State().store = std::move(service);
}

ICashOutService& OutsideServices::CashOut() {
    ServicesState& state = State();
    if (!state.cashOut) state.cashOut = MakeDefaultCashOut();
    // Whoever asks the service something will want its answer: make sure the pump is there.
    EnsurePump();
    return *state.cashOut;
}

void OutsideServices::InstallStatistics(std::unique_ptr<IStatisticsService> service) {
    State().statistics = std::move(service);
}

void OutsideServices::InstallAttribution(std::unique_ptr<IAttributionService> service) {
    State().attribution = std::move(service);
}

void OutsideServices::InstallCrossPromotion(std::unique_ptr<ICrossPromotionService> service) {
    State().crossPromotion = std::move(service);
}

void OutsideServices::InstallProcessKeeper(std::unique_ptr<IProcessKeeperService> service) {
    State().processKeeper = std::move(service);
}

void OutsideServices::InstallDevice(std::unique_ptr<IDeviceService> service) {
    State().device = std::move(service);
}

void OutsideServices::InstallCashOut(std::unique_ptr<ICashOutService> service) {
    State().cashOut = std::move(service);
}

// A device of another type ignores the change, and so does an empty slot, since the cast gives
// null. The choice is still stored for the next simulator MakeDevice builds.
void OutsideServices::SetOpenLinksOnDesktop(bool open) {
    ServicesState& state = State();
    state.openLinksOnDesktop = open;
    if (auto* device = dynamic_cast<DeviceSimulator*>(state.device.get())) device->SetOpenForReal(open);
}

// Skips empty slots instead of using the getters, so pumping never creates a service by itself.
void OutsideServices::Pump() {
    ServicesState& state = State();
    if (state.cashOut) state.cashOut->Pump(GameTime());
    if (state.store) state.store->Pump(GameTime());
}

// Can be called as often as wanted: once the handle is set, it returns at once, so repeated
// CashOut and Store calls do not pile up pump objects.
void OutsideServices::EnsurePump() {
    ServicesState& state = State();
    if (state.pump || !Engine::Current()) return;
    GameObject* object = GameObject::Create(ServicePump::kObjectName);
    if (!object) return;
    // Without this, loading another scene would take the pump away and waiting answers would stop
    // going out.
    Object::DontDestroyOnLoad(object);
    state.pump = object->AddComponent<ServicePump>();
}
