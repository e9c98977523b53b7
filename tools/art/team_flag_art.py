#!/usr/bin/env python3
"""Writes the team emblems (flag1 .. flag12) and their atlas into content/art/teams/.

Each emblem is a glossy shield in two colours of a gradient with a white outline, a
soft top highlight and one bold symbol, so that twelve teams tell apart at a glance.
Change the table, run it, commit the pictures.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "art" / "teams"

# name: (top colour, bottom colour, symbol)
EMBLEMS = {
    "flag1": ("#ff6b6b", "#c92a2a", "star"),
    "flag2": ("#4dabf7", "#1864ab", "bolt"),
    "flag3": ("#69db7c", "#2b8a3e", "leaf"),
    "flag4": ("#ffd43b", "#e67700", "crown"),
    "flag5": ("#da77f2", "#862e9c", "heart"),
    "flag6": ("#ffa94d", "#d9480f", "flame"),
    "flag7": ("#3bc9db", "#0b7285", "drop"),
    "flag8": ("#f783ac", "#a61e4d", "diamond"),
    "flag9": ("#9775fa", "#5f3dc4", "moon"),
    "flag10": ("#a9e34b", "#5c940d", "clover"),
    "flag11": ("#868e96", "#343a40", "sword"),
    "flag12": ("#ff8787", "#5f3dc4", "ring"),
}

SIZE = 128
SHIELD = "M64 6 L114 22 L110 70 C106 96 88 112 64 122 C40 112 22 96 18 70 L14 22 Z"

SYMBOLS = {
    "star": '<path d="M64 34 L72 54 L94 55 L77 68 L83 90 L64 78 L45 90 L51 68 L34 55 L56 54 Z"/>',
    "bolt": '<path d="M70 30 L44 70 L62 70 L56 98 L84 56 L66 56 Z"/>',
    "leaf": '<path d="M40 90 C40 52 62 36 90 34 C90 66 74 88 40 90 Z"/>',
    "crown": '<path d="M36 86 L32 46 L50 62 L64 38 L78 62 L96 46 L92 86 Z"/>',
    "heart": '<path d="M64 96 C30 72 34 44 50 42 C58 41 62 46 64 52 C66 46 70 41 78 42 C94 44 98 72 64 96 Z"/>',
    "flame": '<path d="M64 98 C44 96 38 78 46 62 C50 70 54 72 56 70 C52 56 60 42 70 32 C72 48 90 56 86 78 C84 90 76 98 64 98 Z"/>',
    "drop": '<path d="M64 32 C76 52 88 64 88 78 C88 92 77 100 64 100 C51 100 40 92 40 78 C40 64 52 52 64 32 Z"/>',
    "diamond": '<path d="M64 32 L92 64 L64 98 L36 64 Z"/>',
    "moon": '<path d="M76 36 C56 38 44 54 46 70 C48 88 64 98 82 94 C64 88 56 74 60 58 C62 48 68 40 76 36 Z"/>',
    "clover": '<circle cx="64" cy="48" r="13"/><circle cx="48" cy="64" r="13"/><circle cx="80" cy="64" r="13"/>'
              '<circle cx="64" cy="78" r="9"/><rect x="61" y="78" width="6" height="20" rx="3"/>',
    "sword": '<path d="M61 30 L67 30 L67 78 L61 78 Z"/><rect x="48" y="76" width="32" height="7" rx="3"/>'
             '<rect x="60" y="83" width="8" height="14" rx="3"/>',
    "ring": '<circle cx="64" cy="66" r="22" fill="none" stroke="#ffffff" stroke-width="10"/>',
}


def emblem(top, bottom, symbol):
    return "\n".join([
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">',
        "  <defs>",
        '    <linearGradient id="fill" x1="0%" y1="0%" x2="0%" y2="100%">',
        f'      <stop offset="0%" stop-color="{top}"/><stop offset="100%" stop-color="{bottom}"/>',
        "    </linearGradient>",
        '    <linearGradient id="shine" x1="0%" y1="0%" x2="0%" y2="100%">',
        '      <stop offset="0%" stop-color="#ffffff" stop-opacity="0.55"/>',
        '      <stop offset="100%" stop-color="#ffffff" stop-opacity="0"/>',
        "    </linearGradient>",
        "  </defs>",
        f'  <path d="{SHIELD}" transform="translate(0 4)" fill="#000000" fill-opacity="0.25"/>',
        f'  <path d="{SHIELD}" fill="url(#fill)" stroke="#ffffff" stroke-width="6" stroke-linejoin="round"/>',
        '  <path d="M64 12 L108 26 L106 50 C80 44 48 44 22 50 L20 26 Z" fill="url(#shine)"/>',
        f'  <g fill="#ffffff" stroke="{bottom}" stroke-width="2" stroke-linejoin="round">{SYMBOLS[symbol]}</g>',
        "</svg>",
        "",
    ])


def main():
    ROOT.mkdir(parents=True, exist_ok=True)
    sprites = []
    for name, (top, bottom, symbol) in EMBLEMS.items():
        (ROOT / f"{name}.svg").write_text(emblem(top, bottom, symbol))
        sprites.append({"name": name, "address": f"teams/{name}.svg", "size": [SIZE, SIZE], "border": [0, 0, 0, 0]})
    (ROOT / "TeamFlagsAtlas.spriteatlas").write_text(json.dumps({"sprites": sprites}, indent=1) + "\n")
    (ROOT / "labels").write_text("# The team emblems, asked for by name from the default atlases.\n"
                                 "DE_Atlas: TeamFlagsAtlas.spriteatlas\n")


if __name__ == "__main__":
    main()
