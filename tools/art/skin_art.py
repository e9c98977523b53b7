#!/usr/bin/env python3
"""The heroes' skins, from one table beside the hero table: each built hero keeps its own
look (a skin row of type None) and gets the outfits below, a colour scheme and a costume
worn over its portrait. Running this writes

  content/tables/Configs/skin_config.json   the None row and one row per skin of each hero
  content/tables/Configs/id_config.json     one goods row per skin row (ids 1<card>NN, goods_id =
                                            skin id, param = its coin price; none for the own look)
  content/art/home/person_<card>.svg        the hero's own portrait on the card pages
  content/art/home/skin_<skin>.svg          the skin's card picture
  content/art/home/skin_portrait_<skin>.svg the skin's portrait
  content/layouts/BattleRolesSkin/Role_<card>-<skin>.lua   the battle layout, tinted
  content/text/skins.json                   the skins' names, lines and skill texts

Change the table, run this (hero_art.py runs it too), commit what it wrote."""
import json
import pathlib

import hero_art

ROOT = pathlib.Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"

# Skin types: 1 the hero starts with less energy to fill, 2 more time on its own turns,
# 3 less time on the opponent's turns. Buy types: 1 coins, 3 the season pass.
# (suffix, name, colour top, colour bottom, battle tint, costume, skin type, buy type, coins)
OUTFITS = [
    (1, "Royal", "#ffe98a", "#e0a21e", "#fff0b0", "crown", 1, 1, 600),
    (2, "Party", "#9ef0ff", "#5a6bff", "#d0e8ff", "partyhat", 2, 1, 400),
]
TYPE_LINES = {1: "Starts with less energy to fill.", 2: "Two more seconds on your turns.",
              3: "The opponent gets two seconds less."}
# The same texts in Simplified Chinese: outfit names, then the skin types' lines.
OUTFITS_ZH = {"Royal": "皇家", "Party": "派对"}
TYPE_LINES_ZH = {1: "开局时需要充满的能量更少。", 2: "你的回合多两秒。", 3: "对手的回合少两秒。"}

INK = hero_art.INK
COSTUMES = {
    "crown": (f'<path d="M72 74 l18 -44 l22 30 l16 -38 l16 38 l22 -30 l18 44 z" fill="#ffd84a" '
              f'stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
              '<circle cx="128" cy="56" r="8" fill="#ff5a6e"/><circle cx="96" cy="62" r="6" fill="#4fb4ff"/>'
              '<circle cx="160" cy="62" r="6" fill="#5ee07a"/>'),
    "partyhat": (f'<path d="M150 10 l40 78 h-80 z" fill="#ff5ab8" stroke="{INK}" stroke-width="6" '
                 'stroke-linejoin="round"/><path d="M130 50 l40 0 M120 70 l60 0" stroke="#ffe45c" stroke-width="8"/>'
                 f'<circle cx="150" cy="10" r="10" fill="#ffe45c" stroke="{INK}" stroke-width="4"/>'),
}


def skin_id(card, suffix):
    return 100000 + card * 100 + suffix


def built_heroes():
    return [(hid, name, top, bottom, emblem) for hid, _cls, name, _tip, top, bottom, emblem, *_r, built
            in hero_art.HEROES if built]


def skins():
    """(card, skin id, outfit) for every skin of every built hero, in table order."""
    return [(hid, skin_id(hid, outfit[0]), outfit) for hid, *_rest in built_heroes() for outfit in OUTFITS]


def battle_tints():
    """Skin id -> (card id, tint) for the battle's skin layouts."""
    return {sid: (hid, outfit[4]) for hid, sid, outfit in skins()}


def skin_row(row_id, card, sid, skin_type, buy_type):
    own = skin_type == 0
    key = f"{card}" if own else f"{sid}"
    return {"id": row_id, "skin_icon": f"card_{card}" if own else f"skin_{sid}",
            "name_id": f"skin.name.{key}", "description_id": f"skin.desc.{key}",
            "skin_portrait": f"person_{card}" if own else f"skin_portrait_{sid}", "card_id": card,
            "item_icon": f"skin_{sid}", "skin_type": skin_type, "skin_id": sid, "param1": skin_type,
            "param2": "", "param3": "", "heroSkill_id": f"skin.skill.{key}", "rate": 100,
            "frame": f"frame_{sid}", "skin_description": f"skin.line2.{key}", "skin_tips": f"skin.tips.{key}",
            "buy_type": buy_type, "goods_id": 0 if own else sid}


def skin_rows():
    rows = []
    for hid, *_rest in built_heroes():
        # The hero's own look: a skin id no goods row names.
        rows.append(skin_row(len(rows) + 1, hid, skin_id(hid, 0), 0, 0))
        for suffix, _name, _top, _bottom, _tint, _costume, skin_type, buy_type, _coins in OUTFITS:
            rows.append(skin_row(len(rows) + 1, hid, skin_id(hid, suffix), skin_type, buy_type))
    return rows


def id_rows():
    """The id table with its skin rows (type 16) replaced by one row per skin row: the
    hero's own look too, which has no price and is never sold."""
    path = CONTENT / "tables" / "Configs" / "id_config.json"
    rows = [row for row in json.loads(path.read_text()) if row.get("type") != 16]
    names = {hid: name for hid, name, *_rest in built_heroes()}
    for hid, name, *_rest in built_heroes():
        own = skin_id(hid, 0)
        rows.append({"param": "", "id": own, "type": 16, "name": name, "icon": f"card_{hid}",
                     "localizeKey": f"skin.name.{hid}", "goods_id": own, "card_id": hid})
    for hid, sid, outfit in skins():
        rows.append({"param": str(outfit[8]), "id": sid, "type": 16, "name": f"{outfit[1]} {names[hid]}",
                     "icon": f"skin_{sid}", "localizeKey": f"skin.name.{sid}", "goods_id": sid, "card_id": hid})
    return rows


def texts():
    table = {}

    def put(key, en, zh):
        table[key] = {"en": en, "zh-CN": zh}

    names = {hid: name for hid, name, *_rest in built_heroes()}
    zh_names = {hid: hero_art.HEROES_ZH.get(hid, (name, ""))[0] for hid, name in names.items()}
    for hid, name in names.items():
        zh = zh_names[hid]
        put(f"skin.name.{hid}", name, zh)
        put(f"skin.desc.{hid}", f"{name}'s own look.", f"{zh}的本来样子。")
        put(f"skin.line2.{hid}", "Classic", "经典")
        put(f"skin.skill.{hid}", "No skin bonus.", "没有皮肤加成。")
        put(f"skin.tips.{hid}", "", "")
    for hid, sid, (_s, outfit, *_r, skin_type, _buy, _coins) in skins():
        name, zh, outfit_zh = names[hid], zh_names[hid], OUTFITS_ZH[outfit]
        put(f"skin.name.{sid}", f"{outfit} {name}", f"{outfit_zh}{zh}")
        put(f"skin.desc.{sid}", f"{name} dressed up for the {outfit.lower()} arena.",
            f"{zh}为{outfit_zh}赛场盛装打扮。")
        put(f"skin.line2.{sid}", f"{outfit} outfit", f"{outfit_zh}装扮")
        put(f"skin.skill.{sid}", TYPE_LINES[skin_type], TYPE_LINES_ZH[skin_type])
        put(f"skin.tips.{sid}", "", "")
    return {"table": "googleStringTable", "kind": "strings", "entries": table}


def dressed(top, bottom, emblem, costume):
    """The hero's portrait in the outfit's colours, with the costume on top."""
    return hero_art.portrait(top, bottom, emblem).replace("\n</svg>", COSTUMES[costume] + "\n</svg>")


def table_json(rows):
    return "[\n" + ",\n".join(" " + json.dumps(row, ensure_ascii=False) for row in rows) + "\n]\n"


def main():
    home = CONTENT / "art" / "home"
    layouts = CONTENT / "layouts" / "BattleRolesSkin"
    layouts.mkdir(parents=True, exist_ok=True)
    for old in layouts.glob("Role_*.lua"):
        old.unlink()
    heroes = {hid: (top, bottom, emblem) for hid, _name, top, bottom, emblem in built_heroes()}
    for hid, (top, bottom, emblem) in heroes.items():
        (home / f"person_{hid}.svg").write_text(hero_art.portrait(top, bottom, emblem))
    for hid, sid, (_s, _name, top, bottom, tint, costume, *_r) in skins():
        picture = dressed(top, bottom, heroes[hid][2], costume)
        (home / f"skin_{sid}.svg").write_text(picture)
        (home / f"skin_portrait_{sid}.svg").write_text(picture)
        (layouts / f"Role_{hid}-{sid}.lua").write_text(hero_art.role_layout(hid, sid, tint))
    configs = CONTENT / "tables" / "Configs"
    (configs / "skin_config.json").write_text(table_json(skin_rows()))
    (configs / "id_config.json").write_text(table_json(id_rows()))
    (CONTENT / "text" / "skins.json").write_text(json.dumps(texts(), indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
