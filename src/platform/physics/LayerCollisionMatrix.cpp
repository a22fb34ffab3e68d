/*
 * Keeps the table symmetric by writing a pair into both layers' rows; a layer out of range changes
 * nothing and meets nothing.
 */
#include "platform/physics/LayerCollisionMatrix.h"

void LayerCollisionMatrix::Set(int a, int b, bool collide) {
    if (!IsValid(a) || !IsValid(b)) return;
    auto& rowA = mRows[static_cast<std::size_t>(a)];
    auto& rowB = mRows[static_cast<std::size_t>(b)];
    if (collide) {
        rowA |= Bit(b);
        rowB |= Bit(a);
    } else {
        rowA &= ~Bit(b);
        rowB &= ~Bit(a);
    }
}

bool LayerCollisionMatrix::Get(int a, int b) const {
    return (Row(a) & Bit(b)) != 0;
}
