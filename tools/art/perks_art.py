#!/usr/bin/env python3
"""Writes the perk buttons' pictures into content/art/perks/: one icon a perk of the
perk table (content/layouts/BattlePerks/table.lua names each icon), the button
backs and grey covers of both sides in their free and gold looks, and the atlas
that the battle asks those backs from by name; for the home page's loadout, each
perk's icon on a coin ("perk_<id>", the perk table's picture name) and the slot backs. Change a table, run this, commit
the pictures."""
import json
import pathlib
import re

import svg_kit
from svg_kit import GLOSS, gradient

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "content" / "art" / "perks"
TABLE = ROOT / "content" / "layouts" / "BattlePerks" / "table.lua"

OUTLINE = 'stroke="#2a1f5c" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"'


def svg(size, body, defs=""):
    """A square picture with the gloss among its definitions."""
    return svg_kit.document(size, size, body, GLOSS + defs)


# Icon shapes on a 128 canvas, filled with the icon's gradient "g": (top, bottom, body).
ICONS = {
    "hammer": ("#ffd27a", "#d9822b",
               f'<rect x="56" y="52" width="16" height="64" rx="6" fill="#b86b2a" {OUTLINE}/>'
               f'<rect x="22" y="20" width="84" height="38" rx="10" fill="url(#g)" {OUTLINE}/>'
               '<rect x="28" y="24" width="72" height="12" rx="6" fill="url(#gloss)"/>'),
    "shuffle": ("#8ef0ff", "#2f8cff",
                f'<path d="M18 40 h26 l40 48 h20" fill="none" {OUTLINE} stroke-width="14"/>'
                '<path d="M18 40 h26 l40 48 h20" fill="none" stroke="url(#g)" stroke-width="8"/>'
                f'<path d="M18 88 h26 l40 -48 h20" fill="none" {OUTLINE} stroke-width="14"/>'
                '<path d="M18 88 h26 l40 -48 h20" fill="none" stroke="url(#g)" stroke-width="8"/>'
                f'<path d="M96 26 l16 14 l-16 14 z M96 74 l16 14 l-16 14 z" fill="#fff" {OUTLINE}/>'),
    "column": ("#ffef8a", "#ff9f1c",
               f'<rect x="46" y="14" width="36" height="100" rx="12" fill="url(#g)" {OUTLINE}/>'
               f'<path d="M64 22 l-14 22 h28 z M64 106 l-14 -22 h28 z" fill="#fff" {OUTLINE}/>'
               '<rect x="52" y="18" width="12" height="90" rx="6" fill="url(#gloss)"/>'),
    "detonator": ("#ff8a8a", "#d7263d",
                  f'<rect x="24" y="62" width="80" height="48" rx="10" fill="url(#g)" {OUTLINE}/>'
                  f'<path d="M64 62 v-34 M40 28 h48" fill="none" {OUTLINE} stroke-width="10"/>'
                  '<rect x="30" y="66" width="68" height="14" rx="6" fill="url(#gloss)"/>'
                  '<circle cx="94" cy="20" r="8" fill="#ffe14a"/>'),
    "teleport": ("#e2a8ff", "#8a3cff",
                 f'<circle cx="42" cy="64" r="26" fill="url(#g)" {OUTLINE}/>'
                 f'<circle cx="86" cy="64" r="26" fill="url(#g)" {OUTLINE}/>'
                 '<path d="M30 52 a16 16 0 0 1 24 0 M74 76 a16 16 0 0 0 24 0" fill="none" stroke="#fff" '
                 'stroke-width="6" stroke-linecap="round"/>'
                 f'<path d="M52 30 l12 -10 l12 10 M52 98 l12 10 l12 -10" fill="none" {OUTLINE}/>'),
    "gem": ("#fff59a", "#ffb300",
            f'<path d="M64 12 l15 32 l35 4 l-26 24 l7 35 l-31 -17 l-31 17 l7 -35 l-26 -24 l35 -4 z" '
            f'fill="url(#g)" {OUTLINE}/>'
            '<path d="M64 24 l10 24 l-20 0 z" fill="url(#gloss)"/>'),
    "wand": ("#b8f7ff", "#38b6ff",
             f'<path d="M26 104 l56 -56" fill="none" {OUTLINE} stroke-width="16"/>'
             '<path d="M26 104 l56 -56" fill="none" stroke="#5a3b9a" stroke-width="8" stroke-linecap="round"/>'
             f'<path d="M90 14 l7 17 l18 2 l-14 11 l4 18 l-15 -10 l-15 10 l4 -18 l-14 -11 l18 -2 z" '
             f'fill="url(#g)" {OUTLINE}/>'),
    "mastermind": ("#ffb6e1", "#e0408f",
                   f'<path d="M40 96 c-22 -6 -28 -40 -10 -54 c4 -22 32 -28 44 -16 c18 -8 38 6 34 26 '
                   f'c14 14 6 40 -14 44 z" fill="url(#g)" {OUTLINE}/>'
                   '<path d="M64 30 v60 M44 52 c8 4 12 12 10 20 M84 52 c-8 4 -12 12 -10 20" fill="none" '
                   'stroke="#fff" stroke-width="5" stroke-linecap="round"/>'
                   '<path d="M36 40 c8 -12 24 -14 32 -8" fill="none" stroke="url(#gloss)" stroke-width="8"/>'),
    "bomb": ("#9aa6ff", "#2d2f7a",
             f'<circle cx="58" cy="72" r="40" fill="url(#g)" {OUTLINE}/>'
             f'<rect x="70" y="22" width="22" height="18" rx="4" transform="rotate(40 81 31)" fill="#6b6f9a" {OUTLINE}/>'
             '<path d="M90 22 q10 -14 22 -6" fill="none" stroke="#ffb000" stroke-width="6" stroke-linecap="round"/>'
             '<ellipse cx="44" cy="56" rx="16" ry="10" fill="url(#gloss)"/>'),
    "lightning": ("#fff59a", "#ffb300",
                  f'<path d="M74 10 l-44 62 h28 l-10 46 l48 -66 h-30 z" fill="url(#g)" {OUTLINE}/>'
                  '<path d="M70 20 l-28 40 h14 z" fill="url(#gloss)"/>'),
    "move": ("#b1ff8a", "#2ec27e",
             f'<path d="M20 64 h58 v-26 l34 26 l-34 26 v-26" fill="url(#g)" {OUTLINE}/>'
             f'<circle cx="30" cy="34" r="12" fill="#fff" {OUTLINE}/>'
             '<path d="M26 56 h52 v-10 l14 10 z" fill="url(#gloss)"/>'),
    "double": ("#ffe27a", "#ff7a1c",
               f'<circle cx="64" cy="64" r="50" fill="url(#g)" {OUTLINE}/>'
               '<path d="M30 50 l24 30 M54 50 l-24 30" fill="none" stroke="#fff" stroke-width="10" '
               'stroke-linecap="round"/>'
               '<path d="M66 56 c2 -12 28 -12 28 2 c0 10 -26 18 -28 24 h30" fill="none" stroke="#fff" '
               'stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>'
               '<ellipse cx="50" cy="36" rx="28" ry="14" fill="url(#gloss)"/>'),
    # The finger that shows the mastermind's swaps (not a perk of its own).
    "finger": ("#fff1d6", "#ffc27a",
               f'<path d="M50 112 c-14 -10 -26 -30 -30 -44 c-2 -8 8 -12 14 -6 l10 12 v-52 c0 -10 14 -10 14 0 v34 '
               f'c0 -8 14 -8 14 0 v4 c0 -8 14 -8 14 0 v6 c0 -8 14 -8 14 0 v22 c0 14 -8 24 -14 30 z" '
               f'fill="url(#g)" {OUTLINE}/>'
               '<path d="M50 26 c0 -6 8 -6 8 0 v20" fill="none" stroke="url(#gloss)" stroke-width="5"/>'),
}

# Icons drawn besides the table's: parts of a perk's effect.
EXTRA_ICONS = ["finger"]

# Button backs by side and price: (top, bottom, rim).
SIDES = {"Blue": ("#6fc3ff", "#2a64e0"), "Red": ("#ff8aa0", "#d9304f")}
RIMS = {"Free": "#7dff9a", "Gold": "#ffd24a"}


def back(top, bottom, rim):
    body = (f'<rect x="6" y="6" width="116" height="116" rx="28" fill="{rim}" stroke="#2a1f5c" stroke-width="5"/>'
            '<rect x="16" y="16" width="96" height="96" rx="22" fill="url(#g)"/>'
            '<rect x="22" y="20" width="84" height="34" rx="16" fill="url(#gloss)"/>')
    return svg(128, body, gradient("g", top, bottom))


def gray(rim):
    body = (f'<rect x="6" y="6" width="116" height="116" rx="28" fill="#5b5b78" fill-opacity="0.82" '
            f'stroke="{rim}" stroke-opacity="0.45" stroke-width="5"/>')
    return svg(128, body)


# The loadout's slot and list backs: (top, bottom, rim), and the locked one in greys.
LOADOUT_BACKS = {
    "LoadoutFree": ("#8af0c0", "#1f9e6e", "#7dff9a"),
    "LoadoutPaid": ("#ffcf6b", "#e0642a", "#ffe27a"),
    "LoadoutLocked": ("#b9b9cc", "#6e6e88", "#d0d0dc"),
}


def medallion(top, bottom, body):
    """A perk's icon on a round glossy coin, as the loadout shows it."""
    coin = ('<circle cx="64" cy="64" r="60" fill="url(#m)" stroke="#2a1f5c" stroke-width="4"/>'
            '<ellipse cx="64" cy="34" rx="42" ry="20" fill="url(#gloss)"/>')
    inner = f'<g transform="translate(14 14) scale(0.78)">{body}</g>'
    return svg(128, coin + inner, gradient("g", top, bottom) + gradient("m", "#ffffff", "#dfe6ff"))


def table_rows():
    """(id, icon name) of every row of the perk table."""
    text = TABLE.read_text(encoding="utf-8")
    return [(int(i), icon) for i, icon in re.findall(r'id\s*=\s*(\d+),[^\n]*icon\s*=\s*"([a-z]+)"', text)]


def table_icons():
    """The icon name of every row of the perk table."""
    text = TABLE.read_text(encoding="utf-8")
    return re.findall(r'icon\s*=\s*"([a-z]+)"', text)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    sprites = []
    for icon in table_icons() + EXTRA_ICONS:
        top, bottom, body = ICONS[icon]
        (OUT / f"icon_{icon}.svg").write_text(svg(128, body, gradient("g", top, bottom)), encoding="utf-8")
    for perk_id, icon in table_rows():
        (OUT / f"perk_{perk_id}.svg").write_text(medallion(*ICONS[icon]), encoding="utf-8")
    for name, (top, bottom, rim) in LOADOUT_BACKS.items():
        (OUT / f"{name}.svg").write_text(back(top, bottom, rim), encoding="utf-8")
    for side, (top, bottom) in SIDES.items():
        for price, rim in RIMS.items():
            for kind, picture in (("Back", back(top, bottom, rim)), ("Gray", gray(rim))):
                name = f"Perks{kind}{side}{price}"
                (OUT / f"{name}.svg").write_text(picture, encoding="utf-8")
                sprites.append({"name": name, "address": f"perks/{name}.svg", "size": [128, 128],
                                "border": [0, 0, 0, 0]})
    # The launch atlas also holds the trainers' pictures (tools/art/tutorial_art.py draws them).
    for trainer in ("TutoriaIcon131", "TutoriaIcon101"):
        sprites.append({"name": trainer, "address": f"tutorial/{trainer}.svg", "size": [256, 256]})
    # On the interface's sheet: the perk buttons draw in one call with the panels around them.
    atlas = {"sheet": "ui", "sprites": sprites}
    (OUT / "SpriteAtlas.spriteatlas").write_text(json.dumps(atlas, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
