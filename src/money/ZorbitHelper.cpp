#include "money/ZorbitHelper.h"

float ZorbitHelper::GetMyMoneyUS() {
    return 0.0f;
}
