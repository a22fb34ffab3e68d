#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/physics/RaycastHit.h"

// Queries of the current physics world (PhysicsWorld::Current); without one they find nothing.
class Physics {
public:
    static constexpr std::uint32_t kAllLayers = ~std::uint32_t{0};

    // The nearest collider along the ray within maxDistance whose layer is in layerMask.
    [[nodiscard]] static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                      std::uint32_t layerMask, RaycastHit& hit, bool hitTriggers = true);
    // Every such collider, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                              std::uint32_t layerMask = kAllLayers, bool hitTriggers = true);
};
