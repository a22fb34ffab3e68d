/*
 * Publishes the awake panel through sInstance, which OnDestroy clears only if it still points to
 * this panel.
 */
#include "money/MoneyPanel.h"

MoneyPanel* MoneyPanel::sInstance = nullptr;

void MoneyPanel::Awake() { sInstance = this; }
void MoneyPanel::OnDestroy() {
    if (sInstance == this) sInstance = nullptr;
}
void MoneyPanel::HideSelf() {}
void MoneyPanel::ShowSelf() {}
void MoneyPanel::FlyEffect(int, float) {}
