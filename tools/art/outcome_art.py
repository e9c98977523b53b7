#!/usr/bin/env python3
"""The battle's localised pictures, lettered like the result headlines
(battle_atlas_art.py): the outcome pictures of a friend battle's result panel, one a way
a battle ends and a language, and the turn banners that slide in when a side's turn
starts. Running this writes

  content/art/battle_hud/outcome/<language>/<key>.png
  content/art/battle_hud/turn/<language>/<key>.png
  content/text/battle_sprites.json    the sprite table "BattleSpriteTable" naming them

Change the table below, run this, commit what it wrote."""
import json

import battle_atlas_art
import hero_art

OUT = hero_art.CONTENT / "art" / "battle_hud" / "outcome"
TABLE = hero_art.CONTENT / "text" / "battle_sprites.json"

# The Latin headlines' rounded font has no Chinese: those take the system's CJK face.
FONTS = {"en": battle_atlas_art.FONT, "zh-CN": "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"}

# key -> (top colour, bottom colour, {language: words})
OUTCOMES = {
    "Game_OpponentGaveup": ("#b6ffcf", "#1f9e5c", {"en": "Opponent gave up", "zh-CN": "对手认输"}),
    "Game_YouWin": ("#fff3a0", "#ff8a1c", {"en": "You win!", "zh-CN": "你赢了！"}),
    "Game_LandsideWin": ("#fff3a0", "#e8203f", {"en": "Landslide win!", "zh-CN": "大获全胜！"}),
    "Game_TchnicalWin": ("#d6ecff", "#3b6fe0", {"en": "Technical win", "zh-CN": "技术性胜利"}),
    "Game_YouLose": ("#dde2ff", "#5b5ab8", {"en": "You lose", "zh-CN": "你输了"}),
    "Game_TechnicalLose": ("#e6e6ee", "#6a6a88", {"en": "Technical loss", "zh-CN": "技术性失败"}),
}

# The turn banners sit under the round number on the banner ribbon, so they are lettered
# smaller; the player's turn is gold, the opponent's a cool violet.
TURN_BANNERS = {
    "Game_YourTurn": ("#fff3a0", "#ffb21c", {"en": "Your Turn", "zh-CN": "你的回合"}),
    "Game_OpponentTurn": ("#e4e8ff", "#7a6ae0", {"en": "Opponent's Turn", "zh-CN": "对手回合"}),
}
TURN_POINTSIZE = 84


def letter(entries, folder_name, key, top, bottom, words, pointsize_of):
    entries[key] = {}
    for language, text in words.items():
        folder = OUT.parent / folder_name / language
        folder.mkdir(parents=True, exist_ok=True)
        battle_atlas_art.headline(folder / f"{key}.png", text, top, bottom, FONTS[language], pointsize_of(text))
        # The packer addresses the art folder by the path below it.
        entries[key][language] = f"battle_hud/{folder_name}/{language}/{key}.png"


def main():
    entries = {}
    for key, (top, bottom, words) in OUTCOMES.items():
        letter(entries, "outcome", key, top, bottom, words, lambda text: 130 if len(text) <= 10 else 100)
    for key, (top, bottom, words) in TURN_BANNERS.items():
        letter(entries, "turn", key, top, bottom, words, lambda text: TURN_POINTSIZE)
    table = {"table": "BattleSpriteTable", "kind": "sprites", "entries": entries}
    TABLE.write_text(json.dumps(table, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
