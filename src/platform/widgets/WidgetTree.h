#pragma once

#include <vector>

#include "platform/widgets/WidgetNode.h"

class Canvas;
class GameObject;

// Walks a canvas's tree in drawing order (parents before children, earlier siblings first) and lays
// it out on the way; drawing goes forwards through the result, pointer hit tests backwards.
class WidgetTree {
public:
    // Every active object of the canvas's tree, the canvas's own object first. out is cleared first.
    static void Walk(const Canvas& canvas, std::vector<WidgetNode>& out);

private:
    static void Visit(GameObject& object, const WidgetNode& parent, std::vector<WidgetNode>& out);
};
