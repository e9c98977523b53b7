#!/usr/bin/env python3
"""Writes the players' flags and default portraits into content/art/ui/.

Flags are simplified: two or three bands (or a cross) in each country's colours, on a
rounded card with a soft highlight, so they read at the size a name label shows them.
Change a table, run it, commit the pictures.
"""
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "art" / "ui"

# code: (layout, colours); "h" horizontal bands, "v" vertical bands, "c" a cross on a field.
FLAGS = {
    "US": ("h", ["#b22234", "#ffffff", "#b22234", "#ffffff", "#b22234"], "#3c3b6e"),
    "CA": ("v", ["#d52b1e", "#ffffff", "#d52b1e"], None),
    "BR": ("h", ["#009c3b", "#ffdf00", "#009c3b"], None),
    "CH": ("c", ["#d52b1e", "#ffffff"], None),
    "SG": ("h", ["#ef3340", "#ffffff"], None),
    "MY": ("h", ["#cc0001", "#ffffff", "#cc0001", "#ffffff"], "#010066"),
    "BE": ("v", ["#2d2926", "#fdda24", "#ef3340"], None),
    "CZ": ("h", ["#ffffff", "#d7141a"], "#11457e"),
    "FR": ("v", ["#0055a4", "#ffffff", "#ef4135"], None),
    "DE": ("h", ["#000000", "#dd0000", "#ffce00"], None),
    "GB": ("c", ["#012169", "#c8102e"], None),
    "GR": ("h", ["#0d5eaf", "#ffffff", "#0d5eaf", "#ffffff", "#0d5eaf"], None),
    "IN": ("h", ["#ff9933", "#ffffff", "#138808"], None),
    "IL": ("h", ["#ffffff", "#0038b8", "#ffffff"], None),
    "IT": ("v", ["#009246", "#ffffff", "#ce2b37"], None),
    "JP": ("d", ["#ffffff", "#bc002d"], None),
    "KR": ("d", ["#ffffff", "#cd2e3a"], None),
    "NL": ("h", ["#ae1c28", "#ffffff", "#21468b"], None),
    "NZ": ("h", ["#012169", "#012169"], "#c8102e"),
    "NO": ("c", ["#ba0c2f", "#ffffff"], None),
    "PL": ("h", ["#ffffff", "#dc143c"], None),
    "PT": ("v", ["#006600", "#ff0000", "#ff0000"], None),
    "RO": ("v", ["#002b7f", "#fcd116", "#ce1126"], None),
    "RU": ("h", ["#ffffff", "#0039a6", "#d52b1e"], None),
    "SK": ("h", ["#ffffff", "#0b4ea2", "#ee1c25"], None),
    "ES": ("h", ["#aa151b", "#f1bf00", "#f1bf00", "#aa151b"], None),
    "SE": ("c", ["#006aa7", "#fecc00"], None),
    "TR": ("d", ["#e30a17", "#ffffff"], None),
    "UA": ("h", ["#0057b7", "#ffd700"], None),
}

W, H, R = 96, 64, 12


def bands(layout, colours):
    n = len(colours)
    out = []
    for i, c in enumerate(colours):
        if layout == "h":
            out.append(f'<rect x="0" y="{H * i / n:.2f}" width="{W}" height="{H / n + 0.5:.2f}" fill="{c}"/>')
        else:
            out.append(f'<rect x="{W * i / n:.2f}" y="0" width="{W / n + 0.5:.2f}" height="{H}" fill="{c}"/>')
    return out


def body(layout, colours, canton):
    if layout == "c":
        field, cross = colours
        return [f'<rect width="{W}" height="{H}" fill="{field}"/>',
                f'<rect x="26" y="0" width="14" height="{H}" fill="{cross}"/>',
                f'<rect x="0" y="25" width="{W}" height="14" fill="{cross}"/>']
    if layout == "d":
        field, disc = colours
        return [f'<rect width="{W}" height="{H}" fill="{field}"/>',
                f'<circle cx="{W / 2}" cy="{H / 2}" r="17" fill="{disc}"/>']
    parts = bands(layout, colours)
    if canton:
        parts.append(f'<rect x="0" y="0" width="{W * 0.42:.2f}" height="{H * 0.54:.2f}" fill="{canton}"/>')
    return parts


def card(parts):
    return "\n".join([
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
        "  <defs>",
        f'    <clipPath id="card"><rect width="{W}" height="{H}" rx="{R}" ry="{R}"/></clipPath>',
        '    <linearGradient id="shine" x1="0%" y1="0%" x2="0%" y2="100%">',
        '      <stop offset="0%" stop-color="#ffffff" stop-opacity="0.45"/>',
        '      <stop offset="55%" stop-color="#ffffff" stop-opacity="0"/>',
        "    </linearGradient>",
        "  </defs>",
        '  <g clip-path="url(#card)">',
        *("    " + p for p in parts),
        f'    <rect width="{W}" height="{H}" fill="url(#shine)"/>',
        "  </g>",
        f'  <rect x="1.5" y="1.5" width="{W - 3}" height="{H - 3}" rx="{R - 1}" ry="{R - 1}" fill="none" '
        'stroke="#1d1b4b" stroke-opacity="0.35" stroke-width="3"/>',
        "</svg>",
        "",
    ])


def portrait(top, bottom, face):
    """A default portrait: a round badge with a head-and-shoulders silhouette."""
    return "\n".join([
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">',
        "  <defs>",
        '    <linearGradient id="bg" x1="0%" y1="0%" x2="0%" y2="100%">',
        f'      <stop offset="0%" stop-color="{top}"/>',
        f'      <stop offset="100%" stop-color="{bottom}"/>',
        "    </linearGradient>",
        '    <clipPath id="round"><rect x="8" y="8" width="240" height="240" rx="64" ry="64"/></clipPath>',
        "  </defs>",
        '  <rect x="4" y="4" width="248" height="248" rx="68" ry="68" fill="#1d1b4b"/>',
        '  <g clip-path="url(#round)">',
        '    <rect x="8" y="8" width="240" height="240" fill="url(#bg)"/>',
        f'    <circle cx="128" cy="104" r="52" fill="{face}"/>',
        f'    <ellipse cx="128" cy="252" rx="92" ry="76" fill="{face}"/>',
        '    <ellipse cx="110" cy="40" rx="90" ry="26" fill="#ffffff" fill-opacity="0.25"/>',
        "  </g>",
        "</svg>",
        "",
    ])


def main():
    flags = ROOT / "flags"
    flags.mkdir(parents=True, exist_ok=True)
    for code, (layout, colours, canton) in FLAGS.items():
        (flags / f"{code}.svg").write_text(card(body(layout, colours, canton)))
    # A player without a country has no flag: the empty flag keeps a flag's size and
    # draws nothing, so every name label, row and card shows no box in its place.
    (flags / "empty.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}"/>\n')
    avatars = ROOT / "avatars"
    avatars.mkdir(parents=True, exist_ok=True)
    (avatars / "DefaultUserIcon.svg").write_text(portrait("#7fb2ff", "#3b5bdb", "#f1f4ff"))
    (avatars / "DefaultOtherIcon.svg").write_text(portrait("#ff9b9b", "#d6336c", "#fff0f3"))


if __name__ == "__main__":
    main()
