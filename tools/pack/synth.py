"""Sound synthesis for the content packer.

Every sound of the game is described by a few layers in a table (content/sound/
sounds.json) and rendered here into a 16-bit mono WAV: tones with pitch sweeps,
filtered noise bursts and short note sequences, each under an envelope, with an
optional echo. Rendering is deterministic (the noise generator is seeded by the
sound's name), so the same table always gives the same bytes and digests.
"""

import io
import math
import random
import struct
import wave

RATE = 22050


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def _osc(kind, phase):
    """One sample of a waveform at `phase` (in cycles)."""
    p = phase % 1.0
    if kind == "sine":
        return math.sin(2 * math.pi * p)
    if kind == "triangle":
        return 4 * abs(p - 0.5) - 1
    if kind == "soft_square":  # a square with rounded edges: warm, not harsh
        return math.tanh(4 * math.sin(2 * math.pi * p)) * 0.8
    if kind == "bell":  # two inharmonic partials, as struck metal
        return 0.7 * math.sin(2 * math.pi * p) + 0.3 * math.sin(2 * math.pi * p * 2.76)
    raise ValueError(f"unknown wave {kind!r}")


def _envelope(t, dur, attack, release):
    """Linear attack, then an exponential fall that reaches silence at `dur`."""
    if t < 0 or t >= dur:
        return 0.0
    if attack > 0 and t < attack:
        return t / attack
    tail = max(dur - attack, 1e-6)
    x = (t - attack) / tail
    k = max(release, 1e-3) / tail
    return math.exp(-x / k) * (1 - x)


def _render_tone(out, layer, rng):
    start = float(layer.get("start", 0.0))
    dur = float(layer["dur"])
    f0 = float(layer.get("freq", 440.0))
    f1 = float(layer.get("to", f0))
    gain = float(layer.get("gain", 0.5))
    attack = float(layer.get("attack", 0.005))
    release = float(layer.get("release", dur / 3))
    vib_rate = float(layer.get("vibrato_rate", 0.0))
    vib_depth = float(layer.get("vibrato", 0.0))
    kind = layer.get("wave", "sine")
    first = int(start * RATE)
    n = int(dur * RATE)
    phase = 0.0
    for i in range(n):
        t = i / RATE
        # exponential sweep: equal pitch steps per second sound natural
        f = f0 * (f1 / f0) ** (t / dur) if f1 != f0 else f0
        if vib_depth:
            f *= 1 + vib_depth * math.sin(2 * math.pi * vib_rate * t)
        phase += f / RATE
        if kind == "noise":
            s = rng.uniform(-1, 1)
        else:
            s = _osc(kind, phase)
        out[first + i] += s * gain * _envelope(t, dur, attack, release)


def _render_noise(out, layer, rng):
    """Noise through a one-pole low-pass whose cut-off may sweep: pops and whooshes."""
    start = float(layer.get("start", 0.0))
    dur = float(layer["dur"])
    c0 = float(layer.get("cutoff", 2000.0))
    c1 = float(layer.get("to", c0))
    gain = float(layer.get("gain", 0.5))
    attack = float(layer.get("attack", 0.005))
    release = float(layer.get("release", dur / 3))
    first = int(start * RATE)
    n = int(dur * RATE)
    y = 0.0
    for i in range(n):
        t = i / RATE
        c = c0 * (c1 / c0) ** (t / dur)
        a = 1 - math.exp(-2 * math.pi * c / RATE)
        y += a * (rng.uniform(-1, 1) - y)
        out[first + i] += y * gain * 2.5 * _envelope(t, dur, attack, release)


def _render_notes(out, layer, rng):
    """A note sequence: [midi note, start beat, length in beats], at `tempo` beats a minute."""
    beat = 60.0 / float(layer.get("tempo", 120))
    start = float(layer.get("start", 0.0))
    for note, at, length in layer["notes"]:
        tone = dict(layer)
        tone.update(freq=midi_hz(note), start=start + at * beat, dur=length * beat)
        tone.setdefault("release", length * beat / 2.5)
        _render_tone(out, tone, rng)


def _chord_notes(layer):
    """Notes of a "pad" (each chord held) or an "arpeggio" (chord tones by "pattern")."""
    per = float(layer.get("beats_per_chord", 4))
    notes = []
    for c, chord in enumerate(layer["chords"]):
        at = c * per
        if layer.get("type") == "pad":
            notes += [[n, at, per] for n in chord]
            continue
        step = float(layer.get("step", 0.5))
        pattern = layer.get("pattern", list(range(len(chord))))
        octave = 12 * int(layer.get("octave", 0))
        for k in range(int(per / step)):
            i = pattern[k % len(pattern)]
            notes.append([chord[i % len(chord)] + octave + 12 * (i // len(chord)), at + k * step,
                          step * float(layer.get("hold", 1.5))])
    return notes


def _render_chords(out, layer, rng):
    _render_notes(out, dict(layer, notes=_chord_notes(layer)), rng)


RENDERERS = {"tone": _render_tone, "noise": _render_noise, "notes": _render_notes, "pad": _render_chords,
             "arpeggio": _render_chords}


def _layer_end(layer):
    if layer.get("type") in ("notes", "pad", "arpeggio"):
        beat = 60.0 / float(layer.get("tempo", 120))
        notes = layer["notes"] if layer.get("type") == "notes" else _chord_notes(layer)
        return float(layer.get("start", 0.0)) + max((at + ln) * beat for _, at, ln in notes)
    return float(layer.get("start", 0.0)) + float(layer["dur"])


def render(name, sound):
    """The samples (floats in -1..1) of one table entry.

    A sound lasts until its last layer ends (or "length"); a looping one ("loop")
    lasts exactly "length", and whatever rings past its end is folded onto its start,
    so the loop joins without a click.
    """
    layers = sound["layers"]
    loop = bool(sound.get("loop"))
    length = float(sound.get("length", 0.0)) or max(_layer_end(l) for l in layers)
    n = max(1, int(length * RATE))
    echo = sound.get("echo")
    spare = max(_layer_end(l) for l in layers) - length + (float(echo["delay"]) * 6 if echo else 0.0)
    out = [0.0] * (n + int(max(0.0, spare) * RATE) + 1)
    rng = random.Random(name)
    for layer in layers:
        RENDERERS[layer.get("type", "tone")](out, layer, rng)
    if echo:
        d = max(1, int(float(echo["delay"]) * RATE))
        fb = float(echo.get("feedback", 0.3))
        for i in range(d, len(out)):
            out[i] += out[i - d] * fb
    if loop:
        for i in range(n, len(out)):
            out[i % n] += out[i]
        out = out[:n]
    else:
        while len(out) > n and abs(out[-1]) < 1e-4:
            out.pop()
    volume = float(sound.get("volume", 0.8))
    peak = max(1e-9, max(abs(s) for s in out))
    # normalise to the wanted level, then a gentle saturation instead of hard clipping
    return [math.tanh(s * volume / peak * 1.2) / math.tanh(1.2) for s in out]


def wav_bytes(samples):
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples))
    return buf.getvalue()
