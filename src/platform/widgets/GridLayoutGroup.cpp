/*
 * Lays out the active children that have a RectTransform by overwriting their anchors, size and
 * position. SetLayout gathers those cells, settles how many go in a row, places each by its index
 * and, with fitHeight, resizes its own rect last. LateUpdate repeats this, so a changed setting or
 * child needs no notification, and a position set on a cell elsewhere lasts only until the next
 * layout.
 */
#include "platform/widgets/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/RectTransform.h"

void GridLayoutGroup::Read(const ComponentData& data) {
    cellSize = data.GetVector2("cellSize", cellSize);
    spacing = data.GetVector2("spacing", spacing);
    const nlohmann::json& json = data.Json();
    if (auto p = json.find("padding"); p != json.end()) {
        // Padding is taken whole or not at all: a malformed list is reported and all four sides
        // keep their values.
        if (p->is_array() && p->size() == 4 &&
            std::all_of(p->begin(), p->end(), [](const auto& v) { return v.is_number(); })) {
            paddingLeft = (*p)[0].get<float>();
            paddingRight = (*p)[1].get<float>();
            paddingTop = (*p)[2].get<float>();
            paddingBottom = (*p)[3].get<float>();
        } else {
            data.ReportError("padding", "expected [left, right, top, bottom]");
        }
    }
    columns = std::max(0, data.GetInt("columns", columns));
    centerRows = data.GetBool("centerRows", centerRows);
    fitHeight = data.GetBool("fitHeight", fitHeight);
}

void GridLayoutGroup::SetLayout() {
    RectTransform* own = GetComponent<RectTransform>();
    if (!own) return;
    std::vector<RectTransform*> cells;
    for (const Transform* child : transform()->children()) {
        GameObject* object = child->gameObject();
        if (!object->activeSelf()) continue;
        if (RectTransform* rt = object->GetComponent<RectTransform>()) cells.push_back(rt);
    }
    const Rect rect = own->rect();
    int perRow = columns;
    if (perRow <= 0) {
        // A row of n cells has only n - 1 gaps, so one spacing is added before dividing: width
        // 320, cells 100 and spacing 10 give 330 / 110 = 3. The lower bounds below prevent a
        // division by zero and keep at least one column.
        const float usable = rect.width - paddingLeft - paddingRight + spacing.x;
        perRow = std::max(1, static_cast<int>(std::floor(usable / std::max(1e-3f, cellSize.x + spacing.x))));
    }
    const int count = static_cast<int>(cells.size());
    // Rounds up: 7 cells at 3 per row make (7 + 2) / 3 = 3 rows, and no cells make 0.
    const int rows = (count + perRow - 1) / perRow;
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        const int column = i % perRow;
        // The last row may be short: with 7 cells at 3 per row, row 2 holds 1.
        const int inRow = std::min(perRow, count - row * perRow);
        float left = paddingLeft;
        if (centerRows) {
            const float rowWidth = inRow * cellSize.x + (inRow - 1) * spacing.x;
            // Centring uses the full width and replaces the left padding.
            left = (rect.width - rowWidth) * 0.5f;
        }
        RectTransform* cell = cells[i];
        cell->anchorMin = {0.0f, 1.0f};
        cell->anchorMax = {0.0f, 1.0f};
        cell->sizeDelta = cellSize;
        const float x = left + column * (cellSize.x + spacing.x);
        const float y = paddingTop + row * (cellSize.y + spacing.y);
        // Rows count downwards but y points up, hence the minus. A 100 x 100 first cell with a
        // centred pivot and no padding lands at (50, -50).
        cell->anchoredPosition = {x + cellSize.x * cell->pivot.x, -(y + cellSize.y * (1.0f - cell->pivot.y))};
    }
    if (fitHeight) {
        const float height =
            paddingTop + paddingBottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
        own->SetSize({rect.width, height});
    }
}
