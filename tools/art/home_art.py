#!/usr/bin/env python3
"""Writes the home page's pictures into content/art/home/: the tab icons, the
player bar's coin, cup and avatar, the settings gear, the tab bar and its
highlight, badges, the piggy bank, the card backs of the five grades and the hero portraits.
Each picture is a small SVG built from the tables below: change a table, run
this, commit the pictures."""
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "content" / "art" / "home"

GLOSS = """<linearGradient id="gloss" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#fff" stop-opacity="0.7"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
</linearGradient>"""


def svg(size, body, defs=""):
    w, h = size
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"<defs>{GLOSS}{defs}</defs>\n{body}\n</svg>\n")


def gradient(name, top, bottom):
    return (f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


OUTLINE = 'stroke="#2a1f5c" stroke-width="6" stroke-linejoin="round"'

# Tab icons on a 128 canvas: (file, gradient top, bottom, shape).
ICONS = {
    "tab_shop": ("#ffd86b", "#ff9f1c",
                 f'<path d="M26 50 h76 l-8 58 h-60 z" fill="url(#g)" {OUTLINE}/>'
                 f'<path d="M44 50 v-12 a20 20 0 0 1 40 0 v12" fill="none" {OUTLINE}/>'
                 '<path d="M34 58 h60 l-2 14 h-56 z" fill="url(#gloss)"/>'),
    "tab_team": ("#8ee6ff", "#3c8dff",
                 f'<path d="M64 14 l42 14 v30 c0 30 -20 48 -42 58 c-22 -10 -42 -28 -42 -58 v-30 z" fill="url(#g)" {OUTLINE}/>'
                 '<circle cx="64" cy="56" r="14" fill="#fff"/><path d="M40 94 c4 -18 44 -18 48 0 z" fill="#fff"/>'
                 '<path d="M30 34 l34 -12 l34 12 v10 h-68 z" fill="url(#gloss)"/>'),
    "tab_home": ("#b1ff8a", "#2ec27e",
                 f'<path d="M16 64 l48 -44 l48 44 h-14 v46 h-68 v-46 z" fill="url(#g)" {OUTLINE}/>'
                 f'<rect x="52" y="76" width="24" height="34" rx="6" fill="#fff7d6" {OUTLINE}/>'
                 '<path d="M34 58 l30 -28 l30 28 z" fill="url(#gloss)"/>'),
    "tab_tournament": ("#ffe98a", "#f5a300",
                       f'<path d="M36 18 h56 v26 c0 22 -12 36 -28 40 c-16 -4 -28 -18 -28 -40 z" fill="url(#g)" {OUTLINE}/>'
                       f'<path d="M36 28 h-16 c0 18 8 26 20 28 M92 28 h16 c0 18 -8 26 -20 28" fill="none" {OUTLINE}/>'
                       f'<rect x="52" y="84" width="24" height="14" fill="url(#g)" {OUTLINE}/>'
                       f'<rect x="38" y="98" width="52" height="14" rx="5" fill="url(#g)" {OUTLINE}/>'
                       '<path d="M44 24 h40 v12 h-40 z" fill="url(#gloss)"/>'),
    "tab_album": ("#ffa6d8", "#e0408f",
                  f'<rect x="22" y="18" width="84" height="94" rx="10" fill="url(#g)" {OUTLINE}/>'
                  f'<rect x="36" y="32" width="56" height="40" rx="8" fill="#fff" {OUTLINE}/>'
                  '<path d="M50 62 l10 -14 l8 10 l6 -6 l10 10 z" fill="#ff9f1c"/>'
                  '<path d="M30 24 h68 v14 h-68 z" fill="url(#gloss)"/>'),
    "coin": ("#ffe66b", "#f0a000",
             f'<circle cx="64" cy="64" r="50" fill="url(#g)" {OUTLINE}/>'
             '<circle cx="64" cy="64" r="34" fill="none" stroke="#fff3b0" stroke-width="6"/>'
             '<path d="M58 44 h12 v40 h-12 z" fill="#fff3b0"/><ellipse cx="52" cy="40" rx="26" ry="14" fill="url(#gloss)"/>'),
    "cup": ("#fff08a", "#ffb000",
            f'<path d="M18 96 l8 -58 l22 24 l16 -36 l16 36 l22 -24 l8 58 z" fill="url(#g)" {OUTLINE}/>'
            '<circle cx="64" cy="78" r="8" fill="#ff4f6d"/><path d="M30 50 l18 20 l16 -30 l16 30 l18 -20 l2 18 h-72 z" fill="url(#gloss)"/>'),
    "gear": ("#dfe6ff", "#8d98c8",
             f'<path d="M56 10 h16 l4 16 l14 6 l14 -8 l12 12 l-8 14 l6 14 l16 4 v16 l-16 4 l-6 14 l8 14 l-12 12 l-14 -8 l-14 6 l-4 16 h-16 l-4 -16 l-14 -6 l-14 8 l-12 -12 l8 -14 l-6 -14 l-16 -4 v-16 l16 -4 l6 -14 l-8 -14 l12 -12 l14 8 l14 -6 z" fill="url(#g)" {OUTLINE}/>'
             f'<circle cx="64" cy="64" r="18" fill="#4f5aa0" {OUTLINE}/>'),
    "play": ("#ffffff", "#ffe7b0", f'<path d="M40 24 l64 40 l-64 40 z" fill="url(#g)" {OUTLINE}/>'),
    "arrow": ("#ffffff", "#c9d6ff",
              f'<path d="M84 16 l-44 48 l44 48 l12 -12 l-32 -36 l32 -36 z" fill="url(#g)" {OUTLINE}/>'),
    "close": ("#ff8a9c", "#e8203f",
              f'<circle cx="64" cy="64" r="50" fill="url(#g)" {OUTLINE}/>'
              '<path d="M44 44 l40 40 M84 44 l-40 40" stroke="#fff" stroke-width="14" stroke-linecap="round"/>'
              '<ellipse cx="54" cy="36" rx="24" ry="12" fill="url(#gloss)"/>'),
    "arrow_right": ("#ffffff", "#c9d6ff",
                    f'<path d="M44 16 l44 48 l-44 48 l-12 -12 l32 -36 l-32 -36 z" fill="url(#g)" {OUTLINE}/>'),
    "arrow_up": ("#ffffff", "#c9d6ff",
                 f'<path d="M16 84 l48 -44 l48 44 l-12 12 l-36 -32 l-36 32 z" fill="url(#g)" {OUTLINE}/>'),
    "arrow_down": ("#ffffff", "#c9d6ff",
                   f'<path d="M16 44 l48 44 l48 -44 l-12 -12 l-36 32 l-36 -32 z" fill="url(#g)" {OUTLINE}/>'),
    "lock": ("#c9d3f0", "#7580a8",
             f'<path d="M42 58 v-14 a22 22 0 0 1 44 0 v14" fill="none" {OUTLINE}/>'
             f'<rect x="30" y="56" width="68" height="56" rx="12" fill="url(#g)" {OUTLINE}/>'
             '<circle cx="64" cy="82" r="8" fill="#2a1f5c"/>'),
    "check": ("#8ff0b0", "#1f9c4a",
              f'<circle cx="64" cy="64" r="50" fill="url(#g)" {OUTLINE}/>'
              '<path d="M40 66 l16 16 l32 -34" fill="none" stroke="#fff" stroke-width="14" stroke-linecap="round" '
              'stroke-linejoin="round"/>'),
}

# Goods pictures, by the id table's icon names: coins, the two wheels and the box.
WHEEL = ('<circle cx="64" cy="64" r="50" fill="url(#g)" {outline}/>'
         '<path d="M64 14 v100 M14 64 h100 M29 29 l70 70 M99 29 l-70 70" stroke="#fff" stroke-width="5" opacity="0.8"/>'
         '<circle cx="64" cy="64" r="12" fill="#fff" {outline}/>'
         '<path d="M56 6 h16 l-8 16 z" fill="#ff4f6d" {outline}/>'
         '<ellipse cx="50" cy="38" rx="26" ry="12" fill="url(#gloss)"/>')
ICONS.update({
    "icon_coin": ("#ffe66b", "#f0a000",
                  f'<ellipse cx="64" cy="92" rx="44" ry="16" fill="url(#g)" {OUTLINE}/>'
                  f'<ellipse cx="64" cy="74" rx="44" ry="16" fill="url(#g)" {OUTLINE}/>'
                  f'<ellipse cx="64" cy="56" rx="44" ry="16" fill="url(#g)" {OUTLINE}/>'
                  f'<circle cx="64" cy="40" r="30" fill="url(#g)" {OUTLINE}/>'
                  '<path d="M59 26 h10 v28 h-10 z" fill="#fff3b0"/><ellipse cx="54" cy="28" rx="16" ry="8" fill="url(#gloss)"/>'),
    "icon_spin": ("#8ef0ff", "#3c8dff", WHEEL.format(outline=OUTLINE)),
    "icon_superspin": ("#ffe27a", "#ff7a1c", WHEEL.format(outline=OUTLINE)),
    "box_20001": ("#e2a8ff", "#8a3cff",
                  f'<rect x="20" y="50" width="88" height="62" rx="10" fill="url(#g)" {OUTLINE}/>'
                  f'<rect x="14" y="34" width="100" height="24" rx="8" fill="url(#g)" {OUTLINE}/>'
                  '<rect x="56" y="34" width="16" height="78" fill="#ffd23f"/>'
                  '<path d="M64 34 c-10 -22 -34 -18 -26 -4 z M64 34 c10 -22 34 -18 26 -4 z" fill="#ffd23f" stroke="#2a1f5c" stroke-width="4"/>'
                  '<rect x="20" y="38" width="88" height="8" rx="4" fill="url(#gloss)"/>'),
})

# Fire of a winning run: the flame itself (the home page's on-fire sign), five or ten
# games (a flame with its number), a timed run (a flame with a clock), the protection
# card, the wheel's star and the month card.
FLAME = (f'<path d="M64 10 c10 22 40 36 40 70 a40 40 0 0 1 -80 0 c0 -18 10 -28 18 -36 c0 14 6 22 12 24 '
         f'c-6 -20 0 -40 10 -58 z" fill="url(#g)" {OUTLINE}/>'
         '<path d="M64 62 c8 10 18 18 18 32 a18 18 0 0 1 -36 0 c0 -12 10 -20 18 -32 z" fill="#fff3b0"/>'
         '<ellipse cx="50" cy="46" rx="12" ry="20" fill="url(#gloss)"/>')
BADGE = ('<circle cx="96" cy="96" r="24" fill="#2a1f5c"/>'
         '<text x="96" y="106" font-family="sans-serif" font-size="30" font-weight="bold" fill="#fff" '
         'text-anchor="middle">{text}</text>')
ICONS.update({
    "flame": ("#ffd23f", "#ff4f1c", FLAME),
    "icon_fire5": ("#ffd23f", "#ff4f1c", FLAME + BADGE.format(text="5")),
    "icon_fire10": ("#ffe27a", "#e8203f", FLAME + BADGE.format(text="10")),
    "icon_firetime": ("#ffd23f", "#ff7a1c",
                      FLAME + '<circle cx="96" cy="96" r="24" fill="#fff" stroke="#2a1f5c" stroke-width="6"/>'
                      '<path d="M96 82 v14 h10" fill="none" stroke="#2a1f5c" stroke-width="6" stroke-linecap="round"/>'),
    "icon_protect": ("#9fe7ff", "#2f6fe0",
                     f'<path d="M64 10 l44 16 v34 c0 30 -20 50 -44 60 c-24 -10 -44 -30 -44 -60 v-34 z" fill="url(#g)" {OUTLINE}/>'
                     '<path d="M44 62 l14 14 l28 -28" fill="none" stroke="#fff" stroke-width="12" stroke-linecap="round" '
                     'stroke-linejoin="round"/><ellipse cx="50" cy="34" rx="20" ry="10" fill="url(#gloss)"/>'),
    "icon_spinstar": ("#fff2a0", "#ffb020",
                      f'<path d="M64 10 l16 34 l38 4 l-28 26 l8 38 l-34 -20 l-34 20 l8 -38 l-28 -26 l38 -4 z" '
                      f'fill="url(#g)" {OUTLINE}/><ellipse cx="56" cy="40" rx="14" ry="8" fill="url(#gloss)"/>'),
    "icon_monthly": ("#c6f58a", "#2e9c4a",
                     f'<rect x="16" y="22" width="96" height="90" rx="14" fill="url(#g)" {OUTLINE}/>'
                     f'<rect x="16" y="22" width="96" height="26" rx="12" fill="#e8203f" {OUTLINE}/>'
                     '<text x="64" y="98" font-family="sans-serif" font-size="42" font-weight="bold" fill="#fff" '
                     'text-anchor="middle">30</text>'),
})

# The piggy bank: a pink pig with a coin dropping into the slot on its back.
PIGGY = ('<path d="M22 70 c-10 -2 -12 -14 -4 -16 c6 -1 6 8 0 8" fill="none" stroke="#2a1f5c" stroke-width="5" '
         'stroke-linecap="round"/>'
         f'<rect x="32" y="88" width="16" height="26" rx="6" fill="#ff7fb0" {OUTLINE}/>'
         f'<rect x="74" y="88" width="16" height="26" rx="6" fill="#ff7fb0" {OUTLINE}/>'
         f'<ellipse cx="62" cy="72" rx="44" ry="34" fill="url(#g)" {OUTLINE}/>'
         f'<path d="M40 44 l2 -22 l18 16 z" fill="#ff7fb0" {OUTLINE}/>'
         f'<ellipse cx="104" cy="74" rx="13" ry="15" fill="#ffc2da" {OUTLINE}/>'
         '<ellipse cx="100" cy="74" rx="3" ry="5" fill="#2a1f5c"/><ellipse cx="109" cy="74" rx="3" ry="5" fill="#2a1f5c"/>'
         '<circle cx="84" cy="58" r="6" fill="#2a1f5c"/><circle cx="86" cy="56" r="2" fill="#fff"/>'
         '<ellipse cx="78" cy="84" rx="8" ry="5" fill="#ff5c95" opacity="0.6"/>'
         '<rect x="48" y="40" width="28" height="7" rx="3.5" fill="#2a1f5c"/>'
         '<circle cx="62" cy="20" r="14" fill="#ffd23f" stroke="#2a1f5c" stroke-width="5"/>'
         '<path d="M59 12 h6 v16 h-6 z" fill="#fff3b0"/>'
         '<ellipse cx="48" cy="58" rx="20" ry="10" fill="url(#gloss)"/>')
ICONS.update({"piggy_bank": ("#ffd0e2", "#ff6fa5", PIGGY)})

# Card backs by grade (0 Copper .. 3 Diamonds, 6 Legend): top and bottom colours.
GRADES = {0: ("#f2b47a", "#a55a2a"), 1: ("#e9f0ff", "#8fa1c4"), 2: ("#ffe680", "#d99a00"),
          3: ("#8df0ff", "#3d6dff"), 6: ("#ff9de2", "#8a2be2")}

# Hero portraits: (id, skin, hair, outfit, eye colour, accessory).
HEROES = [
    (101, "#ffd9b8", "#6b3e1e", "#ff6b3d", "#2a1f5c", "cap"),
    (102, "#f7c9a3", "#ffd23f", "#7b5cff", "#1c6dd0", "star"),
    (103, "#e7b58e", "#2e8b57", "#3ccf7a", "#14532d", "leaf"),
    (104, "#ffe0c4", "#ff7bb3", "#ffb020", "#7a1f5c", "bow"),
    (105, "#d9a57c", "#2b2b55", "#8a2be2", "#ff4f6d", "crown"),
]

ACCESSORIES = {
    "cap": f'<path d="M58 66 c6 -34 86 -34 92 0 z" fill="#ff4f6d" {OUTLINE}/><path d="M140 62 h34 l-6 10 h-28 z" fill="#ff4f6d" {OUTLINE}/>',
    "star": f'<path d="M104 20 l9 20 l22 2 l-17 14 l6 22 l-20 -12 l-20 12 l6 -22 l-17 -14 l22 -2 z" fill="#ffd23f" {OUTLINE}/>',
    "leaf": f'<path d="M104 30 c20 -10 40 0 44 20 c-22 6 -40 0 -44 -20 z" fill="#7ee081" {OUTLINE}/>',
    "bow": f'<path d="M104 46 l-26 -16 v32 z M104 46 l26 -16 v32 z" fill="#ff4f9d" {OUTLINE}/><circle cx="104" cy="46" r="8" fill="#ff4f9d" {OUTLINE}/>',
    "crown": f'<path d="M72 56 l6 -30 l14 14 l12 -22 l12 22 l14 -14 l6 30 z" fill="#ffd23f" {OUTLINE}/>',
}


def hero(hid, skin, hair, outfit, eyes, accessory):
    defs = gradient("bg", "#ffffff00", "#ffffff00") + gradient("outfit", outfit, "#2a1f5c")
    body = (f'<path d="M30 256 c0 -60 34 -88 74 -88 c40 0 74 28 74 88 z" fill="url(#outfit)" {OUTLINE}/>'
            f'<ellipse cx="104" cy="112" rx="54" ry="60" fill="{skin}" {OUTLINE}/>'
            f'<path d="M50 104 c0 -44 30 -60 54 -60 c24 0 54 16 54 60 c-14 -18 -34 -24 -54 -24 c-20 0 -40 6 -54 24 z" fill="{hair}" {OUTLINE}/>'
            f'<ellipse cx="84" cy="118" rx="9" ry="12" fill="{eyes}"/><ellipse cx="124" cy="118" rx="9" ry="12" fill="{eyes}"/>'
            '<circle cx="87" cy="113" r="3.5" fill="#fff"/><circle cx="127" cy="113" r="3.5" fill="#fff"/>'
            '<path d="M88 146 c10 10 22 10 32 0" fill="none" stroke="#2a1f5c" stroke-width="5" stroke-linecap="round"/>'
            '<ellipse cx="70" cy="138" rx="10" ry="6" fill="#ff8fa3" opacity="0.6"/><ellipse cx="138" cy="138" rx="10" ry="6" fill="#ff8fa3" opacity="0.6"/>'
            + ACCESSORIES[accessory])
    return svg((208, 256), body, defs)


def silhouette():
    body = (f'<path d="M30 256 c0 -60 34 -88 74 -88 c40 0 74 28 74 88 z" fill="#30285e" {OUTLINE}/>'
            f'<ellipse cx="104" cy="112" rx="54" ry="60" fill="#30285e" {OUTLINE}/>'
            '<text x="104" y="132" font-size="64" font-weight="bold" text-anchor="middle" fill="#8d88c8">?</text>')
    return svg((208, 256), body)


def card_back(top, bottom):
    defs = gradient("g", top, bottom) + (
        '<radialGradient id="shine" cx="50%" cy="30%" r="60%"><stop offset="0" stop-color="#fff" stop-opacity="0.55"/>'
        '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>')
    body = (f'<rect x="4" y="4" width="240" height="312" rx="30" fill="url(#g)" {OUTLINE}/>'
            '<rect x="16" y="16" width="216" height="288" rx="22" fill="url(#shine)"/>'
            '<rect x="16" y="16" width="216" height="288" rx="22" fill="none" stroke="#ffffff" stroke-opacity="0.6" stroke-width="4"/>')
    return svg((248, 320), body, defs)


# The daily modes' pictures: a little board of the mode's colour with the mode's mark
# on it: (gradient top, bottom, mark). The daily mode button takes the calendar.
MODE_BOARD = (f'<rect x="14" y="14" width="100" height="100" rx="18" fill="url(#g)" {OUTLINE}/>'
              + "".join(f'<rect x="{26 + 28 * (i % 3)}" y="{26 + 28 * (i // 3)}" width="20" height="20" rx="6" '
                        'fill="#ffffff" fill-opacity="0.35"/>' for i in range(9))
              + '<rect x="22" y="20" width="84" height="22" rx="10" fill="url(#gloss)"/>')
MODE_MARK = ('<circle cx="64" cy="64" r="26" fill="#2a1f5c" fill-opacity="0.85" stroke="#fff" stroke-width="5"/>'
             '<text x="64" y="77" font-family="sans-serif" font-size="36" font-weight="bold" fill="#fff" '
             'text-anchor="middle">{mark}</text>')
MODES = {
    401: ("#8ef0ff", "#3c8dff", "x2"),
    421: ("#ffd86b", "#ff7a1c", "3"),
    424: ("#b1ff8a", "#2ec27e", "6"),
    437: ("#ffa6d8", "#e0408f", "!"),
}
ICONS.update({f"icon_mode_{mode}": (top, bottom, MODE_BOARD + MODE_MARK.format(mark=mark))
              for mode, (top, bottom, mark) in MODES.items()})
ICONS["icon_daily"] = ("#ffe98a", "#ff9f1c",
                       f'<rect x="16" y="24" width="96" height="88" rx="14" fill="url(#g)" {OUTLINE}/>'
                       f'<rect x="16" y="24" width="96" height="26" rx="12" fill="#3c8dff" {OUTLINE}/>'
                       f'<path d="M40 14 v22 M88 14 v22" fill="none" {OUTLINE} stroke-linecap="round"/>'
                       '<path d="M64 60 l8 16 l18 2 l-13 12 l4 18 l-17 -9 l-17 9 l4 -18 l-13 -12 l18 -2 z" '
                       'fill="#fff" stroke="#2a1f5c" stroke-width="4" stroke-linejoin="round"/>'
                       '<rect x="24" y="28" width="80" height="10" rx="5" fill="url(#gloss)"/>')


def flat(size, body, defs=""):
    return svg(size, body, defs)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    pictures = {}
    for name, (top, bottom, shape) in ICONS.items():
        pictures[name] = svg((128, 128), shape, gradient("g", top, bottom))
    for grade, (top, bottom) in GRADES.items():
        pictures[f"GradeBack_{grade}"] = card_back(top, bottom)
    # The hero cards' pictures come from the hero table (tools/art/hero_art.py).
    pictures["avatar"] = hero(*HEROES[0])
    pictures["tab_bar"] = flat((128, 128), (
        '<rect x="0" y="8" width="128" height="120" rx="36" fill="url(#g)"/>'
        '<rect x="0" y="8" width="128" height="10" rx="5" fill="#ffffff" opacity="0.35"/>'), gradient("g", "#3b3a9e", "#1d1b4b"))
    pictures["tab_highlight"] = flat((128, 128), (
        '<rect x="4" y="4" width="120" height="120" rx="36" fill="url(#g)" stroke="#fff6d0" stroke-width="6"/>'
        '<rect x="16" y="12" width="96" height="40" rx="20" fill="url(#gloss)"/>'), gradient("g", "#ffcf4a", "#ff7a1c"))
    pictures["red_dot"] = flat((64, 64), (
        '<circle cx="32" cy="32" r="26" fill="url(#g)" stroke="#fff" stroke-width="6"/>'
        '<ellipse cx="26" cy="22" rx="12" ry="7" fill="url(#gloss)"/>'), gradient("g", "#ff8a9c", "#e8203f"))
    pictures["pill"] = flat((128, 64), (
        '<rect x="2" y="2" width="124" height="60" rx="30" fill="#160f3d" fill-opacity="0.72" stroke="#8f86ff" stroke-opacity="0.7" stroke-width="3"/>'))
    for name, text in pictures.items():
        (OUT / f"{name}.svg").write_text(text)


if __name__ == "__main__":
    main()
