/*
 * Chooses which balance source drives the given callback, according to PropCtrl::IsSuperVersion3.
 */
#include "money/BalanceObservers.h"

#include "core/PropCtrl.h"
#include "money/LocalZorbit.h"
#include "money/ZorbitSDK.h"

void WatchBalances(std::function<void(bool success)> update) {
    ZorbitSDK* facade = ZorbitSDK::Instance();
    if (PropCtrl::IsSuperVersion3()) {
        if (LocalZorbit* ledger = LocalZorbit::Instance()) ledger->SetUpdateUserStaticAction(std::move(update));
        if (facade) {
            // The success flag is ignored, and the ledger is looked up afresh each time an answer
            // arrives.
            facade->SetUpdateUserStaticAction([](bool) {
                if (LocalZorbit* ledger = LocalZorbit::Instance()) ledger->CheckCashState();
            });
        }
    } else if (facade) {
        facade->SetUpdateUserStaticAction(std::move(update));
    }
}
