/*
 * Keeps a single controller, owned by a function-local holder and reached through the raw pointer
 * sInstance, which Init and Shutdown change together with the holder. The forced-show flag and the
 * stored count live outside that object, so their static methods work without Init, and Shutdown
 * does not reset them.
 */
#include "product/ProductRewardCtrl.h"

#include <algorithm>

#include "platform/store/PrefsStore.h"

ProductRewardCtrl* ProductRewardCtrl::sInstance = nullptr;

namespace {

constexpr const char* kForceShowCount = "force_show_pd_count";
constexpr int kDefaultForceShowCount = 3;

}  // namespace

std::unique_ptr<ProductRewardCtrl>& ProductRewardCtrl::Holder() {
    static std::unique_ptr<ProductRewardCtrl> holder;
    return holder;
}

bool& ProductRewardCtrl::CanForceShowForTests() {
    static bool canForceShow = false;
    return canForceShow;
}

void ProductRewardCtrl::Init() {
    if (sInstance) return;
    Holder() = std::make_unique<ProductRewardCtrl>();
    sInstance = Holder().get();
}

void ProductRewardCtrl::Shutdown() {
    Holder().reset();
    sInstance = nullptr;
}

void ProductRewardCtrl::RefreshDay() {}

bool ProductRewardCtrl::IsCanForceShow() {
    return CanForceShowForTests();
}

void ProductRewardCtrl::UseForceCount() {
    const int count = PrefsStore::GetInt(kForceShowCount, kDefaultForceShowCount);
    // The count stops at zero: from the default, successive calls store 2, 1, 0 and then 0 again.
    PrefsStore::SetInt(kForceShowCount, std::max(0, count - 1));
}

void ProductRewardCtrl::SetCanForceShowForTests(bool canForceShow) {
    CanForceShowForTests() = canForceShow;
}
