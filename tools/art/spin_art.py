#!/usr/bin/env python3
"""Writes the spin popup's pictures into content/art/spin/: the two prize wheels (twelve
segments each, slot 0 at the top and slot i at 30 x i degrees clockwise), the wheel's
pointer, the hub and a lamp of the ring. Each wheel comes from one template and its row
of the colour table: change a table, run this, commit the pictures."""
import math
import pathlib

import svg_kit

OUT = pathlib.Path(__file__).resolve().parents[2] / "content" / "art" / "spin"
OUTLINE = "#2a1f5c"
SIZE = 512
SLOTS = 12

# Wheel: (file, the two alternating segment colours, rim top, rim bottom).
WHEELS = [
    ("wheel_normal", ("#ffd23f", "#4f7cff"), "#ff9f1c", "#c9541a"),
    ("wheel_super", ("#b86bff", "#ff4f6d"), "#ffe66b", "#b8860b"),
]


def svg(size, body, defs=""):
    return svg_kit.document(size, size, body, defs)


def gradient(name, top, bottom, radial=False):
    if not radial:
        return svg_kit.gradient(name, top, bottom)
    stops = f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
    return f'<radialGradient id="{name}" cx="0.5" cy="0.5" r="0.5">{stops}</radialGradient>'


def segment(i, radius, centre):
    # Slot i is centred on the angle 30 x i clockwise from the top.
    half = math.pi / SLOTS
    mid = 2 * math.pi * i / SLOTS
    points = []
    for a in (mid - half, mid + half):
        points.append((centre + radius * math.sin(a), centre - radius * math.cos(a)))
    (x1, y1), (x2, y2) = points
    return f"M{centre} {centre} L{x1:.1f} {y1:.1f} A{radius} {radius} 0 0 1 {x2:.1f} {y2:.1f} Z"


def wheel(colours, rim_top, rim_bottom):
    c, rim, face = SIZE / 2, SIZE / 2 - 8, SIZE / 2 - 40
    defs = gradient("rim", rim_top, rim_bottom) + gradient("shine", "#ffffff", "#ffffff00", radial=True)
    body = [f'<circle cx="{c}" cy="{c}" r="{rim}" fill="url(#rim)" stroke="{OUTLINE}" stroke-width="8"/>']
    for i in range(SLOTS):
        body.append(f'<path d="{segment(i, face, c)}" fill="{colours[i % 2]}" stroke="{OUTLINE}" '
                    'stroke-width="4" stroke-linejoin="round"/>')
    body.append(f'<circle cx="{c}" cy="{c}" r="{face}" fill="url(#shine)" opacity="0.35"/>')
    return svg(SIZE, "".join(body), defs)


def hub():
    defs = gradient("g", "#fff6c8", "#ff9f1c")
    body = (f'<circle cx="64" cy="64" r="54" fill="url(#g)" stroke="{OUTLINE}" stroke-width="8"/>'
            '<ellipse cx="52" cy="44" rx="26" ry="14" fill="#fff" opacity="0.6"/>')
    return svg(128, body, defs)


def pointer():
    defs = gradient("g", "#ff8fa3", "#d7263d")
    body = (f'<path d="M64 120 L22 30 A44 44 0 0 1 106 30 Z" fill="url(#g)" stroke="{OUTLINE}" '
            'stroke-width="8" stroke-linejoin="round"/><ellipse cx="54" cy="30" rx="22" ry="10" fill="#fff" '
            'opacity="0.55"/>')
    return svg(128, body, defs)


def lamp():
    defs = gradient("g", "#ffffff", "#ffd23f", radial=True)
    body = f'<circle cx="32" cy="32" r="24" fill="url(#g)" stroke="{OUTLINE}" stroke-width="5"/>'
    return svg(64, body, defs)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, colours, top, bottom in WHEELS:
        (OUT / f"{name}.svg").write_text(wheel(colours, top, bottom))
    for name, draw in (("hub", hub), ("pointer", pointer), ("lamp", lamp)):
        (OUT / f"{name}.svg").write_text(draw())


if __name__ == "__main__":
    main()
