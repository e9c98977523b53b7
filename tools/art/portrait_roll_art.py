#!/usr/bin/env python3
"""The portrait atlas of the versus card's roll: three long strips of hero portraits
that scroll past the opponent's slot, and the single portraits of the column that drops
in at the end. Running this writes

  content/art/roll/collection_<n>.svg          strip n (1..3): ten portraits, 250 x 2500
  content/art/roll/portrait_<id>.svg           one hero's portrait, 256 x 256
  content/art/Atlas-PortraitIcons2.spriteatlas the atlas naming them all

The strips are named "Collection_<n>"; the atlas hands out copies named
"Collection_<n>(Clone)", which is what the roll looks up. The heroes
come from hero_art.py's table. Change a table, run this, commit what it wrote."""
import json
import re

import hero_art

ART = hero_art.CONTENT / "art"
OUT = ART / "roll"
ATLAS = ART / "Atlas-PortraitIcons2.spriteatlas"
PITCH = 250  # one portrait's height in a strip: the roll's period over ten portraits
PER_STRIP = 10
STRIPS = 3


def heroes():
    """(id, top, bottom, emblem) of every hero, in table order."""
    return [(row[0], row[4], row[5], row[6]) for row in hero_art.HEROES]


def inner(svg_text, suffix):
    """The body and definitions of a picture, with its ids made unique by `suffix`."""
    defs = re.search(r"<defs>(.*)</defs>", svg_text, re.S).group(1)
    body = svg_text.split("</defs>", 1)[1].rsplit("</svg>", 1)[0]
    rename = lambda text: re.sub(r'(id="|url\(#)([A-Za-z_]+)', lambda m: m.group(1) + m.group(2) + suffix, text)
    return rename(defs), rename(body)


def strip(number, cast):
    """Ten portraits one above the other, on a soft band, starting at hero `number * 7`."""
    defs, body = [hero_art.gradient("band", "#3b3a9e", "#1d1b4b")], [
        f'<rect width="{PITCH}" height="{PITCH * PER_STRIP}" fill="url(#band)"/>']
    for i in range(PER_STRIP):
        hid, top, bottom, emblem = cast[(number * 7 + i) % len(cast)]
        d, b = inner(hero_art.portrait(top, bottom, emblem), f"_{i}")
        defs.append(d)
        scale = (PITCH - 20) / 256
        body.append(f'<g transform="translate(10 {i * PITCH + 10}) scale({scale:.4f})">{b}</g>')
    return hero_art.svg((PITCH, PITCH * PER_STRIP), "".join(body), "".join(defs))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for old in OUT.glob("*.svg"):
        old.unlink()
    cast = heroes()
    sprites = []
    for n in range(1, STRIPS + 1):
        (OUT / f"collection_{n}.svg").write_text(strip(n - 1, cast))
        sprites.append({"name": f"Collection_{n}", "address": f"roll/collection_{n}.svg",
                        "size": [PITCH, PITCH * PER_STRIP]})
    for hid, top, bottom, emblem in cast:
        (OUT / f"portrait_{hid}.svg").write_text(hero_art.portrait(top, bottom, emblem))
        sprites.append({"name": f"portrait_{hid}", "address": f"roll/portrait_{hid}.svg", "size": [256, 256]})
    ATLAS.write_text(json.dumps({"sprites": sprites}, indent=1) + "\n")


if __name__ == "__main__":
    main()
