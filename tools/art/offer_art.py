#!/usr/bin/env python3
"""Writes the gift offers' pictures into content/config_images/, where the offers
name them: each kind of offer has a background burst behind its emblem
(pkg_bg_<kind>), a title ribbon (pkg_title_<kind>) and a round home button
(pkg_btn_<kind>). One table row a kind: change it, run this, commit the pictures.
The super sale's popup also shows a heap of coins, a small one and a big one
(sale_coins_1, sale_coins_2), by the size of the sale's bonus."""
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "content" / "config_images"

OUTLINE = 'stroke="#2a1f5c" stroke-width="6" stroke-linejoin="round"'

# Kind: (light colour, deep colour, accent).
KINDS = {
    "perks": ("#b9a4ff", "#5b3fd6", "#ffd34d"),
    "skin": ("#ffb3da", "#d6408f", "#fff1a8"),
    "select": ("#d6a8ff", "#8a3fd6", "#ffe27a"),
    "daily": ("#9fe3ff", "#2f8fd6", "#ffe27a"),
    "ice": ("#ffe08a", "#e0901f", "#ffffff"),
    "stage": ("#a8f0c0", "#2fa85f", "#ffe27a"),
    "tear": ("#ffb0a0", "#d64a3f", "#ffe27a"),
    "double": ("#a8d8ff", "#3f6fd6", "#ffd34d"),
    "sale": ("#ffc46b", "#e0452f", "#fff4c2"),
}


def svg(w, h, defs, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"<defs>{defs}</defs>\n{body}\n</svg>\n")


def gradient(name, top, bottom, radial=False):
    if radial:
        return (f'<radialGradient id="{name}" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="{top}"/>'
                f'<stop offset="1" stop-color="{bottom}" stop-opacity="0"/></radialGradient>')
    return (f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def burst(light, deep, accent):
    rays = "".join(
        f'<path d="M170 170 L{170 + 170 * c:.1f} {170 + 170 * s:.1f} L{170 + 170 * c2:.1f} {170 + 170 * s2:.1f} z" '
        f'fill="{accent}" fill-opacity="0.35"/>'
        for c, s, c2, s2 in rays_of(12))
    body = (f'<circle cx="170" cy="170" r="168" fill="url(#glow)"/>{rays}'
            f'<circle cx="170" cy="170" r="92" fill="url(#core)" {OUTLINE}/>'
            '<ellipse cx="150" cy="120" rx="46" ry="22" fill="#fff" fill-opacity="0.45"/>')
    defs = gradient("glow", light, deep, radial=True) + gradient("core", light, deep)
    return svg(340, 340, defs, body)


def rays_of(n):
    import math
    for i in range(n):
        a, b = 2 * math.pi * i / n, 2 * math.pi * (i + 0.4) / n
        yield math.cos(a), math.sin(a), math.cos(b), math.sin(b)


def ribbon(light, deep, accent):
    body = (f'<path d="M6 20 h748 l-40 40 l40 40 h-748 l40 -40 z" fill="{deep}" {OUTLINE}/>'
            f'<rect x="60" y="8" width="640" height="104" rx="26" fill="url(#band)" {OUTLINE}/>'
            f'<rect x="80" y="16" width="600" height="34" rx="16" fill="#fff" fill-opacity="0.35"/>'
            f'<circle cx="96" cy="60" r="10" fill="{accent}"/><circle cx="664" cy="60" r="10" fill="{accent}"/>')
    return svg(760, 120, gradient("band", light, deep), body)


def button(light, deep, accent):
    body = (f'<circle cx="64" cy="64" r="56" fill="url(#disc)" {OUTLINE}/>'
            f'<path d="M34 58 h60 v40 h-60 z" fill="{accent}" {OUTLINE}/>'
            f'<path d="M28 44 h72 v16 h-72 z" fill="{accent}" {OUTLINE}/><path d="M64 44 v54" {OUTLINE}/>'
            '<ellipse cx="52" cy="30" rx="26" ry="12" fill="#fff" fill-opacity="0.5"/>')
    return svg(128, 128, gradient("disc", light, deep), body)


PICTURES = {"pkg_bg": burst, "pkg_title": ribbon, "pkg_btn": button}

COIN = 'fill="url(#coin)" ' + OUTLINE


def coin_heap(stacks):
    """A heap of coin stacks on a 200 x 200 square, each stack (x, coins) drawn from
    the back to the front, with a loose coin on its top."""
    body = ""
    for x, coins in stacks:
        for i in range(coins):
            body += f'<ellipse cx="{x}" cy="{172 - 18 * i}" rx="40" ry="14" {COIN}/>'
        top = 172 - 18 * coins
        body += (f'<ellipse cx="{x}" cy="{top + 4}" rx="40" ry="14" {COIN}/>'
                 f'<ellipse cx="{x - 12}" cy="{top}" rx="16" ry="5" fill="#fff" fill-opacity="0.6"/>')
    defs = gradient("coin", "#ffe66b", "#f0a000")
    return svg(200, 200, defs, body)


HEAPS = {
    "sale_coins_1": [(76, 3), (124, 4)],
    "sale_coins_2": [(52, 4), (148, 5), (100, 7)],
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for kind, colours in KINDS.items():
        for prefix, draw in PICTURES.items():
            (OUT / f"{prefix}_{kind}.svg").write_text(draw(*colours))
    for name, stacks in HEAPS.items():
        (OUT / f"{name}.svg").write_text(coin_heap(stacks))


if __name__ == "__main__":
    main()
