/*
 * Sets up a Bullet world from the settings and keeps one body record per registered collider, in
 * slots that are reused. Registering a collider, or attaching or detaching a Rigidbody, builds
 * nothing at once: the slot is put on a dirty list, and Flush later builds each listed body and
 * inserts it into Bullet. Zones go to a tracker instead and get no Bullet body. Collider,
 * Rigidbody and body record point at each other, so each path that ends a link clears both sides.
 * A hook in the engine's physics phase drives the stepping with the fixed time step.
 */
#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FlatContactAlgorithm.h"
#include "platform/physics/PairFilter.h"
#include "platform/physics/ParallelDispatcher.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SettlingDynamicsWorld.h"
#include "platform/physics/WorkerPool.h"

namespace {

constexpr int kContactPoolSize = 2048;

// Not an owner: the constructor sets it and the destructor clears it. One world at a time matters
// because the constructor also writes Bullet's global contact threshold and sleeping time, which
// two worlds would share.
PhysicsWorld* sCurrent = nullptr;

// A setting of 0 or less means the default. With 4 usable CPUs, a setting of 8 gives 4 and a
// setting of 0 gives 1. The clamp needs at least one usable CPU, as its lower bound may not exceed
// its upper one.
int PhysicsThreads(const PhysicsSettings& settings) {
    // More threads than the process may run on would only take turns on the same cores.
    const int usable = WorkerPool::UsableCpus();
    return std::clamp(settings.threads > 0 ? settings.threads : PhysicsSettings::kDefaultThreads, 1, usable);
}

}  // namespace

// The caller owns the result and must be ready for null. Destroying the attached world frees the
// place for another.
std::unique_ptr<PhysicsWorld> PhysicsWorld::Attach(Engine& engine, const PhysicsSettings& settings) {
    if (sCurrent) {
        Debug::LogError("a physics world is already attached; a second one is refused");
        return nullptr;
    }
    return std::unique_ptr<PhysicsWorld>(new PhysicsWorld(engine, settings));
}

PhysicsWorld* PhysicsWorld::Current() {
    return sCurrent;
}

// The order of construction matters: the dispatcher takes the configuration and the worker pool,
// and the dynamics world takes dispatcher, broad phase, solver and configuration, all as plain
// pointers or references. Whatever is handed over this way must outlive its user.
PhysicsWorld::PhysicsWorld(Engine& engine, const PhysicsSettings& settings)
    : mEngine(engine), mSettings(settings) {
    // Bullet reads this global when it makes contact manifolds, so it must be set before any exist.
    gContactBreakingThreshold = mSettings.contactBreakingThreshold;
    btDefaultCollisionConstructionInfo configInfo;
    // Bullet's pool holds its own algorithms; ours must fit in its blocks too.
    configInfo.m_customCollisionAlgorithmMaxElementSize = static_cast<int>(sizeof(FlatContactAlgorithm));
    // Bullet's pools are laid out whole at start; half its default room covers a full board, and a
    // crowd beyond it gets further contacts from the heap as Bullet needs them.
    configInfo.m_defaultMaxPersistentManifoldPoolSize = kContactPoolSize;
    configInfo.m_defaultMaxCollisionAlgorithmPoolSize = kContactPoolSize;
    mConfig = std::make_unique<btDefaultCollisionConfiguration>(configInfo);
    if (mSettings.multipointIterations > 0 && mSettings.multipointBetweenPieces)
        mConfig->setConvexConvexMultipointIterations(mSettings.multipointIterations, 3);
    mWorkers = std::make_unique<WorkerPool>(PhysicsThreads(mSettings));
    mDispatcher = std::make_unique<ParallelDispatcher>(mConfig.get(), *mWorkers);
    // Bullet's dispatcher starts with the relative threshold flag set, so zero turns it off and
    // leaves every pair the same distance.
    if (!mSettings.relativeBreakingThreshold) mDispatcher->setDispatcherFlags(0);
    mDepthSolver = std::make_unique<btGjkEpaPenetrationDepthSolver>();
    // Negative counts are treated as 0. With the defaults (3, and no extra points between pieces)
    // boxes get 3 and pieces 0; with multipointBetweenPieces both get 3.
    const int boxPoints = std::max(mSettings.multipointIterations, 0);
    const int piecePoints = mSettings.multipointBetweenPieces ? boxPoints : 0;
    if (boxPoints > 0) {
        auto onBoxes = std::make_unique<btConvexConvexAlgorithm::CreateFunc>(mDepthSolver.get());
        onBoxes->m_numPerturbationIterations = boxPoints;
        onBoxes->m_minimumPointsPerturbationThreshold = 3;
        mOnBoxes = std::move(onBoxes);
        // Bullet looks the function up by the two shape types in the order the pair has them, so
        // both orders are registered. It keeps only the pointer, which is why a member owns the
        // object.
        mDispatcher->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE, mOnBoxes.get());
        mDispatcher->registerCollisionCreateFunc(CONVEX_HULL_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, mOnBoxes.get());
    }
    if (mSettings.flatFaceContacts) {
        // Coins lying on coins or on boxes get their whole face at once; other meetings of the same
        // shapes use Bullet's convex test with the perturbation set above.
        mFlatOnPieces = std::make_unique<FlatContactAlgorithm::CreateFunc>(mDepthSolver.get(), piecePoints, 3);
        // Used even when boxPoints is 0: the flat contacts work without perturbation, and only the
        // convex fallback then adds no extra points.
        mFlatOnBoxes = std::make_unique<FlatContactAlgorithm::CreateFunc>(mDepthSolver.get(), boxPoints, 3);
        mDispatcher->registerCollisionCreateFunc(CYLINDER_SHAPE_PROXYTYPE, CYLINDER_SHAPE_PROXYTYPE,
                                                 mFlatOnPieces.get());
        mDispatcher->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CYLINDER_SHAPE_PROXYTYPE, mFlatOnBoxes.get());
        mDispatcher->registerCollisionCreateFunc(CYLINDER_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, mFlatOnBoxes.get());
    } else if (mOnBoxes) {
        mDispatcher->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CYLINDER_SHAPE_PROXYTYPE, mOnBoxes.get());
        mDispatcher->registerCollisionCreateFunc(CYLINDER_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, mOnBoxes.get());
    }
    auto broadphase = std::make_unique<btDbvtBroadphase>();
    // Bullet stretches a moving body's bounds ahead by half its size, which pairs up coins lying apart
    // and lets a moving pusher keep coins awake from a distance; the per-step bounds are enough.
    broadphase->m_prediction = mSettings.broadphasePrediction;
    mBroadphase = std::move(broadphase);
    mFilter = std::make_unique<PairFilter>();
    // The pair cache stores a plain pointer and asks the filter about new pairs, so the filter is
    // kept as a member.
    mBroadphase->getOverlappingPairCache()->setOverlapFilterCallback(mFilter.get());
    mSolver = std::make_unique<btSequentialImpulseConstraintSolver>();
    if (mSettings.settlePieces) {
        SettlingDynamicsWorld::Rules rules;
        rules.wakeSpeed = mSettings.settledWakeSpeed;
        rules.stillSeconds = mSettings.stillSeconds;
        rules.stillDrift = mSettings.stillDrift;
        rules.stillTurnDegrees = mSettings.stillTurnDegrees;
        auto settling = std::make_unique<SettlingDynamicsWorld>(mDispatcher.get(), mBroadphase.get(),
                                                                mSolver.get(), mConfig.get(), rules);
        // A second, typed pointer to the world that mDynamics owns. It stays null without
        // settlePieces, which is what OwnFactors tests.
        mSettling = settling.get();
        mDynamics = std::move(settling);
    } else {
        mDynamics = std::make_unique<btDiscreteDynamicsWorld>(mDispatcher.get(), mBroadphase.get(),
                                                              mSolver.get(), mConfig.get());
    }
    mDynamics->setGravity(BulletMath::ToBt(mSettings.gravity));
    // Bullet reads its sleeping time from one global; there is one world at a time.
    gDeactivationTime = mSettings.sleepSeconds;
    btContactSolverInfo& solver = mDynamics->getSolverInfo();
    solver.m_numIterations = mSettings.solverIterations;
    solver.m_splitImpulse = mSettings.splitImpulse ? 1 : 0;
    solver.m_splitImpulsePenetrationThreshold = mSettings.splitImpulsePenetrationThreshold;
    // Added to Bullet's default mode bits rather than replacing them, so warm starting and the
    // other defaults stay on.
    if (mSettings.twoFrictionDirections) solver.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    if (mSettings.shuffleSolverOrder) solver.m_solverMode |= SOLVER_RANDMIZE_ORDER;
    // Sleeping piles keep their bounds; only bodies that moved need new ones.
    mDynamics->setForceUpdateAllAabbs(false);

    sCurrent = this;
    mHookId = engine.AddHook(Engine::Phase::Physics, [this] { Step(mEngine.time().fixedDeltaTime()); });
    // Colliders that were already active before the world was attached have to be picked up here.
    for (GameObject* root : engine.world().roots())
        Adopt(*root);
}

// Bodies leave Bullet's world before their records are freed, since that world holds plain
// pointers to them. The components can outlive this world, so their back pointers are cleared too.
// The dynamics world goes next, ahead of the solver, broad phase and dispatcher it uses.
PhysicsWorld::~PhysicsWorld() {
    // An engine destroyed first took its hooks with it; a later engine never had ours.
    if (Engine::Current() == &mEngine) mEngine.RemoveHook(mHookId);
    for (auto& slot : mSlots) {
        if (!slot) continue;
        RemoveFromWorld(*slot);
        slot->collider->mBody = nullptr;
        if (slot->rigidbody) slot->rigidbody->mBody = nullptr;
    }
    mSlots.clear();
    mDynamics.reset();
    if (sCurrent == this) sCurrent = nullptr;
}

int PhysicsWorld::threads() const {
    return mWorkers->threads();
}

// With settling on, the settling world supplies the factors; otherwise they are read straight from
// the body.
void PhysicsWorld::OwnFactors(const btRigidBody& body, btVector3& linear, btVector3& angular) const {
    if (mSettling) {
        mSettling->OwnFactors(body, linear, angular);
        return;
    }
    linear = body.getLinearFactor();
    angular = body.getAngularFactor();
}

// Goes down the hierarchy depth first. An inactive object ends its branch, because nothing below
// it can be active in the hierarchy either.
void PhysicsWorld::Adopt(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    for (Collider* collider : object.GetComponents<Collider>()) {
        if (collider->isActiveAndEnabled()) Register(*collider);
    }
    for (Transform* child : object.transform()->children())
        Adopt(*child->gameObject());
}

// Layer 40, for example, gives a warning and 0. Register stores the result back in the body, so
// later calls find a valid layer and stay quiet.
int PhysicsWorld::LayerOf(const PhysicsBody& body) {
    if (LayerCollisionMatrix::IsValid(body.layer)) return body.layer;
    Debug::LogWarning("'" + body.collider->name() + "' is on layer " + std::to_string(body.layer) +
                      ", outside 0..31; it is treated as layer 0");
    return 0;
}

// Does nothing for a collider that already has a body or has no object. The Bullet shape and body
// do not exist yet when this returns; for anything but a zone they come with the next Flush.
void PhysicsWorld::Register(Collider& collider) {
    GameObject* object = collider.gameObject();
    if (collider.mBody || !object) return;
    int slot;
    if (!mFreeSlots.empty()) {
        // The slot freed last is reused first. If slot 1 of 0..2 was freed, the next collider gets
        // slot 1 but a new serial number, which tells the two occupants apart.
        slot = mFreeSlots.back();
        mFreeSlots.pop_back();
    } else {
        slot = static_cast<int>(mSlots.size());
        mSlots.emplace_back();
    }
    auto owned = std::make_unique<PhysicsBody>(collider, slot, mNextSerial++);
    PhysicsBody& body = *owned;
    mSlots[static_cast<std::size_t>(slot)] = std::move(owned);
    ++mBodyCount;
    collider.mBody = &body;
    body.layer = object->layer();
    body.layer = LayerOf(body);
    if (collider.isZone()) {
        // With no Bullet body to build, a zone counts as clean and in the world from the start,
        // and returns before it could reach the dirty list.
        body.dirty = false;
        body.inWorld = true;
        if (!mZones.Add(body)) {
            Debug::LogWarning("zone '" + collider.name() + "' ignored: more than " +
                              std::to_string(ZoneTracker::kMaxZones) + " zones are active");
        }
        return;
    }
    // The first collider registered claims the Rigidbody. AttachRigidbody covers the other order,
    // where the collider was there first.
    if (auto* rigidbody = object->GetComponent<Rigidbody>(); rigidbody && rigidbody->isActiveAndEnabled()) {
        if (!rigidbody->mBody) {
            body.rigidbody = rigidbody;
            rigidbody->mBody = &body;
        } else {
            Debug::LogWarning("'" + collider.name() +
                              "' has more than one collider for its Rigidbody; the extra one stays static");
        }
    }
    // Pushed directly because a new body starts out dirty, and MarkDirty would return early
    // without queueing it.
    mDirty.push_back(slot);
}

void PhysicsWorld::Unregister(Collider& collider) {
    PhysicsBody* body = collider.mBody;
    if (!body) return;
    if (body->isZone()) mZones.Remove(*body, mSlots);
    RemoveFromWorld(*body);
    if (body->rigidbody) body->rigidbody->mBody = nullptr;
    collider.mBody = nullptr;
    // Copied first, as the reset below destroys the body that holds it. The zone tracker and
    // Bullet have let go of the body by now.
    const int slot = body->slot;
    mSlots[static_cast<std::size_t>(slot)].reset();
    mFreeSlots.push_back(slot);
    --mBodyCount;
}

// The flag keeps a body from being queued twice, however many settings change before the next
// Flush.
void PhysicsWorld::MarkDirty(PhysicsBody& body) {
    if (body.dirty || body.isZone()) return;
    body.dirty = true;
    mDirty.push_back(body.slot);
}

// Takes the object's first registered collider that is no zone and has no Rigidbody yet. If there
// is none, the Rigidbody stays without a body until Register links them.
void PhysicsWorld::AttachRigidbody(Rigidbody& rigidbody) {
    GameObject* object = rigidbody.gameObject();
    if (rigidbody.mBody || !object) return;
    for (Collider* collider : object->GetComponents<Collider>()) {
        PhysicsBody* body = collider->mBody;
        if (!body || body->isZone() || body->rigidbody) continue;
        body->rigidbody = &rigidbody;
        rigidbody.mBody = body;
        MarkDirty(*body);
        return;
    }
}

void PhysicsWorld::DetachRigidbody(Rigidbody& rigidbody) {
    PhysicsBody* body = rigidbody.mBody;
    if (!body) return;
    body->rigidbody = nullptr;
    rigidbody.mBody = nullptr;
    // The collider stays registered; its body is built again, now without a Rigidbody to move it.
    MarkDirty(*body);
}

void PhysicsWorld::Flush() {
    // Rebuilding never marks more bodies, so the list is stable while it is walked.
    for (int slot : mDirty) {
        // A collider may have been unregistered after its slot was listed, leaving the slot empty
        // or holding a newer body, so both the pointer and the flag are checked.
        PhysicsBody* body = mSlots[static_cast<std::size_t>(slot)].get();
        if (body && body->dirty) Rebuild(*body);
    }
    mDirty.clear();
}

// The old body must leave Bullet's world before Build replaces it, or Bullet would keep a pointer
// to a destroyed one. When Build fails, the collider keeps its slot but collides with nothing.
void PhysicsWorld::Rebuild(PhysicsBody& body) {
    RemoveFromWorld(body);
    if (!body.Build(mSettings)) {
        Debug::LogWarning("'" + body.collider->name() + "' has no usable collision shape; it is left out");
        return;
    }
    AddToWorld(body);
}

void PhysicsWorld::AddToWorld(PhysicsBody& body) {
    if (body.inWorld || !body.body) return;
    const int layer = LayerOf(body);
    // Layer 3 gives group 8 (bit 3). If layers 3 and 5 do not meet, the mask lacks bit 5, which is
    // 32.
    mDynamics->addRigidBody(body.body.get(), static_cast<int>(LayerCollisionMatrix::Bit(layer)),
                            static_cast<int>(mLayers.Row(layer)));
    body.inWorld = true;
}

// Safe to repeat: the flag makes a second call do nothing. A zone has no Bullet body, so only its
// flag changes.
void PhysicsWorld::RemoveFromWorld(PhysicsBody& body) {
    if (!body.inWorld) return;
    if (body.body) mDynamics->removeRigidBody(body.body.get());
    body.inWorld = false;
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (!LayerCollisionMatrix::IsValid(a) || !LayerCollisionMatrix::IsValid(b)) {
        Debug::LogError("SetLayerCollision: layers must lie in 0..31 (got " + std::to_string(a) + ", " +
                        std::to_string(b) + ")");
        return;
    }
    if (mLayers.Get(a, b) == collide) return;
    mLayers.Set(a, b, collide);
    // Re-inserting is what makes Bullet forget (or find) the pairs the change concerns.
    for (auto& slot : mSlots) {
        if (!slot || !slot->body || !slot->inWorld) continue;
        // A change to layers 2 and 5 leaves a body on layer 3 alone, since its row is the same as
        // before. Bodies still waiting for Flush read the new row when they are added.
        if (slot->layer != a && slot->layer != b) continue;
        RemoveFromWorld(*slot);
        AddToWorld(*slot);
    }
}
