#!/usr/bin/env python3
"""Writes every sound the game plays to assets/SFX/<name>.wav (16-bit, 44.1 kHz, mono).

Each sound has its own fixed seed (from its name), so running this again gives the same files byte for
byte. Usage: generate_sfx.py [--out DIR] [--check] [NAME ...]
"""

import argparse
import io
import os
import random
import struct
import sys
import wave
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from synth import RATE, normalize  # noqa: E402
from sounds import SOUNDS  # noqa: E402

SEED = 20240611
# Peak level per sound (1.0 = full scale). Coins land by the dozen and must leave room when they
# overlap; buttons sit under the game; prizes and blasts get the most.
PEAKS = {
    "click": 0.55, "shutdown": 0.55,
    "coins_drop_1": 0.5, "coins_drop_2": 0.5, "coins_drop_3": 0.5, "coins_drop_4": 0.5,
    "add": 0.6, "keyFly": 0.65, "pointFly": 0.65, "popGGKPanel": 0.6, "spin": 0.6, "fruitslot": 0.6,
    "spinStart": 0.6, "spinStop": 0.7, "slot": 0.7, "slotMachine": 0.75, "ready": 0.7, "go": 0.75,
    "timeout": 0.7, "up": 0.7, "down": 0.7,
}
DEFAULT_PEAK = 0.85


def render(name):
    rng = random.Random(SEED ^ zlib.crc32(name.encode("utf-8")))
    sig = normalize(SOUNDS[name](rng), PEAKS.get(name, DEFAULT_PEAK))
    frames = bytearray()
    for s in sig:
        v = int(round(s * 32767.0))
        frames += struct.pack("<h", max(-32768, min(32767, v)))
    out = io.BytesIO()
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))
    return out.getvalue()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "assets", "SFX"))
    parser.add_argument("--check", action="store_true", help="compare with the files instead of writing")
    parser.add_argument("names", nargs="*", help="only these sounds (default: all)")
    args = parser.parse_args()

    names = args.names or sorted(SOUNDS)
    unknown = [n for n in names if n not in SOUNDS]
    if unknown:
        parser.error("unknown sound(s): " + ", ".join(unknown))
    os.makedirs(args.out, exist_ok=True)
    stale = []
    total = 0
    for name in names:
        data = render(name)
        total += len(data)
        path = os.path.join(args.out, name + ".wav")
        if args.check:
            try:
                with open(path, "rb") as f:
                    same = f.read() == data
            except OSError:
                same = False
            if not same:
                stale.append(name)
            continue
        with open(path, "wb") as f:
            f.write(data)
        seconds = (len(data) - 44) / 2 / RATE
        print(f"{name:14s} {seconds:5.2f} s  {len(data) / 1024:6.1f} KiB")
    if args.check:
        if stale:
            print("out of date: " + ", ".join(stale))
            return 1
        print(f"{len(names)} sounds up to date")
        return 0
    print(f"{len(names)} sounds, {total / (1024 * 1024):.2f} MiB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
