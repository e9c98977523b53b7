#!/usr/bin/env python3
"""The card-select deal's pictures of each hero, by the names the hero's card row gives
them (`unlock_background` and `unlock_name` in card_config.json), which the deal's popup
asks for as configuration images. Running this writes

  content/config_images/unlock_bg_<id>.svg    the hero's badge on a burst of its colours
  content/config_images/unlock_name_<id>.png  the hero's name, lettered in its colours

The heroes and their colours come from hero_art.py's table, and the names from the card
rows it writes: run that first. Change the table, run this, commit what it wrote."""
import json
import math

import hero_art
import svg_kit

OUT = hero_art.CONTENT / "config_images"
CARDS = hero_art.CONTENT / "tables" / "Configs" / "card_config.json"

# The popup's art place, and the badge's diameter on it.
WIDTH, HEIGHT = 420, 400
BADGE = 300
RAYS = 14
# The name: lettered like the battle's headlines, on a box wide enough for the longest.
NAME_BOX = (1400, 240)
NAME_LOOK = (120, 16, "#ffffff")  # point size, outline width, the letters' top colour
NAME_DROP = 6


def unlock_background(top, bottom, emblem):
    """The hero's badge over a glow of rays in its colours, which fade out inside the
    picture so that none ends at its edge."""
    cx, cy = WIDTH / 2, HEIGHT / 2
    reach = min(cx, cy) - 4
    rays = "".join(
        f'<path d="M{cx:g} {cy:g} L{cx + reach * math.cos(a):.1f} {cy + reach * math.sin(a):.1f} '
        f'L{cx + reach * math.cos(a + math.pi / RAYS):.1f} {cy + reach * math.sin(a + math.pi / RAYS):.1f} z" '
        f'fill="url(#rays)"/>'
        for a in (2 * math.pi * i / RAYS for i in range(RAYS)))
    badge_defs, badge = hero_art.portrait_parts(top, bottom, emblem)
    scale = BADGE / 256
    defs = (badge_defs +
            f'<radialGradient id="rays" gradientUnits="userSpaceOnUse" cx="{cx:g}" cy="{cy:g}" r="{reach:g}">'
            f'<stop offset="0" stop-color="{bottom}" stop-opacity="0.9"/>'
            f'<stop offset="0.7" stop-color="{bottom}" stop-opacity="0.5"/>'
            f'<stop offset="1" stop-color="{top}" stop-opacity="0"/></radialGradient>'
            f'<radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="{cx:g}" cy="{cy:g}" r="{reach:g}">'
            '<stop offset="0" stop-color="#fff" stop-opacity="0.95"/>'
            f'<stop offset="0.45" stop-color="{top}" stop-opacity="0.7"/>'
            f'<stop offset="1" stop-color="{bottom}" stop-opacity="0"/></radialGradient>')
    body = (f'<circle cx="{cx:g}" cy="{cy:g}" r="{reach:g}" fill="url(#glow)"/>' + rays +
            # the badge's shadow, then the badge
            f'<circle cx="{cx:g}" cy="{cy + 10:g}" r="{BADGE / 2 - 4:g}" fill="{hero_art.INK}" fill-opacity="0.25"/>'
            f'<g transform="translate({cx - BADGE / 2:g} {cy - BADGE / 2:g}) scale({scale:g})">{badge}</g>')
    return hero_art.svg((WIDTH, HEIGHT), body, defs)


def main():
    heroes = {hid: (name, top, bottom, emblem) for hid, _cls, name, _tip, top, bottom, emblem, *_rest in hero_art.HEROES}
    for old in (*OUT.glob("unlock_bg_*.svg"), *OUT.glob("unlock_name_*.png")):
        old.unlink()
    for row in json.loads(CARDS.read_text()):
        name, top, bottom, emblem = heroes[row["id"]]
        (OUT / f"{row['unlock_background']}.svg").write_text(unlock_background(top, bottom, emblem))
        size, stroke, light = NAME_LOOK
        svg_kit.lettered(OUT / f"{row['unlock_name']}.png", name, NAME_BOX,
                         (size, stroke, light, bottom, hero_art.INK, NAME_DROP))


if __name__ == "__main__":
    main()
