#include "board/TableGuard.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "board/CoinManager.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"

void TableGuard::Read(const ComponentData& data) {
    coinPlayField = data.GetObjectRef("coinPlayField");
    top = data.GetFloat("top", top);
    halfDepth = data.GetFloat("halfDepth", halfDepth);
    halfWidth = data.GetFloat("halfWidth", halfWidth);
    tolerance = data.GetFloat("tolerance", tolerance);
    edgeMargin = data.GetFloat("edgeMargin", edgeMargin);
}

void TableGuard::OnEnable() {
    // Added after the physics world's own hook, so it runs on the step's result.
    if (Engine* engine = Engine::Current(); engine && mHookId == 0)
        mHookId = engine->AddHook(Engine::Phase::Physics, [this] { Guard(); });
}

void TableGuard::OnDisable() {
    if (mHookId == 0) return;
    if (Engine* engine = Engine::Current()) engine->RemoveHook(mHookId);
    mHookId = 0;
}

void TableGuard::Guard() {
    GameObject* field = coinPlayField.Get();
    if (!field) return;
    for (Transform* child : field->transform()->children()) {
        // A piece tipping over an edge pivots on it with its middle beyond it (or just inside): that
        // one hangs beside the table, not in it. A middle further in lies above the top unless the
        // piece is in the table, however it is tilted.
        const Vector3 centre = child->position();
        if (std::fabs(centre.x) > halfDepth - edgeMargin || std::fabs(centre.z) > halfWidth - edgeMargin) continue;
        // Only a piece whose middle went under the top is in the table: a pile presses its bottom
        // pieces in a little all the time, and the solver pushes those back itself.
        if (centre.y > top - tolerance || centre.y < top - 0.5f) continue;
        Rigidbody* rigidbody = child->gameObject()->GetComponent<Rigidbody>();
        btRigidBody* body = rigidbody ? rigidbody->bulletBody() : nullptr;
        if (!body) continue;
        btVector3 lowest, highest;
        body->getAabb(lowest, highest);
        const float depth = top - static_cast<float>(lowest.y());
        child->SetPosition({centre.x, centre.y + depth, centre.z});
        Vector3 velocity = rigidbody->velocity();
        if (velocity.y < 0.0f) rigidbody->SetVelocity({velocity.x, 0.0f, velocity.z});
        if (CoinManager::sInstance) ++CoinManager::sInstance->piecesRescued;
    }
}
