#!/usr/bin/env python3
"""The battle's sprite atlases and the special elements' badges, from the tables below.
Running this writes

  content/art/ui/elements/icon_<id>.svg             each special element's badge (501..511),
                                                    shown by the loading screen and the tips
  content/art/BattleAtlas/Atlas-BattleUI_1.spriteatlas  the board's pieces by colour name
                                                    ("blue", "rocket-red-h", "boom-green02", ...)
  content/art/BattleAtlas/Atlas-BattleUI_2.spriteatlas  the element badges ("icon_<id>")
  content/art/BattleAtlas/Atlas-BattleUI_3.spriteatlas  the HUD's frames (band, disc, glow, ribbon, star)
  content/art/Battle_Atlas/<lang>/headline_<name>.png   the result headlines, lettered per language
  content/art/Battle_Atlas/<lang>/Loc-Battle_Atlas.spriteatlas  those headlines

The badges reuse the board's own pictures (board_art.py), so run that first. The
headlines are lettered with ImageMagick in the game's rounded font. Change a table, run
this, commit what it wrote."""
import json
import re

import hero_art
import svg_kit

ART = hero_art.CONTENT / "art"
BOARD = ART / "board"
ELEMENTS = ART / "ui" / "elements"
BADGE = 256

# (element id, board picture, badge top colour, badge bottom colour)
ELEMENT_BADGES = [
    (501, "Crown", "#fff1a8", "#f0a020"),
    (502, "CoverVine", "#c8f7a0", "#2f9a3a"),
    (503, "Monster", "#ffc2ec", "#b8309a"),
    (504, "Treasure", "#ffe0a0", "#c8701e"),
    (505, "Bean", "#ffd6e0", "#5a7ce0"),
    (506, "Crystal", "#e8fbff", "#3a9ad8"),
    (507, "CoverDoubleScore", "#fff3a0", "#e0a000"),
    (508, "CoverRainbow", "#ffe0f4", "#8a5ae0"),
    (509, "CoverBullseye", "#ffd0d0", "#d82a3a"),
    (510, "Arrow_Color1", "#ffd0d8", "#d8304a"),
    (511, "CoverExtraMove", "#d0ffd8", "#1f9c4a"),
]

# The colour names the battle's code asks for, and the board's colour number of each.
COLOUR_NAMES = {"red": 1, "blue": 2, "green": 3, "yellow": 4, "purple": 5, "orange": 6}
# (sprite name pattern, board picture pattern) of each coloured piece kind.
PIECE_KINDS = [
    ("{c}", "NormalColor_Color{n}"),
    ("rocket-{c}-h", "HRocket_Color{n}"),
    ("rocket-{c}-s", "VRocket_Color{n}"),
    ("boom-{c}02", "Bomb_Color{n}"),
    ("lightning-{c}", "Lightning_Color{n}"),
]
PIECE_SIZE = 128

# (sprite name, picture below art/, size) of the HUD's frames.
HUD_FRAMES = [
    ("band", "battle_hud/band.svg", [256, 128]),
    ("disc", "battle_hud/disc.svg", [128, 128]),
    ("glow", "battle_hud/glow.svg", [128, 128]),
    ("ribbon", "battle_hud/ribbon.svg", [256, 128]),
    ("star", "ui/star.svg", [128, 128]),
]

# The result headlines per battle language: (name, text, top colour, bottom colour).
FONT = svg_kit.FONT
OUTLINE = "#1d1b4b"
HEADLINES = {
    "en": [
        ("win", "VICTORY!", "#fff6b0", "#ffb000"),
        ("lose", "DEFEAT", "#e0ecff", "#6f8fff"),
        ("draw", "DRAW", "#f4f4f4", "#a0a8c0"),
    ],
}


def inner(svg_text, suffix):
    """The definitions and body of a picture, its ids made unique by `suffix`."""
    found = re.search(r"<defs>(.*)</defs>", svg_text, re.S)
    defs = found.group(1) if found else ""
    body = svg_text.split("</defs>", 1)[1] if found else svg_text.split(">", 1)[1]
    body = re.sub(r"<!--.*?-->", "", body.rsplit("</svg>", 1)[0], flags=re.S)
    rename = lambda text: re.sub(r'(id="|url\(#)([A-Za-z_0-9]+)', lambda m: m.group(1) + m.group(2) + suffix, text)
    return rename(defs), rename(body)


def badge(picture, top, bottom):
    """A round badge with a gloss: the board's picture of the element on a coloured disc."""
    defs, body = inner((BOARD / f"{picture}.svg").read_text(), "_p")
    gradients = (hero_art.gradient("disc", top, bottom) +
                 '<radialGradient id="shine" cx="50%" cy="30%" r="60%">'
                 '<stop offset="0%" stop-color="#ffffff" stop-opacity="0.55"/>'
                 '<stop offset="100%" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')
    scale = 150 / 128
    drawn = (
        '<circle cx="128" cy="132" r="120" fill="#000000" fill-opacity="0.25"/>'
        '<circle cx="128" cy="126" r="120" fill="#1d1b4b"/>'
        '<circle cx="128" cy="126" r="110" fill="url(#disc)"/>'
        '<circle cx="128" cy="110" r="96" fill="url(#shine)"/>'
        f'<g transform="translate({128 - 75} {126 - 75}) scale({scale:.4f})">{body}</g>'
        '<ellipse cx="100" cy="52" rx="54" ry="18" fill="#ffffff" fill-opacity="0.3"/>')
    return hero_art.svg((BADGE, BADGE), drawn, gradients + defs)


def write_atlas(path, sprites):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps({"sprites": sprites}, indent=1) + "\n")


def element_badges():
    ELEMENTS.mkdir(parents=True, exist_ok=True)
    sprites = []
    for element, picture, top, bottom in ELEMENT_BADGES:
        (ELEMENTS / f"icon_{element}.svg").write_text(badge(picture, top, bottom))
        sprites.append({"name": f"icon_{element}", "address": f"ui/elements/icon_{element}.svg",
                        "size": [BADGE, BADGE]})
    return sprites


def pieces():
    sprites = []
    for colour, number in COLOUR_NAMES.items():
        for name, picture in PIECE_KINDS:
            sprites.append({"name": name.format(c=colour), "address": f"board/{picture.format(n=number)}.svg",
                            "size": [PIECE_SIZE, PIECE_SIZE]})
    return sprites


def headline(path, text, top, bottom, font=FONT, pointsize=150):
    """The headline lettered in a vertical gradient over a dark outline with a soft shadow."""
    svg_kit.lettered(path, text, (1000, 260), (pointsize, 16, top, bottom, OUTLINE, 8), font)


def headlines():
    for language, rows in HEADLINES.items():
        folder = ART / "Battle_Atlas" / language
        folder.mkdir(parents=True, exist_ok=True)
        sprites = []
        for name, text, top, bottom in rows:
            headline(folder / f"headline_{name}.png", text, top, bottom)
            sprites.append({"name": f"headline_{name}", "address": f"Battle_Atlas/{language}/headline_{name}.png"})
        write_atlas(folder / "Loc-Battle_Atlas.spriteatlas", sprites)


def main():
    atlases = ART / "BattleAtlas"
    write_atlas(atlases / "Atlas-BattleUI_1.spriteatlas", pieces())
    write_atlas(atlases / "Atlas-BattleUI_2.spriteatlas", element_badges())
    write_atlas(atlases / "Atlas-BattleUI_3.spriteatlas",
                [{"name": n, "address": a, "size": s} for n, a, s in HUD_FRAMES])
    headlines()


if __name__ == "__main__":
    main()
