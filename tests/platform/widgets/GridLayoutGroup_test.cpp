#include "platform/widgets/GridLayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "WidgetTestContext.h"

namespace {

class GridLayoutGroupTest : public WidgetTestContext {
protected:
    GridLayoutGroupTest() {
        GameObject* canvas = MakeCanvas();
        content = MakeWidget("Grid", canvas, {0, 1}, {0, 1}, {700, 100}, {0, 0}, {0, 1});
        grid = content->AddComponent<GridLayoutGroup>();
        grid->cellSize = {200, 150};
        grid->spacing = {20, 10};
        grid->paddingLeft = 10;
        grid->paddingTop = 5;
        grid->paddingBottom = 5;
        grid->fitHeight = true;
        for (int i = 0; i < 7; ++i)
            cells.push_back(MakeBox("Cell", content, 50)->GetComponent<RectTransform>());
    }

    GameObject* content = nullptr;
    GridLayoutGroup* grid = nullptr;
    std::vector<RectTransform*> cells;
};

}  // namespace

TEST_F(GridLayoutGroupTest, CellsFillRowsFromTheTopLeftAndTheGridGrowsWithThem) {
    // 700 wide with 10 padding: three 200-wide cells and two 20 gaps fit in a row.
    cells[4]->gameObject()->SetActive(false);
    Step();
    const Rect top = content->GetComponent<RectTransform>()->CanvasRect();
    auto cellAt = [&](int i) { return cells[i]->CanvasRect(); };
    EXPECT_NEAR(cellAt(0).x, 10.0f, 0.01f);
    EXPECT_NEAR(cellAt(0).yMax(), top.yMax() - 5.0f, 0.01f);
    EXPECT_NEAR(cellAt(2).x, 10.0f + 2 * 220.0f, 0.01f);
    // The hidden cell takes no place: cell 5 is second in the second row.
    EXPECT_NEAR(cellAt(3).x, 10.0f, 0.01f);
    EXPECT_NEAR(cellAt(5).x, 230.0f, 0.01f);
    EXPECT_NEAR(cellAt(5).yMax(), top.yMax() - 5.0f - 160.0f, 0.01f);
    EXPECT_EQ(cellAt(6).size(), Vector2(200, 150));
    // Six cells in two rows of 150 with one 10 gap, and the padding.
    EXPECT_NEAR(top.height, 5 + 150 + 10 + 150 + 5, 0.01f);
}

TEST_F(GridLayoutGroupTest, AFixedColumnCountCanCentreShortRows) {
    grid->columns = 2;
    grid->centerRows = true;
    grid->SetLayout();
    // The last row holds one cell, centred in the 700 width.
    EXPECT_NEAR(cells[6]->CanvasRect().center().x, 350.0f, 0.01f);
    EXPECT_NEAR(content->GetComponent<RectTransform>()->rect().height, 5 + 4 * 150 + 3 * 10 + 5, 0.01f);
}
