#!/usr/bin/env python3
"""Writes the board screen's side-game and menu panels (assets/prefabs/ui/<Panel>.json): the key chests,
the chest reward, whack-a-mole, break the egg, the activities menu, the theme panels and the newbie
guide. Positions are on the 1080 x 1920 reference canvas, centred on the screen. Run from anywhere; the
output is committed with the game.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "prefabs", "ui"))


def rect(size, pos=(0, 0), anchor=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": [0.5, 0.5],
            "sizeDelta": list(size), "anchoredPosition": list(pos)}


def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "sizeDelta": [0, 0], "anchoredPosition": [0, 0]}


def node(name, components, children=None, active=True):
    desc = {"name": name}
    if not active:
        desc["active"] = False
    desc["components"] = components
    if children:
        desc["children"] = children
    return desc


def image(name, sprite, size, pos=(0, 0), children=None, active=True, color=None, raycast=False, extra=None):
    img = {"type": "Image", "sprite": sprite, "raycastTarget": raycast}
    if color:
        img["color"] = color
    if extra:
        img.update(extra)
    return node(name, [rect(size, pos), img], children, active)


def text(name, size, pos=(0, 0), key=None, font=40, color="#FFFFFF", bold=True, align="MiddleCenter",
         value="", active=True):
    comps = [rect(size, pos),
             {"type": "Text", "text": value, "fontSize": font, "color": color, "alignment": align,
              "fontStyle": "Bold" if bold else "Normal", "bestFit": True, "minSize": 16, "maxSize": font}]
    if key:
        comps.append({"type": "LanguageText", "key": key})
    return node(name, comps, None, active)


def button(name, sprite, size, pos=(0, 0), label_key=None, label_size=None, font=44, icon=None, children=None,
           active=True, label=None):
    kids = []
    if icon:
        kids.append(image("Icon", icon[0], icon[1], icon[2] if len(icon) > 2 else (0, 0)))
    if label_key or label is not None:
        lsize = label_size or (size[0] - 40, size[1] - 20)
        lpos = (40, 0) if icon and icon[2:] and icon[2][0] < 0 else (0, 0)
        kids.append(text("Label", lsize, lpos, key=label_key, font=font, value=label or ""))
    kids += children or []
    return node(name, [rect(size, pos), {"type": "Image", "sprite": sprite, "raycastTarget": True},
                       {"type": "Button"}], kids, active)


def close_button(panel_size):
    w, h = panel_size
    return button("CloseBtn", "button_close", (120, 120), (w / 2 - 40, h / 2 - 40))


def animator(clipset, default="Idle"):
    player = {"type": "AnimationPlayer", "clipset": clipset}
    if default:
        player["defaultState"] = default
    return player


def panel_root(name, component, panel_size, panel_sprite, children, dim="#000000B4"):
    panel = node("Panel", [rect(panel_size), {"type": "Image", "sprite": panel_sprite, "raycastTarget": True}],
                 children)
    return node(name, [stretch(), {"type": "Image", "color": dim, "raycastTarget": True}, component], [panel],
                active=False)


def write(name, desc):
    path = os.path.join(OUT, name + ".json")
    with open(path, "w", encoding="utf-8") as out:
        json.dump(desc, out, ensure_ascii=False, indent=1)
        out.write("\n")


# ---- Key chests ----------------------------------------------------------------------------------------

CHEST_PANEL = (980, 1680)
ROW_SIZE = (900, 230)
KEY_CELL = (120, 150)
KEY_GRID_X = -60


def key_cell():
    return node("KeyCellTemplate", [rect(KEY_CELL), {"type": "Image", "sprite": "panel_cell_blue",
                                                      "raycastTarget": False},
                                     {"type": "KeyItemObj", "finishColor": "#1B8A2E", "unFinishColor": "#24406B"}],
                [image("Key", "key_1", (90, 90), (0, 22)),
                 image("Lock", "icon_lock", (56, 56), (0, 22)),
                 text("Count", (116, 44), (0, -48), font=34, color="#24406B", value="0/0"),
                 image("Done", "icon_check", (44, 44), (40, 50))], active=False)


def chest_row(level, y):
    flies = []
    for slot in range(1, 7):
        position = (slot - 1) % 3
        x = KEY_GRID_X - 130 + position * 130
        flies.append(node("Fly%d" % slot, [rect((80, 80), (x, 20)),
                                           {"type": "Image", "sprite": "key_1", "raycastTarget": False},
                                           animator("sidegames")], active=False))
    return node("Chest%d" % level, [rect(ROW_SIZE, (0, y)), {"type": "Image", "sprite": "panel_cell",
                                                             "raycastTarget": False}],
                [image("NotReady", "panel_dark", (200, 200), (-340, 0), color="#FFFFFF55"),
                 image("Ready", "effect_rays", (230, 230), (-340, 0), color="#FFE08AAA", active=False),
                 node("Box", [rect((180, 180), (-340, 0)),
                              {"type": "Image", "sprite": "box_close_%d" % level, "raycastTarget": False},
                              animator("sidegames", "Collect_box_Stop")]),
                 text("Name", (400, 56), (KEY_GRID_X, 82), font=38, color="#7A3E10"),
                 node("Keys", [rect((400, 150), (KEY_GRID_X, -22)),
                               {"type": "GridLayoutGroup", "cellSize": list(KEY_CELL), "spacing": [10, 0],
                                "columns": 3, "centerRows": True}]),
                 button("OpenBtn", "button_green", (220, 110), (320, 0), label_key=2091, font=42)] + flies)


def collect_key_panel():
    rows = [chest_row(level, 560 - (level - 1) * 245) for level in range(1, 6)]
    free = node("FreeKeys", [rect((900, 220), (0, -690)), {"type": "Image", "sprite": "panel_cell_blue",
                                                           "raycastTarget": False}],
                [text("Title", (380, 60), (-230, 60), key=2092, font=40, color="#24406B"),
                 image("KeyIcon", "key_1", (110, 110), (-330, -30)),
                 text("Amount", (160, 70), (-190, -30), font=48, color="#24406B", value="x1"),
                 button("FreeBtn", "button_purple", (330, 120), (230, 10), label_key=2014, font=44,
                        icon=("icon_video", (70, 70), (-115, 0))),
                 button("FreeGreyBtn", "button_grey", (330, 120), (230, 10), label_key=2014, font=44,
                        icon=("icon_clock", (70, 70), (-115, 0)), active=False),
                 text("Time", (330, 50), (230, -80), font=34, color="#24406B", value="")])
    children = [close_button(CHEST_PANEL),
                text("Title", (700, 110), (0, 770), key=2090, font=64, color="#FFE27A")] + rows + [free,
                                                                                                   key_cell()]
    component = {"type": "CollectKeyPanel", "closeBtn": "Panel/CloseBtn",
                 "chestRows": ["Panel/Chest%d" % level for level in range(1, 6)],
                 "keyCellTemplate": "Panel/KeyCellTemplate", "freeKeyImage": "Panel/FreeKeys/KeyIcon",
                 "freeKeyText": "Panel/FreeKeys/Amount", "freeBtn": "Panel/FreeKeys/FreeBtn",
                 "freeGreyBtn": "Panel/FreeKeys/FreeGreyBtn", "freeTimeText": "Panel/FreeKeys/Time"}
    return panel_root("CollectKeyPanel", component, CHEST_PANEL, "panel_blue", children)


# ---- Chest reward --------------------------------------------------------------------------------------

REWARD_PANEL = (960, 1400)


def key_reward_panel():
    cell = node("CellTemplate", [rect((200, 230)), {"type": "Image", "sprite": "panel_cell", "raycastTarget": False}],
                [image("Icon", "reward_item_1", (120, 120), (0, 34)),
                 text("Amount", (190, 46), (0, -46), font=40, color="#C05A00"),
                 text("Name", (186, 36), (0, -84), font=26, color="#5A3A8A")], active=False)
    box = node("Box", [rect((380, 380), (0, 360)), animator("sidegames")],
               [image("Glow", "effect_rays", (520, 520), color="#FFE08A90"),
                image("Closed", "box_close_1", (340, 340)),
                image("Open", "box_open_1", (340, 340), active=False)])
    children = [close_button(REWARD_PANEL),
                text("Title", (700, 110), (0, 620), key=2022, font=64, color="#FFE27A"),
                box,
                node("Rewards", [rect((900, 520), (0, -150))], [node("Start", [rect((10, 10), (0, 510))])]),
                text("Finish", (800, 70), (0, -450), key=2020, font=48, color="#8A3AC0", active=False),
                button("PassBtn", "button_green", (420, 130), (0, -570), label_key=2008, font=50, active=False),
                cell]
    component = {"type": "KeyRewardPanel", "passBtn": "Panel/PassBtn", "closeBtn": "Panel/CloseBtn",
                 "finishText": "Panel/Finish", "boxClosed": "Panel/Box/Closed", "boxOpen": "Panel/Box/Open",
                 "boxAni": "Panel/Box", "startPoint": "Panel/Rewards/Start", "rewardGrid": "Panel/Rewards",
                 "cellTemplate": "Panel/CellTemplate"}
    return panel_root("KeyRewardPanel", component, REWARD_PANEL, "panel_purple", children)


# ---- Whack-a-mole --------------------------------------------------------------------------------------

MOLE_PANEL = (1000, 1700)


def mole_hole(i):
    x = (i % 3 - 1) * 290
    y = 170 - (i // 3) * 250
    figures = [node(name, [rect((200, 200), (0, 10)),
                           {"type": "Image", "sprite": sprite, "raycastTarget": False}, animator("mole", None)],
                    active=False)
               for name, sprite in (("Normal", "mole_normal"), ("Hat", "mole_hat"), ("Bomb", "mole_bomb"))]
    return node("Hole%d" % (i + 1), [rect((260, 240), (x, y)), {"type": "Image", "sprite": "mole_hole",
                                                                 "raycastTarget": True},
                                     {"type": "Button"}, {"type": "ClickMouseObj"}],
                [node("Mask", [rect((240, 230), (0, 40)), {"type": "RectMask2D"}], figures),
                 node("Score", [rect((200, 70), (0, 120)),
                                {"type": "Text", "text": "", "fontSize": 56, "color": "#FF4030",
                                 "alignment": "MiddleCenter", "fontStyle": "Bold", "bestFit": True,
                                 "minSize": 16, "maxSize": 56}, animator("common")], active=False)])


def bar(name, size, pos, fill_sprite, children=None):
    return node(name, [rect(size, pos), {"type": "Image", "sprite": "progress_frame", "raycastTarget": False}],
                [node("Fill", [rect((size[0] - 16, size[1] - 16)),
                               {"type": "Image", "sprite": fill_sprite, "raycastTarget": False,
                                "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0}])]
                + (children or []))


def box_levels(prefix, y, size=180, spacing=230):
    return [image("%s%d" % (prefix, level), "box_close_%d" % level, (size, size), ((level - 2) * spacing, y))
            for level in (1, 2, 3)]


def hit_mouse_panel():
    upgrade = node("UpgradeView", [rect((900, 760), (0, -60)), {"type": "Image", "sprite": "panel_purple",
                                                                "raycastTarget": True}],
                   [text("Title", (700, 90), (0, 300), key=2098, font=56, color="#5A3A8A"),
                    text("Score", (400, 90), (0, 210), font=72, color="#C05A00", value="0")] + box_levels("Box", 40) +
                   [button("AdBtn", "button_purple", (600, 130), (0, -160), label_key=2099, font=40,
                           icon=("icon_video", (80, 80), (-230, 0))),
                    button("ThanksBtn", "button_green", (400, 110), (0, -300), label_key=2008, font=44)],
                   active=False)
    final = node("FinalView", [rect((900, 760), (0, -60)), {"type": "Image", "sprite": "panel_purple",
                                                            "raycastTarget": True}],
                 [text("Title", (700, 90), (0, 290), key=2020, font=56, color="#5A3A8A"),
                  image("Glow", "effect_rays", (460, 460), (0, 40), color="#FFE08A90"),
                  image("Box", "box_close_1", (320, 320), (0, 40)),
                  button("ConfirmBtn", "button_green", (400, 120), (0, -270), label_key=2008, font=46)],
                 active=False)
    children = [close_button(MOLE_PANEL),
                text("Title", (700, 110), (0, 780), key=784, font=64, color="#FFFFFF"),
                node("Box", [rect((170, 170), (-380, 620)), {"type": "Image", "sprite": "box_close_1",
                                                             "raycastTarget": False}, animator("sidegames")]),
                bar("ScoreBar", (640, 60), (40, 640), "progress_fill_yellow",
                    [text("ScoreText", (160, 60), (-300, 52), font=44, color="#FFE27A", value="0")]),
                image("Clock", "icon_clock", (80, 80), (-380, 470)),
                node("TimeBar", [rect((640, 50), (40, 470)), {"type": "Image", "sprite": "progress_frame",
                                                              "raycastTarget": False}, animator("sidegames")],
                     [node("Fill", [rect((624, 34)), {"type": "Image", "sprite": "progress_fill_green",
                                                      "raycastTarget": False, "imageType": "Filled",
                                                      "fillMethod": "Horizontal", "fillAmount": 1}]),
                      text("TimeText", (200, 50), (0, 0), font=36, value="20s")]),
                node("Holes", [rect((900, 800), (0, 0))], [mole_hole(i) for i in range(9)]),
                node("TapHint", [rect((900, 200), (0, -560))],
                     [text("Hint1", (860, 70), (0, 40), key=2093, font=46),
                      text("Hint2", (860, 60), (0, -30), key=2094, font=38, color="#FF8A7A")]),
                button("StartBtn", "button_green", (400, 130), (0, -730), label_key=2011, font=50),
                image("Ready", "banner_ready_0", (620, 220), (0, 0), active=False,
                      extra=None),
                image("GameOver", "banner_times_up_0", (680, 240), (0, 0), active=False),
                upgrade, final]
    # The intro and end signs carry the word of the player's language.
    for child in children:
        if child["name"] in ("Ready", "GameOver"):
            base = "banner_ready_" if child["name"] == "Ready" else "banner_times_up_"
            child["components"].append({"type": "LanguageImage", "sprArray": [base + str(i) for i in range(6)]})
    component = {"type": "HitMousePanel",
                 "hitMouseData": [{"gameTime": 6, "amount": 1, "standTime": 1.3},
                                  {"gameTime": 12, "amount": 2, "standTime": 1.2},
                                  {"gameTime": 16, "amount": 3, "standTime": 1.1},
                                  {"gameTime": 20, "amount": 4, "standTime": 1.0}],
                 "mouseProbabilities": [70, 20, 10], "Box2NeedScore": 150, "Box3NeedScore": 300,
                 "mouseGrid": "Panel/Holes", "startBtn": "Panel/StartBtn", "tapHint": "Panel/TapHint",
                 "readyAni": "Panel/Ready", "gameOverSign": "Panel/GameOver",
                 "scoreFill": "Panel/ScoreBar/Fill", "scoreText": "Panel/ScoreBar/ScoreText", "scoreBarWidth": 600,
                 "timeFill": "Panel/TimeBar/Fill", "timeText": "Panel/TimeBar/TimeText", "timeAni": "Panel/TimeBar",
                 "box": "Panel/Box", "boxAni": "Panel/Box", "upgradeView": "Panel/UpgradeView",
                 "finalView": "Panel/FinalView", "adBtn": "Panel/UpgradeView/AdBtn",
                 "thanksBtn": "Panel/UpgradeView/ThanksBtn", "finalBtn": "Panel/FinalView/ConfirmBtn",
                 "closeBtn": "Panel/CloseBtn",
                 "upgradeBoxes": ["Panel/UpgradeView/Box1", "Panel/UpgradeView/Box2", "Panel/UpgradeView/Box3"],
                 "finalBox": "Panel/FinalView/Box", "upgradeScoreText": "Panel/UpgradeView/Score"}
    return panel_root("HitMousePanel", component, MOLE_PANEL, "panel_green", children)


# ---- Break the egg -------------------------------------------------------------------------------------

EGG_PANEL = (1000, 1700)


def stars(prefix, count, y, size=56):
    return [image("%s%d" % (prefix, i + 1), "star_on", (size, size), ((i - 1) * (size + 8), y)) for i in range(count)]


def egg(i):
    x = (i % 3 - 1) * 270
    y = 120 - (i // 3) * 260
    return node("Egg%d" % (i + 1), [rect((230, 240), (x, y)), {"type": "Image", "color": "#FFFFFF00",
                                                               "raycastTarget": True}, {"type": "Button"}],
                [node("Egg", [rect((190, 230)), {"type": "Image", "sprite": "egg_whole", "raycastTarget": False},
                              animator("sidegames", "Egg1")]),
                 text("Score", (200, 80), (0, 0), font=64, color="#FFE27A", value="")])


def break_egg_panel():
    up_stars = stars("CurStar", 3, -100, 44)
    for star in up_stars:
        star["components"][0]["anchoredPosition"][0] -= 220
    next_stars = stars("NextStar", 3, -100, 44)
    for star in next_stars:
        star["components"][0]["anchoredPosition"][0] += 220
    upgrade = node("UpgradePart", [rect((900, 820), (0, -80)), {"type": "Image", "sprite": "panel_purple",
                                                                "raycastTarget": True}],
                   [text("Title", (700, 90), (0, 320), key=2102, font=56, color="#5A3A8A"),
                    image("CurBox", "box_close_1", (220, 220), (-220, 90)),
                    image("Arrow", "icon_arrow_right", (90, 90), (0, 90)),
                    image("NextBox", "box_close_2", (220, 220), (220, 90))] + up_stars + next_stars +
                   [bar("Bar", (640, 56), (0, -180), "progress_fill_pink",
                        [text("Text", (300, 50), (0, 0), font=34, value="0/80")]),
                    button("AdBtn", "button_purple", (600, 130), (0, -290), label_key=2099, font=40,
                           icon=("icon_video", (80, 80), (-230, 0))),
                    button("SkipBtn", "button_grey", (320, 90), (0, -395), label_key=2017, font=36)],
                   active=False)
    final = node("FinalPart", [rect((900, 760), (0, -80)), {"type": "Image", "sprite": "panel_purple",
                                                             "raycastTarget": True}],
                 [text("Title", (700, 90), (0, 290), key=2020, font=56, color="#5A3A8A"),
                  image("Glow", "effect_rays", (460, 460), (0, 50), color="#FFE08A90"),
                  image("Box", "box_close_1", (300, 300), (0, 50))] + stars("Star", 3, -140) +
                 [button("OkBtn", "button_green", (400, 120), (0, -270), label_key=2008, font=46)], active=False)
    box_part = node("BoxPart", [rect((900, 300), (0, 560))],
                    [node("Box", [rect((220, 220), (-300, 10)), {"type": "Image", "sprite": "box_close_1",
                                                                 "raycastTarget": False}, animator("sidegames")]),
                     image("Effect", "effect_rays", (320, 320), (-300, 10), color="#FFE08AC0", active=False)] +
                    [dict(s, components=[rect((50, 50), (-360 + i * 60, -110))] + s["components"][1:])
                     for i, s in enumerate(stars("Star", 3, 0))] +
                    [node("Progress", [rect((560, 120), (110, 0))],
                          [text("Hint", (560, 60), (0, 60), key=2101, font=34, color="#7A3E10"),
                           bar("Bar", (540, 56), (0, -10), "progress_fill_pink",
                               [text("Text", (300, 50), (0, 0), font=34, value="0/80")])]),
                     node("Target", [rect((10, 10), (110, -10))])])
    hammers = [image("Hammer%d" % (i + 1), "hammer", (90, 90), ((i - 1) * 110, 370)) for i in range(3)]
    used = [image("HammerUsed%d" % (i + 1), "hammer_used", (90, 90), ((i - 1) * 110, 370), active=False)
            for i in range(3)]
    children = [close_button(EGG_PANEL),
                text("Title", (700, 110), (0, 780), key=2100, font=64, color="#FFFFFF"),
                box_part] + hammers + used + [node("Eggs", [rect((860, 800), (0, -50))], [egg(i) for i in range(9)]),
                                              upgrade, final]
    component = {"type": "BreakEggPanel",
                 "eggs": ["Panel/Eggs/Egg%d" % (i + 1) for i in range(9)],
                 "hammers": ["Panel/Hammer%d" % (i + 1) for i in range(3)],
                 "hammersUsed": ["Panel/HammerUsed%d" % (i + 1) for i in range(3)],
                 "box": "Panel/BoxPart/Box", "boxAni": "Panel/BoxPart/Box",
                 "stars": ["Panel/BoxPart/Star%d" % (i + 1) for i in range(3)],
                 "progressObj": "Panel/BoxPart/Progress", "progressFill": "Panel/BoxPart/Progress/Bar/Fill",
                 "progressText": "Panel/BoxPart/Progress/Bar/Text", "scoreTarget": "Panel/BoxPart/Target",
                 "upgradePart": "Panel/UpgradePart", "upCurBox": "Panel/UpgradePart/CurBox",
                 "upNextBox": "Panel/UpgradePart/NextBox",
                 "upCurStars": ["Panel/UpgradePart/CurStar%d" % (i + 1) for i in range(3)],
                 "upNextStars": ["Panel/UpgradePart/NextStar%d" % (i + 1) for i in range(3)],
                 "upFill": "Panel/UpgradePart/Bar/Fill", "upText": "Panel/UpgradePart/Bar/Text",
                 "adBtn": "Panel/UpgradePart/AdBtn", "skipBtn": "Panel/UpgradePart/SkipBtn",
                 "finalPart": "Panel/FinalPart", "finalBox": "Panel/FinalPart/Box",
                 "finalStars": ["Panel/FinalPart/Star%d" % (i + 1) for i in range(3)],
                 "okBtn": "Panel/FinalPart/OkBtn", "upgradeEffect": "Panel/BoxPart/Effect",
                 "closeBtn": "Panel/CloseBtn"}
    return panel_root("BreakEggPanel", component, EGG_PANEL, "panel_orange", children)


# ---- Activities menu -----------------------------------------------------------------------------------

MENU_PANEL = (910, 1684)


def menu_entry(name, icon, title_key, pos, red_point=True):
    kids = [image("Icon", icon, (150, 150), (0, 30)),
            text("Name", (260, 60), (0, -85), key=title_key, font=36, color="#24406B")]
    if red_point:
        kids.append(image("RedPoint", "icon_red_point", (50, 50), (105, 105), active=False))
    kids.append(node("Mask", [rect((280, 300)), {"type": "Image", "sprite": "panel_dark", "color": "#FFFFFFF4",
                                                 "raycastTarget": False}, animator("menu", "MenuIdle")],
                     [image("Lock", "icon_lock", (90, 90), (0, 40)),
                      text("Unlock", (260, 70), (0, -80), font=32, color="#FFE27A")]))
    return button(name, "panel_cell", (280, 300), pos, children=kids)


def normal_menu_panel():
    entries = [menu_entry("LDBtn", "icon_lucky_draw", 757, (-300, 380)),
               menu_entry("KeyBtn", "icon_chest", 758, (0, 380)),
               menu_entry("ModelBtn", "icon_product", 816, (300, 380), red_point=False),
               menu_entry("PuzzleBtn", "icon_puzzle", 816, (-300, 40), red_point=False)]
    small = [button("SettingBtn", "button_blue", (240, 120), (0, 40), label_key=2040, font=34,
                    icon=("icon_settings", (64, 64), (-80, 0))),
             button("ThemeBtn", "button_orange", (240, 120), (300, 40), label_key=2081, font=34,
                    icon=("icon_theme", (64, 64), (-80, 0))),
             button("ShopBtn", "button_green", (240, 120), (0, -110), label_key=2063, font=34,
                    icon=("icon_shop", (64, 64), (-80, 0)), active=False,
                    children=[image("RedPoint", "icon_red_point", (44, 44), (105, 45), active=False)])]
    next_theme = node("NextTheme", [rect((860, 420), (0, -520)), {"type": "Image", "sprite": "panel_cell_blue",
                                                                  "raycastTarget": False}],
                      [text("Title", (600, 60), (0, 165), key=2082, font=40, color="#24406B"),
                       image("Image1", "theme_2", (200, 200), (-300, 20)),
                       button("NextThemeBtn", "panel_cell", (210, 210), (300, 20),
                              children=[image("Image2", "theme_2", (190, 190))]),
                       text("Name", (380, 60), (0, 60), font=40, color="#24406B"),
                       node("Progress", [rect((760, 40), (32, -140)), {"type": "Image", "sprite": "progress_frame",
                                                                       "raycastTarget": False}],
                            [image("Marker", "icon_points", (60, 60), (-332, -19 + 19))]),
                       image("CoinIcon", "icon_points", (50, 50), (-60, -60)),
                       text("Need", (300, 56), (80, -60), font=40, color="#C05A00", value="0")])
    children = [close_button(MENU_PANEL),
                text("Title", (700, 110), (0, 760), key=2080, font=64, color="#FFE27A")] + entries + small + [next_theme]
    component = {"type": "NormalMenu", "closeBtn": "Panel/CloseBtn", "settingBtn": "Panel/SettingBtn",
                 "shopBtn": "Panel/ShopBtn", "ldBtn": "Panel/LDBtn", "keyBtn": "Panel/KeyBtn",
                 "modelBtn": "Panel/ModelBtn", "puzzleBtn": "Panel/PuzzleBtn", "themeBtn": "Panel/ThemeBtn",
                 "nextThemeBtn": "Panel/NextTheme/NextThemeBtn",
                 "maskObjList": ["Panel/LDBtn/Mask", "Panel/KeyBtn/Mask", "Panel/ModelBtn/Mask", "Panel/PuzzleBtn/Mask"],
                 "unlockTextList": ["Panel/LDBtn/Mask/Unlock", "Panel/KeyBtn/Mask/Unlock", "Panel/ModelBtn/Mask/Unlock",
                                    "Panel/PuzzleBtn/Mask/Unlock"],
                 "redPointList": ["Panel/LDBtn/RedPoint", "Panel/KeyBtn/RedPoint", "", ""],
                 "shopRedPoint": "Panel/ShopBtn/RedPoint", "nextObj": "Panel/NextTheme",
                 "nextThemeImage1": "Panel/NextTheme/Image1", "nextThemeImage2": "Panel/NextTheme/NextThemeBtn/Image2",
                 "nextThemeNameText": "Panel/NextTheme/Name", "needCoinText": "Panel/NextTheme/Need",
                 "progressTheme": "Panel/NextTheme/Progress/Marker", "BG": "Panel"}
    return panel_root("NormalMenuPanel", component, MENU_PANEL, "panel_blue", children)


# ---- Themes --------------------------------------------------------------------------------------------

THEME_PANEL = (940, 1400)


def lock_theme_panel():
    children = [close_button(THEME_PANEL),
                text("Title", (700, 110), (0, 620), key=2081, font=64, color="#FFE27A"),
                image("Frame", "panel_cell", (720, 720), (0, 150)),
                image("ThemeImage", "theme_1", (660, 660), (0, 150)),
                node("Lock", [rect((720, 720), (0, 150)), {"type": "Image", "sprite": "panel_dark", "color": "#00000090",
                                                           "raycastTarget": False}],
                     [image("Icon", "icon_lock", (200, 200)), text("Word", (400, 70), (0, -170), key=2084, font=50)]),
                node("UnlockAni", [rect((800, 800), (0, 150)), {"type": "Image", "sprite": "effect_rays",
                                                                "color": "#FFE08AC0", "raycastTarget": False},
                                   animator("sidegames")], active=False),
                text("Name", (700, 80), (0, -270), font=54, color="#5A3A8A"),
                text("LockDesc", (700, 60), (20, -360), font=40, color="#5A3A8A", value=""),
                image("CoinIcon", "icon_points", (56, 56), (-250, -360)),
                button("LeftBtn", "button_blue", (120, 120), (-400, 150), icon=("icon_arrow_left", (80, 80))),
                button("RightBtn", "button_blue", (120, 120), (400, 150), icon=("icon_arrow_right", (80, 80))),
                button("LeftGreyBtn", "button_grey", (120, 120), (-400, 150), icon=("icon_arrow_left", (80, 80)),
                       active=False),
                button("RightGreyBtn", "button_grey", (120, 120), (400, 150), icon=("icon_arrow_right", (80, 80)),
                       active=False),
                button("OkBtn", "button_green", (400, 130), (0, -540), label_key=2000, font=50),
                button("UseBtn", "button_orange", (400, 130), (0, -540), label_key=2012, font=50, active=False)]
    component = {"type": "LockThemePanel", "okBtn": "Panel/OkBtn", "useBtn": "Panel/UseBtn",
                 "leftBtn": "Panel/LeftBtn", "rightBtn": "Panel/RightBtn", "leftGreyBtn": "Panel/LeftGreyBtn",
                 "rightGreyBtn": "Panel/RightGreyBtn", "closeBtn": "Panel/CloseBtn", "lockObj": "Panel/Lock",
                 "lockDesc": "Panel/LockDesc", "coinImage": "Panel/CoinIcon", "themeImage": "Panel/ThemeImage",
                 "nameText": "Panel/Name", "unlockAni": "Panel/UnlockAni"}
    return panel_root("LockThemePanel", component, THEME_PANEL, "panel_purple", children)


def unlock_theme_panel():
    size = (900, 1200)
    children = [close_button(size),
                image("Banner", "banner_new_theme_0", (700, 230), (0, 480)),
                image("Glow", "effect_rays", (780, 780), (0, 80), color="#FFE08AA0"),
                image("ThemeImage", "theme_2", (600, 600), (0, 80)),
                text("Name", (700, 80), (0, -300), font=54, color="#5A3A8A"),
                button("NextBtn", "button_green", (420, 130), (0, -460), label_key=2007, font=50)]
    children[1]["components"].append({"type": "LanguageImage",
                                      "sprArray": ["banner_new_theme_%d" % i for i in range(6)]})
    component = {"type": "UnlockThemePanel", "themeImage": "Panel/ThemeImage", "nameText": "Panel/Name",
                 "nextBtn": "Panel/NextBtn", "closeBtn": "Panel/CloseBtn"}
    return panel_root("UnlockThemePanel", component, size, "panel_purple", children)


# ---- Special-coin button and the newbie guide ----------------------------------------------------------


def activity_coin_parts(with_tip=True):
    kids = [node("ProgressBack", [rect((150, 30), (0, -92)), {"type": "Image", "sprite": "progress_frame",
                                                              "raycastTarget": False}],
                 [node("Fill", [rect((138, 20)), {"type": "Image", "sprite": "progress_fill_yellow",
                                                  "raycastTarget": False, "imageType": "Filled",
                                                  "fillMethod": "Horizontal", "fillAmount": 0}])]),
            node("Ring", [rect((176, 176)), {"type": "Image", "sprite": "effect_glow", "color": "#FFE08A",
                                             "raycastTarget": False, "imageType": "Filled",
                                             "fillMethod": "Radial360", "fillAmount": 0}])]
    if with_tip:
        kids.append(image("Tip", "bubble", (70, 70), (70, 70), active=False,
                          children=[text("Mark", (60, 60), value="!", font=44, color="#D8262E")]))
    return kids


def activity_coin_component(with_tip=True, prefix=""):
    return {"type": "ActivityCoinBtn", "coinImage": prefix + "Icon", "progressImage": prefix + "ProgressBack/Fill",
            "progressImage2": prefix + "Ring", "tipObjs": [prefix + "Tip"] if with_tip else []}


def activity_coin_btn():
    # Merged over the HUD's own button of that name: the fill, the ring, the hint and the behaviour.
    return node("ActivityCoinBtn", [activity_coin_component(), animator("sidegames")], activity_coin_parts())


def newbie_guide():
    hint = node("TapHint", [rect((700, 420), (-40, 250))],
                [image("Hand", "tap_hint_hand", (200, 200), (120, -40), extra=None),
                 image("Back", "panel_dark", (700, 110), (0, 140), color="#FFFFFFD0"),
                 text("Text", (660, 90), (0, 140), key=2060, font=52, color="#FFE27A")])
    hint["children"][0]["components"].append(animator("sidegames", "GuidePulse"))
    coin = node("ActivityCoinBtn", [rect((160, 160), (-110, 330), (1, 0)),
                                    {"type": "Image", "sprite": "button_orange", "raycastTarget": True},
                                    {"type": "Button"}, activity_coin_component(False, "ActivityCoinBtn/"),
                                    animator("sidegames")],
                [image("Icon", "activity_coin_1", (120, 120), extra={"preserveAspect": True})] +
                activity_coin_parts(False), active=False)
    coin_hint = node("CoinHint", [rect((700, 300), (-380, 560), (1, 0))],
                     [image("Back", "panel_dark", (700, 110), (0, 60), color="#FFFFFFD0"),
                      text("Text", (660, 90), (0, 60), key=2061, font=50, color="#FFE27A"),
                      node("Hand", [rect((160, 160), (290, -100)), {"type": "Image", "sprite": "tap_hint_hand",
                                                                     "raycastTarget": False},
                                    animator("sidegames", "GuidePulse")])])
    wall = node("WallBtn", [rect((150, 150), (-110, 0), (1, 0.5)),
                            {"type": "Image", "sprite": "button_blue", "raycastTarget": True}, {"type": "Button"}],
                [image("Icon", "icon_wall", (110, 110))], active=False)
    return node("NewbieGuide", [{"type": "Canvas", "sortingOrder": 5}, stretch(),
                                {"type": "NewbieCtrl", "maskObjFirst": "First", "maskObj": "Mask",
                                 "maskObj2": "TapHint", "maskObj3": "Mask3", "newbieObj1": "TapHint/Hand",
                                 "wallBtn": "WallBtn", "activityCoinBtn": "ActivityCoinBtn"}],
                [node("First", [rect((1080, 190), (0, -95), (0.5, 1)),
                                {"type": "Image", "color": "#00000088", "raycastTarget": False}], active=False),
                 node("Mask", [stretch(), {"type": "Image", "color": "#000000A0", "raycastTarget": True}],
                      [coin_hint], active=False),
                 node("Mask3", [stretch(), {"type": "Image", "color": "#00000060", "raycastTarget": False}],
                      active=False),
                 dict(hint, active=False), wall, coin])


PANELS = {
    "NormalMenuPanel": normal_menu_panel,
    "LockThemePanel": lock_theme_panel,
    "UnlockThemePanel": unlock_theme_panel,
    "ActivityCoinBtn": activity_coin_btn,
    "NewbieGuide": newbie_guide,
    "HitMousePanel": hit_mouse_panel,
    "BreakEggPanel": break_egg_panel,
    "CollectKeyPanel": collect_key_panel,
    "KeyRewardPanel": key_reward_panel,
}

if __name__ == "__main__":
    wanted = sys.argv[1:] or list(PANELS)
    for name in wanted:
        write(name, PANELS[name]())
