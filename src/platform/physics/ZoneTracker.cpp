/*
 * Gives each zone a bit index and turns changes in a body's bit mask into enter and exit events.
 * Add and Remove keep the table and the index stored on the zone in step. Collect tests body
 * centres in each zone's local space, compares the new mask with the one kept on the body, then
 * stores the new one.
 */
#include "platform/physics/ZoneTracker.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <bit>

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxZone.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/PhysicsBody.h"

namespace {

// What the inner loop needs of a zone, worked out once per Collect so the inverse matrix is not
// fetched again for each body.
struct ActiveZone {
    const BoxZone* zone;
    Matrix4x4 toLocal;
    std::uint32_t layerRow;
    int index;
};

}  // namespace

bool ZoneTracker::Add(PhysicsBody& zone) {
    for (int i = 0; i < kMaxZones; ++i) {
        if (mZones[static_cast<std::size_t>(i)]) continue;
        mZones[static_cast<std::size_t>(i)] = &zone;
        zone.zoneIndex = i;
        ++mCount;
        return true;
    }
    return false;
}

void ZoneTracker::Remove(PhysicsBody& zone, const Slots& slots) {
    if (zone.zoneIndex < 0) return;
    const std::uint64_t bit = std::uint64_t{1} << zone.zoneIndex;
    // Add hands the freed index to a later zone. A bit left behind would make a body look already
    // inside that zone, and its enter event would be lost.
    for (const auto& body : slots) {
        if (body) body->zonesInside &= ~bit;
    }
    mZones[static_cast<std::size_t>(zone.zoneIndex)] = nullptr;
    zone.zoneIndex = -1;
    --mCount;
}

void ZoneTracker::Collect(const Slots& slots, const LayerCollisionMatrix& layers,
                          std::vector<PhysicsEvent>& out) {
    if (mCount == 0) return;
    std::array<ActiveZone, kMaxZones> active;
    int n = 0;
    for (PhysicsBody* z : mZones) {
        if (!z) continue;
        const auto* zone = static_cast<const BoxZone*>(z->collider);
        active[static_cast<std::size_t>(n++)] = {zone, zone->transform()->worldToLocalMatrix(),
                                                 layers.Row(z->layer), z->zoneIndex};
    }
    for (const auto& slot : slots) {
        PhysicsBody* body = slot.get();
        if (!body || !body->isDynamic() || !body->inWorld) continue;
        const Vector3 p = BulletMath::FromBt(body->body->getWorldTransform().getOrigin());
        const std::uint32_t bodyBit = LayerCollisionMatrix::Bit(body->layer);
        std::uint64_t inside = 0;
        for (int i = 0; i < n; ++i) {
            const ActiveZone& z = active[static_cast<std::size_t>(i)];
            // A filtered layer counts as outside, so a body moved to such a layer while inside
            // gets an exit event.
            if ((z.layerRow & bodyBit) == 0) continue;
            if (z.zone->ContainsLocal(z.toLocal.MultiplyPoint(p))) inside |= std::uint64_t{1} << z.index;
        }
        // The bits that differ are the crossings. Before 0110 and now 0011 gives 0101: bit 0 is
        // set now, an enter, and bit 2 is not, an exit.
        std::uint64_t changed = inside ^ body->zonesInside;
        body->zonesInside = inside;
        while (changed) {
            const int index = std::countr_zero(changed);
            // Clears the lowest set bit, so events of one body come out in rising zone index.
            changed &= changed - 1;
            PhysicsEvent e;
            e.kind =
                (inside >> index) & 1 ? PhysicsEvent::Kind::TriggerEnter : PhysicsEvent::Kind::TriggerExit;
            e.a = Handle<Collider>(mZones[static_cast<std::size_t>(index)]->collider);
            e.b = Handle<Collider>(body->collider);
            e.point = p;
            out.push_back(std::move(e));
        }
    }
}
