#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <memory>
#include <vector>

class WorkerPool;

// Bullet's solver with the rows of a step's contacts written on several threads. Writing a contact's
// rows reads the two bodies and the contact point alone, except the warm start (last step's impulses
// given again), which moves the bodies. So each thread writes the rows of its run of manifolds with
// its own copy of the bodies and no warm start, the rows are put together in manifold order, and the
// warm starts follow on one thread in Bullet's own order: a step comes out exactly as Bullet's solver
// gives it, whatever the number of threads. The solving itself stays Bullet's, on one thread.
class ParallelContactSolver : public btSequentialImpulseConstraintSolver {
public:
    // Below this many manifolds a step writes its rows on the calling thread alone.
    static constexpr int kSerialManifolds = 64;

    explicit ParallelContactSolver(WorkerPool& pool, int serialManifolds = kSerialManifolds);
    ~ParallelContactSolver() override;

protected:
    void convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& info) override;

private:
    // Writes one thread's rows against a copy of the solver's bodies.
    class RowWriter;

    void Gather(const RowWriter& writer);
    void WarmStart(int firstContact, const btContactSolverInfo& info);

    WorkerPool& mPool;
    int mSerialManifolds;
    std::vector<std::unique_ptr<RowWriter>> mWriters;
};
