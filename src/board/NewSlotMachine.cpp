#include "board/NewSlotMachine.h"

NewSlotMachine* NewSlotMachine::instance = nullptr;

void NewSlotMachine::Awake() { instance = this; }
void NewSlotMachine::OnDestroy() {
    if (instance == this) instance = nullptr;
}
void NewSlotMachine::Spin(int) {}
bool NewSlotMachine::IsSpin() const { return false; }
