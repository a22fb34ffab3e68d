#!/usr/bin/env python3
"""Writes the board's piece templates (assets/prefabs/<Name>.json), the piece list the board scene reads
(assets/prefabs/catalogue.json, entry c - 1 for catalogue id c, "" where there is no piece) and the
preset layouts (assets/prefabs/presets.json).

Pieces lie flat in the play field's frame: a coin's thickness runs along its local z, which the play
field turns to world up. Run from anywhere; the output is committed with the game.
"""
import json
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "prefabs"))

# Effect kinds (the board's piece behaviours; values are stored in saves and never change).
REGULAR, FRUIT, SUPER_SHAKE, ITEM, KEY = 0, 12, 13, 14, 16

COIN_RADIUS, COIN_THICKNESS = 0.15, 0.05
FRUIT_IDS = list(range(10, 34)) + list(range(42, 54))  # fruit 1-24, then 25-36
THEME_COIN_IDS = [35, 36, 41, 66, 67, 68]  # the six shooters' theme coins
CATALOGUE_SIZE = 77
UNUSED_IDS = range(54, 66)


def coin_mesh(texture, metallic=1.0, shininess=80, color="#FFFFFF"):
    return {"type": "MeshRenderer", "mesh": "coin", "radius": COIN_RADIUS, "thickness": COIN_THICKNESS,
            "bevel": 0.008, "axis": "z", "texture": texture, "color": color, "metallic": metallic,
            "shininess": shininess}


def coin_collider():
    return {"type": "CylinderCollider", "radius": COIN_RADIUS, "height": COIN_THICKNESS, "axis": "z"}


def box_mesh(kind, size, texture, color="#FFFFFF", metallic=0.0, shininess=30):
    # size: (width x, thickness, depth) in the mesh's own frame; facing along z turns the thickness onto z.
    return {"type": "MeshRenderer", "mesh": kind, "size": list(size), "axis": "z", "texture": texture,
            "color": color, "metallic": metallic, "shininess": shininess}


def box_collider(size):
    # The mesh's (x, thickness, depth) seen in the object's frame: (x, depth, thickness).
    return {"type": "BoxCollider", "size": [size[0], size[2], size[1]]}


def piece(name, coin_id, effect, value, mass, mesh, collider, scale=None, children=None, effect_obj=None):
    desc = {"name": name, "tag": "MyCoin"}
    if scale:
        desc["scale"] = list(scale)
    effect_data = {"type": "CoinEffect", "typeOfCoin": effect, "coinValue": value, "alreadyOnPlayField": True}
    if effect_obj:
        effect_data["effectObj"] = effect_obj
    desc["components"] = [
        mesh,
        collider,
        {"type": "Rigidbody", "mass": mass},
        effect_data,
    ]
    if children:
        desc["children"] = children
    return coin_id, desc


def token(name, coin_id, texture, effect=ITEM, value=1):
    size = (0.3, 0.07, 0.3)
    return piece(name, coin_id, effect, value, 1.2, box_mesh("box", size, texture, shininess=40),
                 box_collider(size))


KEY_COLORS = {1: "#C8875A", 2: "#C4CBD4", 3: "#FFC93C", 4: "#3CD6A0", 5: "#B070FF"}


def key(level):
    length = 0.45
    glow = {"name": "Glow", "active": False, "position": [0.0, 0.0, -0.02],
            "components": [{"type": "MeshRenderer", "mesh": "plane", "size": [0.7, 0.7], "axis": "z",
                            "texture": "effect_glow", "color": KEY_COLORS[level], "emissive": KEY_COLORS[level],
                            "castShadows": False}]}
    mesh = {"type": "MeshRenderer", "mesh": "key", "length": length, "axis": "z", "color": KEY_COLORS[level],
            "metallic": 1.0, "shininess": 80}
    # A flat box around bow and shaft: cheap, and a key lies still on its face.
    collider = {"type": "BoxCollider", "size": [length, round(0.3 * length, 4), round(0.1 * length, 4)]}
    return piece(f"Key{level}", 68 + level, KEY, 1, 1.0, mesh, collider, children=[glow], effect_obj="Glow")


def pieces():
    out = [
        piece("GoldCoin", 1, REGULAR, 1, 1.0, coin_mesh("coin_face_gold", shininess=90), coin_collider()),
        piece("BigGoldCoin", 2, REGULAR, 2, 1.7, coin_mesh("coin_face_gold_big", shininess=90), coin_collider(),
              scale=(1.2, 1.2, 1.2)),
        piece("JumboCoin", 3, REGULAR, 5, 3.4, coin_mesh("coin_face_jumbo", shininess=90), coin_collider(),
              scale=(1.5, 1.5, 1.5)),
        piece("CashCoin", 4, REGULAR, 1, 1.0, coin_mesh("coin_face_cash", metallic=0.3, shininess=40),
              coin_collider()),
        piece("CashStack", 5, REGULAR, 1, 1.5,
              box_mesh("bill", (0.5, 0.07, 0.25), "cash_note", color="#9BE39B", shininess=12),
              box_collider((0.5, 0.07, 0.25))),
        piece("GoldBar", 6, REGULAR, 1, 2.5,
              box_mesh("box", (0.42, 0.09, 0.2), "gold_bar", color="#FFD24A", metallic=1.0, shininess=90),
              box_collider((0.42, 0.09, 0.2))),
        piece("PrizeCoin", 7, REGULAR, 1, 1.0, coin_mesh("coin_face_points", shininess=70), coin_collider()),
        piece("PrizeChip", 8, REGULAR, 3, 1.0, coin_mesh("coin_face_chip", metallic=0.2, shininess=40),
              coin_collider()),
        piece("StarCoin", 9, REGULAR, 10, 1.3, coin_mesh("coin_face_star", shininess=90), coin_collider(),
              scale=(1.1, 1.1, 1.1)),
        piece("SuperShakeCoin", 34, SUPER_SHAKE, 1, 3.0,
              coin_mesh("coin_face_super_shake", shininess=90), coin_collider(), scale=(1.5, 1.5, 1.5)),
        token("WallItem", 37, "coin_face_wall"),
        token("ShakeItem", 38, "coin_face_shake"),
        token("TenCoinsItem", 39, "coin_face_silver", value=10),
        token("BreakEggItem", 40, "coin_face_egg"),
        token("WhackAMoleItem", 74, "coin_face_mole"),
        token("SmallExpItem", 75, "coin_face_exp1"),
        token("BigExpItem", 76, "coin_face_exp2"),
        token("SlotChanceItem", 77, "coin_face_slot"),
    ]
    for fruit, coin_id in enumerate(FRUIT_IDS, start=1):
        out.append(piece(f"FruitCoin{fruit}", coin_id, FRUIT, 1, 1.0,
                         coin_mesh(f"coin_face_fruit_{fruit}", metallic=0.2, shininess=50), coin_collider()))
    for theme, coin_id in enumerate(THEME_COIN_IDS, start=1):
        out.append(piece(f"ThemeCoin{theme}", coin_id, REGULAR, 1, 1.0,
                         coin_mesh(f"coin_face_theme_{theme}", shininess=80), coin_collider()))
    for level in range(1, 6):
        out.append(key(level))
    return dict(out)


# ---- Preset layouts. Positions are in the play field's frame (x along the board's depth, front at
# -2.3; y across, -1.5..1.5; z up from the table). Stacks stand in front of the pusher (x <= 1.2) and
# inside the side walls; the bottom coin's centre is half a coin above the table.
HALF = COIN_THICKNESS / 2
FLAT = {"rx": 0.0, "ry": 0.0, "rz": 1.0, "rw": 0.0}  # identity: "rw" fills z and "rz" fills w


def stack(x, y, amount):
    return {"x": round(x, 3), "y": round(y, 3), "z": HALF, **FLAT, "amount": amount}


def grid_layout(rows, cols, x0, x1, y0, y1, heights, seed, stagger):
    rng = random.Random(seed)
    out = []
    for r in range(rows):
        x = x0 + (x1 - x0) * r / max(rows - 1, 1)
        shift = stagger if r % 2 else 0.0
        for c in range(cols):
            y = y0 + (y1 - y0) * c / max(cols - 1, 1) + shift
            if abs(y) > 1.2:
                continue
            out.append(stack(x, y, rng.choice(heights)))
    return out


def checker_layout():
    out = []
    for r in range(7):
        x = -1.9 + 0.5 * r
        ys = (-0.9, 0.0, 0.9) if r % 2 == 0 else (-1.2, -0.45, 0.45, 1.2)
        for i, y in enumerate(ys):
            out.append(stack(x, y, 1 + (r + i) % 2))
    return out


def presets():
    return [
        # Even rows across the board, low stacks.
        {"list": grid_layout(5, 6, -1.7, 1.0, -1.15, 1.15, (0, 0, 1, 2), 11, 0.0)},
        # Staggered rows of taller stacks.
        {"list": grid_layout(6, 5, -1.8, 1.0, -1.05, 0.95, (0, 1, 1, 2), 23, 0.25)},
        # A checkerboard of stacks two and three high.
        {"list": checker_layout()},
    ]


# Footprint half-extents no piece a preset may draw exceeds: the cash stack along x (0.25), the jumbo
# coin across (0.225).
HALF_X, HALF_Y = 0.25, 0.225


def check_presets(layouts):
    for index, layout in enumerate(layouts):
        stacks = layout["list"]
        count = sum(s["amount"] + 1 for s in stacks)
        assert 40 <= count <= 90, f"preset {index} holds {count} pieces"
        for a in range(len(stacks)):
            assert 0 <= stacks[a]["amount"] <= 2
            assert -2.3 + HALF_X <= stacks[a]["x"] <= 1.2 and abs(stacks[a]["y"]) <= 1.5 - HALF_Y
            for b in range(a + 1, len(stacks)):
                dx = abs(stacks[a]["x"] - stacks[b]["x"])
                dy = abs(stacks[a]["y"] - stacks[b]["y"])
                assert dx >= 2 * HALF_X - 1e-6 or dy >= 2 * HALF_Y - 1e-6, \
                    f"preset {index}: stacks {a} and {b} overlap"


def write(name, data):
    with open(os.path.join(OUT, name), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    templates = pieces()
    names = []
    for coin_id in range(1, CATALOGUE_SIZE + 1):
        if coin_id in UNUSED_IDS:
            names.append("")
            continue
        desc = templates[coin_id]
        write(desc["name"] + ".json", desc)
        names.append(desc["name"])
    assert len(templates) == CATALOGUE_SIZE - len(UNUSED_IDS)
    write("catalogue.json", {"allCoinsPrefabs": names})
    layouts = presets()
    check_presets(layouts)
    write("presets.json", {"preCoinData": layouts})


if __name__ == "__main__":
    main()
