/*
 * Asks the cash-out service for balance, currency and rewards, and caches its answers in the
 * preference store. A request first stores its callback in a slot and then names this object and a
 * handler method; the service's message reaches the matching On...Finish method, which updates the
 * cache and runs the callback. The static getters read only that cache, so they give the last
 * known values, or defaults, without waiting for the service. Each kind of request has a single
 * callback slot, so a new request replaces the callback of an earlier one.
 */
#include "money/ZorbitSDK.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <utility>
#include <vector>

#include "money/CompanySDKInterfacesZorbit.h"
#include "money/MoneyPrefs.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/store/PrefsStore.h"

namespace {

// These names are used twice, when Awake registers the handlers and when a request tells the
// service where to answer. Both uses must match or the answer finds no handler.
constexpr const char* kUserInfoMethod = "OnUpdateUserInfoFinish";
constexpr const char* kCurrencyInfoMethod = "OnUpdateCurrencyInfoFinish";
constexpr const char* kLaunchMethod = "OnLaunchEventFinish";
constexpr const char* kSuccess = "1";

Handle<ZorbitSDK>& InstanceSlot() {
    static Handle<ZorbitSDK> instance;
    return instance;
}

std::string UpperCase(std::string text) {
    // toupper is undefined for negative values other than EOF, and a plain char can be negative,
    // hence the cast to unsigned char first.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Empty fields are kept, so positions stay fixed: "7,,3" gives "7", "" and "3", and an empty text
// gives one empty field.
std::vector<std::string> SplitFields(const std::string& text) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // With no comma left, comma is npos and the length is huge; substr then stops at the end
        // of the text, which yields the last field.
        fields.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return fields;
}

// Runs a one-shot callback after emptying its slot, so a callback that asks again is not wiped.
void RunOnce(ZorbitSDK::ResultAction& slot, bool success) {
    // exchange empties the slot before the call. Clearing it afterwards would erase a new callback
    // that the action had just stored through another request.
    ZorbitSDK::ResultAction action = std::exchange(slot, nullptr);
    if (action) action(success);
}

}  // namespace

// Creates the object on first use under kObjectName, the name that requests give the service as
// the address for answers. The result is null if the object cannot be created, so callers must
// check it.
ZorbitSDK* ZorbitSDK::Instance() {
    Handle<ZorbitSDK>& instance = InstanceSlot();
    if (!instance) {
        GameObject* object = GameObject::Create(kObjectName);
        if (!object) return nullptr;
        // Keeps the object alive across scene changes, so that an answer arriving after one still
        // has a receiver.
        Object::DontDestroyOnLoad(object);
        instance = object->AddComponent<ZorbitSDK>();
    }
    return instance.Get();
}

void ZorbitSDK::Awake() {
    RegisterMessageHandler(kUserInfoMethod,
                           [this](const std::string& text) { OnUpdateUserInfoFinish(text); });
    RegisterMessageHandler(kCurrencyInfoMethod,
                           [this](const std::string& text) { OnUpdateCurrencyInfoFinish(text); });
    RegisterMessageHandler(kLaunchMethod, [this](const std::string& text) { OnLaunchEventFinish(text); });
}

void ZorbitSDK::OnDestroy() {
    // Only the registered instance empties the slot, so destroying another copy leaves the current
    // one in place.
    if (InstanceSlot().Get() == this) InstanceSlot().Reset();
}

void ZorbitSDK::OnApplicationFocus(bool hasFocus) {
    // Refreshes the balance when the player returns to the game, since it may have changed
    // meanwhile. No callback is given, but the static observer still hears the result.
    if (hasFocus && CompanySDKInterfacesZorbit::IsSDKReady()) UpdateUserInfo(nullptr);
}

void ZorbitSDK::Init() {
    StartRoutine(IInit());
}

Routine ZorbitSDK::IInit() {
    // The first requests go out only after kInitDelay seconds; until their answers arrive the
    // getters serve the values cached by an earlier run, or the defaults.
    co_await WaitSeconds{kInitDelay};
    UpdateUserInfo(nullptr);
    UpdateCurrencyInfo(nullptr);
}

// ---- Balance and currency -------------------------------------------------------------------------

void ZorbitSDK::UpdateUserInfo(ResultAction callback) {
    // The slot is filled before the request leaves, so even an answer that comes during the call
    // finds its callback.
    OnUpdateUserInfoFinishAction = std::move(callback);
    CompanySDKInterfacesZorbit::UpdateUserInfo(kObjectName, kUserInfoMethod);
}

void ZorbitSDK::OnUpdateUserInfoFinish(const std::string& result) {
    const bool success = result == kSuccess;
    // The cache is updated before any callback runs, because callbacks read the new balance
    // through the static getters; LocalZorbit's cash-out check does so. The one-shot callback goes
    // first, then the lasting observer, which also hears failures.
    if (success) StoreUserInfo();
    RunOnce(OnUpdateUserInfoFinishAction, success);
    if (OnUpdateUserStaticAction) OnUpdateUserStaticAction(success);
}

// The getters say -1 or "" for what the service does not know; those leave the cache as it was.
void ZorbitSDK::StoreUserInfo() {
    const double cash = CompanySDKInterfacesZorbit::GetCash();
    // Zero is a real balance and must be stored, for instance after everything was cashed out;
    // only negative answers are skipped.
    if (cash >= 0) MoneyPrefs::SetDecimal(kCashKey, cash);
    const int coin = CompanySDKInterfacesZorbit::GetCoin();
    if (coin >= 0) PrefsStore::SetInt(kCoinKey, coin);
    const std::string country = CompanySDKInterfacesZorbit::GetCountry();
    if (!country.empty()) PrefsStore::SetString(kCountryKey, UpperCase(country));
    const std::string flag = CompanySDKInterfacesZorbit::GetCurrencyFlag();
    if (!flag.empty()) PrefsStore::SetString(kCurrencyFlagKey, flag);
}

void ZorbitSDK::UpdateCurrencyInfo(ResultAction callback) {
    OnUpdateCurrencyInfoFinishAction = std::move(callback);
    CompanySDKInterfacesZorbit::UpdateCurrencyInfo(kObjectName, kCurrencyInfoMethod);
}

void ZorbitSDK::OnUpdateCurrencyInfoFinish(const std::string& result) {
    const bool success = result == kSuccess;
    if (success) StoreCurrencyInfo();
    RunOnce(OnUpdateCurrencyInfoFinishAction, success);
}

// Unlike a balance, a rate, scale or factor of zero makes no sense, so the tests here are > 0.
// Each value is stored on its own, and one unknown answer does not hold back the others.
void ZorbitSDK::StoreCurrencyInfo() {
    const double rate = CompanySDKInterfacesZorbit::GetDollarCurrencyRate();
    if (rate > 0) MoneyPrefs::SetDecimal(kDollarCurrencyRateKey, rate);
    const double scale = CompanySDKInterfacesZorbit::GetScale();
    if (scale > 0) MoneyPrefs::SetDecimal(kScaleKey, scale);
    const double local = CompanySDKInterfacesZorbit::GetLocalCurrency();
    if (local > 0) MoneyPrefs::SetDecimal(kLocalCurrencyKey, local);
}

double ZorbitSDK::GetCash() {
    return MoneyPrefs::GetDecimal(kCashKey, 0);
}

int ZorbitSDK::GetCoin() {
    return PrefsStore::GetInt(kCoinKey, 0);
}

std::string ZorbitSDK::GetCurrencyFlag() {
    return PrefsStore::GetString(kCurrencyFlagKey, "$");
}

std::string ZorbitSDK::GetCountry() {
    return PrefsStore::GetString(kCountryKey, "US");
}

double ZorbitSDK::GetLocalCurrency(double defaultValue) {
    // Amounts are divided by the factor: a damaged zero or negative one must not reach them.
    const double factor = MoneyPrefs::GetDecimal(kLocalCurrencyKey, defaultValue);
    // The default is returned unchecked, so callers that divide by the result must pass a positive
    // one, as ZorbitHelper does with 1.
    return factor > 0 ? factor : defaultValue;
}

// ---- Launch events and screens --------------------------------------------------------------------

void ZorbitSDK::LaunchEvent(int sequence, LaunchAction callback) {
    CompanySDKInterfacesZorbit::UploadZorbitStatistics(1, "", "", "", "");
    OnLaunchEventFinishAction = std::move(callback);
    CompanySDKInterfacesZorbit::LaunchEvent(sequence, kObjectName, kLaunchMethod);
}

void ZorbitSDK::OnLaunchEventFinish(const std::string& result) {
    // The slot is kept after use: two launches in flight both answer to the later callback.
    if (!OnLaunchEventFinishAction) return;
    // Runs a copy, because the callback may launch again and replace the slot while it is still
    // executing.
    LaunchAction action = OnLaunchEventFinishAction;
    // An empty text, "0" and "-1" all mean that nothing was granted, and the callback gets no
    // reward. Any other text counts as success, even if its fields cannot be read.
    if (result.empty() || result == "0" || result == "-1") {
        action(false, std::nullopt);
        return;
    }
    action(true, ParseLaunchAnswer(result));
}

// Reads the type and content by position: "7,4,0.5" gives RewardType 4 (cash) and RewardContent
// "0.5". Missing fields leave the defaults, and text after a third comma is dropped.
RewardInCustomEvent ZorbitSDK::ParseLaunchAnswer(const std::string& result) {
    const std::vector<std::string> fields = SplitFields(result);
    RewardInCustomEvent reward;
    if (fields.size() > 1) {
        const std::string& type = fields[1];
        int value = 0;
        auto [end, error] = std::from_chars(type.data(), type.data() + type.size(), value);
        // The whole field must be a number: "4x" leaves RewardType at 0 rather than reading as 4.
        if (error == std::errc() && end == type.data() + type.size()) reward.RewardType = value;
    }
    if (fields.size() > 2) reward.RewardContent = fields[2];
    if (reward.RewardType == 0 || fields.size() < 3) {
        // The service granted something (the answer is not "0") but did not say what in the usual form.
        Debug::LogWarning(
            fmt::format("cash-out: launch answer \"{}\" is not <sequence>,<type>,<content>", result));
    }
    return reward;
}

void ZorbitSDK::OpenCashOut(const std::function<void()>& onZorbitExit) {
    CompanySDKInterfacesZorbit::OpenCashOut();
    if (onZorbitExit) onZorbitExit();
}

void ZorbitSDK::OpenDetail(const std::function<void()>& onZorbitExit) {
    CompanySDKInterfacesZorbit::OpenDetail();
    if (onZorbitExit) onZorbitExit();
}

void ZorbitSDK::OpenGiftCard(const std::function<void()>& onZorbitExit) {
    CompanySDKInterfacesZorbit::OpenGiftCard();
    if (onZorbitExit) onZorbitExit();
}
