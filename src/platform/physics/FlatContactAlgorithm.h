#pragma once

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

class btConvexConvexAlgorithm;
class btConvexPenetrationDepthSolver;
class btPersistentManifold;

// Contact between a coin's face and a flat face it lies on: another coin, the table, the pusher's top,
// a wall it leans on. Bullet's general convex test finds one new point per step there, so a coin lying
// flat rocks from point to point and a pile never settles. When the two faces are nearly parallel and
// overlap, this writes the whole support at once: four points on the overlap of the two faces, each at
// its own depth along the lower face's normal. A coin standing on its rim (or pressed flat against the
// pusher's front) gets both ends of that line the same way. Any other meeting (a tilted rim on a face,
// a coin hanging over an edge, rims side by side) goes to Bullet's convex algorithm, which shares this
// pair's manifold.
// Registered for cylinder-cylinder and cylinder-box pairs (either order); coins may use any axis.
class FlatContactAlgorithm : public btActivatingCollisionAlgorithm {
public:
    struct CreateFunc : public btCollisionAlgorithmCreateFunc {
        // How the convex fallback is set up (Bullet's perturbation settings for extra points).
        CreateFunc(btConvexPenetrationDepthSolver* depthSolver, int perturbationIterations,
                   int perturbationThreshold);
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1) override;

        btConvexPenetrationDepthSolver* depthSolver;
        int perturbationIterations;
        int perturbationThreshold;
    };

    // Faces count as parallel up to this angle (cosine); a coin tilted further meets by its rim.
    static constexpr btScalar kParallelCos = btScalar(0.99863);  // 3 degrees
    // A coin whose axis lies this close along a face (sine) stands on its rim: it gets the two ends of
    // the line it stands on at once.
    static constexpr btScalar kUprightSine = btScalar(0.0523);  // 3 degrees

    FlatContactAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
                         const btCollisionObjectWrapper* body1, const CreateFunc& settings);
    ~FlatContactAlgorithm() override;
    FlatContactAlgorithm(const FlatContactAlgorithm&) = delete;
    FlatContactAlgorithm& operator=(const FlatContactAlgorithm&) = delete;

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject* body0, btCollisionObject* body1, const btDispatcherInfo& info,
                                   btManifoldResult* result) override;
    void getAllContactManifolds(btManifoldArray& manifolds) override;

private:
    btConvexConvexAlgorithm& Fallback(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1);

    const CreateFunc& mSettings;
    btPersistentManifold* mManifold;
    bool mOwnManifold = false;
    btConvexConvexAlgorithm* mFallback = nullptr;
    int mFace = -1;  // the box's face this coin touches, while it does
};
