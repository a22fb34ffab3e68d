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


# ---- Preset layouts. Positions are in the play field's frame (x along the board's depth, front edge at
# FRONT_EDGE; y across, -1.5..1.5; z up from the table); the bottom coin's centre is half a coin above
# the table. A new board should look like a machine someone just left: pieces from the front edge back
# to the retracted pusher, so the first strokes already push some over the edge.
HALF = COIN_THICKNESS / 2
FLAT = {"rx": 0.0, "ry": 0.0, "rz": 1.0, "rw": 0.0}  # identity: "rw" fills z and "rz" fills w
FRONT_EDGE = -1.6
PUSHER_FACE_RETRACTED = 0.9

# Footprint half-extents no piece a preset may draw exceeds: the cash stack along x (0.25), the jumbo
# coin across (0.225). Stacks closer than twice these in both directions could spawn inside each other.
HALF_X, HALF_Y = 0.25, 0.225
PITCH_X, PITCH_Y = 2 * HALF_X, 2 * HALF_Y
ROWS = [FRONT_EDGE + HALF_X + PITCH_X * r for r in range(5)]  # front row first
COLUMNS = [PITCH_Y * (c - 2.5) for c in range(6)]
SHIFTED_COLUMNS = [PITCH_Y * (c - 2) for c in range(5)]


def stack(x, y, height):
    """A stack of `height` pieces (1-3); the layout stores the pieces above the bottom one."""
    return {"x": round(x, 3), "y": round(y, 3), "z": HALF, **FLAT, "amount": height - 1}


def grid_layout(heights, seed, shifted_rows=False):
    """Every row of the grid; heights[r] lists the stack heights row r draws from."""
    rng = random.Random(seed)
    out = []
    for r, x in enumerate(ROWS):
        columns = SHIFTED_COLUMNS if shifted_rows and r % 2 else COLUMNS
        for y in columns:
            out.append(stack(x, y, rng.choice(heights[r])))
    return out


def presets():
    return [
        # Even rows of mixed stacks over the whole table.
        {"list": grid_layout([(2, 3)] * 5, 11)},
        # Staggered rows, tall at the edge and lower towards the pusher.
        {"list": grid_layout([(3,), (3,), (3,), (2, 3), (1, 2)], 23, shifted_rows=True)},
        # A heap in the middle of the front edge, low stacks along the sides.
        {"list": [stack(x, y, 3 if abs(y) < 0.8 else (2 if r < 3 else 1 + (r + int(y * 10)) % 2))
                  for r, x in enumerate(ROWS) for y in COLUMNS]},
        # Staggered rows of twos and threes.
        {"list": grid_layout([(2, 3, 3)] * 5, 37, shifted_rows=True)},
    ]


def check_presets(layouts):
    assert len(layouts) >= 3
    for index, layout in enumerate(layouts):
        stacks = layout["list"]
        count = sum(s["amount"] + 1 for s in stacks)
        assert 70 <= count <= 90, f"preset {index} holds {count} pieces"
        xs = [s["x"] for s in stacks]
        assert min(xs) <= FRONT_EDGE + HALF_X + 1e-6, f"preset {index} leaves the front edge bare"
        for a in range(len(stacks)):
            assert 0 <= stacks[a]["amount"] <= 2
            assert FRONT_EDGE + HALF_X - 1e-6 <= stacks[a]["x"] <= PUSHER_FACE_RETRACTED - HALF_X + 1e-6, \
                f"preset {index}: stack {a} stands off the table or under the pusher"
            assert abs(stacks[a]["y"]) <= 1.5 - HALF_Y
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
