#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

// Keeps the pieces out of the table. A hard landing on a heavy pile can press a thin coin into the table
// top faster than the solver pushes it back, and the pile's weight can then hold it there; after every
// physics step a piece inside the table's area whose middle lies under the top is put back onto it,
// its downward speed dropped. Each rescue is counted on the board controller.
class TableGuard : public Behaviour {
public:
    // Scene settings: "coinPlayField" (object path), "top" (world y of the table top), "halfDepth" (x),
    // "halfWidth" (z), "tolerance" (metres a piece's middle may lie below the top), "edgeMargin" (a
    // piece whose middle lies this close to an edge, or beyond it, may be tipping over it).
    void Read(const ComponentData& data) override;
    void OnEnable() override;
    void OnDisable() override;

    // The check of one step; the physics hook calls it.
    void Guard();

    Handle<GameObject> coinPlayField;
    float top = 0.0f;
    float halfDepth = 1.6f;
    float halfWidth = 1.5f;
    float tolerance = 0.005f;
    float edgeMargin = 0.03f;

private:
    int mHookId = 0;
};
