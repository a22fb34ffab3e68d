#include "platform/physics/FlatContactAlgorithm.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <new>
#include <utility>

namespace {

// Below this tilt (sine, 1 degree) a coin's face counts as level: its points follow the pair's own frame,
// so they stay put while it rests and the solver keeps what it learnt about them from step to step. A
// coin tilted further gets them down its tilt, so one of them is the lowest point of its rim.
constexpr btScalar kLevelSine = btScalar(0.0175);
// A coin lying further off the centre of the one below than this share of the smaller radius (beyond
// lying wholly inside it) gets its points along the line between their centres: the tips and the sides
// of the lens the two faces share. Nearer the centre they follow the coin's own axes.
constexpr btScalar kCentredShare = btScalar(0.25);
// A coin on its rim stands on a face when at least this share of the line it stands on lies over it.
constexpr btScalar kOnFaceShare = btScalar(0.95);

struct Round {
    btVector3 center{0, 0, 0};
    btVector3 axis{0, 0, 0};
    btVector3 radial{0, 0, 0};  // one of the shape's own axes across the round section
    btScalar radius = 0;
    btScalar half = 0;  // half the thickness
};

Round ReadRound(const btCollisionObjectWrapper& w) {
    const auto& shape = static_cast<const btCylinderShape&>(*w.getCollisionShape());
    const int up = shape.getUpAxis();
    const int across = (up + 1) % 3;
    // Bullet's convex test meets the shape's outer size (margin included); so do these points.
    const btVector3 extent = shape.getHalfExtentsWithMargin();
    const btMatrix3x3& basis = w.getWorldTransform().getBasis();
    return {w.getWorldTransform().getOrigin(), basis.getColumn(up), basis.getColumn(across), extent[across],
            extent[up]};
}

bool IsRound(const btCollisionObjectWrapper& w) {
    return w.getCollisionShape()->getShapeType() == CYLINDER_SHAPE_PROXYTYPE;
}

// The face a coin lies on or stands on: a disc (another coin) or a rectangle (a box's side), in the
// plane through `center` with `normal` pointing towards the coin.
struct Base {
    btVector3 normal;
    btVector3 center;
    btVector3 axis1{0, 0, 0}, axis2{0, 0, 0};  // a rectangle's edges
    btScalar half1 = 0, half2 = 0;
    btScalar radius = 0;
    bool round = false;
};

// How far the coin reaches from its centre along a unit direction.
btScalar Reach(const Round& coin, const btVector3& dir) {
    const btScalar along = btFabs(coin.axis.dot(dir));
    return coin.half * along + coin.radius * btSqrt(btMax(btScalar(0), 1 - along * along));
}

// How far apart the coin and a face's slab are along the face's normal (negative: overlapping).
btScalar Separation(const Round& coin, const btVector3& center, const btVector3& axis, btScalar half) {
    return btFabs((coin.center - center).dot(axis)) - half - Reach(coin, axis);
}

// Whether two coins lie further apart than `breaking` along the line between their centres or along
// either one's axis: then no point of theirs can be near enough to touch. Most pairs the broad phase
// hands over in a deep pile are coins whose boxes overlap at a corner, or a tilted coin's box reaching
// over a coin it clears, and Bullet's convex test would spend a third of the contact work telling them
// apart.
bool Apart(const Round& first, const Round& second, btScalar breaking) {
    const btVector3 line = first.center - second.center;
    for (const btVector3& along : {line, first.axis, second.axis}) {
        const btScalar length = along.length();
        if (length <= SIMD_EPSILON) continue;
        const btVector3 dir = along / length;
        if (btFabs(line.dot(dir)) - Reach(first, dir) - Reach(second, dir) > breaking) return true;
    }
    return false;
}

Base RoundFace(const Round& coin, const Round& other) {
    Base base;
    base.normal = (coin.center - other.center).dot(other.axis) >= 0 ? other.axis : -other.axis;
    base.center = other.center + base.normal * other.half;
    base.radius = other.radius;
    base.round = true;
    return base;
}

// The box's face the coin meets. A coin keeps the face it met first for as long as it touches it: a
// coin pushed deep into the pusher's front would otherwise soon overlap the pusher's bottom (below the
// table's top) less than its front, and be pushed down into the table. `face` is that memory (axis * 2,
// plus one for the negative side; -1: none yet); a new meeting takes the face of least overlap.
Base BoxFace(const Round& coin, const btCollisionObjectWrapper& w, btScalar breaking, int& face) {
    const auto& box = static_cast<const btBoxShape&>(*w.getCollisionShape());
    const btVector3 extent = box.getHalfExtentsWithMargin();
    const btMatrix3x3& basis = w.getWorldTransform().getBasis();
    const btVector3 origin = w.getWorldTransform().getOrigin();
    const auto outward = [&](int f) { return f % 2 ? -basis.getColumn(f / 2) : basis.getColumn(f / 2); };
    if (face >= 0) {
        const btScalar apart = (coin.center - origin).dot(outward(face)) - extent[face / 2] -
                               Reach(coin, basis.getColumn(face / 2));
        if (apart > breaking) face = -1;
    }
    if (face < 0) {
        btScalar best = -BT_LARGE_FLOAT;
        for (int i = 0; i < 3; ++i) {
            const btScalar along = (coin.center - origin).dot(basis.getColumn(i));
            const btScalar separation = btFabs(along) - extent[i] - Reach(coin, basis.getColumn(i));
            if (separation > best) {
                best = separation;
                face = i * 2 + (along < 0 ? 1 : 0);
            }
        }
    }
    const int side = face / 2;
    Base base;
    base.normal = outward(face);
    base.center = origin + base.normal * extent[side];
    base.axis1 = basis.getColumn((side + 1) % 3);
    base.axis2 = basis.getColumn((side + 2) % 3);
    base.half1 = extent[(side + 1) % 3];
    base.half2 = extent[(side + 2) % 3];
    return base;
}

// How far a ray from `from` (inside the disc) along the unit `dir` runs before it leaves the disc.
btScalar ToDisc(const btVector3& from, const btVector3& dir, const btVector3& center, btScalar radius) {
    const btVector3 w = from - center;
    const btScalar b = w.dot(dir);
    const btScalar root = b * b - (w.length2() - radius * radius);
    return root > 0 ? btMax(btScalar(0), -b + btSqrt(root)) : btScalar(0);
}

btScalar ToRect(const btVector3& from, const btVector3& dir, const Base& base) {
    btScalar run = BT_LARGE_FLOAT;
    const btVector3 rel = from - base.center;
    for (const auto& [axis, half] : {std::pair{base.axis1, base.half1}, std::pair{base.axis2, base.half2}}) {
        const btScalar x = rel.dot(axis);
        const btScalar d = dir.dot(axis);
        if (d > SIMD_EPSILON) run = btMin(run, (half - x) / d);
        if (d < -SIMD_EPSILON) run = btMin(run, (-half - x) / d);
    }
    return btMax(btScalar(0), run);
}

struct FacePoint {
    btVector3 onBase;
    btScalar depth;  // along the base's normal to the coin's face; negative when pressed in
};

// The points where the coin's face meets the base's face: -1 when they do not meet flat (tilted, or
// the coin touches the base from the side), else how many points were written (0: too far apart).
int FacePoints(const Round& coin, const Base& base, btScalar breaking, FacePoint out[4]) {
    const btVector3& n = base.normal;
    // The coin's face towards the base: its centre and outward normal.
    const btVector3 faceNormal = coin.axis.dot(n) > 0 ? -coin.axis : coin.axis;
    const btVector3 face = coin.center + faceNormal * coin.half;
    const btScalar cosTilt = -faceNormal.dot(n);
    const btScalar sinTilt = btSqrt(btMax(btScalar(0), 1 - cosTilt * cosTilt));

    const btScalar gap = (coin.center - base.center).dot(n) - coin.half * cosTilt - coin.radius * sinTilt;
    if (gap > breaking) return 0;
    const btVector3 onPlane = face - n * (face - base.center).dot(n);
    const btVector3 rel = onPlane - base.center;
    const btScalar apart = rel.length();
    btScalar across;
    if (base.round) {
        across = coin.radius + base.radius - apart;
    } else {
        across = btMin(coin.radius + base.half1 - btFabs(rel.dot(base.axis1)),
                       coin.radius + base.half2 - btFabs(rel.dot(base.axis2)));
    }
    // Pressed in less deeply through the face than across it: the pair meets rim to side.
    if (across <= btMax(-gap, btScalar(0))) return -1;

    // A point inside both faces to cast the four points from.
    btVector3 inside;
    if (base.round) {
        if (apart > SIMD_EPSILON) {
            const btVector3 u = rel / apart;
            const btScalar lo = btMax(-base.radius, apart - coin.radius);
            const btScalar hi = btMin(base.radius, apart + coin.radius);
            inside = base.center + u * ((lo + hi) * btScalar(0.5));
        } else {
            inside = onPlane;
        }
    } else {
        inside = base.center + base.axis1 * btClamped(rel.dot(base.axis1), -base.half1, base.half1) +
                 base.axis2 * btClamped(rel.dot(base.axis2), -base.half2, base.half2);
        if ((inside - onPlane).length2() >= coin.radius * coin.radius) return -1;
    }

    // The frame of the four points: down the tilt, else along the centre line (or the box's edges).
    btVector3 e1 = -(faceNormal - n * faceNormal.dot(n));
    if (sinTilt <= kLevelSine) {
        if (!base.round) {
            e1 = base.axis1;
        } else if (apart > btFabs(coin.radius - base.radius) + kCentredShare * btMin(coin.radius, base.radius)) {
            e1 = rel;
        } else {
            e1 = coin.radial - n * coin.radial.dot(n);
        }
    }
    if (e1.length2() < SIMD_EPSILON) return -1;
    e1.normalize();
    const btVector3 e2 = n.cross(e1);

    const btScalar faceDotN = faceNormal.dot(n);
    int count = 0;
    for (const btVector3& dir : {e1, e2, -e1, -e2}) {
        btScalar run = ToDisc(inside, dir, onPlane, coin.radius);
        run = btMin(run, base.round ? ToDisc(inside, dir, base.center, base.radius) : ToRect(inside, dir, base));
        const btVector3 q = inside + dir * run;
        // Along the normal from the base's face to the coin's face.
        out[count++] = {q, (face - q).dot(faceNormal) / faceDotN};
    }
    return count;
}

// The part [lo, hi] of the segment from + t * dir (t in [0, 1]) that lies over the face; false if none.
bool ClipToFace(const Base& base, const btVector3& from, const btVector3& dir, btScalar& lo, btScalar& hi) {
    const btVector3 rel = from - base.center;
    if (base.round) {
        const btScalar a = dir.length2();
        const btScalar b = rel.dot(dir);
        const btScalar root = b * b - a * (rel.length2() - base.radius * base.radius);
        if (a < SIMD_EPSILON || root < 0) return false;
        lo = btMax(lo, (-b - btSqrt(root)) / a);
        hi = btMin(hi, (-b + btSqrt(root)) / a);
        return lo <= hi;
    }
    for (const auto& [axis, half] : {std::pair{base.axis1, base.half1}, std::pair{base.axis2, base.half2}}) {
        const btScalar x = rel.dot(axis);
        const btScalar d = dir.dot(axis);
        if (btFabs(d) < SIMD_EPSILON) {
            if (btFabs(x) > half) return false;
            continue;
        }
        const btScalar t0 = (-half - x) / d;
        const btScalar t1 = (half - x) / d;
        lo = btMax(lo, btMin(t0, t1));
        hi = btMin(hi, btMax(t0, t1));
    }
    return lo <= hi;
}

// A coin standing on its rim (its axis along the face): the two ends of the line it stands on; -1 when
// that line does not lie over the face, or when the coin is sunk too deep to be standing on it.
int EdgePoints(const Round& coin, const Base& base, btScalar breaking, FacePoint out[4]) {
    const btVector3& n = base.normal;
    btVector3 down = coin.axis * coin.axis.dot(n) - n;
    if (down.length2() < SIMD_EPSILON) return -1;
    down.normalize();
    const btVector3 start = coin.center + down * coin.radius - coin.axis * coin.half;
    const btVector3 along = coin.axis * (2 * coin.half);
    // The line projected on the face's plane.
    const btVector3 onPlane = start - n * (start - base.center).dot(n);
    // Standing wholly on the face (give or take a rounding error at its edge); a coin hanging over the
    // edge meets the box's corner, which Bullet's convex test finds.
    btScalar lo = 0, hi = 1;
    if (!ClipToFace(base, onPlane, along - n * along.dot(n), lo, hi) || hi - lo < kOnFaceShare) return -1;
    int count = 0;
    btScalar nearest = BT_LARGE_FLOAT;
    for (const btScalar t : {lo, hi}) {
        const btVector3 end = start + along * t;
        const btScalar depth = (end - base.center).dot(n);
        // Sunk past half its radius: it meets the face's edge or lies beside it, not on it.
        if (depth < -btScalar(0.5) * coin.radius) return -1;
        nearest = btMin(nearest, depth);
        out[count++] = {end - n * depth, depth};
    }
    return nearest > breaking ? 0 : count;
}

}  // namespace

FlatContactAlgorithm::CreateFunc::CreateFunc(btConvexPenetrationDepthSolver* solver, int iterations, int threshold)
    : depthSolver(solver), perturbationIterations(iterations), perturbationThreshold(threshold) {}

btCollisionAlgorithm* FlatContactAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
    void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(FlatContactAlgorithm));
    return new (memory) FlatContactAlgorithm(ci, body0, body1, *this);
}

FlatContactAlgorithm::FlatContactAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                                           const btCollisionObjectWrapper* body0,
                                           const btCollisionObjectWrapper* body1, const CreateFunc& settings)
    : btActivatingCollisionAlgorithm(ci, body0, body1), mSettings(settings), mManifold(ci.m_manifold) {}

FlatContactAlgorithm::~FlatContactAlgorithm() {
    if (mFallback) {
        mFallback->~btConvexConvexAlgorithm();
        m_dispatcher->freeCollisionAlgorithm(mFallback);
    }
    if (mOwnManifold && mManifold) m_dispatcher->releaseManifold(mManifold);
}

btConvexConvexAlgorithm& FlatContactAlgorithm::Fallback(const btCollisionObjectWrapper* body0,
                                                        const btCollisionObjectWrapper* body1) {
    if (!mFallback) {
        btCollisionAlgorithmConstructionInfo ci(m_dispatcher, 0);
        ci.m_manifold = mManifold;
        void* memory = m_dispatcher->allocateCollisionAlgorithm(sizeof(btConvexConvexAlgorithm));
        mFallback = new (memory)
            btConvexConvexAlgorithm(mManifold, ci, body0, body1, mSettings.depthSolver,
                                    mSettings.perturbationIterations, mSettings.perturbationThreshold);
    }
    return *mFallback;
}

void FlatContactAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                            const btCollisionObjectWrapper* body1, const btDispatcherInfo& info,
                                            btManifoldResult* result) {
    if (!mManifold) {
        mManifold = m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
        mOwnManifold = true;
    }
    result->setPersistentManifold(mManifold);

    const btScalar breaking = mManifold->getContactBreakingThreshold();
    // The coin is the round one whose face or rim meets the other's face (the base).
    bool coinFirst = true;
    Round coin;
    Base base;
    if (IsRound(*body0) && IsRound(*body1)) {
        const Round first = ReadRound(*body0);
        const Round second = ReadRound(*body1);
        if (Apart(first, second, breaking)) {
            if (mOwnManifold) result->refreshContactPoints();
            return;
        }
        // The face they meet on is the one along whose normal they overlap least.
        coinFirst = Separation(first, second.center, second.axis, second.half) >=
                    Separation(second, first.center, first.axis, first.half);
        coin = coinFirst ? first : second;
        base = RoundFace(coin, coinFirst ? second : first);
    } else {
        coinFirst = IsRound(*body0);
        coin = ReadRound(coinFirst ? *body0 : *body1);
        base = BoxFace(coin, coinFirst ? *body1 : *body0, breaking, mFace);
    }
    const btScalar facing = btFabs(coin.axis.dot(base.normal));
    FacePoint points[4];
    int count = -1;
    const bool faceOnFace = facing >= kParallelCos;
    if (faceOnFace) {
        count = FacePoints(coin, base, breaking, points);
    } else if (facing <= kUprightSine) {
        count = EdgePoints(coin, base, breaking, points);
    }
    if (count < 0) {
        Fallback(body0, body1).processCollision(body0, body1, info, result);
    } else {
        for (int i = 0; i < count; ++i) {
            const FacePoint& p = points[i];
            // Bullet wants the normal pointing at body 0 and the point on body 1.
            if (coinFirst) {
                result->addContactPoint(base.normal, p.onBase, p.depth);
            } else {
                result->addContactPoint(-base.normal, p.onBase + base.normal * p.depth, p.depth);
            }
        }
    }
    if (faceOnFace && count >= 0) {
        // A face held at four points neither rolls nor spins on its own; Bullet's rolling and spinning
        // friction would add three more rows per pair to the solver. (A coin on its rim still rolls.)
        for (int i = 0; i < mManifold->getNumContacts(); ++i) {
            btManifoldPoint& point = mManifold->getContactPoint(i);
            point.m_combinedRollingFriction = 0;
            point.m_combinedSpinningFriction = 0;
        }
    }
    if (mOwnManifold) result->refreshContactPoints();
}

btScalar FlatContactAlgorithm::calculateTimeOfImpact(btCollisionObject* body0, btCollisionObject* body1,
                                                     const btDispatcherInfo& info, btManifoldResult* result) {
    // Not used by the discrete world; a one-off convex test answers without touching this pair's manifold.
    btCollisionAlgorithmConstructionInfo ci(m_dispatcher, 0);
    btConvexConvexAlgorithm once(nullptr, ci, nullptr, nullptr, mSettings.depthSolver, 0, 0);
    return once.calculateTimeOfImpact(body0, body1, info, result);
}

void FlatContactAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (mManifold && mOwnManifold) manifolds.push_back(mManifold);
}
