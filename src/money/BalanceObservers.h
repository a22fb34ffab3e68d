#pragma once

#include <functional>

// Points the run-long balance sources at a money bar: the local ledger's changes for players whose
// rewards the game books itself (the service's answers then only check for a cash-out), else the
// cash-out service's answers. Each source has one observer slot, so the bar shown last is the one told.
void WatchBalances(std::function<void(bool success)> update);
