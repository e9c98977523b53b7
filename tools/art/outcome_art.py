#!/usr/bin/env python3
"""The outcome pictures of a friend battle's result panel, one a way a battle ends and
a language, lettered like the result headlines (battle_atlas_art.py). Running this
writes

  content/art/battle_hud/outcome/<language>/<key>.png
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


def main():
    entries = {}
    for key, (top, bottom, words) in OUTCOMES.items():
        entries[key] = {}
        for language, text in words.items():
            folder = OUT / language
            folder.mkdir(parents=True, exist_ok=True)
            pointsize = 130 if len(text) <= 10 else 100
            battle_atlas_art.headline(folder / f"{key}.png", text, top, bottom, FONTS[language], pointsize)
            # The packer addresses the art folder by the path below it.
            entries[key][language] = f"battle_hud/outcome/{language}/{key}.png"
    table = {"table": "BattleSpriteTable", "kind": "sprites", "entries": entries}
    TABLE.write_text(json.dumps(table, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
