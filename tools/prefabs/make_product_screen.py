#!/usr/bin/env python3
"""Writes the product-prize screen's prefabs (assets/prefabs/ui/ProductRewardPanel.json and the parts it
holds: ProductPrizePopup, ProductNamePanel, ProductSignItem, ProductTaskItem) on the 1080 x 1920 canvas.

The screen, top to bottom: the home button, the title and the player's name; the redemption ticker; a
scroll area with the eight-field spin board (spin button in the middle), the two puzzle prizes, a week of
the sign-in and the five daily tasks. Over it: the input mask of a spin, the prize popup and the name
dialog. Run from anywhere; the output is committed with the game.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "prefabs", "ui"))

# Text keys of the screen's own words (product names come from the product table).
TITLE, SPIN, MY_PRIZES, SIGN_IN, TASKS, SIGN_BTN, CLAIM, YOUR_NAME, SAVE, TAP_ON, SLOGAN = (
    3020, 3021, 3022, 3023, 3024, 3025, 3026, 3028, 3029, 3030, 3032)
FREE_SPIN = 803
EXTRA_SPIN_NAME = 3011

# Content layout (distance of each section's centre from the content's top).
BOARD_Y, BOARD_SIZE = 520, 1000
GIFTS_Y, GIFTS_H = 1290, 460
SIGN_Y, SIGN_H = 1830, 560
TASKS_TOP = 2140
TASK_ROW_H, TASK_GAP = 150, 16
CONTENT_H = TASKS_TOP + 110 + 5 * (TASK_ROW_H + TASK_GAP) + 60
# The scroll offset that shows the sign-in and the tasks (the content's end, clamped by the scroll).
SIGN_SCROLL = SIGN_Y - SIGN_H // 2 - 30
# The eight fields clockwise from the top left, in spin-table order.
CELL = 300
BOARD_PATH = "Scroll/Content/Board"
FIELD_POS = [(-CELL, CELL), (0, CELL), (CELL, CELL), (CELL, 0), (CELL, -CELL), (0, -CELL), (-CELL, -CELL),
             (-CELL, 0)]


def rt(w, h, x=0, y=0, anchor=(0.5, 0.5), pivot=(0.5, 0.5), anchor_max=None):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
            "pivot": list(pivot), "sizeDelta": [w, h], "anchoredPosition": [x, y]}


def fill_rt():
    return rt(0, 0, anchor=(0, 0), anchor_max=(1, 1))


def image(sprite=None, color=None, raycast=False, **extra):
    c = {"type": "Image", "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    c.update(extra)
    return c


def text(value="", size=40, color="#FFFFFF", align="MiddleCenter", bold=True, min_size=16, rich=False):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
         "fontStyle": "Bold" if bold else "Normal", "bestFit": True, "minSize": min_size, "maxSize": size}
    if rich:
        c["richText"] = True
    return c


def keyed(key):
    return {"type": "LanguageText", "key": key}


def node(name, components, children=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    n["components"] = components
    if children:
        n["children"] = children
    return n


def label(name, w, h, x, y, key=None, value="", size=40, color="#FFFFFF", align="MiddleCenter", **kw):
    comps = [rt(w, h, x, y), text(value, size, color, align, **kw)]
    if key:
        comps.append(keyed(key))
    return node(name, comps)


def button(name, sprite, w, h, x, y, children=None, active=True):
    return node(name, [rt(w, h, x, y), image(sprite, raycast=True), {"type": "Button"}], children, active)


def animated(clip_default="Idle"):
    return {"type": "AnimationPlayer", "clipset": "product", "defaultState": clip_default}


def section_title(key, y, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return node("Title", [rt(620, 120, 0, y, anchor=anchor, pivot=pivot), image("banner_ribbon_blue")],
                [label("Label", 460, 90, 0, 6, key=key, size=46)])


# ---- Parts ---------------------------------------------------------------------------------------------

def sign_item():
    return node("SignItem", [rt(128, 236), image("panel_cell"), animated(),
                             {"type": "SignItem", "icon": "Icon", "nameText": "Name", "dayText": "Day",
                              "doneMark": "Done", "itemSprList": ["sign_item_0", "sign_item_1", "sign_item_2"]}], [
        label("Day", 118, 44, 0, 86, size=28, color="#7A3A00"),
        node("Icon", [rt(104, 104, 0, 12), image("sign_item_2")]),
        label("Name", 118, 56, 0, -72, size=26, color="#5A2A00"),
        node("Done", [rt(128, 236), image("panel_dark", color="#FFFFFFB0")], [
            node("Check", [rt(86, 86, 0, 0), image("icon_check")])], active=False),
    ])


def task_item():
    return node("TaskItem", [rt(920, TASK_ROW_H), image("panel_cell_blue"),
                             {"type": "TaskItem", "nameText": "Name", "prizeText": "Prize/Label", "okBtn": "OkBtn",
                              "doneMark": "Done", "highlight": "Highlight"}], [
        node("Highlight", [rt(932, TASK_ROW_H + 12), image("panel_cell", color="#FFE36AFF")], active=False),
        node("Back", [rt(916, TASK_ROW_H - 6), image("panel_cell_blue")]),
        label("Name", 540, 70, -150, 24, size=38, color="#1E2F6A", align="MiddleLeft"),
        node("Prize", [rt(520, 56, -170, -36)], [
            node("Icon", [rt(52, 52, -234, 0), image("product_11")]),
            label("Label", 440, 50, 30, 0, size=30, color="#2F7A2A", align="MiddleLeft"),
        ]),
        button("OkBtn", "button_green", 230, 104, 320, 0, [label("Label", 200, 80, 0, 4, key=CLAIM, size=38)]),
        node("Done", [rt(96, 96, 320, 0), image("icon_check")], active=False),
    ])


def prize_popup():
    return node("ProductPrizePopup", [fill_rt(), image(color="#000000E0", raycast=True), {"type": "Button"}], [
        node("Rays", [rt(900, 900, 0, 160), image("effect_rays", color="#FFE08AA0"),
                      {"type": "AnimationPlayer", "clipset": "product", "defaultState": "RaysTurn"}]),
        node("Prize", [rt(600, 700, 0, 120), animated("RewardObjAppear")], [
            node("Picture", [rt(440, 440, 0, 60), image("product_1")]),
            node("NameBack", [rt(640, 130, 0, -250), image("banner_ribbon_gold")], [
                label("Name", 500, 96, 0, 6, size=52, color="#FFFFFF")]),
        ]),
        label("Hint", 800, 70, 0, -420, key=TAP_ON, size=38, color="#FFFFFFCC", bold=False),
    ], active=False)


def name_panel():
    return node("ProductNamePanel", [fill_rt(), image(color="#000000B4", raycast=True)], [
        node("Panel", [rt(840, 560, 0, 80), image("panel_purple", raycast=True)], [
            label("Title", 600, 80, 0, 130, key=YOUR_NAME, size=48, color="#4A2A7A"),
            node("Input", [rt(640, 110, 0, 20), image("panel_cell", raycast=True),
                           {"type": "InputField", "textComponent": "Panel/Input/Text", "placeholder": "Panel/Input/Placeholder",
                            "characterLimit": 16}], [
                label("Text", 590, 90, 0, 0, size=46, color="#3A1A00"),
                label("Placeholder", 590, 90, 0, 0, size=40, color="#3A1A0070", bold=False),
            ]),
            button("OkBtn", "button_green", 360, 120, 0, -140, [label("Label", 320, 90, 0, 4, key=SAVE, size=44)]),
            button("CloseBtn", "button_close", 110, 110, 370, 230),
        ]),
    ], active=False)


# ---- The screen ----------------------------------------------------------------------------------------

def top_bar():
    return node("TopBar", [rt(0, 220, 0, 0, anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)),
                           image(color="#1C0838E0")], [
        node("HomeBtn", [rt(140, 140, 90, -110, anchor=(0, 1)), image("icon_home", raycast=True), {"type": "Button"}]),
        node("Title", [rt(560, 150, 0, -105, anchor=(0.5, 1)), image("banner_ribbon_gold")], [
            label("Label", 380, 100, 0, 8, key=TITLE, size=54)]),
        node("NameBtn", [rt(250, 96, -150, -110, anchor=(1, 1)), image("panel_dark", raycast=True),
                         {"type": "Button"}], [
            node("Icon", [rt(56, 56, -92, 0), image("icon_info")]),
            label("Name", 180, 70, 26, 0, size=30),
        ]),
    ])


def ticker():
    line = lambda name, y: node(name, [rt(960, 56, 0, y), text("", 32, rich=True), animated("Idle")])
    return node("Ticker", [rt(1020, 130, 0, -290, anchor=(0.5, 1)), image("panel_dark"), {"type": "RectMask2D"},
                           {"type": "FloatMsg", "headText": "Ticker/Head", "tailText": "Ticker/Tail"}], [
        line("Head", 26), line("Tail", -30)])


def spin_board():
    fields = []
    for i, (x, y) in enumerate(FIELD_POS):
        fields.append(node("Field%d" % i, [rt(280, 280, x, y), image("panel_cell")], [
            node("Icon", [rt(220, 220, 0, 0), image("product_1")])]))
    selector = lambda name, color, active: node(name, [rt(310, 310, FIELD_POS[0][0], FIELD_POS[0][1]),
                                                      image("slot_win_highlight", color=color), animated()],
                                               active=active)
    centre = [
        button("SpinBtn", "button_yellow", 270, 270, 0, 0, [
            node("FreePart", [rt(250, 250)], [
                node("Icon", [rt(110, 110, 0, 50), image("icon_spin")]),
                label("Label", 240, 80, 0, -60, size=40, color="#7A2A00"),
            ]),
            node("AdPart", [rt(250, 250)], [
                node("Icon", [rt(110, 110, 0, 50), image("icon_video")]),
                label("Label", 240, 80, 0, -60, key=SPIN, size=44, color="#7A2A00"),
            ], active=False),
        ]),
        node("SpinGreyBtn", [rt(270, 270, 0, 0), image("button_grey")], [
            node("Icon", [rt(100, 100, 0, 56), image("icon_clock")]),
            label("NextSpinText", 240, 110, 0, -50, size=32, color="#FFFFFF"),
        ], active=False),
    ]
    return node("Board", [rt(BOARD_SIZE, BOARD_SIZE, 0, -BOARD_Y, anchor=(0.5, 1)), image("panel_purple"),
                          {"type": "SpinDraw",
                           "rewardTransList": [BOARD_PATH + "/Field%d" % i for i in range(8)],
                           "selector": BOARD_PATH + "/Selector",
                           "luckSelectors": [BOARD_PATH + "/Luck1", BOARD_PATH + "/Luck2"],
                           "spinTotalTime": 3.4, "spinCircleCount": 3}],
                fields + [selector("Luck1", "#FF9A3AFF", False), selector("Luck2", "#4AD8FFFF", False),
                          selector("Selector", None, True)] + centre)


def gift_row(name, y, picture, fill_sprite, goal):
    return node(name, [rt(960, 170, 0, y)], [
        node("Picture", [rt(150, 150, -370, 0), image(picture)]),
        label("Caption", 520, 56, 10, 40, size=34, color="#4A2A7A", align="MiddleLeft", key=picture_key(picture)),
        node("Bar", [rt(500, 64, 0, -22), image("progress_frame")], [
            node("Fill", [rt(488, 52), image(fill_sprite, imageType="Filled", fillMethod="Horizontal",
                                             fillAmount=0.0)])]),
        label("Count", 160, 70, 350, -22, value="0/%d" % goal, size=44, color="#7A2A00"),
    ])


def picture_key(picture):
    return {"product_2": 3002, "product_9": 3009}[picture]


def gifts():
    return node("Gifts", [rt(1000, GIFTS_H, 0, -GIFTS_Y, anchor=(0.5, 1)), image("panel_purple")], [
        section_title(MY_PRIZES, GIFTS_H // 2 - 10),
        label("Slogan", 860, 50, 0, GIFTS_H // 2 - 110, key=SLOGAN, size=32, color="#7A3AB0", bold=False),
        gift_row("Gift1", 0, "product_2", "progress_fill_blue", 10),
        gift_row("Gift2", -160, "product_9", "progress_fill_pink", 20),
    ])


def sign_in():
    items = []
    for i in range(7):
        items.append({"name": "Day%d" % (i + 1), "prefab": "ui/ProductSignItem",
                      "components": [rt(128, 236, (i - 3) * 132, 30)]})
    return node("SignIn", [rt(1000, SIGN_H, 0, -SIGN_Y, anchor=(0.5, 1)), image("panel_purple")], [
        section_title(SIGN_IN, SIGN_H // 2 - 10),
        node("Items", [rt(980, 240, 0, 20)], items),
        button("SignBtn", "button_green", 420, 120, 0, -200, [
            label("Label", 380, 90, 0, 4, key=SIGN_BTN, size=46),
            label("TimeText", 400, 80, 0, 2, size=36),
        ]),
    ])


def tasks():
    rows = []
    for i in range(5):
        rows.append({"name": "Task%d" % (i + 1), "prefab": "ui/ProductTaskItem",
                     "components": [rt(920, TASK_ROW_H, 0, -(110 + i * (TASK_ROW_H + TASK_GAP) + TASK_ROW_H // 2),
                                       anchor=(0.5, 1))]})
    height = 110 + 5 * (TASK_ROW_H + TASK_GAP) + 20
    return node("Tasks", [rt(1000, height, 0, -TASKS_TOP, anchor=(0.5, 1), pivot=(0.5, 1)), image("panel_purple")],
                [section_title(TASKS, -10, anchor=(0.5, 1), pivot=(0.5, 1))] + rows)


def screen():
    content = node("Content", [rt(0, CONTENT_H, 0, 0, anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1))],
                   [spin_board(), gifts(), sign_in(), tasks()])
    scroll = node("Scroll", [rt(0, -340, 0, -170, anchor=(0, 0), anchor_max=(1, 1)), image(color="#00000000", raycast=True),
                             {"type": "RectMask2D"},
                             {"type": "ScrollRect", "content": "Scroll/Content", "horizontal": False, "vertical": True,
                              "movementType": "Elastic"}], [content])
    panel = {
        "type": "ProductRewardPanel",
        "productSprList": ["product_%d" % p for p in range(1, 12)],
        "rewardPanel": "PrizePopup", "rewardImg": "PrizePopup/Prize/Picture", "rewardName": "PrizePopup/Prize/NameBack/Name",
        "rewardAni": "PrizePopup/Prize", "rewardCloseBtn": "PrizePopup",
        "mask": "Mask", "floatMsg": "Ticker", "scroll": "Scroll",
        "spinBtn": "Scroll/Content/Board/SpinBtn", "spinGreyBtn": "Scroll/Content/Board/SpinGreyBtn",
        "freePart": "Scroll/Content/Board/SpinBtn/FreePart", "freeText": "Scroll/Content/Board/SpinBtn/FreePart/Label",
        "adPart": "Scroll/Content/Board/SpinBtn/AdPart",
        "nextSpinText": "Scroll/Content/Board/SpinGreyBtn/NextSpinText",
        "gift1Text": "Scroll/Content/Gifts/Gift1/Count", "gift2Text": "Scroll/Content/Gifts/Gift2/Count",
        "gift1Fill": "Scroll/Content/Gifts/Gift1/Bar/Fill", "gift2Fill": "Scroll/Content/Gifts/Gift2/Bar/Fill",
        "taskItems": ["Scroll/Content/Tasks/Task%d" % i for i in range(1, 6)],
        "signBtn": "Scroll/Content/SignIn/SignBtn", "signText": "Scroll/Content/SignIn/SignBtn/Label",
        "signTimeText": "Scroll/Content/SignIn/SignBtn/TimeText",
        "signItems": ["Scroll/Content/SignIn/Items/Day%d" % i for i in range(1, 8)],
        "nameText": "TopBar/NameBtn/Name", "nameBtn": "TopBar/NameBtn",
        "namePanel": "NamePanel", "nameInput": "NamePanel/Panel/Input",
        "nameOkBtn": "NamePanel/Panel/OkBtn", "nameCloseBtn": "NamePanel/Panel/CloseBtn",
        "homeBtn": "TopBar/HomeBtn", "spinDraw": "Scroll/Content/Board",
        "signScrollOffset": SIGN_SCROLL,
    }
    return node("ProductRewardPanel", [{"type": "Canvas", "sortingOrder": 5}, fill_rt(), image(color="#3A1466FF"), panel], [
        node("Glow", [rt(1400, 1400, 0, 300), image("effect_rays", color="#8A4AE040")]),
        scroll,
        top_bar(),
        ticker(),
        node("Mask", [fill_rt(), image(color="#00000000", raycast=True)], active=False),
        {"name": "PrizePopup", "prefab": "ui/ProductPrizePopup"},
        {"name": "NamePanel", "prefab": "ui/ProductNamePanel"},
    ])


def write(name, desc):
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as out:
        json.dump(desc, out, ensure_ascii=False, indent=1)
        out.write("\n")


def main():
    write("ProductSignItem", sign_item())
    write("ProductTaskItem", task_item())
    write("ProductPrizePopup", prize_popup())
    write("ProductNamePanel", name_panel())
    write("ProductRewardPanel", screen())


if __name__ == "__main__":
    main()
