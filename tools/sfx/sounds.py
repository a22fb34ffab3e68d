"""The recipes: one function per sound name, each taking a seeded random.Random and returning samples.

Names are exactly the ones the game plays (assets/SFX/<name>.wav).
"""

import math

from synth import (RATE, apply, bandpass, fit, gain, glide, highpass, lowpass, midi, mix, noise, note,
                   partials, pluck, points, reverb, silence, sine, soft_clip)

# Modes of a thin struck disc, relative to its lowest: what makes a coin sound like metal, not a bell.
COIN_MODES = [1.0, 1.73, 2.33, 2.94, 3.91, 4.55]
COIN_AMPS = [1.0, 0.75, 0.55, 0.4, 0.3, 0.2]
COIN_DECAYS = [0.06, 0.045, 0.035, 0.026, 0.018, 0.013]

BELL = [(1, 1.0), (2, 0.45), (3, 0.2), (4.2, 0.12), (5.4, 0.06)]
BRASS = [(1, 1.0), (2, 0.7), (3, 0.5), (4, 0.35), (5, 0.22), (6, 0.12)]
SQUARE_SOFT = [(1, 1.0), (3, 0.3), (5, 0.12), (7, 0.05)]


def clink(rng, base, seconds=0.35, level=1.0, brightness=1.0):
    """One coin touching another: metal partials plus a tiny contact tick."""
    decays = [d * (0.8 + 0.4 * rng.random()) for d in COIN_DECAYS]
    amps = [a * (brightness ** k) for k, a in enumerate(COIN_AMPS)]
    body = partials([base * m for m in COIN_MODES], amps, decays, seconds, rng, jitter=0.01)
    tick = apply(highpass(noise(0.004, rng), 3000), pluck(0.004, 0.0005, 0.0015))
    return gain(mix(body, tick, 0.0, 0.8), level)


def whoosh(rng, seconds, f0, f1, q=1.5, level=1.0):
    """Air moving past: band-passed noise whose band sweeps from f0 to f1, swelling in the middle."""
    band = bandpass(noise(seconds, rng), lambda t: f0 * (f1 / f0) ** (t / seconds), q)
    env = points(seconds, [(0, 0), (seconds * 0.45, 1), (seconds, 0)])
    return gain(apply(band, env), level)


def sparkle(rng, seconds, count, low=2000, high=6000, level=0.3):
    """Tiny high glints scattered in time, for magic and prizes."""
    out = silence(seconds)
    for _ in range(count):
        f = rng.uniform(low, high)
        at = rng.uniform(0, seconds * 0.8)
        mix(out, apply(sine(f, 0.12), pluck(0.12, 0.002, 0.03)), at, level * rng.uniform(0.4, 1.0))
    return out


def thump(rng, f0, f1, seconds, level=1.0, noise_level=0.5, noise_cut=900):
    """Something heavy landing: a falling low sine with a burst of dull noise."""
    body = apply(glide(f0, f1, seconds, curve=0.35), pluck(seconds, 0.002, seconds * 0.25))
    thud = apply(lowpass(noise(seconds, rng), noise_cut), pluck(seconds, 0.001, seconds * 0.08))
    return gain(mix(body, thud, 0.0, noise_level), level)


def arpeggio(notes, step, length, harmonics=BELL, decay=0.35, wave="sine"):
    out = []
    for k, n in enumerate(notes):
        mix(out, note(midi(n), length, wave, harmonics, 0.004, decay), k * step, 1.0)
    return out


# --- board pieces --------------------------------------------------------------------------------------

def coins_drop(variant):
    base = [2480.0, 2720.0, 2310.0, 2950.0][variant - 1]

    def make(rng):
        out = clink(rng, base * rng.uniform(0.98, 1.02), 0.4)
        # A landing coin chatters: a lighter second touch and sometimes a third.
        mix(out, clink(rng, base * rng.uniform(1.03, 1.08), 0.3, 0.45, 0.8), rng.uniform(0.035, 0.06))
        if variant % 2 == 0:
            mix(out, clink(rng, base * rng.uniform(0.95, 0.99), 0.25, 0.22, 0.7), rng.uniform(0.09, 0.12))
        return fit(out, 0.45)
    return make


def hit(rng):
    out = thump(rng, 160, 55, 0.45, 1.0, 0.7, 700)
    mix(out, clink(rng, 1450, 0.25, 0.25, 0.6), 0.005)
    return fit(out, 0.45)


def bomb_whistle(rng):
    whistle = glide(2300, 620, 0.95, vibrato=0.012, vibrato_rate=9, curve=0.8)
    whistle = apply(whistle, points(0.95, [(0, 0), (0.05, 0.5), (0.85, 0.6), (0.95, 0)]))
    out = mix([], whistle, 0.0, 0.6)
    boom_part = thump(rng, 110, 38, 0.35, 1.0, 1.0, 500)
    mix(out, boom_part, 0.92, 0.9)
    return fit(out, 1.3)


def fruit_drop(rng):
    pop = apply(glide(260, 980, 0.07, curve=0.6), pluck(0.07, 0.002, 0.03))
    out = mix([], pop, 0.0, 0.7)
    mix(out, thump(rng, 140, 70, 0.25, 0.8, 0.4, 600), 0.03)
    drip = apply(glide(900, 1500, 0.05), pluck(0.05, 0.001, 0.015))
    mix(out, drip, 0.12, 0.25)
    return fit(out, 0.35)


def cheering(rng):
    seconds = 1.5
    out = silence(seconds)
    # A crowd is many voices: each a noisy vowel (two formant bands) that swells and fades.
    for _ in range(26):
        start = rng.uniform(0.0, 0.5)
        length = rng.uniform(0.5, 1.0)
        src = noise(length, rng)
        f1 = rng.uniform(500, 900)
        f2 = rng.uniform(1100, 2400)
        voice = [a + 0.6 * b for a, b in zip(bandpass(src, f1, 5), bandpass(src, f2, 6))]
        rate = rng.uniform(5, 8)  # each voice wavers at its own pace
        wobble = [1.0 + 0.25 * math.sin(2 * math.pi * rate * i / RATE) for i in range(len(voice))]
        env = points(length, [(0, 0), (length * 0.2, 1), (length * 0.7, 0.7), (length, 0)])
        mix(out, apply(apply(voice, env), wobble), start, rng.uniform(0.5, 1.0))
    for k in range(2):
        w = glide(rng.uniform(1800, 2100), rng.uniform(2600, 3000), 0.35, vibrato=0.01)
        mix(out, apply(w, points(0.35, [(0, 0), (0.05, 1), (0.3, 1), (0.35, 0)])), 0.25 + 0.35 * k, 0.12)
    out = mix(out, gain(lowpass(noise(seconds, rng), 400), 0.3), 0.0)
    out = apply(out, points(seconds, [(0, 0), (0.15, 1), (1.0, 0.8), (1.5, 0)]))
    # Heard across the arcade: the crowd's hiss is softened.
    out = lowpass(lowpass(out, 4500), 4500)
    return fit(reverb(out, 0.35, 0.6, 0.1), seconds)


def slot(rng):
    # A piece dropping into the collector: a clink, then a bright two-note "ka-ching".
    out = clink(rng, 2600, 0.3)
    mix(out, clink(rng, 2350, 0.25, 0.5), 0.05)
    mix(out, arpeggio([84, 91], 0.09, 0.45, BELL, 0.16), 0.1, 0.55)
    mix(out, sparkle(rng, 0.4, 6, 3500, 7000, 0.15), 0.15)
    return fit(reverb(out, 0.2, 0.3, 0.1), 0.65)


def slot_machine(rng):
    # Three reels spin together; they stop one after another at 1.6, 1.9 and 2.2 seconds.
    seconds = 2.45
    stops = [1.6, 1.9, 2.2]
    out = silence(seconds)
    motor = lowpass(glide(70, 90, seconds, wave="saw"), 300)
    motor = apply(motor, points(seconds, [(0, 0), (0.1, 1), (2.2, 1), (2.4, 0)]))
    mix(out, motor, 0.0, 0.12)
    t = 0.02
    while t < stops[-1]:
        running = sum(1 for s in stops if s > t)
        tick = apply(bandpass(noise(0.012, rng), 3200 + 500 * running, 3), pluck(0.012, 0.0005, 0.003))
        mix(out, tick, t, 0.22 + 0.1 * running)
        t += 0.055
    for k, s in enumerate(stops):
        mix(out, thump(rng, 220, 120, 0.16, 0.7, 0.5, 1500), s)
        mix(out, clink(rng, 1900 + 200 * k, 0.15, 0.35, 0.6), s + 0.005)
    return fit(out, seconds)


def up(rng):
    seconds = 1.6
    motor = lowpass(glide(75, 150, seconds, wave="saw", curve=0.8), 500)
    whine = gain(glide(380, 720, seconds, curve=0.8), 0.25)
    rattle = gain(bandpass(noise(seconds, rng), 180, 1.5), 0.4)
    out = [a + b + c for a, b, c in zip(motor, whine, rattle)]
    out = apply(out, points(seconds, [(0, 0), (0.12, 1), (1.35, 1), (1.6, 0)]))
    mix(out, thump(rng, 200, 120, 0.12, 0.4, 0.6, 1200), 0.0)
    return fit(out, seconds)


def down(rng):
    seconds = 1.6
    motor = lowpass(glide(150, 75, seconds, wave="saw", curve=1.2), 500)
    whine = gain(glide(720, 380, seconds, curve=1.2), 0.25)
    rattle = gain(bandpass(noise(seconds, rng), 160, 1.5), 0.4)
    out = [a + b + c for a, b, c in zip(motor, whine, rattle)]
    out = apply(out, points(seconds, [(0, 0), (0.12, 1), (1.3, 1), (1.5, 0.3), (1.6, 0)]))
    mix(out, thump(rng, 170, 60, 0.2, 0.8, 0.7, 900), 1.38)
    return fit(out, seconds)


def shake(rng):
    seconds = 1.3
    rumble = lowpass(lowpass(noise(seconds, rng), 160), 160)
    tremolo = [0.7 + 0.3 * math.sin(2 * math.pi * 11 * i / RATE) for i in range(len(rumble))]
    out = apply(rumble, tremolo)
    out = [3.0 * s for s in out]
    mix(out, apply(sine(42, seconds), pluck(seconds, 0.02, 0.5)), 0.0, 0.5)
    # Every piece on the table jumps: a scatter of coin clinks.
    for _ in range(14):
        coin = clink(rng, rng.uniform(2100, 3100), 0.2, rng.uniform(0.08, 0.2), 0.7)
        mix(out, coin, rng.uniform(0.02, 0.9))
    out = apply(out, points(seconds, [(0, 0), (0.04, 1), (0.8, 0.7), (1.3, 0)]))
    return fit(soft_clip(out, 1.5), seconds)


# --- flying icons and prizes ---------------------------------------------------------------------------

def add(rng):
    out = whoosh(rng, 0.18, 900, 3500, 1.2, 0.35)
    mix(out, arpeggio([88, 95], 0.06, 0.28, BELL, 0.09), 0.07, 0.6)
    return fit(out, 0.4)


def key_fly(rng):
    out = whoosh(rng, 0.45, 600, 4000, 1.3, 0.6)
    # Keys on a ring jingle as they fly.
    for k in range(5):
        mix(out, clink(rng, rng.uniform(3300, 4200), 0.15, 0.25, 0.7), 0.05 + 0.07 * k + rng.uniform(0, 0.02))
    mix(out, arpeggio([91], 0.0, 0.3, BELL, 0.12), 0.4, 0.4)
    return fit(out, 0.7)


def point_fly(rng):
    out = whoosh(rng, 0.4, 500, 3000, 1.2, 0.5)
    mix(out, arpeggio([84, 88, 91, 96], 0.06, 0.3, BELL, 0.1), 0.12, 0.35)
    mix(out, sparkle(rng, 0.5, 8, 3000, 7000, 0.2), 0.1)
    return fit(out, 0.65)


def reward_appear(rng):
    gliss = glide(500, 2000, 0.25, wave="triangle", curve=0.7)
    gliss = apply(gliss, points(0.25, [(0, 0), (0.05, 0.5), (0.25, 0.2)]))
    out = mix([], gliss, 0.0, 0.4)
    chord = []
    for n in (79, 83, 86, 91):
        mix(chord, note(midi(n), 0.8, "sine", BELL, 0.005, 0.3), 0.0, 0.3)
    mix(out, chord, 0.22)
    mix(out, sparkle(rng, 0.7, 10, 3000, 8000, 0.18), 0.2)
    return fit(reverb(out, 0.3, 0.5, 0.1), 1.0)


def box_upgrade(rng):
    out = arpeggio([72, 76, 79, 84, 88], 0.07, 0.45, SQUARE_SOFT, 0.14, "sine")
    sweep = glide(300, 2400, 0.45, wave="saw", curve=0.9)
    sweep = apply(sweep, points(0.45, [(0, 0), (0.35, 0.3), (0.45, 0)]))
    mix(out, lowpass(sweep, 2500), 0.0, 0.25)
    chord = []
    for n in (84, 88, 91, 96):
        mix(chord, note(midi(n), 0.6, "sine", BELL, 0.004, 0.25), 0.0, 0.3)
    mix(out, chord, 0.36)
    mix(out, sparkle(rng, 0.6, 10, 3000, 8000, 0.2), 0.35)
    return fit(reverb(out, 0.3, 0.5, 0.1), 1.1)


def luck(rng):
    # A harp sweep up a pentatonic scale, then a shimmer.
    scale = [0, 2, 4, 7, 9]
    notes = [67 + 12 * (k // 5) + scale[k % 5] for k in range(12)]
    out = arpeggio(notes, 0.035, 0.5, [(1, 1.0), (2, 0.3), (3, 0.1)], 0.18, "sine")
    mix(out, sparkle(rng, 0.7, 14, 3500, 9000, 0.2), 0.3)
    return fit(reverb(out, 0.35, 0.6, 0.1), 1.1)


# --- slot results: a stinger per result id, its root rising with the id ---------------------------------

def reward(reward_id):
    root = 60 + reward_id  # the higher the id, the higher the stinger

    def make(rng):
        if reward_id == 2:
            return jackpot(rng, root)
        if reward_id == 10:
            return no_prize(rng, root)
        big = reward_id in (3, 4, 5, 6)
        steps = [0, 4, 7, 12, 16] if big else [0, 4, 7, 12]
        out = arpeggio([root + s for s in steps], 0.075, 0.55, BELL, 0.2)
        final = []
        for s in (12, 16, 19):
            mix(final, note(midi(root + s), 0.5, "sine", BELL, 0.004, 0.25), 0.0, 0.35)
        mix(out, final, 0.075 * len(steps))
        mix(out, sparkle(rng, 0.6, 12 if big else 6, 3000, 8000, 0.2), 0.2)
        return fit(reverb(out, 0.3, 0.5, 0.1), 1.0)
    return make


def jackpot(rng, root):
    # Fanfare: da-da-da-daaa on a brassy chord, with coins pouring under it.
    out = []
    motif = [(0, 0.0, 0.14), (0, 0.15, 0.14), (0, 0.30, 0.14), (7, 0.45, 0.9), (12, 1.4, 0.7)]
    for step, at, length in motif:
        for off, g in ((0, 0.45), (4, 0.3), (7, 0.3)):
            tone = note(midi(root + step + off - 12), length + 0.1, "sine", BRASS, 0.02, length * 1.3)
            mix(out, lowpass(tone, 2800), at, g)
    for _ in range(40):
        coin = clink(rng, rng.uniform(2200, 3200), 0.2, rng.uniform(0.05, 0.14), 0.7)
        mix(out, coin, rng.uniform(0.4, 1.9))
    mix(out, sparkle(rng, 1.8, 24, 3000, 9000, 0.15), 0.3)
    return fit(reverb(soft_clip(out, 1.2), 0.3, 0.6, 0.2), 2.2)


def no_prize(rng, root):
    # Nothing won: two soft notes falling a tritone, no sparkle.
    out = note(midi(root), 0.35, "triangle", [(1, 1.0), (3, 0.1)], 0.01, 0.15)
    mix(out, note(midi(root - 6), 0.45, "triangle", [(1, 1.0), (3, 0.1)], 0.01, 0.18), 0.18)
    return fit(lowpass(out, 3000), 0.7)


# --- whack-a-mole --------------------------------------------------------------------------------------

def beep(freq, seconds, level=1.0):
    tone = note(freq, seconds, "sine", SQUARE_SOFT, 0.004, seconds * 3)
    return gain(apply(tone, points(seconds, [(0, 1), (seconds * 0.8, 1), (seconds, 0)])), level)


def go(rng):
    out = beep(midi(84), 0.35)
    mix(out, beep(midi(88), 0.35, 0.6), 0.0)
    mix(out, beep(midi(91), 0.35, 0.5), 0.0)
    mix(out, whoosh(rng, 0.3, 800, 3000, 1.0, 0.3), 0.0)
    return fit(reverb(out, 0.2, 0.3, 0.1), 0.6)


def ready(rng):
    out = beep(midi(76), 0.12)
    mix(out, beep(midi(76), 0.12), 0.25)
    return fit(reverb(out, 0.2, 0.3, 0.1), 0.55)


def chuizi(rng):
    # The toy hammer: a hollow plastic bonk with a squeak of air.
    out = thump(rng, 260, 110, 0.25, 0.9, 0.6, 1200)
    mix(out, apply(sine(520, 0.12), pluck(0.12, 0.001, 0.03)), 0.0, 0.4)
    squeak = apply(glide(1500, 1100, 0.08, wave="triangle"), pluck(0.08, 0.005, 0.03))
    mix(out, squeak, 0.01, 0.15)
    return fit(out, 0.35)


def boom(rng):
    seconds = 1.2
    body = apply(glide(90, 28, seconds, curve=0.4), pluck(seconds, 0.003, 0.35))
    # The blast darkens as it fades.
    blast = lowpass(noise(seconds, rng), lambda t: 4000 * math.exp(-t * 5) + 150)
    blast = apply(blast, pluck(seconds, 0.001, 0.25))
    out = [a + 1.3 * b for a, b in zip(body, blast)]
    return fit(soft_clip(out, 2.0), seconds)


def timeout(rng):
    out = []
    for k in range(4):
        mix(out, beep(midi(81), 0.08, 0.9), k * 0.3)
        mix(out, beep(midi(81), 0.08, 0.9), k * 0.3 + 0.11)
    return fit(out, 1.2)


def gameover(rng):
    out = []
    for k, n in enumerate((67, 66, 65)):
        mix(out, note(midi(n), 0.32, "sine", BRASS, 0.02, 0.3), k * 0.3, 0.5)
    last = lowpass(glide(midi(64), midi(63), 0.7, wave="saw", vibrato=0.02, vibrato_rate=5), 1500)
    mix(out, apply(last, points(0.7, [(0, 0), (0.03, 1), (0.5, 0.8), (0.7, 0)])), 0.9, 0.5)
    return fit(reverb(out, 0.25, 0.4, 0.1), 1.6)


# --- egg breaking --------------------------------------------------------------------------------------

def break_egg(rng):
    out = []
    # A shell cracks in a few quick snaps, then gives with a soft crunch.
    t = 0.0
    for _ in range(5):
        snap = apply(bandpass(noise(0.02, rng), rng.uniform(2500, 5000), 2), pluck(0.02, 0.0005, 0.005))
        mix(out, snap, t, rng.uniform(0.6, 1.0))
        t += rng.uniform(0.012, 0.03)
    crunch = apply(bandpass(noise(0.15, rng), 1200, 1.2), pluck(0.15, 0.002, 0.04))
    mix(out, crunch, t, 0.6)
    mix(out, thump(rng, 300, 150, 0.1, 0.4, 0.3, 1500), 0.0)
    return fit(out, 0.4)


# --- product-prize wheel and lucky draw -----------------------------------------------------------------

def ratchet(rng, seconds, first_gap, last_gap, tone=2600):
    """Ticks of a wheel's pointer slowing down from first_gap to last_gap seconds apart."""
    out = silence(seconds)
    t = 0.0
    while t < seconds - 0.05:
        u = t / seconds
        tick = apply(bandpass(noise(0.01, rng), tone, 3), pluck(0.01, 0.0005, 0.0025))
        mix(out, tick, t, 0.8)
        mix(out, apply(sine(tone * 0.5, 0.02), pluck(0.02, 0.0005, 0.005)), t, 0.2)
        t += first_gap + (last_gap - first_gap) * u * u
    return out


def fruitslot(rng):
    return fit(ratchet(rng, 1.5, 0.05, 0.16, 2400), 1.5)


def spin(rng):
    return fit(ratchet(rng, 4.0, 0.04, 0.25, 2800), 4.0)


def spin_start(rng):
    out = glide(300, 1200, 0.25, wave="triangle", curve=0.6)
    out = apply(out, points(0.25, [(0, 0), (0.05, 1), (0.25, 0)]))
    mix(out, whoosh(rng, 0.3, 500, 2500, 1.2, 0.4), 0.0)
    return fit(out, 0.35)


def spin_stop(rng):
    out = thump(rng, 240, 120, 0.15, 0.6, 0.5, 1500)
    mix(out, clink(rng, 2000, 0.2, 0.4, 0.7), 0.0)
    mix(out, note(midi(88), 0.3, "sine", BELL, 0.003, 0.1), 0.05, 0.4)
    return fit(out, 0.4)


def jacket_pot(rng):
    out = jackpot(rng, 62)
    return fit(out, 2.2)


def un_jacket_pot(rng):
    out = arpeggio([72, 76, 79], 0.08, 0.5, BELL, 0.2)
    mix(out, note(midi(84), 0.6, "sine", BELL, 0.004, 0.25), 0.24, 0.6)
    mix(out, sparkle(rng, 0.5, 6, 3000, 7000, 0.15), 0.2)
    return fit(reverb(out, 0.3, 0.4, 0.1), 0.95)


def pop_ggk_panel(rng):
    # A card slid out of a deck: papery swish and a light tap.
    out = whoosh(rng, 0.25, 2500, 6000, 0.9, 0.7)
    mix(out, apply(highpass(noise(0.01, rng), 1500), pluck(0.01, 0.0005, 0.003)), 0.22, 0.5)
    return fit(out, 0.4)


# --- buttons -------------------------------------------------------------------------------------------

def click(rng):
    tip = apply(sine(1900, 0.03), pluck(0.03, 0.0005, 0.006))
    body = apply(glide(700, 380, 0.06), pluck(0.06, 0.001, 0.015))
    tick = apply(highpass(noise(0.004, rng), 4000), pluck(0.004, 0.0003, 0.001))
    out = mix(mix(body, tip, 0.0, 0.6), tick, 0.0, 0.5)
    return fit(out, 0.12)


def shutdown(rng):
    out = apply(glide(900, 420, 0.12, curve=0.8), pluck(0.12, 0.002, 0.05))
    mix(out, apply(glide(620, 300, 0.1, curve=0.8), pluck(0.1, 0.002, 0.04)), 0.06, 0.5)
    tick = apply(highpass(noise(0.004, rng), 3500), pluck(0.004, 0.0003, 0.001))
    mix(out, tick, 0.0, 0.3)
    return fit(out, 0.22)


SOUNDS = {
    "click": click,
    "shutdown": shutdown,
    "coins_drop_1": coins_drop(1),
    "coins_drop_2": coins_drop(2),
    "coins_drop_3": coins_drop(3),
    "coins_drop_4": coins_drop(4),
    "hit": hit,
    "BombWhistle": bomb_whistle,
    "fruit_drop": fruit_drop,
    "cheering": cheering,
    "slot": slot,
    "slotMachine": slot_machine,
    "up": up,
    "down": down,
    "shake": shake,
    "add": add,
    **{f"reward_{i}": reward(i) for i in range(1, 13)},
    "keyFly": key_fly,
    "rewardAppear": reward_appear,
    "go": go,
    "ready": ready,
    "chuizi": chuizi,
    "boom": boom,
    "timeout": timeout,
    "gameover": gameover,
    "breakEgg": break_egg,
    "pointFly": point_fly,
    "boxUpgrade": box_upgrade,
    "fruitslot": fruitslot,
    "luck": luck,
    "jacketPot": jacket_pot,
    "unJacketPot": un_jacket_pot,
    "spin": spin,
    "spinStart": spin_start,
    "spinStop": spin_stop,
    "popGGKPanel": pop_ggk_panel,
}
