/*
 * Turns a Collider and its optional Rigidbody into a Bullet rigid body and notices when the
 * Transform has since moved away from it. Build starts from nothing each time: it drops the old
 * body, makes the shape, picks the kind and fills in the settings, carrying over only the
 * velocities of a dynamic body. It ends with RememberTransform, whose stored pose TransformMoved
 * and ScaleChanged compare against. What is stored and compared depends on kind, so kind must be
 * settled first.
 */
#include "platform/physics/PhysicsBody.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Rigidbody.h"

namespace {

// Bullet takes a mass of zero to mean a body that cannot move, so a dynamic body is kept above it.
constexpr float kSmallestMass = 1e-3f;

// Bullet multiplies motion by these factors, axis by axis: freezing only y gives (1, 0, 1).
btVector3 Factor(RigidbodyConstraints set, RigidbodyConstraints x, RigidbodyConstraints y,
                 RigidbodyConstraints z) {
    return {HasConstraint(set, x) ? 0.0f : 1.0f, HasConstraint(set, y) ? 0.0f : 1.0f,
            HasConstraint(set, z) ? 0.0f : 1.0f};
}

// The thinnest extent of a shape, which sets how far a body may move in one step before it could pass
// through something as thin as itself.
float Thickness(const btCollisionShape& shape) {
    btVector3 lo, hi;
    // Measured unturned, in the shape's own axes; extents of 2, 0.2 and 2 give 0.2.
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 extent = hi - lo;
    return static_cast<float>(std::min({extent.x(), extent.y(), extent.z()}));
}

}  // namespace

PhysicsBody::PhysicsBody(Collider& owner, int slotIndex, std::uint32_t serialNumber)
    : collider(&owner), slot(slotIndex), serial(serialNumber) {}

PhysicsBody::~PhysicsBody() = default;

void PhysicsBody::Release() {
    // The body goes first, because it holds a bare pointer to the shape.
    body.reset();
    shape.Clear();
}

bool PhysicsBody::Build(const PhysicsSettings& settings) {
    btVector3 linear(0, 0, 0);
    btVector3 angular(0, 0, 0);
    // Asks about the old body, so it must come before Release and before kind is set anew. A body
    // that was kinematic or static until now starts at rest.
    const bool keepMotion = body && kind == Kind::Dynamic;
    if (keepMotion) {
        linear = body->getLinearVelocity();
        angular = body->getAngularVelocity();
    }
    Release();
    // Cleared even when no shape can be made below; the object is then left without a body.
    dirty = false;
    const Transform& t = *collider->transform();
    const Vector3 scale = t.lossyScale();
    btCollisionShape* core = collider->CreateShape(shape, scale);
    if (!core) return false;
    btCollisionShape* root = core;
    // Bullet puts a body's origin at its centre of mass. Moving the shape inside a compound keeps
    // that origin on the Transform's position, so poses pass between the two without correction. A
    // centre of zero needs no compound.
    if (Vector3 offset = Vector3::Scale(collider->center(), scale); offset != Vector3::Zero()) {
        auto* compound = shape.Own(std::make_unique<btCompoundShape>(false, 1));
        compound->addChildShape(btTransform(btQuaternion::getIdentity(), BulletMath::ToBt(offset)), core);
        root = compound;
    }
    shape.SetRoot(root);

    kind = !rigidbody ? Kind::Static : rigidbody->isKinematic() ? Kind::Kinematic : Kind::Dynamic;
    trigger = collider->isTrigger();
    // Zero mass makes static and kinematic bodies immovable to the solver, and they skip the
    // inertia below.
    const float mass = kind == Kind::Dynamic ? std::max(rigidbody->mass(), kSmallestMass) : 0.0f;
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) root->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, root, inertia);
    info.m_startWorldTransform = BulletMath::ToBt(t.position(), t.rotation());
    // A Rigidbody's surface values take the place of the collider's; the two are not combined.
    info.m_friction = rigidbody ? rigidbody->friction() : collider->friction();
    info.m_restitution = rigidbody ? rigidbody->restitution() : collider->restitution();
    if (rigidbody) {
        info.m_rollingFriction = rigidbody->rollingFriction();
        info.m_spinningFriction = rigidbody->spinningFriction();
        // Damping is the share of speed lost per second, so values above 1 have no meaning to
        // Bullet.
        info.m_linearDamping = std::clamp(rigidbody->drag(), 0.0f, 1.0f);
        info.m_angularDamping = std::clamp(rigidbody->angularDrag(), 0.0f, 1.0f);
    }
    info.m_linearSleepingThreshold = settings.linearSleepThreshold;
    info.m_angularSleepingThreshold = settings.angularSleepThreshold;
    body = std::make_unique<btRigidBody>(info);
    body->setUserPointer(this);
    body->setUserIndex(slot);

    // Added to the flags already there, since the constructor has marked a body of zero mass as
    // static.
    int flags = body->getCollisionFlags();
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (kind == Kind::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body->setCollisionFlags(flags);
    // A kinematic body is moved from outside, so Bullet must not put it to sleep for lack of
    // speed.
    if (kind == Kind::Kinematic) body->setActivationState(DISABLE_DEACTIVATION);
    if (kind == Kind::Dynamic) {
        if (!rigidbody->useGravity()) body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        if (rigidbody->continuous()) {
            const float thickness = Thickness(*root);
            // Bullet sweeps the body only in steps where it moves further than this. With a
            // fraction of 0.5 and a thickness of 0.2, that is any move beyond 0.1.
            body->setCcdMotionThreshold(settings.ccdMotionFraction * thickness);
            body->setCcdSweptSphereRadius(settings.ccdRadiusFraction * thickness);
        }
        const RigidbodyConstraints c = rigidbody->constraints();
        body->setLinearFactor(Factor(c, RigidbodyConstraints::FreezePositionX,
                                     RigidbodyConstraints::FreezePositionY,
                                     RigidbodyConstraints::FreezePositionZ));
        body->setAngularFactor(Factor(c, RigidbodyConstraints::FreezeRotationX,
                                      RigidbodyConstraints::FreezeRotationY,
                                      RigidbodyConstraints::FreezeRotationZ));
        body->setLinearVelocity(linear);
        body->setAngularVelocity(angular);
    }
    awake = true;
    stillSteps = 0;
    // From here on TransformMoved stays false until something other than this build changes the
    // pose.
    RememberTransform();
    return true;
}

void PhysicsBody::RememberTransform() {
    const Transform& t = *collider->transform();
    mLocalPosition = t.localPosition();
    mLocalRotation = t.localRotation();
    mLocalScale = t.localScale();
    // The world pose of a dynamic body is not stored, as TransformMoved never looks at it.
    if (kind != Kind::Dynamic) {
        mWorldPosition = t.position();
        mWorldRotation = t.rotation();
    }
}

bool PhysicsBody::TransformMoved() const {
    const Transform& t = *collider->transform();
    // A dynamic body is compared by its local pose, so moving a parent does not count as moving
    // the body.
    if (kind == Kind::Dynamic)
        return t.localPosition() != mLocalPosition || t.localRotation() != mLocalRotation;
    // A static or kinematic body also follows its parents.
    return t.position() != mWorldPosition || t.rotation() != mWorldRotation;
}

// Build works the scale into the shape and its offset, so a new scale calls for a new shape, not
// just a new pose.
bool PhysicsBody::ScaleChanged() const {
    return collider->transform()->localScale() != mLocalScale;
}
