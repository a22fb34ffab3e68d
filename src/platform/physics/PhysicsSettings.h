#pragma once

#include "platform/engine/Vector3.h"

// How the physics world is set up. The defaults are tuned for the board's scale: one unit is a metre and
// a coin is about 0.3 m across and 0.05 m thick (bench/bench_physics.cpp measures the choices).
struct PhysicsSettings {
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    int solverIterations = 10;
    bool splitImpulse = true;
    // Penetration deeper than this (negative, metres) is pushed out without adding energy; shallower
    // contacts use the ordinary velocity correction (Bullet's default). A threshold of a few millimetres
    // lets a stack of coins slide apart within seconds.
    float splitImpulsePenetrationThreshold = -0.04f;
    // Bullet keeps a contact point until the bodies part (or slide apart) by this many metres, and widens
    // every moving body's bounds by as much when it looks for pairs. 2 cm keeps a stack of coins
    // standing; 8 cm pairs up coins lying apart and costs 15 % more on a full board.
    float contactBreakingThreshold = 0.02f;
    // Bullet's own default scales the breaking threshold by the smaller shape's size, which leaves a
    // coin only a few millimetres and lets stacks slide apart; off, it is the same distance for every pair.
    bool relativeBreakingThreshold = false;
    // Contact points Bullet adds by perturbing a pair while it has fewer than three (0: one new point per
    // step). Several points at once keep round coins from rocking on flat ground; pieces against boxes
    // (the table, walls, the pusher) get them always, pieces against pieces only with
    // multipointBetweenPieces, which costs 40-60 % more per step on a busy board.
    int multipointIterations = 3;
    bool multipointBetweenPieces = false;
    // A coin lying on a coin or a box face gets its whole support (up to four points) in one step, and a
    // coin on its rim both ends of the line it stands on, so piles stop rocking and fall asleep; tilted
    // coins and rims meeting rims still use Bullet's convex test (with the points above).
    bool flatFaceContacts = true;
    // Friction against sliding both ways at each contact point (Bullet's default: one way, along the
    // slip of the moment). With one way, the four points of a coin lying on a coin, solved one after
    // another, let a stack creep sideways a little every step.
    bool twoFrictionDirections = true;
    // The solver takes a step's contact points in a new (seeded) order on every pass. That keeps a stack
    // from creeping too, but lets a coin squeezed between the pusher and a rail climb out where the
    // board measured more coins pressed into the table (bench/bench_physics.cpp compares both).
    bool shuffleSolverOrder = false;
    // How far Bullet's broad phase stretches a moving body's bounds ahead, as a fraction of its size.
    // Bullet's 0.5 pairs up coins that lie apart (and a pusher keeps awake whatever it pairs with).
    float broadphasePrediction = 0.0f;
    // A dynamic body slower than these for sleepSeconds falls asleep (Bullet's own rule: with its whole
    // pile; with settlePieces: on its own). One second measured best on a busy board: 500 coins cost a
    // quarter of what they cost after two seconds, and a piece that stopped a second ago rarely moves
    // again before something pushes it.
    float sleepSeconds = 1.0f;
    float linearSleepThreshold = 0.05f;
    float angularSleepThreshold = 0.1f;
    // A pile on the board always touches something the pusher moves, so it never sleeps as a whole: with
    // this on, a piece slow for two seconds sleeps on its own and wakes when something touching it moves
    // faster than settledWakeSpeed (m/s at the contact) or a moving kinematic body reaches it.
    bool settlePieces = true;
    float settledWakeSpeed = 1.0f;
    // With settlePieces, a piece that kept one pose (within stillDrift metres and stillTurnDegrees) for
    // stillSeconds sleeps too, however its speed flickered meanwhile: in a pile eight coins deep every
    // landing coin jolts the ones below past the thresholds above for a step, and 300 of 500 coins lay
    // still but awake (0: speed alone decides).
    float stillSeconds = 0.5f;
    float stillDrift = 0.002f;
    float stillTurnDegrees = 1.5f;
    // Fast-piece guard: continuous collision starts when a body moves more than this fraction of its
    // thinnest extent in one step, and sweeps a sphere of this fraction of that extent (nearly half: a
    // coin falling at 3 m/s stops on the table's surface instead of 1.5 cm inside it). Resting pieces
    // never reach the threshold, so it costs nothing on a quiet board.
    float ccdMotionFraction = 0.25f;
    float ccdRadiusFraction = 0.45f;
    // Threads that share a step's contact tests (the caller included; 0: kDefaultThreads), never more
    // than the CPUs the process may use. Runs are the same whatever the number. The solver stays on
    // one thread: writing its rows on several measured slower, as the rows then cross between the
    // cores' caches twice. Only the contact tests are spread, about a third of a busy frame:
    // bench/bench_board_frame measured four threads slower than one at 300 pieces and even at 500,
    // faster only in piles of 800 and more, which play does not reach, so the default is one.
    static constexpr int kDefaultThreads = 1;
    int threads = 0;
    // A trigger pair ends when its shapes part by more than this (metres); keeps a piece resting on a
    // zone's edge from flickering in and out.
    float triggerExitSlop = 0.005f;
};
