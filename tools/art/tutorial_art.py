#!/usr/bin/env python3
"""Writes the tutorial's pictures into content/art/tutorial/: the pointing hand, the two
guides (the stick-man and the cowboy), the trainer avatars, the speech frame and its
arrow, and the energy cover of the first battle. Each picture is a small SVG built from
the tables below: change a table, run this, commit the pictures."""
import pathlib

import svg_kit
from svg_kit import GLOSS, gradient

OUT = pathlib.Path(__file__).resolve().parents[2] / "content" / "art" / "tutorial"

def outline(width=6):
    return f'stroke="#2a1f5c" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


OUTLINE = outline()
LIMB = outline(14)


def svg(size, body, defs=""):
    """A picture of `size` (width, height) with the gloss among its definitions."""
    return svg_kit.document(*size, body, GLOSS + defs)


# The hand points up-left: its fingertip is the picture's top-left quarter (the pivot).
HAND = (
    f'<path d="M58 18 c10 -8 24 -2 24 12 v54 l8 -4 c10 -4 20 2 22 10 l4 2 c10 -4 20 2 20 12 l2 2 '
    f'c10 -2 18 6 18 16 v40 c0 30 -22 52 -52 52 h-14 c-20 0 -34 -10 -44 -26 l-26 -42 c-6 -10 0 -22 12 -22 '
    f'c8 0 14 4 18 10 l8 12 v-116 c0 -6 0 -10 0 -12 z" fill="url(#skin)" {OUTLINE}/>'
    '<path d="M62 26 c6 -6 14 -2 14 6 v40 h-14 z" fill="url(#gloss)"/>'
    f'<path d="M82 84 v30 M108 92 v26 M130 106 v18" fill="none" {OUTLINE}/>'
    f'<rect x="60" y="190" width="84" height="30" rx="10" fill="url(#cuff)" {OUTLINE}/>'
)


def guide(body_top, body_bottom, head, hat):
    """A guide standing 300 x 420: a round head, a body, arms waving, and its hat."""
    return (
        f'<ellipse cx="150" cy="404" rx="90" ry="14" fill="#000" opacity="0.25"/>'
        f'<path d="M118 250 l-22 140 M182 250 l22 140" fill="none" {LIMB}/>'
        f'<path d="M150 170 c-50 0 -64 40 -60 96 h120 c4 -56 -10 -96 -60 -96 z" fill="url(#body)" {OUTLINE}/>'
        f'<path d="M96 200 c-30 10 -50 -10 -60 -40 M204 200 c30 -10 44 -40 40 -70" fill="none" {LIMB}/>'
        f'<circle cx="150" cy="118" r="58" fill="{head}" {OUTLINE}/>'
        '<circle cx="130" cy="112" r="9" fill="#2a1f5c"/><circle cx="172" cy="112" r="9" fill="#2a1f5c"/>'
        '<circle cx="133" cy="108" r="3" fill="#fff"/><circle cx="175" cy="108" r="3" fill="#fff"/>'
        f'<path d="M128 140 q22 20 44 0" fill="none" {OUTLINE}/>'
        '<ellipse cx="128" cy="86" rx="28" ry="14" fill="url(#gloss)"/>'
        f'{hat}',
        gradient("body", body_top, body_bottom),
    )


STICKMAN_HAT = (f'<path d="M96 76 c10 -50 98 -50 108 0 z" fill="#ff4f6d" {OUTLINE}/>'
                f'<rect x="84" y="70" width="132" height="16" rx="8" fill="#ff4f6d" {OUTLINE}/>')
COWBOY_HAT = (f'<path d="M60 74 c30 16 150 16 180 0 c-10 24 -170 24 -180 0 z" fill="#b5651d" {OUTLINE}/>'
              f'<path d="M104 72 c0 -44 16 -54 46 -40 c30 -14 46 -4 46 40 z" fill="#d2882f" {OUTLINE}/>')


def avatar(top, bottom, hat):
    return (f'<rect x="8" y="8" width="240" height="240" rx="48" fill="url(#bg)" {OUTLINE}/>'
            f'<circle cx="128" cy="150" r="70" fill="#ffe0bd" {OUTLINE}/>'
            '<circle cx="104" cy="144" r="10" fill="#2a1f5c"/><circle cx="152" cy="144" r="10" fill="#2a1f5c"/>'
            f'<path d="M104 178 q24 20 48 0" fill="none" {OUTLINE}/>'
            f'<g transform="translate(-22 20)">{hat}</g>'
            '<rect x="20" y="16" width="216" height="60" rx="30" fill="url(#gloss)"/>',
            gradient("bg", top, bottom))


PICTURES = {
    "hand": ((200, 230), HAND, gradient("skin", "#fff1dc", "#ffc996") + gradient("cuff", "#8ee6ff", "#3c8dff")),
    "guide_stickman": ((300, 420),) + guide("#8ee6ff", "#3c8dff", "#ffe0bd", STICKMAN_HAT),
    "guide_cowboy": ((300, 420),) + guide("#ffd86b", "#ff9f1c", "#f6c99a", COWBOY_HAT),
    "TutoriaIcon131": ((256, 256),) + avatar("#8ee6ff", "#3c8dff", STICKMAN_HAT),
    "TutoriaIcon101": ((256, 256),) + avatar("#ffd86b", "#ff9f1c", COWBOY_HAT),
    # The speech frame: nine-sliced, a soft bubble with a gold rim.
    "speech": ((128, 128),
               f'<rect x="6" y="6" width="116" height="116" rx="34" fill="url(#paper)" stroke="#ffb000" '
               f'stroke-width="6"/><rect x="16" y="12" width="96" height="30" rx="15" fill="url(#gloss)"/>',
               gradient("paper", "#ffffff", "#fff3d6")),
    "speech_arrow": ((64, 40), '<path d="M4 38 L32 4 L60 38 z" fill="#ffffff" stroke="#ffb000" stroke-width="5"/>'),
    "energy_cover": ((128, 128),
                     f'<rect x="6" y="6" width="116" height="116" rx="30" fill="url(#lock)" {OUTLINE}/>'
                     # The shackle white inside its outline, so that it reads on the dark badge,
                     # and the body over it.
                     '<path d="M50 58 v-12 a14 14 0 0 1 28 0 v12" fill="none" stroke="#2a1f5c" stroke-width="15" '
                     'stroke-linecap="round"/>'
                     '<path d="M50 58 v-12 a14 14 0 0 1 28 0 v12" fill="none" stroke="#fff" stroke-width="7" '
                     'stroke-linecap="round"/>'
                     f'<rect x="40" y="58" width="48" height="40" rx="8" fill="#fff" {OUTLINE}/>',
                     gradient("lock", "#6b7199", "#262a4d")),
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, picture in PICTURES.items():
        size, body = picture[0], picture[1]
        defs = picture[2] if len(picture) > 2 else ""
        (OUT / f"{name}.svg").write_text(svg(size, body, defs))


if __name__ == "__main__":
    main()
