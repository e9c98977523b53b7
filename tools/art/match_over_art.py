#!/usr/bin/env python3
"""The pictures the battle asks for by configuration name ("ConfigImages/<name>.png",
which content/config_images/ serves): the match-over banners of a victory and a
defeat, and the card picture of every hero that can be played and of its skins.
Running this writes

  content/config_images/matchover.svg     the banner behind the cards after a win
  content/config_images/matchover1.svg    the same after a loss
  content/config_images/card_<id>.svg     a hero's card picture (its portrait)
  content/config_images/skin_<id>.svg     a skin's card picture

The heroes come from hero_art.py's table, their skins from skin_art.py's. Change a table, run this, commit what it wrote."""
import math

import hero_art
import skin_art

OUT = hero_art.CONTENT / "config_images"

# name -> (ribbon top, ribbon bottom, glow, burst rays)
BANNERS = {
    "matchover": ("#ffd23f", "#ff8a1c", "#fff3a0", 16),
    "matchover1": ("#8a9ad8", "#3b3a9e", "#c9d2ff", 0),
}
WIDTH, HEIGHT = 1000, 500
MARGIN = 10
INK = hero_art.INK


def rays(count, cx, cy, reach, colour):
    """`count` rays from (cx, cy) that fade out before the picture's edges: they are lit
    by one elliptic gradient (`reach` = its half width and height) that is clear at its
    rim, so that no ray ends in the straight edge of the picture."""
    rx, ry = reach
    radius = max(rx, ry)
    paths = []
    for i in range(count):
        a = 2 * math.pi * i / count
        b = a + math.pi / count
        paths.append(f'<path d="M{cx} {cy} L{cx + radius * math.cos(a):.1f} {cy + radius * math.sin(a):.1f} '
                     f'L{cx + radius * math.cos(b):.1f} {cy + radius * math.sin(b):.1f} z" fill="url(#rays)"/>')
    # The gradient is a circle of radius rx squeezed to ry about the rays' centre.
    squeeze = f"translate(0 {cy * (1 - ry / rx):.2f}) scale(1 {ry / rx:.4f})"
    fade = (f'<radialGradient id="rays" gradientUnits="userSpaceOnUse" cx="{cx}" cy="{cy}" r="{rx}" '
            f'gradientTransform="{squeeze}"><stop offset="0" stop-color="{colour}" stop-opacity="0.5"/>'
            f'<stop offset="0.45" stop-color="{colour}" stop-opacity="0.3"/>'
            f'<stop offset="0.8" stop-color="{colour}" stop-opacity="0.08"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')
    return "".join(paths), fade


def banner(top, bottom, glow, burst):
    """A ribbon with folded ends across a soft glow; the layout writes the headline over it
    (the picture loader draws no SVG text)."""
    cx, cy = WIDTH // 2, HEIGHT // 2 + 30
    # The rays and the glow end a margin inside the picture, whose edges would cut them.
    reach = (cx - MARGIN, min(cy, HEIGHT - cy) - MARGIN)
    burst_rays, burst_fade = rays(burst, cx, cy, reach, glow)
    defs = (hero_art.gradient("ribbon", top, bottom) + hero_art.gradient("fold", bottom, INK) + burst_fade +
            f'<radialGradient id="glow" cx="50%" cy="55%" r="50%"><stop offset="0" stop-color="{glow}" '
            f'stop-opacity="0.95"/><stop offset="1" stop-color="{glow}" stop-opacity="0"/></radialGradient>'
            '<linearGradient id="gloss" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff" '
            'stop-opacity="0.65"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>')
    body = (burst_rays +
            f'<ellipse cx="{cx}" cy="{cy}" rx="{reach[0]}" ry="{reach[1]}" fill="url(#glow)"/>'
            # the folded ends behind the ribbon
            f'<path d="M60 {cy - 40} h160 v150 h-160 l50 -75 z" fill="url(#fold)" stroke="{INK}" stroke-width="8" '
            'stroke-linejoin="round"/>'
            f'<path d="M{WIDTH - 60} {cy - 40} h-160 v150 h160 l-50 -75 z" fill="url(#fold)" stroke="{INK}" '
            'stroke-width="8" stroke-linejoin="round"/>'
            f'<path d="M150 {cy - 90} q{cx - 150} -70 {WIDTH - 300} 0 v150 q-{cx - 150} -70 -{WIDTH - 300} 0 z" '
            f'fill="url(#ribbon)" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>'
            f'<path d="M170 {cy - 76} q{cx - 170} -64 {WIDTH - 340} 0 v40 q-{cx - 170} -64 -{WIDTH - 340} 0 z" '
            'fill="url(#gloss)"/>')
    return hero_art.svg((WIDTH, HEIGHT), body, defs)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    # Only the pictures written here: the folder also holds the offers' pictures.
    for pattern in ("matchover*.svg", "card_*.svg", "skin_*.svg"):
        for old in OUT.glob(pattern):
            old.unlink()
    for name, row in BANNERS.items():
        (OUT / f"{name}.svg").write_text(banner(*row))
    built = {}
    for hid, _cls, _name, _tip, top, bottom, emblem, *rest in hero_art.HEROES:
        if rest[-1]:
            built[hid] = (top, bottom, emblem)
            (OUT / f"card_{hid}.svg").write_text(hero_art.portrait(top, bottom, emblem))
    for skin, (hid, tint) in skin_art.battle_tints().items():
        if hid in built:
            _top, bottom, emblem = built[hid]
            (OUT / f"skin_{skin}.svg").write_text(hero_art.portrait(tint, bottom, emblem))


if __name__ == "__main__":
    main()
