/*
 * Carries a purchase from the screen's request to the granted goods. init hands the product ids to
 * the store, iap queues a request and opens the purchase, and the store answers through
 * ProcessPurchase or OnPurchaseFailed, which find the request by product id. Granted transaction
 * ids are kept in PrefsStore, so a purchase reported again is completed without a second grant.
 * Purchases that no request waits for are granted too and go to ConfigAfterRestore.
 */
#include "shop/IAPManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/GlobalConfig.h"
#include "money/MoneyFormat.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/outside/OutsideServices.h"
#include "platform/store/PrefsStore.h"
#include "services/CompanySDKInterfaces.h"
#include "shop/BigShopPanel.h"
#include "shop/CShopItemData.h"
#include "ui/LanguageCtrl.h"
#include "ui/TextKeys.h"

namespace {

constexpr const char* kOrderType = "1";

// The pointer leads into shopItemDataList and is good only until that list is loaded again.
const CShopItemData* FindPackByProduct(const std::string& productId) {
    for (const CShopItemData& pack : CShopItemData::shopItemDataList) {
        if (pack.ipaID == productId) return &pack;
    }
    return nullptr;
}

// The default grant action. False means that no pack has this product id, which ProcessPurchase
// turns into a Pending answer.
bool GrantShopPack(const std::string& productId) {
    const CShopItemData* pack = FindPackByProduct(productId);
    if (!pack) return false;
    BigShopPanel::AddItems(pack->ID);
    return true;
}

}  // namespace

// Returns a reference to the static pointer, so Instance and OnDestroy can assign through it.
IAPManager*& IAPManager::Current() {
    static IAPManager* current = nullptr;
    return current;
}

IAPManager* IAPManager::Instance() {
    if (!Current()) {
        GameObject* object = GameObject::Create("IAPManager");
        DontDestroyOnLoad(object);
        Current() = object->AddComponent<IAPManager>();
    }
    return Current();
}

int IAPManager::IDForProtocol59() {
    // Protocol 59 reports carry the ID_105 setting as their function id.
    return GlobalConfig::ID_105();
}

void IAPManager::init(RestoreCallback configAfterRestore) {
    ConfigAfterRestore = std::move(configAfterRestore);
    // An action set before init is kept; the shop's own is only the default.
    if (!grantAction) grantAction = GrantShopPack;
    std::vector<std::string> products;
    // The pack table must be loaded by now, since the store is given just the products listed at
    // this moment.
    for (const CShopItemData& pack : CShopItemData::shopItemDataList) products.push_back(pack.ipaID);
    OutsideServices::Store().Initialize(products, this);
}

void IAPManager::iap(const std::string& id, Outcome onIAPSuccess, Failure onIAPFail) {
    Upload59("j005", 0, id, "");
    // A purchase that cannot start says so at once, so the screen that asked is never left waiting.
    if (!Initialized) {
        if (onIAPFail) onIAPFail(PurchaseFailure::Unavailable);
        return;
    }
    // Queued before the store is called, so an answer that arrives during that call finds its
    // request. Two requests for one product are answered oldest first.
    requests.push_back({id, std::move(onIAPSuccess), std::move(onIAPFail)});
    IsPurchase = true;
    OutsideServices::Store().InitiatePurchase(id, SheetFor(id));
}

StorePurchaseSheet IAPManager::SheetFor(const std::string& productId) {
    StorePurchaseSheet sheet{LanguageCtrl::GetWordByKey(TextKeys::kConfirmPurchase), "", "",
                             LanguageCtrl::GetWordByKey(TextKeys::kConfirm),
                             LanguageCtrl::GetWordByKey(TextKeys::kCancel)};
    // A product without a pack keeps the general title and an empty price.
    if (const CShopItemData* pack = FindPackByProduct(productId)) {
        sheet.title = LanguageCtrl::GetWordByKey(pack->nameID);
        sheet.price = MoneyFormat::Dollars(pack->price);
    }
    return sheet;
}

void IAPManager::OnInitialized() {
    Initialized = true;
}

void IAPManager::OnInitializeFailed(const std::string& reason) {
    Debug::LogWarning("store not available: " + reason);
}

PurchaseAnswer IAPManager::ProcessPurchase(const StorePurchase& purchase) {
    // Reported again (the store answered twice, or our "complete" did not reach it before the game
    // ended): the goods are already in the wallet.
    if (IsGranted(purchase.transactionId)) return PurchaseAnswer::Complete;
    if (!Grant(purchase)) {
        Debug::LogWarning("store reported a product the shop does not sell: " + purchase.productId +
                          "; it stays with the store");
        // Nothing has been recorded for this transaction, so a later report of it is tried again
        // in full.
        return PurchaseAnswer::Pending;
    }
    ReportGranted(purchase);

    const auto request = std::find_if(requests.begin(), requests.end(),
                                      [&](const Request& r) { return r.productId == purchase.productId; });
    if (request == requests.end()) {
        // Reached when a purchase arrives that nobody in this run is waiting for, such as one left
        // over from an earlier run.
        if (ConfigAfterRestore) ConfigAfterRestore(purchase.productId);
        return PurchaseAnswer::Complete;
    }
    // The callback is moved out because erase destroys the request. It runs after the list and
    // IsPurchase are up to date, so it may start another purchase itself.
    Outcome onSuccess = std::move(request->onSuccess);
    requests.erase(request);
    IsPurchase = !requests.empty();
    if (onSuccess) onSuccess();
    return PurchaseAnswer::Complete;
}

void IAPManager::OnPurchaseFailed(const std::string& productId, PurchaseFailure failure) {
    Debug::Log("purchase of " + productId + (failure == PurchaseFailure::Cancelled ? " cancelled" : " failed"));
    const auto request =
        std::find_if(requests.begin(), requests.end(), [&](const Request& r) { return r.productId == productId; });
    // A failure without a waiting request has nobody to tell.
    if (request == requests.end()) return;
    Failure onFail = std::move(request->onFail);
    requests.erase(request);
    IsPurchase = !requests.empty();
    if (onFail) onFail(failure);
}

bool IAPManager::Grant(const StorePurchase& purchase) {
    // The goods come first: a refused grant returns here, before the transaction id is written
    // down as granted.
    if (!grantAction || !grantAction(purchase.productId)) return false;
    PrefsStore::SetInt("user_has_pay_goods", 1);
    std::vector<std::string> granted = LoadGranted();
    granted.push_back(purchase.transactionId);
    // Drops the oldest ids from the front. With a limit of 3, the list a, b, c, d becomes b, c, d,
    // and a would no longer be recognised as a repeat.
    if (granted.size() > kGrantedKept) granted.erase(granted.begin(), granted.end() - kGrantedKept);
    PrefsStore::SetString(kGrantedKey, nlohmann::json(granted).dump());
    // On disk before the store may consume the purchase.
    if (!PrefsStore::Save()) Debug::LogWarning("store: the granted purchase could not be flushed to disk");
    return true;
}

void IAPManager::ReportGranted(const StorePurchase& purchase) {
    Upload59("j005", 1, purchase.productId, purchase.transactionId);
    Upload59("p001", 1, purchase.productId, "");
    CompanySDKInterfaces::BuySDK::AFStaitistic("", "", "self_buy");
}

bool IAPManager::IsGranted(const std::string& transactionId) {
    const std::vector<std::string> granted = LoadGranted();
    return std::find(granted.begin(), granted.end(), transactionId) != granted.end();
}

std::vector<std::string> IAPManager::LoadGranted() {
    const std::string text = PrefsStore::GetString(kGrantedKey, "");
    // Empty text means that nothing has been granted yet, so it brings no warning.
    if (text.empty()) return {};
    // With exceptions turned off, broken text gives a discarded value, which is not an array and
    // so ends at the warning with an empty list.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    std::vector<std::string> ids;
    if (json.is_array()) {
        for (const auto& id : json) {
            if (id.is_string()) ids.push_back(id.get<std::string>());
        }
        // A shorter result means that some entries were not strings: ["a", 5, "b"] yields two ids
        // out of three, so the warning is logged and a and b are still returned.
        if (ids.size() == json.size()) return ids;
    }
    Debug::LogWarning(std::string("damaged list of granted purchases in ") + kGrantedKey + "; kept what could be read");
    return ids;
}

// The product id goes out as the statistics object. For "j005", result 0 marks the request and 1
// the grant, where position carries the transaction id.
void IAPManager::Upload59(const std::string& operationCode, int result, const std::string& productId,
                          const std::string& position) {
    CompanySDKInterfaces::Statistics::Upload59Statistics(std::to_string(IDForProtocol59()), productId,
                                                         operationCode, result, "", position, "", "",
                                                         kOrderType, "");
}

void IAPManager::OnDestroy() {
    // The store was given this object's plain pointer in init, so it has to let go of it before
    // the object disappears.
    if (IStoreService* store = OutsideServices::StoreIfAny()) store->Detach(this);
    // Cleared only if it points here, so destroying another copy leaves the current one in place.
    // After that, Instance makes a new object.
    if (Current() == this) Current() = nullptr;
}
