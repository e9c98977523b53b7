#!/usr/bin/env python3
"""Writes the sticker album's pictures into content/art/home/, where the id table and
the album's layouts name them: every sticker (sticker_<id>: its motif on a die-cut
white edge), the slot a missing sticker leaves (sticker_slot), each book's cover and
page paper (book_<id>, book_page_<id>) and the new-sticker badge. One table row a
sticker and one a book: change a table, run this, commit the pictures."""
import math
import pathlib
import re

OUT = pathlib.Path(__file__).resolve().parents[2] / "content" / "art" / "home"
INK = "#2a1f5c"
LINE = f'stroke="{INK}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"'


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"<defs>{defs}</defs>\n{body}\n</svg>\n")


def petals(n, r, length, width, colour, cx=64, cy=64):
    return "".join(
        f'<ellipse cx="{cx}" cy="{cy - r - length / 2:.1f}" rx="{width}" ry="{length / 2}" fill="{colour}" {LINE} '
        f'transform="rotate({360 * i / n:.1f} {cx} {cy})"/>' for i in range(n))


def star_points(n, outer, inner, cx=64, cy=64):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.pi * i / n - math.pi / 2
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


# Motifs, each drawn in a 128-unit square from (main colour, second colour).
def flower(a, b):
    return petals(6, 10, 30, 12, a) + f'<circle cx="64" cy="64" r="16" fill="{b}" {LINE}/>'


def sun(a, b):
    rays = "".join(f'<path d="M64 8 l8 18 h-16 z" fill="{b}" {LINE} transform="rotate({45 * i} 64 64)"/>'
                   for i in range(8))
    return (rays + f'<circle cx="64" cy="64" r="30" fill="{a}" {LINE}/>'
            f'<circle cx="54" cy="60" r="4" fill="{INK}"/><circle cx="74" cy="60" r="4" fill="{INK}"/>'
            f'<path d="M52 72 q12 10 24 0" fill="none" {LINE}/>')


def leaf(a, b):
    return (f'<path d="M24 104 C20 50 60 18 108 20 C108 70 78 108 24 104 z" fill="{a}" {LINE}/>'
            f'<path d="M24 104 C50 80 70 60 96 32" fill="none" stroke="{b}" stroke-width="6" stroke-linecap="round"/>')


def ladybug(a, b):
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="{INK}"/>' for x, y in
                   ((48, 62), (80, 62), (44, 86), (84, 86), (64, 100)))
    return (f'<circle cx="64" cy="34" r="16" fill="{INK}"/>'
            f'<ellipse cx="64" cy="76" rx="40" ry="38" fill="{a}" {LINE}/>' + dots +
            f'<path d="M64 40 v74" stroke="{INK}" stroke-width="5"/>'
            f'<circle cx="58" cy="30" r="4" fill="{b}"/><circle cx="70" cy="30" r="4" fill="{b}"/>')


def mushroom(a, b):
    return (f'<rect x="48" y="62" width="32" height="46" rx="12" fill="#fff4dc" {LINE}/>'
            f'<path d="M14 70 C14 30 114 30 114 70 z" fill="{a}" {LINE}/>'
            f'<circle cx="44" cy="52" r="8" fill="{b}"/><circle cx="76" cy="44" r="9" fill="{b}"/>'
            f'<circle cx="94" cy="60" r="6" fill="{b}"/>')


def heart(a, b):
    return (f'<path d="M64 108 C20 78 12 52 26 34 C40 18 58 24 64 40 C70 24 88 18 102 34 C116 52 108 78 64 108 z" '
            f'fill="{a}" {LINE}/><ellipse cx="44" cy="44" rx="10" ry="6" fill="{b}" transform="rotate(-30 44 44)"/>')


def star(a, b):
    return (f'<polygon points="{star_points(5, 52, 24, cy=68)}" fill="{a}" {LINE}/>'
            f'<circle cx="56" cy="66" r="4" fill="{INK}"/><circle cx="72" cy="66" r="4" fill="{INK}"/>'
            f'<path d="M56 78 q8 6 16 0" fill="none" {LINE}/><circle cx="46" cy="50" r="5" fill="{b}"/>')


def cloud(a, b):
    return (f'<path d="M30 92 a20 20 0 0 1 2 -40 a26 26 0 0 1 48 -12 a22 22 0 0 1 20 52 z" fill="{a}" {LINE}/>'
            + "".join(f'<path d="M{x} 100 l-6 14" stroke="{b}" stroke-width="6" stroke-linecap="round"/>'
                      for x in (44, 64, 84)))


def rainbow(a, b):
    bands = "".join(f'<path d="M{14 + 10 * i} 96 a{50 - 10 * i} {50 - 10 * i} 0 0 1 {100 - 20 * i} 0" fill="none" '
                    f'stroke="{c}" stroke-width="11"/>' for i, c in enumerate((a, "#ffb000", "#ffe14a", b)))
    return bands + f'<ellipse cx="24" cy="98" rx="18" ry="10" fill="#fff" {LINE}/>' \
                   f'<ellipse cx="104" cy="98" rx="18" ry="10" fill="#fff" {LINE}/>'


def butterfly(a, b):
    return (f'<ellipse cx="40" cy="48" rx="26" ry="22" fill="{a}" {LINE}/>'
            f'<ellipse cx="88" cy="48" rx="26" ry="22" fill="{a}" {LINE}/>'
            f'<ellipse cx="44" cy="86" rx="18" ry="16" fill="{b}" {LINE}/>'
            f'<ellipse cx="84" cy="86" rx="18" ry="16" fill="{b}" {LINE}/>'
            f'<rect x="58" y="30" width="12" height="74" rx="6" fill="{INK}"/>'
            f'<path d="M60 32 q-8 -14 -16 -16 M68 32 q8 -14 16 -16" fill="none" {LINE}/>')


def tulip(a, b):
    return (f'<path d="M64 70 v42" stroke="#2ea85f" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M64 100 q-26 -4 -30 -26 q22 2 30 22" fill="#52c77a" {LINE}/>'
            f'<path d="M34 30 l14 14 l16 -24 l16 24 l14 -14 v26 a30 30 0 0 1 -60 0 z" fill="{a}" {LINE}/>'
            f'<path d="M48 40 v18" stroke="{b}" stroke-width="6" stroke-linecap="round"/>')


def bee(a, b):
    return (f'<ellipse cx="46" cy="42" rx="18" ry="14" fill="#e8f6ff" {LINE}/>'
            f'<ellipse cx="82" cy="42" rx="18" ry="14" fill="#e8f6ff" {LINE}/>'
            f'<ellipse cx="64" cy="76" rx="38" ry="28" fill="{a}" {LINE}/>'
            f'<path d="M52 50 v52 M76 50 v52" stroke="{INK}" stroke-width="10"/>'
            f'<circle cx="96" cy="72" r="4" fill="{INK}"/><path d="M26 78 l-12 4" {LINE} stroke="{b}"/>')


def fish(a, b):
    return (f'<path d="M20 64 C40 28 86 28 100 64 C86 100 40 100 20 64 z" fill="{a}" {LINE}/>'
            f'<path d="M96 64 l24 -22 v44 z" fill="{b}" {LINE}/>'
            f'<circle cx="42" cy="58" r="6" fill="{INK}"/><path d="M60 44 q10 20 0 40" fill="none" {LINE}/>')


def shell(a, b):
    ribs = "".join(f'<path d="M64 104 L{64 + 46 * math.cos(math.pi * (0.15 + 0.7 * i / 5)):.1f} '
                   f'{96 - 62 * math.sin(math.pi * (0.15 + 0.7 * i / 5)):.1f}" stroke="{b}" stroke-width="5"/>'
                   for i in range(6))
    return (f'<path d="M64 106 L18 64 C22 20 106 20 110 64 z" fill="{a}" {LINE}/>' + ribs +
            f'<rect x="52" y="98" width="24" height="14" rx="5" fill="{a}" {LINE}/>')


def starfish(a, b):
    return (f'<polygon points="{star_points(5, 56, 22)}" fill="{a}" {LINE}/>'
            + "".join(f'<circle cx="{64 + 30 * math.cos(math.pi * (0.4 * i - 0.5)):.1f}" '
                      f'cy="{64 + 30 * math.sin(math.pi * (0.4 * i - 0.5)):.1f}" r="4" fill="{b}"/>' for i in range(5)))


def crab(a, b):
    return (f'<path d="M22 40 a14 14 0 1 1 14 18 M106 40 a14 14 0 1 0 -14 18" fill="{a}" {LINE}/>'
            f'<path d="M30 92 l-14 12 M40 98 l-10 14 M98 92 l14 12 M88 98 l10 14" {LINE}/>'
            f'<ellipse cx="64" cy="80" rx="40" ry="26" fill="{a}" {LINE}/>'
            f'<circle cx="52" cy="72" r="5" fill="{INK}"/><circle cx="76" cy="72" r="5" fill="{INK}"/>'
            f'<path d="M54 86 q10 6 20 0" fill="none" {LINE}/><circle cx="40" cy="80" r="5" fill="{b}"/>')


def octopus(a, b):
    legs = "".join(f'<path d="M{34 + 12 * i} 76 q{-6 if i % 2 else 6} 20 0 34" fill="none" stroke="{a}" '
                   f'stroke-width="12" stroke-linecap="round"/>' for i in range(6))
    return (legs + f'<path d="M24 78 C20 20 108 20 104 78 z" fill="{a}" {LINE}/>'
            f'<circle cx="50" cy="58" r="7" fill="{INK}"/><circle cx="78" cy="58" r="7" fill="{INK}"/>'
            f'<circle cx="40" cy="70" r="5" fill="{b}"/><circle cx="88" cy="70" r="5" fill="{b}"/>')


def whale(a, b):
    return (f'<path d="M14 72 C14 40 80 34 100 60 L118 44 V90 L104 80 C88 110 14 104 14 72 z" fill="{a}" {LINE}/>'
            f'<path d="M24 84 C48 96 80 94 98 80" fill="none" stroke="{b}" stroke-width="6"/>'
            f'<circle cx="36" cy="66" r="5" fill="{INK}"/>'
            f'<path d="M50 38 q-4 -16 -14 -20 M50 38 q4 -16 14 -20" fill="none" stroke="#7fd3ff" stroke-width="6" '
            'stroke-linecap="round"/>')


def jellyfish(a, b):
    return ("".join(f'<path d="M{40 + 16 * i} 70 q-8 12 0 24 q8 12 0 24" fill="none" stroke="{b}" stroke-width="6" '
                    'stroke-linecap="round"/>' for i in range(4)) +
            f'<path d="M22 74 C22 18 106 18 106 74 q-10 8 -21 0 q-10 8 -21 0 q-10 8 -21 0 q-10 8 -22 0 z" '
            f'fill="{a}" {LINE}/><circle cx="52" cy="52" r="5" fill="{INK}"/><circle cx="76" cy="52" r="5" '
            f'fill="{INK}"/>')


def anchor(a, b):
    return (f'<circle cx="64" cy="24" r="12" fill="none" stroke="{a}" stroke-width="10"/>'
            f'<path d="M64 36 V106 M38 52 H90" stroke="{a}" stroke-width="12" stroke-linecap="round"/>'
            f'<path d="M18 72 C24 104 52 110 64 106 C76 110 104 104 110 72" fill="none" stroke="{a}" '
            f'stroke-width="12" stroke-linecap="round"/><circle cx="64" cy="24" r="4" fill="{b}"/>')


def boat(a, b):
    return (f'<path d="M64 14 V80" {LINE}/><path d="M68 18 L104 74 H68 z" fill="#fff" {LINE}/>'
            f'<path d="M60 28 L30 74 H60 z" fill="{b}" {LINE}/>'
            f'<path d="M14 84 H114 L98 110 H30 z" fill="{a}" {LINE}/>')


def seaweed(a, b):
    return "".join(f'<path d="M{x} 116 C{x - 16} 90 {x + 16} 70 {x} 40 C{x - 10} 30 {x} 18 {x + 4} 12" fill="none" '
                   f'stroke="{c}" stroke-width="12" stroke-linecap="round"/>'
                   for x, c in ((40, a), (64, b), (88, a))) + \
        f'<circle cx="98" cy="32" r="8" fill="#e8f6ff" {LINE}/><circle cx="28" cy="44" r="6" fill="#e8f6ff" {LINE}/>'


def bubbles(a, b):
    return "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{a}" fill-opacity="0.85" {LINE}/>'
                   f'<ellipse cx="{x - r * 0.35:.1f}" cy="{y - r * 0.35:.1f}" rx="{r * 0.3:.1f}" ry="{r * 0.18:.1f}" '
                   f'fill="{b}"/>' for x, y, r in ((48, 72, 30), (90, 44, 20), (92, 94, 14), (30, 28, 10)))


def wave(a, b):
    return (f'<path d="M10 100 C20 50 60 20 92 34 C74 40 68 60 86 70 C100 78 114 70 118 60 V112 H10 z" '
            f'fill="{a}" {LINE}/><path d="M30 96 C40 70 62 52 80 50" fill="none" stroke="{b}" stroke-width="6" '
            'stroke-linecap="round"/>')


# The stickers, by id: motif and its two colours. Book 1 is the garden, book 2 the sea.
STICKERS = {
    1001: (flower, "#ff7eb6", "#ffd84a"), 1002: (sun, "#ffd84a", "#ff9f1c"), 1003: (leaf, "#6bd68a", "#2e9e57"),
    1004: (ladybug, "#ff4f5e", "#ffffff"), 1005: (mushroom, "#ff5b5b", "#fff4dc"), 1006: (tulip, "#c86bff", "#f2c6ff"),
    1007: (butterfly, "#7fc8ff", "#ffb3de"), 1008: (bee, "#ffd84a", "#2a1f5c"), 1009: (heart, "#ff6b8f", "#ffd1dc"),
    1010: (cloud, "#ffffff", "#7fc8ff"), 1011: (rainbow, "#ff5b5b", "#7f8cff"), 1012: (star, "#ffe14a", "#ff9fc0"),
    1013: (fish, "#ff9f1c", "#ffd84a"), 1014: (shell, "#ffc2a8", "#e8806a"), 1015: (starfish, "#ff7a59", "#ffe0c4"),
    1016: (crab, "#ff5b5b", "#ffb3a6"), 1017: (octopus, "#c86bff", "#f2c6ff"), 1018: (whale, "#5aa9ff", "#c9e6ff"),
    1019: (jellyfish, "#ff9fd8", "#c86bff"), 1020: (anchor, "#4f5aa0", "#ffd84a"), 1021: (boat, "#ff7a59", "#7fc8ff"),
    1022: (seaweed, "#3cc07a", "#8fe3a8"), 1023: (bubbles, "#bfe9ff", "#ffffff"), 1024: (wave, "#3aa0ff", "#c9e6ff"),
}

# The books: cover colours, the emblem sticker on the cover, and the page paper's tint.
BOOKS = {1: ("#7ed98f", "#2e9e57", 1001, "#fbfff3"), 2: ("#6cc4ff", "#2f74d6", 1018, "#f2faff")}


def silhouette(art, colour, grow):
    """The motif's outline in one colour, its strokes `grow` units wider: the sticker's
    white edge and its shadow."""
    art = re.sub(r'fill="(?!none)[^"]*"', f'fill="{colour}"', art)
    art = re.sub(r'stroke="[^"]*"', f'stroke="{colour}"', art)
    art = re.sub(r'stroke-width="([0-9.]+)"', lambda m: f'stroke-width="{float(m.group(1)) + grow:g}"', art)
    art = re.sub(r'(fill|stroke)-opacity="[^"]*"', "", art)
    # Shapes drawn without an outline get one, so that the edge also grows around them.
    return re.sub(r"<(circle|ellipse|path|rect|polygon)(?![^>]*stroke=)",
                  rf'<\1 stroke="{colour}" stroke-width="{grow}" stroke-linejoin="round"', art)


def sticker(motif, a, b):
    art = motif(a, b)
    return svg(160, 160, f'<g transform="translate(18 22)" opacity="0.22">{silhouette(art, INK, 20)}</g>'
                         f'<g transform="translate(16 16)">{silhouette(art, "#ffffff", 20)}{art}</g>')


def slot():
    return svg(160, 160, '<rect x="12" y="12" width="136" height="136" rx="30" fill="#2a1f5c" fill-opacity="0.08" '
                         'stroke="#2a1f5c" stroke-opacity="0.35" stroke-width="6" stroke-dasharray="16 12"/>')


def cover(light, deep, emblem):
    motif, a, b = STICKERS[emblem]
    return svg(320, 400, f'<rect x="16" y="10" width="294" height="380" rx="26" fill="url(#c)" stroke="{INK}" '
                         f'stroke-width="8"/><rect x="16" y="10" width="40" height="380" rx="14" fill="{deep}" '
                         f'stroke="{INK}" stroke-width="8"/>'
                         f'<rect x="80" y="60" width="200" height="200" rx="30" fill="#fff" fill-opacity="0.9" '
                         f'stroke="{INK}" stroke-width="6"/><g transform="translate(116 96)">{motif(a, b)}</g>'
                         '<rect x="80" y="290" width="200" height="22" rx="11" fill="#fff" fill-opacity="0.6"/>'
                         '<rect x="110" y="330" width="140" height="18" rx="9" fill="#fff" fill-opacity="0.45"/>',
               f'<linearGradient id="c" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{light}"/>'
               f'<stop offset="1" stop-color="{deep}"/></linearGradient>')


def page(tint, deep):
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{deep}" fill-opacity="0.12"/>'
                   for x in range(40, 480, 60) for y in range(40, 640, 60))
    return svg(512, 640, f'<rect x="4" y="4" width="504" height="632" rx="28" fill="{tint}" stroke="{INK}" '
                         f'stroke-width="6"/>{dots}')


def badge():
    return svg(64, 64, '<circle cx="32" cy="32" r="28" fill="#ff4f6d" stroke="#fff" stroke-width="5"/>'
                       '<path d="M32 16 l4 10 l11 1 l-8 7 l3 11 l-10 -6 l-10 6 l3 -11 l-8 -7 l11 -1 z" fill="#fff"/>')


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for sid, (motif, a, b) in STICKERS.items():
        (OUT / f"sticker_{sid}.svg").write_text(sticker(motif, a, b))
    (OUT / "sticker_slot.svg").write_text(slot())
    (OUT / "sticker_new.svg").write_text(badge())
    for bid, (light, deep, emblem, tint) in BOOKS.items():
        (OUT / f"book_{bid}.svg").write_text(cover(light, deep, emblem))
        (OUT / f"book_page_{bid}.svg").write_text(page(tint, deep))


if __name__ == "__main__":
    main()
