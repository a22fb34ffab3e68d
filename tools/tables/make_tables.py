#!/usr/bin/env python3
"""Writes the economy's balancing tables (assets/JsonFile/DazoZeva_*.json) from the parameters below.

    tools/tables/make_tables.py            write every table
    tools/tables/make_tables.py --check    exit 1 when a committed table differs from what this writes
    tools/tables/make_tables.py --summary  print the balance model of BALANCE.md from these parameters

Re-balance by changing a parameter, run the script, then `coinpusher check-tables`. The language table is
not written here. Standard library only.
"""

import argparse
import json
import math
import sys
from pathlib import Path

OUT_DIR = Path(__file__).resolve().parents[2] / "assets" / "JsonFile"

# --------------------------------------------------------------------------------------------------------
# Reward pools ("DazoZeva_Zorbit"). One entry per reward id 1..87, in id order:
# (pool group, day limit, life limit, 1 = cash in dollars / 2 = points, value, first login day).
# --------------------------------------------------------------------------------------------------------
CASH, POINTS = 1, 2
FOREVER = 99999999  # a life limit no player reaches

REWARD_POOLS = [
    # 1-5: today's cash prizes, carried by cash pieces; when all five are used up the HUD warns once.
    (1, 40, 1800, CASH, 0.01, 1),
    (1, 20, 900, CASH, 0.02, 1),
    (1, 8, 360, CASH, 0.05, 1),
    (1, 3, 135, CASH, 0.10, 1),
    (1, 1, 45, CASH, 0.20, 1),
    # 6-8: points of the gold coin (the tap coin); 8 never runs out, so a tap coin always carries a reward.
    (3, 300, FOREVER, POINTS, 100, 1),
    (3, 1200, FOREVER, POINTS, 50, 1),
    (3, 20000, FOREVER, POINTS, 10, 1),
    # 9-10: big gold coin; 11-12: jumbo coin.
    (3, 60, FOREVER, POINTS, 500, 1),
    (3, 200, FOREVER, POINTS, 200, 1),
    (3, 15, FOREVER, POINTS, 2000, 1),
    (3, 30, FOREVER, POINTS, 1000, 1),
    # 13: the shooters' theme coin; shooters put it on coins without asking the pool, so it never runs out.
    (4, 3000, FOREVER, POINTS, 100, 1),
    # 14-21: welcome and loyalty cash on the cash coin (one-time: life limit = day limit).
    (2, 25, 25, CASH, 0.20, 1),
    (2, 40, 40, CASH, 0.10, 1),
    (2, 20, 20, CASH, 0.10, 2),
    (2, 30, 30, CASH, 0.05, 3),
    (2, 30, 30, CASH, 0.05, 5),
    (2, 30, 30, CASH, 0.05, 7),
    (2, 20, 20, CASH, 0.05, 10),
    (2, 20, 20, CASH, 0.05, 14),
    # 22-28: the same on the cash stack.
    (2, 3, 3, CASH, 1.00, 1),
    (2, 6, 6, CASH, 0.50, 1),
    (2, 4, 4, CASH, 0.50, 2),
    (2, 3, 3, CASH, 0.50, 3),
    (2, 2, 2, CASH, 0.50, 4),
    (2, 2, 2, CASH, 0.50, 6),
    (2, 3, 3, CASH, 0.30, 8),
    # 29-35: the same on the gold bar.
    (2, 1, 1, CASH, 5.00, 1),
    (2, 1, 1, CASH, 2.00, 2),
    (2, 1, 1, CASH, 2.00, 3),
    (2, 1, 1, CASH, 1.00, 5),
    (2, 1, 1, CASH, 1.00, 7),
    (2, 1, 1, CASH, 1.00, 14),
    (2, 1, 1, CASH, 1.00, 21),
    # 36-39: prize coins that the slot pours onto the table; 39 is the small reserve behind them.
    (5, 400, FOREVER, POINTS, 50, 1),
    (5, 1000, FOREVER, POINTS, 20, 1),
    (5, 2000, FOREVER, POINTS, 10, 1),
    (5, 3000, FOREVER, POINTS, 5, 1),
    # 40-42: prize chips, the rarer slot prize piece.
    (5, 40, FOREVER, POINTS, 500, 1),
    (5, 100, FOREVER, POINTS, 200, 1),
    (5, 200, FOREVER, POINTS, 100, 1),
    # 43-59: welcome and loyalty points on the star coin (one-time), by login day.
    (5, 3, 3, POINTS, 20000, 1),
    (5, 5, 5, POINTS, 10000, 1),
    (5, 3, 3, POINTS, 20000, 2),
    (5, 5, 5, POINTS, 10000, 2),
    (5, 3, 3, POINTS, 20000, 3),
    (5, 5, 5, POINTS, 10000, 3),
    (5, 5, 5, POINTS, 10000, 4),
    (5, 5, 5, POINTS, 10000, 5),
    (5, 5, 5, POINTS, 10000, 6),
    (5, 2, 2, POINTS, 50000, 7),
    (5, 2, 2, POINTS, 50000, 10),
    (5, 2, 2, POINTS, 50000, 14),
    (5, 2, 2, POINTS, 50000, 21),
    (5, 1, 1, POINTS, 100000, 30),
    (5, 1, 1, POINTS, 100000, 45),
    (5, 1, 1, POINTS, 100000, 60),
    (5, 1, 1, POINTS, 200000, 90),
    # 60-68: cash credits the local ledger asks of the cash-out service to keep it level with the ledger.
    # The first id with an amount left is asked for, so the big ones lead; none pays more than $2, so the
    # service never runs more than $0.20 ahead of the ledger (an ask waits for a gap of $1.80).
    (6, 6, 30, CASH, 2.00, 1),
    (6, 4, 20, CASH, 2.00, 1),
    (6, 4, 10, CASH, 1.50, 1),
    (6, 4, 10, CASH, 1.00, 1),
    (6, 3, 10, CASH, 1.00, 1),
    (6, 4, 10, CASH, 0.50, 1),
    (6, 4, 10, CASH, 0.50, 1),
    (6, 5, 20, CASH, 0.20, 1),
    (6, 10, 30, CASH, 0.10, 1),
    # 69-78: points credits asked of the service, one million per step of the ledger; 74-78 stand in
    # when the first ones keep failing.
    (7, 1, 4, POINTS, 1000000, 1),
    (7, 1, 4, POINTS, 1000000, 1),
    (7, 1, 4, POINTS, 1000000, 1),
    (7, 1, 4, POINTS, 1000000, 1),
    (7, 1, 4, POINTS, 1000000, 1),
    (7, 1, 4, POINTS, 500000, 1),
    (7, 1, 4, POINTS, 500000, 1),
    (7, 1, 4, POINTS, 500000, 1),
    (7, 1, 4, POINTS, 500000, 1),
    (7, 1, 4, POINTS, 500000, 1),
    # 79-86: the product-prize screen's cash field draws one of these, each as often as it has amounts
    # left; 86 pays points (the screen shows its points prize for it).
    (8, 5, 500, CASH, 0.01, 1),
    (8, 4, 400, CASH, 0.02, 1),
    (8, 3, 300, CASH, 0.05, 1),
    (8, 2, 100, CASH, 0.10, 1),
    (8, 1, 50, CASH, 0.20, 1),
    (8, 1, 10, CASH, 0.50, 1),
    (8, 1, 3, CASH, 1.00, 1),
    (8, 5, 500, POINTS, 1000, 1),
    # 87: the sign-in cash day of the product-prize screen, at most once a day over the 14 sign-in days.
    (9, 1, 14, CASH, 0.50, 1),
]

# --------------------------------------------------------------------------------------------------------
# Coin catalogue ("DazoZeva_CoinType") and experience ("DazoZeva_Exp").
# type: 0 ordinary, 1 never used to fill up a new board, 2 only used to fill up. Reward lists in order of
# preference: a piece carries the first id that still has an amount left.
# --------------------------------------------------------------------------------------------------------
BOARD_COINS = {
    #  id: (type, value, rewards, exp)
    1: (0, 1, [6, 7, 8], 1),  # gold coin: the tap coin
    2: (0, 2, [9, 10], 2),  # big gold coin
    3: (0, 5, [11, 12], 4),  # jumbo coin
    4: (1, 0.01, list(range(14, 22)) + [1, 2], 3),  # cash coin
    5: (1, 0.05, list(range(22, 29)) + [3, 4], 5),  # cash stack
    6: (1, 0.2, list(range(29, 36)) + [5], 10),  # gold bar
    7: (2, 1, [36, 37, 38, 39], 1),  # prize coin (slot pours)
    8: (2, 3, [40, 41, 42], 3),  # prize chip
    9: (0, 10, list(range(43, 60)), 6),  # star coin: welcome and loyalty points
}
FRUIT_IDS = list(range(10, 34)) + list(range(42, 54))  # fruit 1-24, then 25-36
THEME_COIN_IDS = [35, 36, 41, 66, 67, 68]  # one per shooter; they carry reward 13
THEME_COIN_REWARD = 13
SPECIAL_PIECES = {
    #  id: (value, exp)
    34: (0, 40),  # super shake
    37: (0, 8),  # wall item
    38: (0, 8),  # shake item
    39: (10, 5),  # ten coins
    40: (0, 10),  # break the egg
    74: (0, 10),  # whack-a-mole
    75: (0, 5),  # small experience (its own 15 come on top)
    76: (0, 10),  # big experience (its own 30 come on top)
    77: (0, 5),  # slot chance
}
KEY_EXP = {69: 3, 70: 5, 71: 8, 72: 12, 73: 20}  # key pieces of level 1-5
FRUIT_EXP = 20
THEME_COIN_EXP = 2
LAST_CATALOGUE_ID = 77  # 54-65 are not used; their experience rows stay 0

# --------------------------------------------------------------------------------------------------------
# Weight tables: catalogue id -> weight.
# --------------------------------------------------------------------------------------------------------
WEIGHTS = {
    "DazoZeva_CreateCoinData": {1: 850, 2: 80, 3: 15, 4: 40, 5: 8, 6: 1, 9: 6},  # each tapped coin
    "DazoZeva_DropCoinData": {7: 92, 8: 8},  # coins a slot win pours
    "DazoZeva_DropCashData": {4: 85, 5: 13, 6: 2},  # cash pieces a slot win pours
    "DazoZeva_ResetData": {1: 600, 2: 120, 3: 30, 4: 60, 5: 15, 6: 3, 7: 100, 8: 20, 9: 30},  # a new board
    "DazoZeva_ShakeData": {3: 70, 9: 20, 6: 10},  # the giant piece of a shake
}

# --------------------------------------------------------------------------------------------------------
# Slot odds: "DazoZeva_LHjRewardOther" (result id -> weight, key weight) and "DazoZeva_LHjReward2".
# --------------------------------------------------------------------------------------------------------
SLOT_RESULTS = {
    1: (0, 0),  # never drawn
    2: (2, 0),  # jackpot by luck (it is forced at maxCount anyway)
    3: (12, 2),  # 25 cash pieces
    4: (35, 3),  # 10 cash pieces
    5: (3, 1),  # 500 coins
    6: (6, 1),  # 300 coins
    7: (30, 3),  # 75 coins
    8: (90, 4),  # 25 coins
    9: (60, 5),  # a fruit
    10: (642, 8),  # nothing
    11: (20, 3),  # super shake
    12: (100, 3),  # a coin shooter
}
SLOT_POUR = {3: ("cash", 25), 4: ("cash", 10), 5: ("coin", 500), 6: ("coin", 300), 7: ("coin", 75), 8: ("coin", 25)}
JACKPOT_FIRST_MAX = 30  # spins after which board level 1 ends in a jackpot
JACKPOT_STEP = 10  # more spins per board level
JACKPOT_MAX = 150  # board levels from here on keep this
JACKPOT_ROWS = 20

# --------------------------------------------------------------------------------------------------------
# Fruit ("DazoZeva_Fruit"): (count, lowest board level, weight), fruit 1 first.
# --------------------------------------------------------------------------------------------------------
FRUIT_GROUPS = [(8, 1, 100), (8, 1, 60), (6, 2, 40), (6, 3, 25), (4, 5, 12), (3, 8, 6), (1, 12, 2)]

# --------------------------------------------------------------------------------------------------------
# Levels ("DazoZeva_Level" for money users, "DazoZeva_Level2" otherwise): one row per level.
# --------------------------------------------------------------------------------------------------------
LEVEL_ROWS = 300
LEVEL_CAP_EXP = 999999999  # the last level cannot be completed: no level lies beyond the table
FIRST_LEVEL_EXP = [30, 50, 80]  # levels 1-3, then the curve


def level_exp(level):
    if level <= len(FIRST_LEVEL_EXP):
        return FIRST_LEVEL_EXP[level - 1]
    n = level - 1
    return int(round((20 + 25 * n + 0.02 * n**2.2) / 5.0)) * 5


UNLOCKS = {1: 1, 3: 2, 5: 3}  # completed level -> activity (1 special coin, 2 lucky draw, 3 key chests)
MONEY_COIN_SHARE = 0.6  # money users get cash as well, so fewer coins from levels


def level_coins(level):
    return min(400, 20 + 5 * level)


def level_reward(level):
    """(reward item, amount) for completing a level; coin amounts are for players without money."""
    if level % 50 == 0:
        return 9, 1  # a level-5 key
    if level % 25 == 0:
        return 8, 1  # a level-4 key
    cycle = level % 10
    if cycle == 0:
        return 1, 2 * level_coins(level)
    if cycle == 1:
        return 3, 1 + level // 100  # wall pieces
    if cycle == 2:
        return 1, level_coins(level)
    if cycle == 3:
        return 2, 1 + level // 100  # shake pieces
    if cycle == 4:
        return 4, 2 + level // 40  # ten-coin pieces
    if cycle == 5:
        return (10, 3) if level < 50 else (11, 2)  # experience pieces
    if cycle == 6:
        return 12, 2 + level // 60  # slot pieces
    if cycle == 7:
        return 13, 1  # an egg piece
    if cycle == 8:
        return (5, 3) if level < 20 else (6, 2) if level < 60 else (7, 1)  # keys
    return 14, 1  # a whack-a-mole piece


ITEM_DESC = {1: 981, 2: 982, 3: 983, 4: 984, 5: 985, 6: 985, 7: 985, 8: 985, 9: 985, 10: 986, 11: 987,
             12: 988, 13: 989, 14: 990, 15: 991}
ACTIVITY_DESC = {1: 996, 2: 997, 3: 998}

# --------------------------------------------------------------------------------------------------------
# Treasure boxes ("DazoZeva_TreasureReward"). Box types 1-3: whack-a-mole and egg boxes of level 1-3 (2 and
# 3 also the silver and gold chests); 6 the bronze chest; 4 platinum; 5 diamond. Each box has three
# variants; richer copies join the draw from the tier levels on. Items: coins, shake, wall, ten, key1..key5,
# small exp, big exp, slot, egg, mole.
# --------------------------------------------------------------------------------------------------------
ITEM_NAMES = ["coins", "shake", "wall", "ten", "key1", "key2", "key3", "key4", "key5", "exp1", "exp2",
              "slot", "egg", "mole"]
BOX_VARIANTS = {
    1: [dict(coins=10, slot=1), dict(coins=5, shake=1), dict(coins=5, exp1=1)],
    2: [dict(coins=20, slot=1), dict(coins=10, shake=1, wall=1), dict(coins=20, key1=1, exp1=1)],
    3: [dict(coins=30, ten=1, slot=2), dict(coins=25, shake=1, wall=1, key2=1), dict(coins=40, slot=1, key3=1)],
    4: [dict(coins=120, ten=4, slot=3, key3=1, egg=1), dict(coins=100, shake=2, wall=2, key4=1, exp2=2),
        dict(coins=150, slot=4, mole=1, key3=2)],
    5: [dict(coins=250, ten=6, slot=5, key4=1, egg=1, mole=1), dict(coins=200, shake=3, wall=3, key5=1, exp2=3),
        dict(coins=300, slot=6, ten=4, key4=2)],
    6: [dict(coins=10, slot=1), dict(coins=10, shake=1), dict(coins=5, wall=1)],
}
BOX_TIERS = [(1, 1.0), (10, 1.3), (25, 1.6), (50, 2.0), (100, 2.5), (200, 3.0)]  # (lowest level, scale)
SCALED_ITEMS = {"coins", "ten", "slot", "exp1", "exp2"}

# --------------------------------------------------------------------------------------------------------
# Key chests ("DazoZeva_CollectKey", chest level 1-5) and free keys ("DazoZeva_FreeKey", key level 1-5).
# A chest asks for keys of at most three levels (the key flight has three lanes).
# --------------------------------------------------------------------------------------------------------
CHEST_NEEDS = {1: {1: 10}, 2: {1: 5, 2: 2}, 3: {2: 4, 3: 2}, 4: {2: 3, 3: 3, 4: 2}, 5: {3: 4, 4: 3, 5: 2}}
CHEST_BOX = {1: 6, 2: 2, 3: 3, 4: 4, 5: 5}
FREE_KEYS = {1: (2, 5), 2: (1, 4), 3: (1, 2), 4: (1, 0), 5: (1, 0)}  # level: (keys per advert, adverts a day)

# --------------------------------------------------------------------------------------------------------
# Shop packs ("DazoZeva_ShopItem"), pack id n = row n: (coins, spins, walls, shakes, price, comparison price).
# Packs 1-3 and 18 sit in the small cells of the big shop and are plain coin packs.
# --------------------------------------------------------------------------------------------------------
SHOP_PACKS = [
    (100, 0, 0, 0, 0.99, 0.99),
    (550, 0, 0, 0, 4.99, 5.49),
    (1200, 0, 0, 0, 9.99, 11.99),
    (2600, 0, 0, 0, 19.99, 25.99),
    (7000, 0, 0, 0, 49.99, 69.99),
    (0, 10, 0, 0, 1.99, 2.99),
    (0, 0, 5, 0, 1.99, 2.99),
    (0, 0, 0, 5, 1.99, 2.99),
    (300, 5, 2, 2, 1.99, 5.99),
    (800, 10, 3, 3, 4.99, 9.99),
    (1800, 20, 5, 5, 9.99, 19.99),
    (4000, 40, 10, 10, 19.99, 39.99),
    (2500, 25, 8, 8, 9.99, 24.99),
    (1000, 15, 10, 10, 6.99, 13.99),
    (500, 30, 0, 0, 4.99, 8.99),
    (6000, 60, 15, 15, 29.99, 59.99),
    (12000, 100, 25, 25, 49.99, 99.99),
    (250, 0, 0, 0, 1.99, 2.49),
    (2000, 50, 0, 0, 14.99, 24.99),
    (25000, 200, 50, 50, 99.99, 199.99),
]
SHOP_FIRST_NAME_KEY = 960
# Shown prices by region, kept with the pack: multiples of the dollar price.
PRICE_REGIONS = [("$", 1.0, 2), ("€", 1.0, 2), ("£", 0.9, 2), ("R$", 5.0, 2), ("฿", 35.0, 0)]

# --------------------------------------------------------------------------------------------------------
# Themes ("DazoZeva_Theme"): the start-up swaps rows 1 and 5, so the first row holds theme 5's look.
# (id, points needed, board scene); the name key is 949 + id.
# --------------------------------------------------------------------------------------------------------
THEMES = [(5, 0, "Theme5"), (2, 100000, "Theme2"), (3, 500000, "Theme3"), (4, 2000000, "Theme4"),
          (1, 5000000, "Theme1")]


# ========================================================================================================
# Table builders.
# ========================================================================================================
def money(value):
    return round(value, 2)


def pool_rows(pools, count):
    """Rows of a reward table whose row r holds id r."""
    assert len(pools) == count, len(pools)
    rows = []
    for i, (group, day, life, kind, value, active) in enumerate(pools):
        rows.append({"id": i + 1, "pool_id": group, "day_limit": day, "life_limit": life, "reward_type": kind,
                     "value": money(value) if kind == CASH else int(value), "active_day": active})
    return rows


def zorbit_rows():
    return pool_rows(REWARD_POOLS, 87)


# --------------------------------------------------------------------------------------------------------
# Lucky-draw prizes ("DazoZeva_LuckyDraw"). Row r holds id r; ids 1-18 are not used by the lucky draw and
# never pay. (pool group, day limit, life limit, 1 = cash / 2 = coins (points), value, first login day).
# Slot 19-30, wheel 31-43, scratch cards 44-58, 59 the filler prize every game falls back on. The day
# limits of each game add up to more than its 20 daily plays, so a day always ends on real prizes.
# --------------------------------------------------------------------------------------------------------
LUCKY_DRAW_POOLS = [(0, 0, 0, POINTS, 0, 1)] * 18 + [
    # 19: the slot's jackpot, the first play of every day while its budget lasts.
    (1, 1, 30, CASH, 0.20, 1),
    (1, 1, 60, CASH, 0.05, 1), (1, 1, 60, CASH, 0.05, 2),
    (1, 2, 200, CASH, 0.01, 1), (1, 2, 200, CASH, 0.01, 1), (1, 2, 200, CASH, 0.01, 3),
    (1, 1, FOREVER, POINTS, 10000, 1),
    (1, 2, FOREVER, POINTS, 5000, 1),
    (1, 3, FOREVER, POINTS, 2000, 1),
    (1, 5, FOREVER, POINTS, 1000, 1),
    (1, 3, FOREVER, POINTS, 2000, 2),
    (1, 5, FOREVER, POINTS, 1000, 1),
    # 31-43: the wheel.
    (2, 1, 20, CASH, 0.10, 1), (2, 1, 20, CASH, 0.10, 3),
    (2, 3, 300, CASH, 0.01, 1),
    (2, 1, FOREVER, POINTS, 10000, 1), (2, 1, FOREVER, POINTS, 10000, 2), (2, 1, FOREVER, POINTS, 10000, 4),
    (2, 2, FOREVER, POINTS, 5000, 1),
    (2, 2, FOREVER, POINTS, 3000, 1),
    (2, 3, FOREVER, POINTS, 1500, 1),
    (2, 3, FOREVER, POINTS, 800, 1),
    (2, 4, FOREVER, POINTS, 100, 1),
    (2, 3, FOREVER, POINTS, 800, 1),
    (2, 4, FOREVER, POINTS, 100, 1),
    # 44: the first card of each day's deck; 45-58 the rest of the deck.
    (3, 1, 30, CASH, 0.10, 1),
    (3, 1, 60, CASH, 0.05, 1), (3, 2, 200, CASH, 0.02, 1),
    (3, 1, FOREVER, POINTS, 5000, 1), (3, 1, FOREVER, POINTS, 3000, 1),
    (3, 2, FOREVER, POINTS, 2000, 1), (3, 2, FOREVER, POINTS, 1000, 1),
    (3, 2, FOREVER, POINTS, 800, 1), (3, 2, FOREVER, POINTS, 500, 1),
    (3, 1, FOREVER, POINTS, 300, 1), (3, 1, FOREVER, POINTS, 200, 1), (3, 1, FOREVER, POINTS, 150, 1),
    (3, 1, FOREVER, POINTS, 100, 1), (3, 1, FOREVER, POINTS, 80, 1), (3, 1, FOREVER, POINTS, 50, 1),
    # 59: the filler prize.
    (4, FOREVER, FOREVER, POINTS, 100, 1),
]


def lucky_draw_rows():
    return pool_rows(LUCKY_DRAW_POOLS, 59)


def catalogue():
    """catalogue id -> (type, value, rewards, exp)"""
    entries = dict(BOARD_COINS)
    for coin in FRUIT_IDS:
        entries[coin] = (1, 0, [], FRUIT_EXP)
    for coin in THEME_COIN_IDS:
        entries[coin] = (1, 1, [THEME_COIN_REWARD], THEME_COIN_EXP)
    for coin, (value, exp) in SPECIAL_PIECES.items():
        entries[coin] = (1, value, [], exp)
    for coin, exp in KEY_EXP.items():
        entries[coin] = (1, 0, [], exp)
    return dict(sorted(entries.items()))


def coin_type_rows():
    return [{"id": coin, "type": kind, "value": value, "reward_list": rewards}
            for coin, (kind, value, rewards, _) in catalogue().items()]


def exp_rows():
    entries = catalogue()
    return [{"id": coin, "exp": entries[coin][3] if coin in entries else 0}
            for coin in range(1, LAST_CATALOGUE_ID + 1)]


def weight_rows(table):
    return [{"coinID": coin, "weight": weight} for coin, weight in WEIGHTS[table].items()]


def slot_rows():
    return [{"id": result, "weight": weight, "keyWeight": key} for result, (weight, key) in SLOT_RESULTS.items()]


def jackpot_rows():
    rows = []
    for level in range(1, JACKPOT_ROWS + 1):
        most = min(JACKPOT_MAX, JACKPOT_FIRST_MAX + JACKPOT_STEP * (level - 1))
        rows.append({"id": level, "minCount": most // 2, "maxCount": most})
    return rows


def fruit_rows():
    rows = []
    for count, lock, weight in FRUIT_GROUPS:
        for _ in range(count):
            rows.append({"id": len(rows) + 1, "amount": 1, "locklevel": lock, "weight": weight})
    assert len(rows) == 36, len(rows)
    return rows


def level_rows(money_users):
    rows = []
    for level in range(1, LEVEL_ROWS + 1):
        exp = LEVEL_CAP_EXP if level == LEVEL_ROWS else level_exp(level)
        row = {"id": level, "exp": exp, "isReward": 0, "rewardID": 0, "rewardAmount": 0, "descID": 980,
               "lockTheme": 0}
        if level in UNLOCKS:
            row["lockTheme"] = UNLOCKS[level]
            row["descID"] = ACTIVITY_DESC[UNLOCKS[level]]
        elif level < LEVEL_ROWS:
            item, amount = level_reward(level)
            if item == 1 and money_users:
                amount = int(round(amount * MONEY_COIN_SHARE / 5.0)) * 5
            row.update(isReward=1, rewardID=item, rewardAmount=amount, descID=ITEM_DESC[item])
        rows.append(row)
    return rows


def treasure_rows():
    rows = []
    for tier, (lowest, scale) in enumerate(BOX_TIERS):
        for box in sorted(BOX_VARIANTS):
            for variant, content in enumerate(BOX_VARIANTS[box]):
                row = {"id": len(rows) + 1, "LV": lowest, "rewardID": box * 1000 + (tier + 1) * 10 + variant + 1}
                for i, name in enumerate(ITEM_NAMES):
                    amount = content.get(name, 0)
                    if name in SCALED_ITEMS:
                        amount = int(round(amount * scale))
                    row["rewardItem%d" % (i + 1)] = amount
                row["rewardItem15"] = 0  # the mystery prize is never granted
                rows.append(row)
    return rows


def chest_rows():
    rows = []
    for chest in range(1, 6):
        needs = CHEST_NEEDS[chest]
        box_value = sum(box_value_of(v) for v in BOX_VARIANTS[CHEST_BOX[chest]]) // 3
        row = {"id": chest, "rewardValue": box_value, "nameID": 919 + chest}
        for level in range(1, 6):
            row["needKey%d" % level] = needs.get(level, 0)
        for level in range(1, 6):
            row["rewardKey%d" % level] = 0
        rows.append(row)
    return rows


def free_key_rows():
    return [{"id": level, "amount": amount, "limit": limit} for level, (amount, limit) in FREE_KEYS.items()]


def price_text(symbol, amount, decimals):
    return symbol + (("%." + str(decimals) + "f") % amount)


def shop_rows():
    rows = []
    for i, (coins, spins, walls, shakes, price, ori) in enumerate(SHOP_PACKS):
        pack = i + 1
        kinds = [walls > 0, shakes > 0, spins > 0, coins > 0]
        item_type = [0, 1, 2, 3][kinds.index(True)] if sum(kinds) == 1 else 4
        row = {"id": pack, "coinAmount": coins, "lhjAmount": spins, "wallAmount": walls, "shakeAmount": shakes,
               "leftShowCount": 0, "nickelShowCount": 0, "name": SHOP_FIRST_NAME_KEY + i, "itemType": item_type,
               "price": price, "oriPrice": ori, "sale": int(round((1 - price / ori) * 100))}
        for r, (symbol, rate, decimals) in enumerate(PRICE_REGIONS):
            shown = price * rate if decimals else math.ceil(price * rate)
            row["price%d" % (r + 1)] = price_text(symbol, shown, decimals)
        for r, (symbol, rate, decimals) in enumerate(PRICE_REGIONS):
            shown = ori * rate if decimals else math.ceil(ori * rate)
            row["oriPrice%d" % (r + 1)] = price_text(symbol, shown, decimals)
        row["ipaid"] = "coinpusher.pack%02d" % pack
        row["ipaidIOS"] = "coinpusher.ios.pack%02d" % pack
        rows.append(row)
    return rows


def theme_rows():
    return [{"id": tid, "needAmount": need, "nameID": 949 + tid, "sceneName": scene} for tid, need, scene in THEMES]


def box_value_of(content):
    unit = dict(coins=1, shake=15, wall=20, ten=10, key1=5, key2=10, key3=25, key4=50, key5=100, exp1=5,
                exp2=10, slot=15, egg=30, mole=30)
    return sum(unit[name] * amount for name, amount in content.items())

# --------------------------------------------------------------------------------------------------------
# Product prizes. "DazoZeva_Product": product id p = row p: (stock ever handed out, name text key, ticker
# colour). Gift 1 (the phone) counts pieces towards 99 and gift 2 (the earbuds) towards 195; the stock of
# the piece products (1, 3, 4, 8) adds up to exactly those caps, so the pieces can never run past them.
PRODUCTS = [
    (39, 3001, "#4FC3FF"),      # 1 one phone piece
    (0, 3002, "#FFD54A"),       # 2 the phone itself (shown by the ticker only)
    (6, 3003, "#4FC3FF"),       # 3 ten phone pieces
    (75, 3004, "#6CF0B8"),      # 4 one earbuds piece
    (1000000, 3005, "#FFB347"),  # 5 the gift box
    (1000000, 3006, "#FF8A3D"),  # 6 the double spin
    (1000000, 0, "#7CFF6B"),     # 7 cash: no name of its own, the amount is shown
    (12, 3008, "#6CF0B8"),      # 8 ten earbuds pieces
    (0, 3009, "#FFD54A"),       # 9 the earbuds themselves (shown by the ticker only)
    (0, 3010, "#D58CFF"),       # 10 points: name and picture of the points reward
    (1000000, 3011, "#7CFF6B"),  # 11 one extra spin
]
# The eight spin fields in display order (product id, weight). The very first spin lands on field 2;
# field 4 is the gift box, 5 the double spin, 6 cash.
PRODUCT_SPIN = [(11, 220), (1, 260), (3, 12), (4, 260), (5, 90), (6, 40), (7, 110), (8, 8)]
# The double spin draws two of these; each product must have a spin field.
PRODUCT_LUCK = [(11, 200), (1, 250), (4, 250), (5, 100), (7, 150), (3, 6), (8, 4)]
PRODUCT_GIFT_BOX = [(1, 300), (4, 300), (7, 200), (11, 200), (3, 4), (8, 3)]
# The 14 sign-in days: the product each day grants (7 pays reward 87).
PRODUCT_SIGN = [11, 1, 7, 4, 11, 1, 7, 4, 11, 1, 7, 4, 11, 7]
# Names the redemption ticker makes up redemptions for.
TICKER_NAMES = ["Emma R.", "Lucas M.", "Sofia G.", "Noah K.", "Mia T.", "Liam P.", "Ava S.", "Mateo L.",
                "Chloe B.", "Ethan W.", "Nok S.", "Julia F.", "Leon H.", "Camille D.", "Pedro A.", "Zoe C."]


def product_rows():
    return [{"id": p, "amount": amount, "nameID": name, "color": color}
            for p, (amount, name, color) in enumerate(PRODUCTS, start=1)]


def product_weight_rows(rows):
    return [{"id": i, "productID": product, "weight": weight} for i, (product, weight) in enumerate(rows, start=1)]


def product_sign_rows():
    return [{"id": day, "productID": product} for day, product in enumerate(PRODUCT_SIGN, start=1)]



TABLES = {
    "DazoZeva_CoinType": coin_type_rows,
    "DazoZeva_CreateCoinData": lambda: weight_rows("DazoZeva_CreateCoinData"),
    "DazoZeva_DropCoinData": lambda: weight_rows("DazoZeva_DropCoinData"),
    "DazoZeva_DropCashData": lambda: weight_rows("DazoZeva_DropCashData"),
    "DazoZeva_ResetData": lambda: weight_rows("DazoZeva_ResetData"),
    "DazoZeva_ShakeData": lambda: weight_rows("DazoZeva_ShakeData"),
    "DazoZeva_Zorbit": zorbit_rows,
    "DazoZeva_LuckyDraw": lucky_draw_rows,
    "DazoZeva_Exp": exp_rows,
    "DazoZeva_Level": lambda: level_rows(True),
    "DazoZeva_Level2": lambda: level_rows(False),
    "DazoZeva_TreasureReward": treasure_rows,
    "DazoZeva_LHjReward2": jackpot_rows,
    "DazoZeva_LHjRewardOther": slot_rows,
    "DazoZeva_Fruit": fruit_rows,
    "DazoZeva_CollectKey": chest_rows,
    "DazoZeva_FreeKey": free_key_rows,
    "DazoZeva_ShopItem": shop_rows,
    "DazoZeva_Theme": theme_rows,
    "DazoZeva_Product": product_rows,
    "DazoZeva_ProductSign": product_sign_rows,
    "DazoZeva_ProductSpin": lambda: product_weight_rows(PRODUCT_SPIN),
    "DazoZeva_ProductLuck": lambda: product_weight_rows(PRODUCT_LUCK),
    "DazoZeva_ProductGiftBox": lambda: product_weight_rows(PRODUCT_GIFT_BOX),
    "DazoZeva_Name": lambda: [{"name": name} for name in TICKER_NAMES],
}


def render(rows):
    """One row per line, like the tables a designer edits by hand."""
    lines = ["  " + json.dumps(row, ensure_ascii=False, separators=(", ", ": ")) for row in rows]
    return "[\n" + ",\n".join(lines) + "\n]\n"


# ========================================================================================================
# Balance model (--summary). Expected values per hour of play under the assumptions below; BALANCE.md
# quotes them, headless play measures the assumptions.
# ========================================================================================================
TAPS_PER_HOUR = 1200  # a tap every 3 s on average, panels and side games included
FRONT_SHARE = 0.75  # pieces that leave over the front edge (won); the rest fall off the sides
COLLECTOR_SHARE = 0.06  # won pieces that fall into the moving collector box (one spin each)
SHOOTER_COINS = 20  # coins per shooter show, averaged over the variants (9-12 or 30)
FREE_COINS_PER_HOUR = 100  # one every 30 s while the purse is below 40, most of an hour of tapping
SPECIAL_THRESHOLD = 120  # special-coin points for one egg or whack-a-mole piece
SIDE_GAME_BOXES = {1: 0.6, 2: 0.3, 3: 0.1}  # box level the egg and whack-a-mole games end on
TAPS_PER_KEY = 16


def slot_expectations(k=1):
    weights = {r: w for r, (w, _) in SLOT_RESULTS.items()}
    weights[1] = 0
    weights[9] *= k
    weights[10] *= k
    total = sum(weights.values())
    coins = sum(weights[r] * n for r, (kind, n) in SLOT_POUR.items() if kind == "coin") / total
    cash = sum(weights[r] * n for r, (kind, n) in SLOT_POUR.items() if kind == "cash") / total
    shooter = weights[12] * SHOOTER_COINS / total
    return {"coins": coins, "cash": cash, "shooter": shooter, "fruit": weights[9] / total,
            "shake": weights[11] / total, "jackpot": weights[2] / total}


def hourly_flow():
    slot = slot_expectations()
    poured = slot["coins"] + slot["cash"] + slot["shooter"]
    chain = COLLECTOR_SHARE * FRONT_SHARE * poured
    spins = COLLECTOR_SHARE * FRONT_SHARE * TAPS_PER_HOUR / (1 - chain)
    won = {}

    def add(coin, amount):
        won[coin] = won.get(coin, 0) + amount

    tap = WEIGHTS["DazoZeva_CreateCoinData"]
    for coin, w in tap.items():
        add(coin, TAPS_PER_HOUR * FRONT_SHARE * w / sum(tap.values()))
    for table, key in (("DazoZeva_DropCoinData", "coins"), ("DazoZeva_DropCashData", "cash")):
        weights = WEIGHTS[table]
        for coin, w in weights.items():
            add(coin, spins * slot[key] * FRONT_SHARE * w / sum(weights.values()))
    add(THEME_COIN_IDS[0], spins * slot["shooter"] * FRONT_SHARE)
    return {"chain": chain, "spins": spins, "won": won, "slot": slot}


def jackpots_in(spins):
    count, used, level = 0, 0.0, 1
    rows = jackpot_rows()
    while True:
        most = rows[min(level, len(rows)) - 1]["maxCount"]
        if used + most > spins:
            return count
        used += most
        count += 1
        level += 1


def simulate_money(days, hours_per_day):
    """Cash and points a money user collects, greedy by reward preference, day by day."""
    flow = hourly_flow()
    pools = zorbit_rows()
    life = [0] * 87
    entries = catalogue()
    cash = points = 0.0
    history = []
    for day in range(1, days + 1):
        today = [0] * 87
        for coin, amount in flow["won"].items():
            pieces = amount * hours_per_day
            rewards = entries[coin][2]
            for rid in rewards:
                pool = pools[rid - 1]
                if pool["active_day"] > day:
                    continue
                left = min(pool["day_limit"] - today[rid - 1], pool["life_limit"] - life[rid - 1])
                take = max(0, min(left, pieces))
                today[rid - 1] += take
                life[rid - 1] += take
                pieces -= take
                if pool["reward_type"] == CASH:
                    cash += take * pool["value"]
                else:
                    points += take * pool["value"]
                if pieces <= 0:
                    break
        if day <= 14:  # sign-in cash, assumed on every other day
            cash += 0.25
        history.append((day, cash, points))
    return history


def first_day(history, index, goal):
    for entry in history:
        if entry[index] >= goal:
            return entry[0]
    return None


def summary():
    flow = hourly_flow()
    slot = flow["slot"]
    print("slot per spin (K = 1): %.1f coins, %.2f cash pieces, %.1f shooter coins; fruit %.1f%%, "
          "super shake %.1f%%" % (slot["coins"], slot["cash"], slot["shooter"], 100 * slot["fruit"],
                                  100 * slot["shake"]))
    print("chain factor (pieces poured per spin x front x collector): %.2f (must stay well below 1)"
          % flow["chain"])
    print("per hour: %.0f taps, %.0f spins (one every %.0f s), %.0f pieces won"
          % (TAPS_PER_HOUR, flow["spins"], 3600 / flow["spins"], sum(flow["won"].values())))
    entries = catalogue()
    exp_per_hour = sum(amount * entries[coin][3] for coin, amount in flow["won"].items())
    print("experience per hour: %.0f" % exp_per_hour)
    total, marks = 0, {}
    for level in range(1, LEVEL_ROWS):
        total += level_exp(level)
        if level + 1 in (2, 5, 10, 20, 50, 100, 200, 300):
            marks[level + 1] = total / exp_per_hour
    print("level reached after (hours): " + ", ".join("%d: %.1f" % (lv, h) for lv, h in sorted(marks.items())))
    for level, first, last, hours in ((5, 1, 13, 1.0), (30, 20, 50, marks[50] - marks[20])):
        budget = coin_budget(flow, exp_per_hour, level)
        levels = level_coin_income(first, last) / hours
        income = FREE_COINS_PER_HOUR + budget["side"] + budget["chest"] + levels
        print("coins back per hour around level %d: %.0f free, %.0f from %.0f side games, %.0f from %.1f bronze "
              "chests, %.0f from levels = %.0f of %d tapped (level-2 keys %.0f%%)"
              % (level, FREE_COINS_PER_HOUR, budget["side"], budget["specials"], budget["chest"], budget["chests"],
                 levels, income, TAPS_PER_HOUR, 100 * budget["second_kind"]))
        if level == 5:
            drain = TAPS_PER_HOUR - income
            print("  100 coins last %.0f minutes of full-pace tapping (%.1f without anything back); adverts "
                  "to keep the pace: %.0f an hour" % (60 * 100 / drain, 60 * 100 / TAPS_PER_HOUR, drain / 40))
    print("jackpots in the first hour: %d, in ten hours: %d" % (jackpots_in(flow["spins"]),
                                                                jackpots_in(10 * flow["spins"])))
    for hours in (1, 3):
        history = simulate_money(120, hours)
        d1 = history[0]
        print("money user, %d h a day: day 1 $%.2f and %.0f points; day 7 $%.2f and %.0f points"
              % (hours, d1[1], d1[2], history[6][1], history[6][2]))
        goals = [("$100", 1, 100)] + [("%d points" % t[1], 2, t[1]) for t in THEMES[1:]] + [("9M points", 2, 9e6)]
        print("  days to reach: " + ", ".join("%s: %s" % (name, first_day(history, i, g)) for name, i, g in goals))
    pools = zorbit_rows()
    board = [p for p in pools[:59] if p["reward_type"] == CASH]
    print("board cash pools: $%.2f a day from ids 1-5, $%.2f in total over every board pool; ledger asks "
          "$%.2f a day, $%.2f in total" % (sum(p["day_limit"] * p["value"] for p in pools[:5]),
                                           sum(p["life_limit"] * p["value"] for p in board),
                                           sum(p["day_limit"] * p["value"] for p in pools[59:68]),
                                           sum(p["life_limit"] * p["value"] for p in pools[59:68])))
    first_hour = simulate_money(1, 1)[0]
    print("first hour: $%.2f, %.0f points (day-1 cash cap of the board pools $%.2f)"
          % (first_hour[1] - 0.25, first_hour[2], day_cash_cap(1)))


def box_coins(box, level):
    """Coins a box pays on average at an experience level (ten-coin pieces count 10)."""
    rows = [r for r in treasure_rows() if r["rewardID"] // 1000 == box and r["LV"] <= level]
    return sum(r["rewardItem1"] + 10 * r["rewardItem4"] for r in rows) / len(rows)


def level_coin_income(first, last):
    coins = 0
    for level in range(first, last):
        item, amount = level_reward(level) if level not in UNLOCKS else (0, 0)
        coins += amount if item == 1 else 10 * amount if item == 4 else 0
    return coins


def coin_budget(flow, exp_per_hour, level):
    """Coins that come back per hour of tapping for a player without money and without adverts."""
    specials = exp_per_hour / SPECIAL_THRESHOLD
    side = specials * sum(share * box_coins(box, level) for box, share in SIDE_GAME_BOXES.items())
    keys = TAPS_PER_HOUR / TAPS_PER_KEY
    spins_per_key = flow["spins"] / keys
    weights = {r: w for r, (w, _) in SLOT_RESULTS.items()}
    key_bias = spins_per_key * sum(weights[r] * k for r, (_, k) in SLOT_RESULTS.items()) / sum(weights.values())
    second_kind = max(0.0, (key_bias - 1) / 100)
    chests = keys * (1 - second_kind) / CHEST_NEEDS[1][1]
    chest = chests * box_coins(CHEST_BOX[1], level)
    return {"side": side, "specials": specials, "chest": chest, "chests": chests, "second_kind": second_kind}


def day_cash_cap(day):
    return sum(p["day_limit"] * p["value"] for p in zorbit_rows()[:59]
               if p["reward_type"] == CASH and p["active_day"] <= day)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare with the committed tables")
    parser.add_argument("--summary", action="store_true", help="print the balance model")
    args = parser.parse_args()
    if args.summary:
        summary()
        return 0
    stale = []
    for name, build in TABLES.items():
        path = OUT_DIR / (name + ".json")
        text = render(build())
        if args.check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                stale.append(name)
        else:
            path.write_text(text, encoding="utf-8")
    if stale:
        print("out of date: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
