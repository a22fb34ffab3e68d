"""Small synthesiser for the game's sound effects: signals are lists of floats at 44.1 kHz.

Everything is deterministic: noise comes from the random.Random the caller passes in, so a fixed seed
gives the same samples on every run.
"""

import math

RATE = 44100
TAU = 2.0 * math.pi


def samples(seconds):
    return max(0, int(round(seconds * RATE)))


def silence(seconds):
    return [0.0] * samples(seconds)


# --- sources -------------------------------------------------------------------------------------------

def sine(freq, seconds, phase=0.0):
    step = TAU * freq / RATE
    return [math.sin(phase + step * i) for i in range(samples(seconds))]


def glide(f0, f1, seconds, wave="sine", curve=1.0, vibrato=0.0, vibrato_rate=6.0):
    """A tone whose pitch moves from f0 to f1 (exponentially, shaped by curve), with optional vibrato
    given as a fraction of the pitch."""
    n = samples(seconds)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / max(1, n - 1)
        f = f0 * (f1 / f0) ** (t ** curve)
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TAU * vibrato_rate * i / RATE)
        phase += TAU * f / RATE
        out.append(shape(wave, phase))
    return out


def shape(wave, phase):
    if wave == "sine":
        return math.sin(phase)
    x = (phase / TAU) % 1.0
    if wave == "saw":
        return 2.0 * x - 1.0
    if wave == "square":
        return 1.0 if x < 0.5 else -1.0
    if wave == "triangle":
        return 4.0 * abs(x - 0.5) - 1.0
    raise ValueError(wave)


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(samples(seconds))]


def partials(freqs, amps, decays, seconds, rng=None, jitter=0.0):
    """A struck object: inharmonic sine partials, each with its own exponential decay time (seconds to
    fall by 1/e). jitter detunes each partial at random by up to that fraction."""
    out = [0.0] * samples(seconds)
    for f, a, d in zip(freqs, amps, decays):
        if rng is not None and jitter:
            f *= 1.0 + rng.uniform(-jitter, jitter)
        step = TAU * f / RATE
        phase = rng.uniform(0, TAU) if rng is not None else 0.0
        k = math.exp(-1.0 / (d * RATE))
        g = a
        for i in range(len(out)):
            out[i] += g * math.sin(phase + step * i)
            g *= k
            if g < 1e-5:
                break
    return tail_fade(out)


def tail_fade(sig, seconds=0.006):
    """Brings the last few milliseconds to zero so a cut-off block never clicks."""
    n = min(len(sig), samples(seconds))
    for i in range(n):
        sig[len(sig) - 1 - i] *= i / n
    return sig


def note(freq, seconds, wave="sine", harmonics=None, attack=0.005, decay=0.3):
    """A pitched note: sum of harmonics (list of (multiple, amplitude)) under a pluck envelope."""
    harmonics = harmonics or [(1, 1.0)]
    out = [0.0] * samples(seconds)
    for mult, amp in harmonics:
        step = TAU * freq * mult / RATE
        if freq * mult > RATE / 2.2:
            continue
        for i in range(len(out)):
            out[i] += amp * shape(wave, step * i)
    return tail_fade(apply(out, pluck(seconds, attack, decay)))


# --- envelopes -----------------------------------------------------------------------------------------

def pluck(seconds, attack=0.005, decay=0.2):
    n = samples(seconds)
    a = max(1, samples(attack))
    k = math.exp(-1.0 / (max(decay, 1e-4) * RATE))
    env = []
    g = 1.0
    for i in range(n):
        if i < a:
            env.append(i / a)
        else:
            env.append(g)
            g *= k
    return env


def points(seconds, pts):
    """Piecewise-linear envelope through (time, level) points."""
    n = samples(seconds)
    env = []
    j = 0
    for i in range(n):
        t = i / RATE
        while j + 1 < len(pts) and pts[j + 1][0] < t:
            j += 1
        if j + 1 >= len(pts):
            env.append(pts[-1][1])
            continue
        (t0, v0), (t1, v1) = pts[j], pts[j + 1]
        u = 0.0 if t1 <= t0 else min(1.0, max(0.0, (t - t0) / (t1 - t0)))
        env.append(v0 + (v1 - v0) * u)
    return env


def apply(sig, env):
    return [s * e for s, e in zip(sig, env)]


def gain(sig, g):
    return [s * g for s in sig]


# --- filters -------------------------------------------------------------------------------------------

def lowpass(sig, cutoff):
    """One-pole low-pass; cutoff may be a number or a function of the time in seconds."""
    out = []
    y = 0.0
    for i, x in enumerate(sig):
        fc = cutoff(i / RATE) if callable(cutoff) else cutoff
        a = 1.0 - math.exp(-TAU * fc / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def highpass(sig, cutoff):
    low = lowpass(sig, cutoff)
    return [x - l for x, l in zip(sig, low)]


def bandpass(sig, center, q=2.0):
    """Two-pole band-pass (constant peak gain); center may be a function of the time in seconds."""
    out = []
    x1 = x2 = y1 = y2 = 0.0
    fixed = None if callable(center) else center
    coeffs = None
    for i, x in enumerate(sig):
        if coeffs is None or fixed is None:
            fc = fixed if fixed is not None else center(i / RATE)
            fc = min(max(fc, 20.0), RATE * 0.45)
            w = TAU * fc / RATE
            alpha = math.sin(w) / (2.0 * q)
            a0 = 1.0 + alpha
            coeffs = (alpha / a0, -alpha / a0, -2.0 * math.cos(w) / a0, (1.0 - alpha) / a0)
        b0, b2, a1, a2 = coeffs
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        out.append(y)
    return out


def reverb(sig, wet=0.2, room=0.5, tail=0.4):
    """A small room: four feedback combs into two all-passes (Schroeder), tail seconds appended."""
    sig = sig + [0.0] * samples(tail)
    combs = [1116, 1188, 1277, 1356]
    fb = 0.7 + 0.25 * room
    acc = [0.0] * len(sig)
    for d in combs:
        buf = [0.0] * d
        j = 0
        for i, x in enumerate(sig):
            y = buf[j]
            buf[j] = x + y * fb
            acc[i] += y
            j = (j + 1) % d
    for d in (556, 441):
        buf = [0.0] * d
        j = 0
        for i, x in enumerate(acc):
            b = buf[j]
            y = -x + b
            buf[j] = x + b * 0.5
            acc[i] = y
            j = (j + 1) % d
    return tail_fade([x + wet * 0.25 * a for x, a in zip(sig, acc)], min(tail, 0.05))


# --- assembly ------------------------------------------------------------------------------------------

def mix(into, sig, at=0.0, g=1.0):
    """Adds sig into into starting at `at` seconds, growing into as needed; returns into."""
    start = samples(at)
    end = start + len(sig)
    if end > len(into):
        into.extend([0.0] * (end - len(into)))
    # The last few milliseconds fade, so a block cut off while it still sounds never clicks.
    fade = min(len(sig), samples(0.006))
    for i, s in enumerate(sig):
        left = len(sig) - 1 - i
        into[start + i] += g * s * (left / fade if left < fade else 1.0)
    return into


def fit(sig, seconds):
    """Cuts or pads to exactly seconds, with a short fade at the end so nothing clicks."""
    n = samples(seconds)
    sig = (sig + [0.0] * n)[:n]
    fade = min(n, samples(0.01))
    for i in range(fade):
        sig[n - 1 - i] *= i / fade
    return sig


def soft_clip(sig, drive=1.0):
    return [math.tanh(drive * s) / math.tanh(drive) for s in sig]


def normalize(sig, peak):
    top = max((abs(s) for s in sig), default=0.0)
    if top <= 0.0:
        return sig
    return [s * peak / top for s in sig]


def midi(n):
    """Frequency of MIDI note n (69 = A4 = 440 Hz)."""
    return 440.0 * 2.0 ** ((n - 69) / 12.0)
