#!/usr/bin/env python3
"""Draws the board's art as SVG: the item family, the cell tiles and the frame pieces;
and writes the item layouts that hand each of the battle loader's item keys its entry
of layouts/board/item_templates.lua.

    board_art.py [--content content]

Every item of a colour shares that colour's palette and silhouette, so the board
reads without colour too. The pieces are written from the tables below; run this
again after changing a table and commit what it writes.
"""

import argparse
import math
from pathlib import Path

SIZE = 128  # every item is drawn in a 128 x 128 box

# Colour number (1 to 6) -> (name, light, base, dark, outline).
PALETTE = {
    1: ("red", "#ff9aa2", "#ff3350", "#b3102e", "#6e0a1f"),
    2: ("blue", "#9fdcff", "#2f8dff", "#1744b8", "#0d2770"),
    3: ("green", "#b8ff8f", "#3fd13a", "#16852a", "#0b4d18"),
    4: ("yellow", "#fff3a0", "#ffcf1f", "#e08a00", "#7a4400"),
    5: ("purple", "#e3b3ff", "#a64dff", "#6418c2", "#36096e"),
    6: ("orange", "#ffd0a0", "#ff8a1f", "#d94f00", "#7a2a00"),
}

OUTLINE = 5


def star_points(cx, cy, outer, inner, n=5, turn=-90):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


# The six silhouettes, one per colour, as SVG shape elements without fill.
SHAPES = {
    1: '<path d="M64 114 C30 90 9 68 9 44 C9 25 23 12 40 12 C51 12 59 18 64 28 C69 18 77 12 88 12 '
       'C105 12 119 25 119 44 C119 68 98 90 64 114 Z"/>',
    2: '<path d="M64 6 C80 34 108 56 108 82 C108 106 88 121 64 121 C40 121 20 106 20 82 C20 56 48 34 64 6 Z"/>',
    3: '<path d="M18 112 C10 62 40 16 114 12 C118 84 80 118 18 112 Z"/>',
    4: f'<polygon points="{star_points(64, 70, 62, 29)}" stroke-linejoin="round"/>',
    5: '<polygon points="34,16 94,16 120,48 64,118 8,48" stroke-linejoin="round"/>',
    6: '<circle cx="64" cy="66" r="54"/>',
}

# Lines drawn over a silhouette in its light colour: a vein, facets.
DETAILS = {
    3: '<path d="M26 104 C48 78 70 52 100 26" fill="none" stroke-width="5" stroke-linecap="round"/>',
    5: '<polyline points="8,48 36,48 64,118 92,48 120,48" fill="none" stroke-width="3"/>'
       '<polyline points="34,16 36,48 64,16 92,48 94,16" fill="none" stroke-width="3"/>',
}

# Where each silhouette's gloss sits: (cx, cy, rx, ry, rotation).
GLOSS = {1: (42, 34, 22, 13, -30), 2: (52, 52, 12, 22, 25), 3: (56, 48, 26, 11, -40),
         4: (54, 48, 14, 9, -20), 5: (50, 30, 24, 9, 0), 6: (48, 40, 26, 16, -30)}


def gradients(key, colour):
    _, light, base, dark, _ = PALETTE[colour]
    return (f'<linearGradient id="{key}" x1="0%" y1="0%" x2="0%" y2="100%">'
            f'<stop offset="0%" stop-color="{light}"/><stop offset="45%" stop-color="{base}"/>'
            f'<stop offset="100%" stop-color="{dark}"/></linearGradient>'
            f'<radialGradient id="{key}r" cx="38%" cy="32%" r="75%">'
            f'<stop offset="0%" stop-color="{light}"/><stop offset="50%" stop-color="{base}"/>'
            f'<stop offset="100%" stop-color="{dark}"/></radialGradient>')


GLOSS_DEF = ('<linearGradient id="gloss" x1="0%" y1="0%" x2="0%" y2="100%">'
             '<stop offset="0%" stop-color="#ffffff" stop-opacity="0.9"/>'
             '<stop offset="100%" stop-color="#ffffff" stop-opacity="0.05"/></linearGradient>')


def gloss(cx, cy, rx, ry, rot):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" transform="rotate({rot} {cx} {cy})" '
            'fill="url(#gloss)"/>')


def sparkle(x, y, r=7):
    return f'<polygon points="{star_points(x, y, r, r * 0.3, 4, 0)}" fill="#ffffff"/>'


def svg(body, defs="", comment=""):
    note = f"  <!-- {comment} -->\n" if comment else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n'
            f"{note}  <defs>{GLOSS_DEF}{defs}</defs>\n  {body}\n</svg>\n")


def coloured(colour, body, what):
    """A piece of one colour: its gradients are "c" (linear) and "cr" (radial)."""
    return svg(body, gradients("c", colour), f"the {PALETTE[colour][0]} {what}")


def shadow(shape):
    """The silhouette once more, offset down and dark: the piece's drop shadow."""
    return f'<g transform="translate(0 5)" fill="#000000" fill-opacity="0.28">{shape}</g>'


def piece(colour):
    _, light, _, _, outline = PALETTE[colour]
    shape = SHAPES[colour]
    body = (shadow(shape)
            + f'<g fill="url(#c)" stroke="{outline}" stroke-width="{OUTLINE}">{shape}</g>'
            + (f'<g stroke="{light}" stroke-opacity="0.8">{DETAILS[colour]}</g>' if colour in DETAILS else "")
            + gloss(*GLOSS[colour]) + sparkle(88, 34 if colour != 2 else 60))
    return coloured(colour, body, "piece")


def rocket(colour, vertical):
    _, light, base, dark, outline = PALETTE[colour]
    body = (
        '<path d="M24 64 L4 48 L10 64 L4 80 Z" fill="#ffd23f" stroke="#ff7b00" stroke-width="3" stroke-linejoin="round"/>'
        f'<path d="M30 40 L14 24 L14 54 Z M30 88 L14 104 L14 74 Z" fill="{dark}" stroke="{outline}" stroke-width="4" '
        'stroke-linejoin="round"/>'
        f'<path d="M22 44 L92 44 C108 44 122 56 124 64 C122 72 108 84 92 84 L22 84 Z" fill="url(#c)" '
        f'stroke="{outline}" stroke-width="{OUTLINE}" stroke-linejoin="round"/>'
        f'<path d="M92 44 C108 44 122 56 124 64 C122 72 108 84 92 84 Z" fill="#ffffff" fill-opacity="0.85" '
        f'stroke="{outline}" stroke-width="4"/>'
        f'<rect x="38" y="44" width="10" height="40" fill="#ffffff" fill-opacity="0.8"/>'
        f'<circle cx="70" cy="64" r="11" fill="#bff0ff" stroke="{outline}" stroke-width="4"/>'
        '<circle cx="66" cy="60" r="4" fill="#ffffff"/>'
        '<rect x="28" y="48" width="60" height="8" rx="4" fill="#ffffff" fill-opacity="0.55"/>')
    if vertical:
        body = f'<g transform="rotate(-90 64 64)">{body}</g>'
    kind = "vertical" if vertical else "horizontal"
    return coloured(colour, body, f"{kind} rocket")


def bomb(colour):
    _, light, base, dark, outline = PALETTE[colour]
    body = (
        '<circle cx="62" cy="78" r="44" fill="#000000" fill-opacity="0.28"/>'
        f'<circle cx="60" cy="74" r="44" fill="url(#cr)" stroke="{outline}" stroke-width="{OUTLINE}"/>'
        f'<rect x="72" y="20" width="26" height="20" rx="5" transform="rotate(40 85 30)" fill="#4a4e69" '
        'stroke="#1d1f33" stroke-width="4"/>'
        '<path d="M92 20 C100 8 110 10 114 16" fill="none" stroke="#8d6e4a" stroke-width="5" stroke-linecap="round"/>'
        f'<polygon points="{star_points(116, 14, 13, 5, 6)}" fill="#ffe45e" stroke="#ff7b00" stroke-width="2"/>'
        '<circle cx="116" cy="14" r="4" fill="#ffffff"/>'
        + gloss(44, 56, 20, 12, -35) + sparkle(80, 92, 6))
    return coloured(colour, body, "bomb")


def lightning(colour):
    _, light, base, dark, outline = PALETTE[colour]
    bolt = "70,8 30,70 58,70 46,120 98,52 68,52 84,8"
    body = (
        '<circle cx="64" cy="68" r="54" fill="#000000" fill-opacity="0.28"/>'
        f'<circle cx="64" cy="64" r="54" fill="url(#cr)" stroke="{outline}" stroke-width="{OUTLINE}"/>'
        f'<circle cx="64" cy="64" r="42" fill="none" stroke="{light}" stroke-width="4" stroke-opacity="0.7"/>'
        f'<polygon points="{bolt}" fill="#fff7c2" stroke="#ff9d00" stroke-width="5" stroke-linejoin="round"/>'
        '<polygon points="70,14 40,64 54,64" fill="#ffffff"/>'
        + gloss(44, 36, 18, 10, -35))
    return coloured(colour, body, "lightning ball")


def arrow(colour):
    _, light, _, _, outline = PALETTE[colour]
    shape = SHAPES[colour]
    body = (shadow(shape) + f'<g fill="url(#c)" stroke="{outline}" stroke-width="{OUTLINE}">{shape}</g>'
            + gloss(*GLOSS[colour])
            + f'<path d="M104 66 L68 34 L68 54 L28 54 L28 78 L68 78 L68 98 Z" fill="#ffffff" stroke="{outline}" '
            'stroke-width="4" stroke-linejoin="round"/>')
    # Pointing right: the arrow's view turns it to its direction from there.
    return coloured(colour, body, "arrow, pointing right")


def mushroom(colour):
    _, light, base, dark, outline = PALETTE[colour]
    body = (
        '<path d="M46 70 L42 112 C42 120 86 120 86 112 L82 70 Z" fill="#fff1d6" stroke="#7a5230" stroke-width="4"/>'
        f'<path d="M8 74 C8 30 36 10 64 10 C92 10 120 30 120 74 C100 82 28 82 8 74 Z" fill="url(#c)" '
        f'stroke="{outline}" stroke-width="{OUTLINE}" stroke-linejoin="round"/>'
        '<circle cx="40" cy="46" r="10" fill="#ffffff"/><circle cx="78" cy="32" r="8" fill="#ffffff"/>'
        '<circle cx="96" cy="58" r="7" fill="#ffffff"/><circle cx="62" cy="62" r="6" fill="#ffffff"/>'
        '<circle cx="56" cy="98" r="4" fill="#3b2a20"/><circle cx="72" cy="98" r="4" fill="#3b2a20"/>'
        + gloss(44, 26, 18, 7, -20))
    return coloured(colour, body, "mushroom")


def butterfly(colour):
    _, light, base, dark, outline = PALETTE[colour]
    wings = ('<path d="M62 60 C40 12 8 14 10 42 C12 62 36 68 62 64 Z"/>'
             '<path d="M62 68 C40 72 20 86 28 106 C38 122 58 100 62 72 Z"/>')
    body = (
        f'<g fill="url(#c)" stroke="{outline}" stroke-width="{OUTLINE}" stroke-linejoin="round">{wings}'
        f'<g transform="translate(128 0) scale(-1 1)">{wings}</g></g>'
        f'<circle cx="34" cy="40" r="8" fill="{light}"/><circle cx="94" cy="40" r="8" fill="{light}"/>'
        '<ellipse cx="64" cy="70" rx="7" ry="30" fill="#3b2a40" stroke="#1a1020" stroke-width="3"/>'
        '<path d="M60 42 C56 30 50 26 46 24 M68 42 C72 30 78 26 82 24" fill="none" stroke="#3b2a40" '
        'stroke-width="4" stroke-linecap="round"/>'
        + gloss(30, 34, 14, 7, -30) + gloss(98, 34, 14, 7, 30))
    return coloured(colour, body, "butterfly")


def note(colour):
    _, light, base, dark, outline = PALETTE[colour]
    body = (
        f'<g fill="url(#c)" stroke="{outline}" stroke-width="{OUTLINE}" stroke-linejoin="round">'
        '<path d="M40 26 L108 12 L108 90 L96 90 L96 34 L52 44 L52 100 L40 100 Z"/>'
        '<ellipse cx="34" cy="100" rx="20" ry="15" transform="rotate(-20 34 100)"/>'
        '<ellipse cx="90" cy="90" rx="20" ry="15" transform="rotate(-20 90 90)"/></g>'
        + gloss(28, 94, 8, 5, -20) + gloss(84, 84, 8, 5, -20) + sparkle(112, 110, 6))
    return coloured(colour, body, "musical note")


def skull(colour):
    _, light, base, dark, outline = PALETTE[colour]
    body = (
        f'<circle cx="64" cy="64" r="58" fill="url(#cr)" fill-opacity="0.85"/>'
        '<path d="M64 14 C94 14 112 36 112 60 C112 78 102 86 96 90 L96 108 L32 108 L32 90 C26 86 16 78 16 60 '
        'C16 36 34 14 64 14 Z" fill="#f6f1e7" stroke="#4a4040" stroke-width="5" stroke-linejoin="round"/>'
        f'<ellipse cx="44" cy="62" rx="13" ry="15" fill="{dark}" stroke="{outline}" stroke-width="3"/>'
        f'<ellipse cx="84" cy="62" rx="13" ry="15" fill="{dark}" stroke="{outline}" stroke-width="3"/>'
        f'<circle cx="46" cy="60" r="4" fill="{light}"/><circle cx="86" cy="60" r="4" fill="{light}"/>'
        '<path d="M64 76 L58 88 L70 88 Z" fill="#4a4040"/>'
        '<path d="M48 98 L48 108 M64 98 L64 108 M80 98 L80 108" stroke="#4a4040" stroke-width="4"/>'
        + gloss(50, 28, 22, 8, -15))
    return coloured(colour, body, "skull")


def diamond(colour):
    _, light, base, dark, outline = PALETTE[colour]
    body = (
        '<polygon points="36,24 92,24 122,52 64,122 6,52" fill="#000000" fill-opacity="0.28" transform="translate(0 4)"/>'
        f'<polygon points="36,20 92,20 122,48 64,118 6,48" fill="url(#c)" stroke="{outline}" '
        f'stroke-width="{OUTLINE}" stroke-linejoin="round"/>'
        f'<polygon points="36,20 92,20 78,48 50,48" fill="{light}" fill-opacity="0.8"/>'
        f'<polyline points="6,48 122,48" fill="none" stroke="{light}" stroke-width="3"/>'
        f'<polyline points="36,20 50,48 64,118 78,48 92,20" fill="none" stroke="{light}" stroke-width="3"/>'
        f'<polygon points="50,48 78,48 64,118" fill="#ffffff" fill-opacity="0.35"/>'
        + sparkle(96, 32, 9) + sparkle(30, 40, 5))
    return coloured(colour, body, "diamond")


# The items that come in one look only.
SINGLES = {
    "Crown": (
        "the crown",
        '<path d="M14 96 L8 34 L38 60 L64 18 L90 60 L120 34 L114 96 Z" fill="url(#gold)" stroke="#7a4400" '
        'stroke-width="5" stroke-linejoin="round"/>'
        '<rect x="14" y="92" width="100" height="20" rx="6" fill="url(#gold)" stroke="#7a4400" stroke-width="5"/>'
        '<circle cx="64" cy="74" r="10" fill="#ff3350" stroke="#7a0a1f" stroke-width="3"/>'
        '<circle cx="34" cy="80" r="7" fill="#2f8dff" stroke="#0d2770" stroke-width="3"/>'
        '<circle cx="94" cy="80" r="7" fill="#3fd13a" stroke="#0b4d18" stroke-width="3"/>'
        '<circle cx="8" cy="32" r="7" fill="#fff3a0" stroke="#7a4400" stroke-width="3"/>'
        '<circle cx="64" cy="16" r="7" fill="#fff3a0" stroke="#7a4400" stroke-width="3"/>'
        '<circle cx="120" cy="32" r="7" fill="#fff3a0" stroke="#7a4400" stroke-width="3"/>'),
    "Treasure": (
        "the treasure chest",
        '<path d="M12 56 C12 26 116 26 116 56 Z" fill="#c2702e" stroke="#5a2e0e" stroke-width="5"/>'
        '<rect x="12" y="56" width="104" height="56" rx="6" fill="#a65a22" stroke="#5a2e0e" stroke-width="5"/>'
        '<rect x="12" y="52" width="104" height="12" fill="url(#gold)" stroke="#7a4400" stroke-width="3"/>'
        '<rect x="28" y="30" width="12" height="82" fill="url(#gold)" stroke="#7a4400" stroke-width="3"/>'
        '<rect x="88" y="30" width="12" height="82" fill="url(#gold)" stroke="#7a4400" stroke-width="3"/>'
        '<rect x="54" y="56" width="20" height="24" rx="4" fill="url(#gold)" stroke="#7a4400" stroke-width="3"/>'
        '<circle cx="64" cy="68" r="4" fill="#5a2e0e"/>'),
    "Monster": (
        "the monster",
        '<path d="M30 34 L22 8 L46 26 Z M98 34 L106 8 L82 26 Z" fill="#ffe0f0" stroke="#4a0e3a" stroke-width="4" '
        'stroke-linejoin="round"/>'
        '<path d="M14 70 C14 34 38 20 64 20 C90 20 114 34 114 70 C114 100 100 116 64 116 C28 116 14 100 14 70 Z" '
        'fill="url(#mon)" stroke="#4a0e3a" stroke-width="5"/>'
        '<circle cx="64" cy="60" r="22" fill="#ffffff" stroke="#4a0e3a" stroke-width="4"/>'
        '<circle cx="68" cy="62" r="10" fill="#1d1f33"/><circle cx="71" cy="58" r="3" fill="#ffffff"/>'
        '<path d="M40 94 Q64 108 88 94" fill="none" stroke="#4a0e3a" stroke-width="5" stroke-linecap="round"/>'
        '<path d="M52 98 L56 106 L60 100 M68 100 L72 106 L76 98" fill="#ffffff" stroke="#4a0e3a" stroke-width="2"/>'),
    "Bean": (
        "the two-colour bean: half red, half blue",
        '<path d="M64 14 C30 8 10 36 14 66 C18 100 42 118 64 114 Z" fill="url(#red)" stroke="#6e0a1f" '
        'stroke-width="5" stroke-linejoin="round"/>'
        '<path d="M64 14 C98 8 118 36 114 66 C110 100 86 118 64 114 Z" fill="url(#blue)" stroke="#0d2770" '
        'stroke-width="5" stroke-linejoin="round"/>'
        '<path d="M64 14 C56 40 72 80 64 114" fill="none" stroke="#ffffff" stroke-width="4"/>'),
    "Crystal": (
        "the crystal block of ice",
        '<rect x="12" y="14" width="104" height="104" rx="16" fill="url(#ice)" stroke="#2a6a8e" stroke-width="5"/>'
        '<polygon points="30,104 44,34 58,104" fill="#ffffff" fill-opacity="0.6"/>'
        '<polygon points="58,104 74,22 92,104" fill="#ffffff" fill-opacity="0.45"/>'
        '<polygon points="86,104 98,50 108,104" fill="#ffffff" fill-opacity="0.5"/>'
        '<rect x="22" y="22" width="54" height="12" rx="6" fill="#ffffff" fill-opacity="0.8"/>'),
    "Bomberman": (
        "the walking bomb",
        '<ellipse cx="44" cy="112" rx="16" ry="9" fill="#ff8a1f" stroke="#7a2a00" stroke-width="4"/>'
        '<ellipse cx="84" cy="112" rx="16" ry="9" fill="#ff8a1f" stroke="#7a2a00" stroke-width="4"/>'
        '<circle cx="64" cy="68" r="44" fill="url(#dark)" stroke="#0b0b18" stroke-width="5"/>'
        '<path d="M64 24 C64 12 76 6 86 10" fill="none" stroke="#8d6e4a" stroke-width="5" stroke-linecap="round"/>'
        f'<polygon points="{star_points(90, 10, 11, 4, 6)}" fill="#ffe45e" stroke="#ff7b00" stroke-width="2"/>'
        '<ellipse cx="50" cy="66" rx="8" ry="12" fill="#ffffff"/><ellipse cx="78" cy="66" rx="8" ry="12" fill="#ffffff"/>'
        '<circle cx="52" cy="68" r="4" fill="#0b0b18"/><circle cx="80" cy="68" r="4" fill="#0b0b18"/>'),
    "Conch": (
        "the conch shell",
        '<path d="M20 100 C8 60 40 14 90 18 C118 20 122 52 104 70 C92 82 92 98 110 110 C80 122 40 120 20 100 Z" '
        'fill="url(#shell)" stroke="#8e2a4a" stroke-width="5" stroke-linejoin="round"/>'
        '<path d="M90 30 C70 34 60 50 66 62 C72 72 88 66 86 54" fill="none" stroke="#8e2a4a" stroke-width="4"/>'
        '<path d="M30 96 C50 80 70 76 96 100" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="4"/>'),
    "Cuttlefish": (
        "the cuttlefish",
        '<path d="M36 70 C30 96 22 110 14 118 M52 76 C50 100 44 112 40 122 M76 76 C78 100 84 112 88 122 '
        'M92 70 C98 96 106 110 114 118" fill="none" stroke="#b03a8e" stroke-width="9" stroke-linecap="round"/>'
        '<path d="M64 6 C96 6 108 40 104 76 C90 84 38 84 24 76 C20 40 32 6 64 6 Z" fill="url(#squid)" '
        'stroke="#5a0e46" stroke-width="5"/>'
        '<circle cx="48" cy="56" r="10" fill="#ffffff"/><circle cx="80" cy="56" r="10" fill="#ffffff"/>'
        '<circle cx="50" cy="58" r="5" fill="#1d1f33"/><circle cx="82" cy="58" r="5" fill="#1d1f33"/>'),
    "Puffer": (
        "the puffer fish",
        f'<polygon points="{star_points(64, 66, 62, 46, 14)}" fill="#e0a000" stroke="#7a4400" stroke-width="3" '
        'stroke-linejoin="round"/>'
        '<circle cx="64" cy="66" r="46" fill="url(#puff)" stroke="#7a4400" stroke-width="5"/>'
        '<circle cx="48" cy="56" r="10" fill="#ffffff"/><circle cx="80" cy="56" r="10" fill="#ffffff"/>'
        '<circle cx="50" cy="58" r="5" fill="#1d1f33"/><circle cx="82" cy="58" r="5" fill="#1d1f33"/>'
        '<ellipse cx="64" cy="86" rx="10" ry="7" fill="#ff6b6b" stroke="#7a2a00" stroke-width="3"/>'),
    "Bat": (
        "the bat",
        '<path d="M64 50 C48 30 20 26 4 44 C16 50 18 62 14 72 C26 66 36 72 40 82 C48 72 56 70 64 74 '
        'C72 70 80 72 88 82 C92 72 102 66 114 72 C110 62 112 50 124 44 C108 26 80 30 64 50 Z" fill="url(#bat)" '
        'stroke="#1a0e2e" stroke-width="5" stroke-linejoin="round"/>'
        '<path d="M48 40 L50 22 L60 36 L68 36 L78 22 L80 40 C80 60 48 60 48 40 Z" fill="url(#bat)" '
        'stroke="#1a0e2e" stroke-width="4" stroke-linejoin="round"/>'
        '<circle cx="57" cy="42" r="4" fill="#ffe45e"/><circle cx="71" cy="42" r="4" fill="#ffe45e"/>'),
}


def linear(key, top, middle, bottom):
    return (f'<linearGradient id="{key}" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="{top}"/>'
            f'<stop offset="50%" stop-color="{middle}"/><stop offset="100%" stop-color="{bottom}"/></linearGradient>')


SINGLE_DEFS = (linear("gold", "#fff3a0", "#ffcf1f", "#d98200") + linear("red", *PALETTE[1][1:4])
               + linear("blue", *PALETTE[2][1:4]) + linear("ice", "#e8fbff", "#9be3ff", "#4aa8d8")
               + linear("mon", "#ff9ad8", "#d63aa8", "#7a1464") + linear("dark", "#6a6f8a", "#2b2d42", "#10111c")
               + linear("shell", "#ffe3ec", "#ff9ab8", "#d85a84") + linear("squid", "#ffb0e6", "#e060b8", "#9a2a7a")
               + linear("puff", "#fff3a0", "#ffcf1f", "#e08a00") + linear("bat", "#8a6ab8", "#4a2e78", "#22123e"))

# Item type -> (drawing, the colours it comes in).
COLOURED = {
    "NormalColor": (piece, range(1, 7)),
    "HRocket": (lambda c: rocket(c, False), range(1, 7)),
    "VRocket": (lambda c: rocket(c, True), range(1, 7)),
    "Bomb": (bomb, range(1, 7)),
    "Lightning": (lightning, range(1, 7)),
    "Arrow": (arrow, range(1, 7)),
    "Mushroom": (mushroom, range(1, 7)),
    "Butterfly": (butterfly, range(1, 7)),
    "MusicalNote": (note, range(1, 7)),
    "Skull": (skull, range(3, 7)),
    "Diamond": (diamond, range(3, 7)),
}

# Cell covers lie on the tile, under the item: a rim and a badge that peeks out at
# the cell's corner, so the piece on the cell stays readable.
COVER_DEFS = (linear("gold", "#fff3a0", "#ffcf1f", "#d98200") + linear("green", *PALETTE[3][1:4])
              + linear("violet", "#f0c8ff", "#b35cff", "#6a1fb8") + linear("leaf", "#b8f57a", "#4fb83a", "#1f6e1a"))
RAINBOW = ["#ff3350", "#ff9a1f", "#ffe45e", "#3fd13a", "#2f8dff", "#b35cff"]


def cover_rim(stroke, fill_opacity=0.28, fill="#ffffff"):
    return (f'<rect x="6" y="6" width="116" height="116" rx="22" fill="{fill}" fill-opacity="{fill_opacity}" '
            f'stroke="{stroke}" stroke-width="7"/>')


def badge(fill, stroke, label):
    return (f'<circle cx="100" cy="100" r="22" fill="{fill}" stroke="{stroke}" stroke-width="4"/>'
            f'<text x="100" y="109" font-family="DejaVu Sans" font-weight="bold" font-size="24" fill="#ffffff" '
            f'stroke="{stroke}" stroke-width="1.5" text-anchor="middle">{label}</text>')


def rainbow_rim():
    arcs = "".join(f'<rect x="{6 + 4 * i}" y="{6 + 4 * i}" width="{116 - 8 * i}" height="{116 - 8 * i}" '
                   f'rx="{22 - 2 * i}" fill="none" stroke="{c}" stroke-width="4"/>' for i, c in enumerate(RAINBOW))
    return '<rect x="6" y="6" width="116" height="116" rx="22" fill="#ffffff" fill-opacity="0.2"/>' + arcs


def vine(turns):
    leaves = "".join(f'<ellipse cx="{x}" cy="{y}" rx="11" ry="6" transform="rotate({r} {x} {y})" fill="url(#leaf)" '
                     f'stroke="#14400f" stroke-width="3"/>' for x, y, r in turns)
    return ('<path d="M10 30 C40 10 60 60 90 30 S120 60 118 90 C100 120 60 80 34 110 S4 80 10 30" fill="none" '
            'stroke="#2f7a22" stroke-width="9" stroke-linecap="round"/>'
            '<path d="M10 30 C40 10 60 60 90 30 S120 60 118 90 C100 120 60 80 34 110 S4 80 10 30" fill="none" '
            'stroke="#8ee05a" stroke-width="3" stroke-linecap="round"/>' + leaves)


VINE_LEAVES = [(30, 22, -20), (76, 44, 30), (112, 64, 70), (92, 104, -30), (44, 98, 20), (14, 64, 80)]

# Cover picture -> (what it shows, its drawing).
COVERS = {
    "CoverExtraMove": ("the extra-move cover: a green rim and a +1 badge",
                       cover_rim("#3fd13a") + badge("url(#green)", "#0b4d18", "+1")),
    "CoverDoubleScore": ("the double-score cover: a golden rim and an x2 badge",
                         cover_rim("#ffcf1f", 0.3, "#fff3a0") + badge("url(#gold)", "#7a4400", "x2")),
    "CoverRainbow": ("the rainbow cover: rings of the six colours", rainbow_rim()),
    "CoverBullseye": ("the bull's-eye: red and white rings",
                      '<circle cx="64" cy="64" r="56" fill="#ff3350" stroke="#6e0a1f" stroke-width="5"/>'
                      '<circle cx="64" cy="64" r="40" fill="#ffffff"/><circle cx="64" cy="64" r="26" fill="#ff3350"/>'
                      '<circle cx="64" cy="64" r="12" fill="#ffffff"/>'),
    "CoverBullseyeScore": ("the bull's-eye's score circle",
                           '<circle cx="64" cy="64" r="40" fill="url(#violet)" stroke="#3a0e6e" stroke-width="6"/>'),
    "CoverVine": ("the vine wrapped around a special item", vine(VINE_LEAVES)),
}

TILE = 152  # cell tiles and frame pieces are drawn one cell wide


def cell_svg(content):
    """A picture one cell wide; `content` is what goes inside the root, lines indented."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{TILE}" height="{TILE}" viewBox="0 0 {TILE} {TILE}">\n'
            f"{content}\n</svg>\n")


def tile(light, dark, edge):
    defs = linear("t", light, light, dark)
    return cell_svg(f"  <defs>{defs}</defs>\n"
                    f'  <rect x="3" y="3" width="146" height="146" rx="18" fill="url(#t)"/>'
                    f'<rect x="9" y="9" width="134" height="134" rx="14" fill="none" stroke="{edge}" '
                    'stroke-width="3" stroke-opacity="0.6"/>')


FRAME_FILL = "#1b2057"
FRAME_BAND = "#c9d6ff"
FRAME_EDGE = "#4650a8"
BAND = 14
ROUND = 26

# Frame piece index -> which quarters around the piece's centre lie on the board:
# (upper left, upper right, lower left, lower right) on the screen.
FRAME_PIECES = {
    0: (0, 0, 0, 1), 1: (0, 0, 1, 1), 2: (0, 0, 1, 0), 3: (0, 1, 0, 1), 4: (1, 1, 1, 1),
    5: (1, 0, 1, 0), 6: (0, 1, 0, 0), 7: (1, 1, 0, 0), 8: (1, 0, 0, 0), 9: (0, 1, 1, 0),
    10: (1, 0, 0, 1), 11: (0, 1, 1, 1), 12: (1, 0, 1, 1), 13: (1, 1, 0, 1), 14: (1, 1, 1, 0),
}
QUARTER_CORNER = {0: (0, 0), 1: (1, 0), 2: (0, 1), 3: (1, 1)}


def frame_piece(quarters):
    """One cell-sized piece centred on a cell's edge or corner: the board's floor in the
    quarters that lie on the board, and the band where floor meets the outside."""
    c, h = TILE / 2, TILE
    count = sum(quarters)
    fills, bands = [], []
    for q, on in enumerate(quarters):
        if not on:
            continue
        qx, qy = QUARTER_CORNER[q]
        x0, y0 = qx * c, qy * c
        # A quarter alone, or across from another, turns a convex corner at the centre.
        lonely = count == 1 or (count == 2 and quarters[3 - q])
        if lonely:
            ox, oy = (h if qx else 0), (h if qy else 0)
            sx, sy = (1 if qx else -1), (1 if qy else -1)
            fills.append(f"M{c} {oy} L{c} {c + sy * ROUND} Q{c} {c} {c + sx * ROUND} {c} L{ox} {c} L{ox} {oy} Z")
            bands.append(f"M{c} {oy} L{c} {c + sy * ROUND} Q{c} {c} {c + sx * ROUND} {c} L{ox} {c}")
        else:
            fills.append(f"M{x0} {y0} h{c} v{c} h{-c} Z")
    if count == 3:
        missing = quarters.index(0)
        qx, qy = QUARTER_CORNER[missing]
        ox, oy = (h if qx else 0), (h if qy else 0)
        sx, sy = (1 if qx else -1), (1 if qy else -1)
        fills.append(f"M{c} {c} L{c} {c + sy * ROUND} Q{c} {c} {c + sx * ROUND} {c} Z")
        bands.append(f"M{c} {oy} L{c} {c + sy * ROUND} Q{c} {c} {c + sx * ROUND} {c} L{ox} {c}")
    if count == 2 and not (quarters[0] and quarters[3]) and not (quarters[1] and quarters[2]):
        if quarters[0] == quarters[1]:  # floor above or below: a straight horizontal edge
            bands.append(f"M0 {c} L{h} {c}")
        else:
            bands.append(f"M{c} 0 L{c} {h}")
    fill = "".join(f'<path d="{d}" fill="{FRAME_FILL}"/>' for d in fills)
    band = "".join(f'<path d="{d}" fill="none" stroke="{FRAME_EDGE}" stroke-width="{BAND + 8}" '
                   f'stroke-linecap="butt"/><path d="{d}" fill="none" stroke="{FRAME_BAND}" '
                   f'stroke-width="{BAND}"/>' for d in bands)
    return cell_svg(f"  {fill}{band}")


def write_all(out):
    out.mkdir(parents=True, exist_ok=True)
    written = []

    def put(name, text):
        (out / name).write_text(text, encoding="utf-8")
        written.append(name)

    for kind, (draw, colours) in COLOURED.items():
        for colour in colours:
            put(f"{kind}_Color{colour}.svg", draw(colour))
    for kind, (comment, body) in SINGLES.items():
        put(f"{kind}.svg", svg(body, SINGLE_DEFS, comment))
    for name, (comment, body) in COVERS.items():
        put(f"{name}.svg", svg(body, COVER_DEFS, comment))
    put("tile_0.svg", tile("#4c5cb0", "#3e4c9c", "#7f8fe0"))
    put("tile_1.svg", tile("#3d4a94", "#323e82", "#6674c8"))
    for index, quarters in FRAME_PIECES.items():
        put(f"frame_{index}.svg", frame_piece(quarters))
    return written


# The battle loader's item keys: prefix and the colours (none for one look), as in
# layouts/board/item_templates.lua.
ITEM_KEYS = [("Item", 1, 6), ("ItemBomb", 1, 6), ("ItemHRocket", 1, 6), ("ItemVRocket", 1, 6),
             ("ItemLightning", 1, 6), ("ItemArrow", 1, 6), ("ItemMushroom", 1, 6), ("ItemButterfly", 1, 6),
             ("ItemMusicalNote", 1, 6), ("ItemSkull", 3, 6), ("ItemDiamond", 3, 6)] + [
    (name, 0, 0) for name in ("ItemCrown", "ItemTreasure", "ItemMonster", "ItemBean", "ItemCrystal",
                              "ItemBomberman", "ItemConch", "ItemCuttlefish", "ItemPuffer", "ItemBat")]


def write_item_layouts(out):
    out.mkdir(parents=True, exist_ok=True)
    keys = [f"{p}{n}" for p, a, b in ITEM_KEYS if a for n in range(a, b + 1)] + [p for p, a, _ in ITEM_KEYS if a == 0]
    for key in keys:
        (out / f"{key}.lua").write_text(
            f"-- The item template {key}; every template is made in board/item_templates.lua.\n"
            f'return require("board.item_templates").{key}\n', encoding="utf-8")
    (out / "labels").write_text("BT_Items\n", encoding="utf-8")
    return keys


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", default=str(Path(__file__).resolve().parents[2] / "content"))
    args = parser.parse_args()
    content = Path(args.content)
    names = write_all(content / "art/board")
    keys = write_item_layouts(content / "layouts/board/items")
    print(f"{len(names)} pictures, {len(keys)} item layouts")


if __name__ == "__main__":
    main()
