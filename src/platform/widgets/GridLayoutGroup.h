#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector2.h"

class ComponentData;

// Arranges the active children of its object in a grid of equal cells, row by row from the top left
// (a grid of eggs, a list of fruit cells): cells of cellSize with spacing between them, inside padding,
// in `columns` columns (0: as many as the width holds). With fitHeight the object's own height follows
// the rows, so a scroll area's content grows with its cells. The grid is laid out every frame after
// Update and on SetLayout.
class GridLayoutGroup : public Behaviour {
public:
    // Scene settings: "cellSize", "spacing" ([x, y]), "padding" ([left, right, top, bottom]),
    // "columns", "centerRows" (centre each row horizontally), "fitHeight".
    void Read(const ComponentData& data) override;
    void LateUpdate() override { SetLayout(); }

    // Places the children now.
    void SetLayout();

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    float paddingLeft = 0.0f;
    float paddingRight = 0.0f;
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    int columns = 0;
    bool centerRows = false;
    bool fitHeight = false;
};
