#!/usr/bin/env python3
"""The battle's countdown digits, lettered like the result headlines (battle_atlas_art.py)
in the game's rounded font: the ten digits of the disconnection panel's MM:SS clock, each
on a picture of the same size so that the four places line up, and the big 3, 2 and 1 of
a turn clock's last seconds. Running this writes

  content/art/battle_hud/digits/<d>.png    the panel's digits 0 to 9
  content/art/battle_hud/digits/colon.png  the colon between minutes and seconds
  content/art/fx/count_<n>.png             the last seconds' digits 1 to 3
  content/art/battle_hud/link_lost.svg     the panel's badge when the own link is lost
  content/art/battle_hud/opponent_away.svg the panel's badge while the opponent is away

Change the table below, run this, commit what it wrote."""
import battle_atlas_art
import hero_art
import svg_kit

ART = hero_art.CONTENT / "art"
OUTLINE = battle_atlas_art.OUTLINE

# picture -> (size, point size, outline width, top colour, bottom colour)
PANEL_DIGIT = ((112, 160), 140, 14, "#ffffff", "#ffd23f")
LAST_SECONDS = ((300, 320), 300, 24, "#fff6b0", "#ff8a1c")


def lettered(path, text, look):
    """`text` in a vertical gradient over a dark outline with a soft shadow, centred on a
    picture of a fixed size (never trimmed: every digit keeps the same box)."""
    box, pointsize, stroke, top, bottom = look
    svg_kit.lettered(path, text, box, (pointsize, stroke, top, bottom, OUTLINE, 6), battle_atlas_art.FONT,
                     keep_box=True)


# The two badges over the panel: a round disc in the side's colours with its sign.
BADGE = 192
BADGES = {
    # The own link lost: the signal's arcs, struck through.
    "link_lost": ("#8fc2ff", "#2f5fd0",
                  '<path d="M52 92 a64 64 0 0 1 88 0" fill="none" stroke="#fff" stroke-width="14" '
                  'stroke-linecap="round"/>'
                  '<path d="M68 112 a40 40 0 0 1 56 0" fill="none" stroke="#fff" stroke-width="14" '
                  'stroke-linecap="round"/>'
                  '<circle cx="96" cy="134" r="11" fill="#fff"/>'
                  f'<path d="M58 150 L134 58" stroke="{OUTLINE}" stroke-width="22" stroke-linecap="round"/>'
                  '<path d="M58 150 L134 58" stroke="#ff4f6d" stroke-width="12" stroke-linecap="round"/>'),
    # The opponent away: an hourglass running.
    "opponent_away": ("#ffb3c0", "#d0304f",
                      '<path d="M64 48 H128 M64 144 H128" stroke="#fff" stroke-width="12" stroke-linecap="round"/>'
                      '<path d="M72 52 C72 84 90 88 96 96 C90 104 72 108 72 140 H120 C120 108 102 104 96 96 '
                      'C102 88 120 84 120 52 Z" fill="#ffffff" fill-opacity="0.3" stroke="#fff" stroke-width="8" '
                      'stroke-linejoin="round"/>'
                      '<path d="M80 66 H112 C108 80 100 86 96 90 C92 86 84 80 80 66 Z" fill="#ffd23f"/>'
                      '<path d="M78 136 C80 120 92 114 96 112 C100 114 112 120 114 136 Z" fill="#ffd23f"/>'),
}


def badge(top, bottom, sign):
    """A disc with a dark rim, a soft shine and the sign in white."""
    defs = hero_art.gradient("disc", top, bottom) + (
        '<radialGradient id="shine" cx="50%" cy="30%" r="60%"><stop offset="0" stop-color="#fff" '
        'stop-opacity="0.5"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>')
    body = (f'<circle cx="96" cy="100" r="88" fill="#000" fill-opacity="0.25"/>'
            f'<circle cx="96" cy="96" r="88" fill="{OUTLINE}"/>'
            '<circle cx="96" cy="96" r="78" fill="url(#disc)"/>'
            '<circle cx="96" cy="84" r="66" fill="url(#shine)"/>' + sign)
    return hero_art.svg((BADGE, BADGE), body, defs)


def main():
    for name, (top, bottom, sign) in BADGES.items():
        (ART / "battle_hud" / f"{name}.svg").write_text(badge(top, bottom, sign))
    digits = ART / "battle_hud" / "digits"
    digits.mkdir(parents=True, exist_ok=True)
    for d in range(10):
        lettered(digits / f"{d}.png", str(d), PANEL_DIGIT)
    (width, height), pointsize, stroke, top, bottom = PANEL_DIGIT
    lettered(digits / "colon.png", ":", ((width // 2, height), pointsize, stroke, top, bottom))
    for n in (1, 2, 3):
        lettered(ART / "fx" / f"count_{n}.png", str(n), LAST_SECONDS)


if __name__ == "__main__":
    main()
