/*
 * Chooses between ledger and service by PropCtrl::IsSuperVersion3; when the ledger is chosen but
 * does not exist, both balances are zero.
 */
#include "money/MoneyBalances.h"

#include "core/PropCtrl.h"
#include "money/LocalZorbit.h"
#include "money/ZorbitHelper.h"
#include "money/ZorbitSDK.h"

MoneyBalances MoneyBalances::Current() {
    if (!PropCtrl::IsSuperVersion3()) return {ZorbitSDK::GetCash(), static_cast<double>(ZorbitSDK::GetCoin())};
    const LocalZorbit* ledger = LocalZorbit::Instance();
    if (!ledger) return {};
    return {ZorbitHelper::GetLocalMoney(ledger->GetCash()), static_cast<double>(ledger->GetCoin())};
}
