/*
 * Builds small widget trees and checks the draw list that Canvas makes of them: item order, quad
 * corners, inherited alpha and scissor boxes. Each test sets up its objects first, then takes a
 * list and reads its items. An item holds no corners of its own: firstVertex and vertexCount point
 * into the vertex array shared by the whole list.
 */
#include "platform/widgets/Canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestContext.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/RectMask2D.h"

namespace {

class CanvasTest : public WidgetTestContext {
protected:
    Image* AddImage(GameObject* object, const std::string& sprite = "") {
        Image* image = object->AddComponent<Image>();
        image->SetSprite(sprite);
        return image;
    }

    // Only names are compared, so the objects of one test need distinct names.
    static std::vector<std::string> Order(const WidgetDrawList& list) {
        std::vector<std::string> names;
        for (const WidgetDrawItem& item : list.items)
            names.push_back(item.source->name());
        return names;
    }
};

}  // namespace

TEST_F(CanvasTest, DrawsCanvasesBySortingOrderAndTreesParentsFirst) {
    GameObject* hud = MakeCanvas("Hud", 0);
    GameObject* popup = MakeCanvas("Popup", 5);
    // Popup comes first in the hierarchy, so only its higher sorting order can put Dialog last.
    popup->transform()->SetAsFirstSibling();
    GameObject* panel = MakeBox("Panel", hud, 400);
    AddImage(panel);
    AddImage(MakeBox("Icon", panel, 50));
    AddImage(MakeBox("Badge", hud, 60));
    AddImage(MakeBox("Dialog", popup, 300));
    GameObject* hidden = MakeBox("Hidden", hud, 60);
    AddImage(hidden);
    hidden->SetActive(false);

    EXPECT_EQ(Order(DrawList()), (std::vector<std::string>{"Panel", "Icon", "Badge", "Dialog"}));
}

TEST_F(CanvasTest, AQuadCarriesItsScreenRectSpriteAndInheritedAlpha) {
    GameObject* canvas = MakeCanvas();
    GameObject* faded = MakeBox("Faded", canvas, 400);
    faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* icon = MakeBox("Icon", faded, 200, {100, 0});
    Image* image = AddImage(icon, "coin_icon");
    // The group's 0.5 multiplies the image's own 0.8, which gives the 0.4 expected below.
    image->color = Color(1, 0, 0, 0.8f);

    const WidgetDrawList list = DrawList();
    ASSERT_EQ(list.items.size(), 1u);
    const WidgetDrawItem& item = list.items[0];
    EXPECT_EQ(item.kind, WidgetDrawItem::Kind::Quad);
    EXPECT_EQ(item.sprite, "coin_icon");
    EXPECT_NEAR(item.color.a, 0.4f, 1e-5f);
    // 200 units at half scale, 100 units right of the centre of a 540 × 960 screen.
    EXPECT_NEAR(item.rect.x, 270.0f, 0.01f);
    // Half the 960 screen height is 480, less half of the 100 pixel quad.
    EXPECT_NEAR(item.rect.y, 430.0f, 0.01f);
    EXPECT_NEAR(item.rect.width, 100.0f, 0.01f);
    ASSERT_EQ(item.vertexCount, 4u);
    // The first corner is the bottom left: the bottom of the sprite.
    const WidgetVertex& first = list.vertices[item.firstVertex];
    EXPECT_NEAR(first.position.x, 270.0f, 0.01f);
    // Screen y grows downwards, so the bottom edge is 430 + 100.
    EXPECT_NEAR(first.position.y, 530.0f, 0.01f);
    EXPECT_NEAR(first.uv.y, 1.0f, 1e-5f);
}

TEST_F(CanvasTest, MasksGiveTheirChildrenAScissorBox) {
    GameObject* canvas = MakeCanvas();
    GameObject* window = MakeBox("Window", canvas, 400);
    window->AddComponent<RectMask2D>();
    GameObject* inner = MakeBox("Inner", window, 200);
    // Inner's own image drops out of the list, yet its rect still clips Row.
    inner->AddComponent<Mask>()->showMaskGraphic = false;
    AddImage(inner);
    AddImage(MakeBox("Row", inner, 300));
    AddImage(MakeBox("Outside", canvas, 10, {500, 0}));

    const WidgetDrawList list = DrawList();
    EXPECT_EQ(Order(list), (std::vector<std::string>{"Row", "Outside"}));
    const WidgetDrawItem& row = list.items[0];
    ASSERT_TRUE(row.clipped);
    // The inner mask's 200 units, inside the window's 400: 100 pixels square around the centre.
    EXPECT_NEAR(row.scissor.x, 220.0f, 0.01f);
    EXPECT_NEAR(row.scissor.y, 430.0f, 0.01f);
    EXPECT_NEAR(row.scissor.width, 100.0f, 0.01f);
    // Outside hangs from the canvas and not from the window, so no mask applies to it.
    EXPECT_FALSE(list.items[1].clipped);
}

TEST_F(CanvasTest, BuildingAgainReusesTheListAndReflectsChanges) {
    GameObject* canvas = MakeCanvas();
    Image* image = AddImage(MakeBox("Bar", canvas, 100));
    WidgetDrawList list;
    Canvas::BuildDrawList(list);
    EXPECT_EQ(list.items.size(), 1u);
    image->SetEnabled(false);
    // The same list goes in again, so both arrays must be emptied of the previous build's
    // contents.
    Canvas::BuildDrawList(list);
    EXPECT_TRUE(list.items.empty());
    EXPECT_TRUE(list.vertices.empty());
    canvas->SetActive(false);
    // With the image enabled again, only the inactive canvas can keep the list empty.
    image->SetEnabled(true);
    Canvas::BuildDrawList(list);
    EXPECT_TRUE(list.items.empty());
}
