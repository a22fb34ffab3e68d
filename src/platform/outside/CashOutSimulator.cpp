/*
 * Plays the cash-out service against a local balance. Update and launch requests are queued with a
 * due time and an outcome already settled; Pump later works out each answer and sends it as text
 * to the named object and method. The user and currency answers also take snapshots, and the
 * getters read those rather than the live balance, so a reward or a withdrawal shows up there
 * after the next successful UpdateUserInfo. Init has to come before the requests, since one made
 * earlier is marked as failed.
 */
#include "platform/outside/CashOutSimulator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "platform/engine/Debug.h"

// The balance path is read from mConfig because the config argument has been moved from by then;
// this needs mConfig to be declared before mBalance.
CashOutSimulator::CashOutSimulator(Config config, Links links)
    : mConfig(std::move(config)), mLinks(std::move(links)), mBalance(mConfig.balanceFile) {}

void CashOutSimulator::Init(const std::string& cid, const std::string& dataChannel, int idFor105,
                            int userFrom, const std::string& apiKey, const std::string& apiSecret,
                            bool enableLog, bool testServer, const std::string& apiKeyForUpload,
                            const std::string& apiSecretForUpload) {
    mApiKey = apiKey;
    mApiSecret = apiSecret;
    mApiKeyForUpload = apiKeyForUpload;
    mApiSecretForUpload = apiSecretForUpload;
    mHasKeys =
        !apiKey.empty() && !apiSecret.empty() && !apiKeyForUpload.empty() && !apiSecretForUpload.empty();
    // Set even when keys are missing: the getters then answer "-1" instead of nullopt, while
    // IsSDKReady still decides whether requests succeed.
    mInitialised = true;
    Debug::Log(fmt::format("cash-out: init cid {} channel {} id {} user type {} log {} test server {}", cid,
                           dataChannel, idFor105, userFrom, enableLog, testServer));
    if (mConfig.requireKeys && !mHasKeys)
        Debug::LogWarning("cash-out: the service keys are not set; the service stays unavailable");
}

bool CashOutSimulator::IsSDKReady() {
    return mInitialised && mConfig.ready && (!mConfig.requireKeys || mHasKeys);
}

void CashOutSimulator::OpenCashOut(std::function<void()> onClose) {
    // The withdrawal comes before the screen, because OpenScreen runs onClose at once and the
    // callback should find the balance already lowered.
    if (mConfig.redeemOnOpen && IsSDKReady()) Redeem();
    OpenScreen("openCashOut", std::move(onClose));
}

void CashOutSimulator::OpenDetail(std::function<void()> onClose) {
    OpenScreen("openDetail", std::move(onClose));
}

void CashOutSimulator::OpenGiftCard(std::function<void()> onClose) {
    OpenScreen("openGiftCard", std::move(onClose));
}

void CashOutSimulator::OpenScreen(const char* name, std::function<void()> onClose) {
    mOpenedScreens.emplace_back(name);
    Debug::Log(fmt::format("cash-out: {} (no screen yet; closed at once)", name));
    if (onClose) onClose();
}

// Cash and points are judged separately: one that reaches its minimum is withdrawn whole, the
// other stays. Multiplying Cash() by 1e6 again rounds back to the stored millionths, so a
// withdrawal leaves zero and no stray remainder.
void CashOutSimulator::Redeem() {
    const double cash = mBalance.Cash() >= kMinCashOutDollars ? mBalance.Cash() : 0;
    const int64_t coin = mBalance.Coin() >= kMinCashOutPoints ? mBalance.Coin() : 0;
    if (cash == 0 && coin == 0) return;
    mBalance.Add(-cash, -coin);
    Debug::Log(fmt::format("cash-out: withdrew {} dollars and {} points", FormatDecimal(cash), coin));
}

void CashOutSimulator::UpdateUserInfo(const std::string& objectName, const std::string& methodName) {
    Queue(Request::UserInfo, 0, objectName, methodName);
}

void CashOutSimulator::UpdateCurrencyInfo(const std::string& objectName, const std::string& methodName) {
    Queue(Request::CurrencyInfo, 0, objectName, methodName);
}

void CashOutSimulator::LaunchEvent(int sequence, const std::string& objectName,
                                   const std::string& methodName) {
    Queue(Request::Launch, sequence, objectName, methodName);
}

void CashOutSimulator::Queue(Request request, int sequence, const std::string& objectName,
                             const std::string& methodName) {
    // Whether a request fails is settled when it is made, so the every-Nth rule counts requests in order.
    ++mRequests;
    // With failEvery = 3, requests 3, 6 and 9 fail; zero or less turns the rule off. The count
    // covers all three kinds of request together.
    const bool failsByCount = mConfig.failEvery > 0 && mRequests % mConfig.failEvery == 0;
    // Without a reachability link the network counts as up.
    const bool offline = mLinks.networkReachable && !mLinks.networkReachable();
    const bool fails = failsByCount || offline || !IsSDKReady();
    const double now = mLinks.gameTime ? mLinks.gameTime() : 0;
    mPending.push_back({now + mConfig.latencySeconds, request, sequence, fails, objectName, methodName});
}

void CashOutSimulator::Pump(double now) {
    // Answers go out oldest first; taken off the queue before sending, so a sender that calls back in
    // cannot disturb the walk.
    std::vector<Pending> due;
    // The due entries are collected in full before the first send, so a request made from inside a
    // callback waits for a later Pump, even with no latency.
    for (auto it = mPending.begin(); it != mPending.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = mPending.erase(it);
        } else {
            ++it;
        }
    }
    for (const Pending& pending : due) {
        // The answer is worked out before it is sent, so the snapshot or the credit is in place
        // when the receiver calls a getter. Without a send link these effects still happen.
        const std::string text = Answer(pending);
        if (mLinks.send) mLinks.send(pending.objectName, pending.methodName, text);
    }
}

// Gives the text sent back: "1" or "0" for the two updates, a reward line or "0" for a launch. A
// failed update also drops its snapshot, so the getters fall back to "-1" rather than show old
// values.
std::string CashOutSimulator::Answer(const Pending& pending) {
    switch (pending.request) {
        case Request::UserInfo:
            if (pending.fails) {
                mUserInfo.reset();
                return "0";
            }
            // The cash text is in local currency, while the balance stays in dollars: 12.5 dollars
            // at a localCurrency of 2 gives "25". Points are capped at INT32_MAX because the
            // snapshot holds an int.
            mUserInfo = UserInfo{FormatDecimal(mBalance.Cash() * mConfig.localCurrency),
                                 static_cast<int>(std::min<int64_t>(mBalance.Coin(), INT32_MAX))};
            return "1";
        case Request::CurrencyInfo:
            if (pending.fails) {
                mCurrencyInfo.reset();
                return "0";
            }
            mCurrencyInfo = CurrencyInfo{FormatDecimal(mConfig.dollarRate), FormatDecimal(mConfig.scale),
                                         FormatDecimal(mConfig.localCurrency)};
            return "1";
        case Request::Launch:
            return pending.fails ? "0" : AnswerLaunch(pending.sequence);
    }
    return "0";
}

std::string CashOutSimulator::AnswerLaunch(int sequence) {
    const std::optional<EventReward> reward = mLinks.rewards ? mLinks.rewards(sequence) : std::nullopt;
    if (!reward || reward->amount <= 0) {
        Debug::Log(fmt::format("cash-out: launch event {} grants nothing", sequence));
        return "0";
    }
    if (reward->isCash) {
        mBalance.Add(reward->amount, 0);
        Debug::Log(fmt::format("cash-out: launch event {} granted {} dollars", sequence,
                               FormatDecimal(reward->amount)));
        // The reply is the event number, a kind (4 for cash, 5 for points) and the amount: event 7
        // granting 0.5 dollars answers "7,4,0.5".
        return fmt::format("{},4,{}", sequence, FormatDecimal(reward->amount));
    }
    // Points are whole, so a fraction is cut off: 20.9 credits 20, and event 7 then answers
    // "7,5,20".
    const auto points = static_cast<int64_t>(reward->amount);
    mBalance.Add(0, points);
    Debug::Log(fmt::format("cash-out: launch event {} granted {} points", sequence, points));
    return fmt::format("{},5,{}", sequence, points);
}

// The getters tell two states apart: nullopt before Init, and "-1" (here and below) while there is
// no snapshot from a successful update.
std::optional<std::string> CashOutSimulator::GetCash() {
    if (!mInitialised) return std::nullopt;
    return mUserInfo ? mUserInfo->cash : "-1";
}

std::optional<int> CashOutSimulator::GetCoin() {
    if (!mInitialised) return std::nullopt;
    return mUserInfo ? mUserInfo->coin : -1;
}

// The flag comes from the configuration, yet it is held back until user info has arrived, as is
// the country.
std::optional<std::string> CashOutSimulator::GetCurrencyFlag() {
    if (!mInitialised) return std::nullopt;
    return mUserInfo ? mConfig.currencyFlag : "-1";
}

std::optional<std::string> CashOutSimulator::GetCountry() {
    if (!mInitialised) return std::nullopt;
    return mUserInfo ? mConfig.country : "-1";
}

// This getter and the next two depend on UpdateCurrencyInfo; a successful UpdateUserInfo does not
// fill them.
std::optional<std::string> CashOutSimulator::GetDollarCurrencyRate() {
    if (!mInitialised) return std::nullopt;
    return mCurrencyInfo ? mCurrencyInfo->dollarRate : "-1";
}

std::optional<std::string> CashOutSimulator::GetScale() {
    if (!mInitialised) return std::nullopt;
    return mCurrencyInfo ? mCurrencyInfo->scale : "-1";
}

std::optional<std::string> CashOutSimulator::GetLocalCurrency() {
    if (!mInitialised) return std::nullopt;
    return mCurrencyInfo ? mCurrencyInfo->localCurrency : "-1";
}

void CashOutSimulator::UploadZorbitStatistics(int id, const std::string& sender, const std::string& tab,
                                              const std::string& pos, const std::string& associatedObj) {
    // The log link is optional; without one the statistics are dropped.
    if (!mLinks.log) return;
    nlohmann::ordered_json line;
    line["kind"] = "zorbit";
    line["id"] = id;
    line["sender"] = sender;
    line["tab"] = tab;
    line["pos"] = pos;
    line["associatedObj"] = associatedObj;
    mLinks.log->Append(line);
}

// Writes six decimals, then strips what carries no value: 12.5 goes from "12.500000" to "12.5".
// For 100 the zeros are stripped as far as the point, which then goes too, so the zeros of the
// whole part survive. A tiny negative such as -0.0000001 ends as "-0" and is turned into "0".
std::string CashOutSimulator::FormatDecimal(double value) {
    std::string text = fmt::format("{:.6f}", value);
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text;
}
