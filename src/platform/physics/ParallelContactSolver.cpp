/*
 * Splits the writing of contact rows into runs of manifolds and joins the results into the
 * solver's own pools. convertContacts first gives the bodies their solver indices, then lets each
 * RowWriter fill private pools against a copy of those bodies. Gather appends the private rows in
 * run order and shifts their indices, and WarmStart then moves the real solver bodies. That order
 * matters: the copies need finished indices, and the warm start needs joined rows.
 */
#include "platform/physics/ParallelContactSolver.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "platform/physics/WorkerPool.h"

// A solver used only for its row writing: it borrows convertContact and the protected pools of
// Bullet's class and never solves anything. Its rows stay valid until the next Write.
class ParallelContactSolver::RowWriter : public btSequentialImpulseConstraintSolver {
public:
    void Write(const btAlignedObjectArray<btSolverBody>& bodies, int fixedBody, btPersistentManifold** manifolds,
               int begin, int end, const btContactSolverInfo& info) {
        // Every body these manifolds touch has its solver body already: nothing here adds one, so the
        // indices the rows keep are the solver's own.
        m_tmpSolverBodyPool.resizeNoInitialize(bodies.size());
        // A private copy, since the solver's pool is shared by the runs being written at the same
        // time.
        for (int i = 0; i < bodies.size(); ++i)
            m_tmpSolverBodyPool[i] = bodies[i];
        // Bodies that cannot move share this one solver body. Without its index the writer would
        // add another to its copy, and its rows would name a body the solver does not have.
        m_fixedBodyId = fixedBody;
        // Emptied without giving up their memory, so a writer reused each step seldom has to
        // allocate.
        m_tmpSolverContactConstraintPool.resizeNoInitialize(0);
        m_tmpSolverContactFrictionConstraintPool.resizeNoInitialize(0);
        m_tmpSolverContactRollingFrictionConstraintPool.resizeNoInitialize(0);
        for (int i = begin; i < end; ++i)
            convertContact(manifolds[i], info);
    }

    const btConstraintArray& contacts() const { return m_tmpSolverContactConstraintPool; }
    const btConstraintArray& friction() const { return m_tmpSolverContactFrictionConstraintPool; }
    const btConstraintArray& rolling() const { return m_tmpSolverContactRollingFrictionConstraintPool; }
};

ParallelContactSolver::ParallelContactSolver(WorkerPool& pool, int serialManifolds)
    : mPool(pool), mSerialManifolds(serialManifolds) {}

ParallelContactSolver::~ParallelContactSolver() = default;

void ParallelContactSolver::convertContacts(btPersistentManifold** manifolds, int count,
                                            const btContactSolverInfo& info) {
    const int runs = mPool.threads();
    if (runs == 1 || count < mSerialManifolds) {
        // Bullet's own path does the warm start as well, so nothing is left to do after it.
        btSequentialImpulseConstraintSolver::convertContacts(manifolds, count, info);
        return;
    }
    // The bodies first, in the order Bullet meets them, so they get the indices it would give them.
    for (int i = 0; i < count; ++i) {
        getOrInitSolverBody(*const_cast<btCollisionObject*>(manifolds[i]->getBody0()), info.m_timeStep);
        getOrInitSolverBody(*const_cast<btCollisionObject*>(manifolds[i]->getBody1()), info.m_timeStep);
    }
    while (static_cast<int>(mWriters.size()) < runs)
        mWriters.push_back(std::make_unique<RowWriter>());
    // A writer's impulses would land on its copy of the bodies and be lost, so the flag is cleared
    // for the writers only; info keeps the caller's choice for the check below.
    btContactSolverInfo cold = info;
    cold.m_solverMode &= ~SOLVER_USE_WARMSTARTING;
    // The index handed out is a run, not a thread, so it does not matter which thread takes which
    // run: the writer and the manifolds follow from the run alone. With 100 manifolds and 3 runs
    // the bounds are 0-33, 33-66 and 66-100, without gap or overlap.
    mPool.Run(runs, 1, [&](int, int begin, int end) {
        for (int run = begin; run < end; ++run) {
            mWriters[static_cast<std::size_t>(run)]->Write(m_tmpSolverBodyPool, m_fixedBodyId, manifolds,
                                                           count * run / runs, count * (run + 1) / runs, cold);
        }
    });
    // Rows already in the pool before this call lie below this index and get no second warm start.
    const int firstContact = m_tmpSolverContactConstraintPool.size();
    for (int run = 0; run < runs; ++run)
        Gather(*mWriters[static_cast<std::size_t>(run)]);
    if (info.m_solverMode & SOLVER_USE_WARMSTARTING) WarmStart(firstContact, info);
}

void ParallelContactSolver::Gather(const RowWriter& writer) {
    // A contact row names its first friction row; friction rows name their contact row.
    const int contactBase = m_tmpSolverContactConstraintPool.size();
    // Both bases are read before any row is added. If the first writer gave 4 contacts and 8
    // friction rows, the second writer's contact 0 becomes row 4 and its friction index 0 becomes
    // 8, while that friction row names contact 4.
    const int frictionBase = m_tmpSolverContactFrictionConstraintPool.size();
    for (int i = 0; i < writer.contacts().size(); ++i) {
        btSolverConstraint& row = m_tmpSolverContactConstraintPool.expandNonInitializing();
        row = writer.contacts()[i];
        row.m_frictionIndex += frictionBase;
    }
    for (int i = 0; i < writer.friction().size(); ++i) {
        btSolverConstraint& row = m_tmpSolverContactFrictionConstraintPool.expandNonInitializing();
        row = writer.friction()[i];
        row.m_frictionIndex += contactBase;
    }
    for (int i = 0; i < writer.rolling().size(); ++i) {
        btSolverConstraint& row = m_tmpSolverContactRollingFrictionConstraintPool.expandNonInitializing();
        row = writer.rolling()[i];
        row.m_frictionIndex += contactBase;
    }
}

void ParallelContactSolver::WarmStart(int firstContact, const btContactSolverInfo& info) {
    // Last step's impulse of each contact, then of its friction rows, contact by contact as Bullet does.
    for (int i = firstContact; i < m_tmpSolverContactConstraintPool.size(); ++i) {
        btSolverConstraint& row = m_tmpSolverContactConstraintPool[i];
        btManifoldPoint& point = *static_cast<btManifoldPoint*>(row.m_originalContactPoint);
        // The solver's own bodies this time, so the impulses of a body's several contacts add up
        // on it.
        btSolverBody& a = m_tmpSolverBodyPool[row.m_solverBodyIdA];
        btSolverBody& b = m_tmpSolverBodyPool[row.m_solverBodyIdB];
        row.m_appliedImpulse = point.m_appliedImpulse * info.m_warmstartingFactor;
        // The shared fixed body has no original and must stay at rest.
        if (a.m_originalBody)
            a.internalApplyImpulse(row.m_contactNormal1 * a.internalGetInvMass(), row.m_angularComponentA,
                                   row.m_appliedImpulse);
        // The minus signs cancel: b is pushed along m_contactNormal2, which already points the
        // other way from a's normal.
        if (b.m_originalBody)
            b.internalApplyImpulse(-row.m_contactNormal2 * b.internalGetInvMass(), -row.m_angularComponentB,
                                   -static_cast<btScalar>(row.m_appliedImpulse));
        // Finds the friction rows through row.m_frictionIndex, so it works only after Gather has
        // shifted that index.
        setFrictionConstraintImpulse(row, row.m_solverBodyIdA, row.m_solverBodyIdB, point, info);
    }
}
