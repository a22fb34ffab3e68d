/*
 * Plays the part of a phone's store with a queue of timed answers. A purchase request waits in
 * mAsking until it is confirmed or cancelled; Pay then records a successful payment in mUnfinished
 * and on file, and the answer goes into mDue. Pump sets the clock and passes due answers through
 * Deliver to the listener. A paid purchase stays in mUnfinished until the listener answers
 * Complete, and is reported again after each successful start. Initialize must come first and its
 * Ready answer must have been pumped, or purchase requests fail as unavailable.
 */
#include "platform/outside/StoreSimulator.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/outside/Settings.h"
#include "platform/outside/SimulatorFile.h"
#include "platform/outside/StoreSheetOverlay.h"

namespace {

constexpr const char* kReady = "STORE_READY";
constexpr const char* kDelay = "STORE_DELAY_SECONDS";
constexpr const char* kFail = "STORE_FAIL";
constexpr const char* kAnswerTwice = "STORE_ANSWER_TWICE";
constexpr const char* kFinishAtNextStart = "STORE_FINISH_AT_NEXT_START";

}  // namespace

void StoreSimulator::DeclareSettings() {
    // A default Config supplies the declared values, so they are not repeated here.
    const Config defaults;
    Settings::Declare(kReady, defaults.ready);
    Settings::Declare(kDelay, defaults.delaySeconds);
    Settings::Declare(kFail, defaults.failPurchases);
    Settings::Declare(kAnswerTwice, defaults.answerTwice);
    Settings::Declare(kFinishAtNextStart, defaults.finishAtNextStart);
}

StoreSimulator::Config StoreSimulator::ConfigFromSettings() {
    Config config;
    config.ready = Settings::GetBool(kReady, config.ready);
    // A negative delay is raised to 0, so -2 means that the answer is due at once.
    config.delaySeconds = std::max(0.0, Settings::GetDouble(kDelay, config.delaySeconds));
    config.failPurchases = Settings::GetBool(kFail, config.failPurchases);
    config.answerTwice = Settings::GetBool(kAnswerTwice, config.answerTwice);
    config.finishAtNextStart = Settings::GetBool(kFinishAtNextStart, config.finishAtNextStart);
    return config;
}

StoreSimulator::StoreSimulator(Config config, std::filesystem::path file)
    : mConfig(config), mFile(std::move(file)) {
    // An empty path keeps the state in memory only; Save checks for it too.
    if (!mFile.empty()) Load();
}

// Defined here because deleting mOverlay needs the complete StoreSheetOverlay type.
StoreSimulator::~StoreSimulator() = default;

void StoreSimulator::Initialize(const std::vector<std::string>& productIds, IStoreListener* listener) {
    mListener = listener;
    mProducts = {productIds.begin(), productIds.end()};
    // A repeated start closes the store again until the new Ready answer is delivered.
    mReady = false;
    // mNow is the time of the last Pump, so delays count from there: 10.0 with a delay of 1.5
    // falls due at 11.5.
    mDue.push_back({mNow + mConfig.delaySeconds, Due::Kind::Ready, {}});
}

void StoreSimulator::Detach(IStoreListener* listener) {
    // The comparison keeps a late Detach by an old listener from removing its successor.
    if (mListener == listener) mListener = nullptr;
}

void StoreSimulator::InitiatePurchase(const std::string& productId, const StorePurchaseSheet& sheet) {
    if (!mReady || !mProducts.contains(productId)) {
        // The refusal goes through the queue, so the listener is not called back from inside its
        // own request.
        mDue.push_back({mNow + mConfig.delaySeconds, Due::Kind::Fail, {productId, ""}, PurchaseFailure::Unavailable});
        return;
    }
    // Nothing is charged until the player confirms.
    mAsking.push_back({productId, sheet});
    // Only a lone request opens its sheet now; later ones wait until Answered reaches them.
    if (mAsking.size() == 1) ShowSheet();
}

void StoreSimulator::PressConfirm() {
    if (mAsking.empty()) return;
    // Copied, because Answered removes the entry it comes from.
    const std::string productId = mAsking.front().productId;
    Answered();
    Pay(productId);
}

void StoreSimulator::PressCancel() {
    if (mAsking.empty()) return;
    const std::string productId = mAsking.front().productId;
    Answered();
    // Said at once: the player is looking at the screen that asked.
    mDue.push_back({mNow, Due::Kind::Fail, {productId, ""}, PurchaseFailure::Cancelled});
}

void StoreSimulator::Answered() {
    // Removed first, because ShowSheet reads the front entry, which must now be the next request.
    mAsking.pop_front();
    // The old sheet goes before the next is built, so two never stand at once.
    mOverlay.reset();
    if (!mAsking.empty()) ShowSheet();
}

void StoreSimulator::ShowSheet() {
    // With no engine there is no sheet, but the request still waits for PressConfirm or
    // PressCancel.
    if (!Engine::Current()) return;
    // The buttons hold a weak pointer, so a click does nothing once the object behind mSelf is
    // gone.
    std::weak_ptr<StoreSimulator*> self = mSelf;
    mOverlay = std::make_unique<StoreSheetOverlay>(
        mAsking.front().sheet,
        [self] {
            if (auto alive = self.lock()) (*alive)->PressConfirm();
        },
        [self] {
            if (auto alive = self.lock()) (*alive)->PressCancel();
        });
}

void StoreSimulator::Pay(const std::string& productId) {
    const double at = mNow + mConfig.delaySeconds;
    // A declined payment leaves no record and uses up no transaction number.
    if (mConfig.failPurchases) {
        mDue.push_back({at, Due::Kind::Fail, {productId, ""}, PurchaseFailure::Declined});
        return;
    }
    // Paid now: whatever happens to the game from here on, the store remembers it.
    StorePurchase purchase{productId, "sim-" + std::to_string(mNextTransaction++)};
    // Saved before the report is queued, so a restart in between still finds the purchase. The
    // counter is saved already advanced: after "sim-7" the file holds 8, and the number is not
    // used again.
    mUnfinished.push_back(purchase);
    Save();
    // No report is queued; the purchase goes out after the next Ready answer.
    if (mConfig.finishAtNextStart) return;
    mDue.push_back({at, Due::Kind::Report, purchase});
    // The copy has the same transaction id, so Report drops it if the first one was completed.
    if (mConfig.answerTwice) mDue.push_back({at, Due::Kind::Report, purchase});
}

void StoreSimulator::Pump(double now) {
    mNow = now;
    // Answers go out in the order they fell due; one may add others (the unfinished reports after ready).
    for (;;) {
        // Searched afresh each time, since a delivery can add entries and make iterators into mDue
        // invalid.
        auto next = std::find_if(mDue.begin(), mDue.end(), [now](const Due& due) { return due.at <= now; });
        if (next == mDue.end()) return;
        // Copied and removed before delivery, so a listener that changes the queue or pumps again
        // cannot disturb this answer or receive it twice.
        const Due due = *next;
        mDue.erase(next);
        Deliver(due);
    }
}

void StoreSimulator::Deliver(const Due& due) {
    // Without a listener the answer is lost, but a paid purchase remains in mUnfinished for a
    // later start.
    if (!mListener) return;
    switch (due.kind) {
        case Due::Kind::Ready:
            if (!mConfig.ready) {
                mListener->OnInitializeFailed("the store is not available");
                return;
            }
            // Set before the callback, so a purchase begun inside OnInitialized is accepted.
            mReady = true;
            mListener->OnInitialized();
            // Loops over a copy because Report erases completed purchases from mUnfinished.
            for (const StorePurchase& purchase : std::vector<StorePurchase>(mUnfinished)) Report(purchase);
            return;
        case Due::Kind::Report:
            Report(due.purchase);
            return;
        case Due::Kind::Fail:
            mListener->OnPurchaseFailed(due.purchase.productId, due.failure);
            return;
    }
}

void StoreSimulator::Report(const StorePurchase& purchase) {
    const auto held = [&] {
        return std::find_if(mUnfinished.begin(), mUnfinished.end(), [&](const StorePurchase& p) {
            return p.transactionId == purchase.transactionId;
        });
    };
    // Skips a purchase completed since this report was queued, and stops if an earlier callback
    // detached the listener.
    if (held() == mUnfinished.end() || !mListener) return;
    if (mListener->ProcessPurchase(purchase) != PurchaseAnswer::Complete) return;
    // Looked up again because ProcessPurchase may have changed the list and made the first
    // iterator invalid.
    if (auto found = held(); found != mUnfinished.end()) {
        mUnfinished.erase(found);
        Save();
    }
}

void StoreSimulator::Load() {
    const std::optional<std::string> text = SimulatorFile::Read(mFile);
    if (!text) return;  // first run: nothing bought yet
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    // Each contains comes before its lookup, since reading a missing key of a const JSON object is
    // undefined.
    bool whole = json.is_object() && json.contains("nextTransaction") &&
                 json["nextTransaction"].is_number_integer() && json.contains("unfinished") &&
                 json["unfinished"].is_array();
    std::vector<StorePurchase> unfinished;
    if (whole) {
        for (const auto& row : json["unfinished"]) {
            if (!row.is_object() || !row.contains("product") || !row["product"].is_string() ||
                !row.contains("transaction") || !row["transaction"].is_string()) {
                // One bad row rejects the whole file; rows gathered so far are in a local list and
                // never reach mUnfinished.
                whole = false;
                break;
            }
            unfinished.push_back({row["product"].get<std::string>(), row["transaction"].get<std::string>()});
        }
    }
    if (whole) {
        // Numbering starts no lower than 1, so a stored 0 or -3 becomes 1.
        mNextTransaction = std::max<long long>(1, json["nextTransaction"].get<long long>());
        mUnfinished = std::move(unfinished);
        return;
    }
    // The members keep their starting values, and the next Save writes a new file under the old
    // name.
    const std::filesystem::path aside = SimulatorFile::MoveAside(mFile);
    Debug::LogWarning("store: purchase file " + mFile.string() + " is damaged; moved aside to " + aside.string());
}

void StoreSimulator::Save() const {
    if (mFile.empty()) return;
    nlohmann::json rows = nlohmann::json::array();
    for (const StorePurchase& p : mUnfinished)
        rows.push_back({{"product", p.productId}, {"transaction", p.transactionId}});
    // The counter is written even when no purchase is unfinished, so numbering continues after a
    // restart.
    const std::string text =
        nlohmann::json{{"nextTransaction", mNextTransaction}, {"unfinished", rows}}.dump() + "\n";
    if (!SimulatorFile::WriteWhole(mFile, text))
        Debug::LogWarning("store: could not write the purchase file " + mFile.string());
}
