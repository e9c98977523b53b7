#!/usr/bin/env python3
"""The heroes, from one table: every hero's card id, view class, name, tip, colours,
emblem, sounds and whether its skill is built. Running this writes

  content/art/heroes/portrait_<id>.svg      the hero's portrait badge
  content/art/heroes/back_<id>.svg          the glow behind it during the skill
  content/layouts/BattleRoles/heroes.lua    the table for the hero layout template
  content/layouts/BattleRoles/Role_<id>.lua one layout per built hero (skin_art.py, run
                                            last, writes its skins)
  content/tables/Configs/card_config.json   a row per built hero (the economy columns
                                            of existing rows are kept)
  content/text/heroes.json                  the heroes' names and tips
  content/art/home/card_<id>[_lock].svg     the card page's pictures of the built heroes

Heroes whose skill is not built get no layout and no card row, so no player, robot or
soak battle can bring them. Change the table, run this, commit what it wrote."""
import json
import pathlib

import svg_kit
from svg_kit import gradient

ROOT = pathlib.Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"

# (card id, view class, name, tip, colour top, colour bottom, emblem, music, audio, built)
HEROES = [
    (101, "DuckView", "Duck", "A duck sweeps the bottom row clean.", "#ffe45c", "#ff9f1c", "duck",
     "Music_Commander", "Skill_Commander", True),
    (102, "ArmyDuckView", "ArmyDuck", "Runes turn three items special; then three rows are marched away.",
     "#a3e05a", "#3f8f2a", "helmet", "Music_Zombie", "Skill_Zombie_1", True),
    (103, "BalloonView", "Balloon", "Spears rise through whole columns and burst them.", "#ff8ad8", "#c03ad8",
     "balloon", "Music_Chieftain", "Skill_Chieftain", True),
    (104, "BlockHeadView", "BlockHead", "Spores land on the board and burst with their neighbours.", "#8fd3ff", "#3a6fe0",
     "block", "Music_BlockHead", "Skill_BlockHead", True),
    (105, "PaintPotView", "PaintPot", "Six paint notes recolour items to your tint.", "#ff9a6b", "#e8415a",
     "pot", "Music_PaintPot", "Skill_PaintPot", True),
    (106, "SweepView", "Sweep", "A broom of smoke clears up to three items of one colour.", "#c9f2ff", "#5aa8d8",
     "broom", "Music_Sweep", "Skill_Sweep", True),
    (107, "DreamerView", "Dreamer", "Dream clouds drift down and pop three items.", "#d9c2ff", "#7a5ae0",
     "cloud", "Music_Dreamer", "Skill_Dreamer", True),
    (108, "VoltageView", "Voltage", "Lightning links every item of the commonest colour.", "#fff36b", "#f0a000",
     "bolt", "Music_Voltage", "Skill_Voltage", True),
    (109, "WandView", "Wand", "Six sparks fly to six items and burst them.", "#ffc2f0", "#e05ab8", "wand",
     "Music_Wand", "Skill_Wand", True),
    (110, "MissileView", "Missile", "A bomb drops on the board's busiest spot.", "#ffb36b", "#d8542a",
     "missile", "Music_Missile", "Skill_Missile", True),
    (111, "PortraiEmptyView", "Cowgirl", "Shows off in style. No board effect.", "#ffd9a3", "#d89a5a", "star",
     "Music_Cowgirl", "Skill_Cowgirl_1", True),
    (112, "BombermanView", "Bomberman", "A weapon pulls in two colours, then makes specials all turn.",
     "#ff6b6b", "#a81e2a", "bomb", "Music_Mechanical", "Skill_Mechanical1", True),
    (113, "CarnationView", "Carnation", "Three boxes blast their rows and columns; match on one to fire it again.",
     "#ff8fab", "#d81e5b", "flower", "Music_Carnation", "Skill_Carnation_1", True),
    (114, "CloversView", "Clovers", "Clovers spread the hero's colour to the items beside it.", "#7ee081",
     "#1f9c4a", "clover", "Music_Rapper", "Skill_Rapper_1", True),
    (115, "CobraView", "Cobra", "Three columns copy themselves onto their neighbours.", "#b8f07a", "#4f8f1a",
     "snake", "Music_Unicorn", "Skill_Unicorn_1", True),
    (116, "CupidView", "Cupid", "Spores turn six items into mushrooms that swallow their neighbours.",
     "#ffb3d1", "#ff4f9d", "heart", "Music_Mushroom", "Skill_Mushroom_1", True),
    (117, "DoctorView", "Doctor", "Three waves turn one colour into the next, row by row.", "#e8f7ff",
     "#5ac8e0", "cross", "Music_Mystic", "Skill_Mystic_1", True),
    (118, "WormView", "Worm", "A worm crawls from edge to edge through one colour and clears its road.",
     "#ffd08a", "#c9762a", "worm", "Music_Worm", "Skill_Worm", True),
    (119, "WoollyView", "Woolly", "Pick a colour: its items hop about and dye their neighbours.",
     "#ffffff", "#b8b8d8", "sheep", "Music_Ballerina", "Skill_Ballerina_1", True),
    (120, "WitchView", "Witch", "Pick a cell: a potion spills over eight to ten cells around it and bursts them.",
     "#c48aff", "#5a1fa8", "hat", "Music_Witch", "Skill_Witch_1", True),
    (121, "FireDragonView", "FireDragon", "Swipe a match: flames run three cells each way along its lines.",
     "#ff9a3a", "#d8281e", "flame", "Music_Priestess", "Skill_Priestess_1", True),
    (122, "FireworksView", "Fireworks", "A rocket homes in on the board and bursts a cross of five cells.",
     "#ffe14a", "#ff5a3a", "firework", "Music_Cowgirl", "Skill_Cowgirl_2", True),
    (123, "FoxView", "Fox", "The fox sprays gaps shut: up to four lines of one colour, then specials go off.",
     "#ffab5a", "#e0601e", "fox", "Music_Mummy", "Skill_Mummy_1", True),
    (124, "HatView", "Hat", "The hat shoots out a rocket, a bomb, a lightning and a rocket onto four items.",
     "#6b7bff", "#2a2a8f", "tophat", "Music_Lion", "Skill_Lion", True),
    (125, "OwlView", "Owl", "The owl makes up to seven matching swaps for you.", "#d8b48a", "#7a5230", "owl",
     "Music_Pharaoh", "Skill_Pharaoh", True),
    (126, "TrainView", "Train", "Every green item fires a beam along its row.", "#ff6b6b", "#3a3a6b", "train",
     "Music_Wonderdroid", "Skill_Wonderdroid_1", True),
    (127, "MoonLightView", "MoonLight",
     "Moonlight bursts six diagonals, then turns the opponent's items to your colour until your next swap.",
     "#e0e8ff", "#5a6bd8", "moon", "Music_Moonlight", "Skill_Moonlight_1", True),
    (128, "JojoView", "Jojo", "Bones turn four items into skulls, which blow up by their colour.",
     "#9ef0e0", "#1fa89c", "rings", "Music_Skeleton", "Skill_Skeleton_1", True),
    (129, "LazerBeamView", "LazerBeam", "Tap an item: its row and column are slashed away.", "#8affff",
     "#1e8fd8", "laser", "Music_Ninja", "Skill_Ninja", True),
    (130, "MatchstickMenView", "MatchstickMen", "Six spores burst six items that are not yours.", "#ffd08a",
     "#d8541e", "stick", "Music_Puppet", "Skill_Puppet_1", True),
    (131, "UfoView", "Ufo", "A saucer beams away every item of two colours.", "#b8ff8a", "#3ad85a", "ufo",
     "Music_Pirate", "Skill_Pirate_1", True),
]

# The heroes' names and tips in Simplified Chinese: card id -> (name, tip).
HEROES_ZH = {
    101: ("小黄鸭", "小黄鸭把最底下一行清扫干净。"),
    102: ("军团鸭", "符文把三个物品变成特殊物品，然后三行被一扫而空。"),
    103: ("气球", "长矛穿过整列并将其引爆。"),
    104: ("方块头", "孢子落在棋盘上，连同邻居一起爆开。"),
    105: ("颜料罐", "六个颜料音符把物品染成你的颜色。"),
    106: ("扫帚", "一阵烟雾扫帚清除最多三个同色物品。"),
    107: ("梦想家", "梦之云飘下，消除三个物品。"),
    108: ("电压", "闪电连接数量最多的那种颜色的所有物品。"),
    109: ("魔杖", "六颗火花飞向六个物品并将其引爆。"),
    110: ("导弹", "一颗炸弹落在棋盘最拥挤的地方。"),
    111: ("牛仔女孩", "风格满满，但不影响棋盘。"),
    112: ("炸弹人", "武器吸走两种颜色，然后让特殊物品全部转动。"),
    113: ("康乃馨", "三个盒子炸开所在的行和列；在上面消除可再次发射。"),
    114: ("四叶草", "四叶草把英雄的颜色传给旁边的物品。"),
    115: ("眼镜蛇", "三列把自己复制到相邻的列上。"),
    116: ("丘比特", "孢子把六个物品变成蘑菇，吞掉它们的邻居。"),
    117: ("医生", "三道波浪逐行把一种颜色变成下一种。"),
    118: ("蠕虫", "蠕虫从一边爬到另一边，穿过一种颜色清出一条路。"),
    119: ("小绵羊", "选一种颜色：它的物品四处跳动并染色邻居。"),
    120: ("女巫", "选一个格子：药水洒向周围八到十个格子并将其引爆。"),
    121: ("火龙", "滑动消除：火焰沿消除线向两边各烧三格。"),
    122: ("烟花", "一枚火箭锁定棋盘，炸开五格的十字。"),
    123: ("狐狸", "狐狸喷涂填补空隙：最多四条同色线，然后特殊物品全部引爆。"),
    124: ("魔术帽", "帽子向四个物品射出火箭、炸弹、闪电和火箭。"),
    125: ("猫头鹰", "猫头鹰为你完成最多七次消除交换。"),
    126: ("火车", "每个绿色物品沿所在行发射光束。"),
    127: ("月光", "月光炸开六条对角线，并在你下次交换前把对手的物品变成你的颜色。"),
    128: ("乔乔", "骨头把四个物品变成骷髅，按颜色爆炸。"),
    129: ("激光", "点一个物品：它所在的行和列被一并斩除。"),
    130: ("火柴人", "六颗孢子炸掉六个不属于你的物品。"),
    131: ("飞碟", "飞碟吸走两种颜色的所有物品。"),
}

# Skins whose layouts are the card's own, tinted: skin id -> (card id, tint).
INK = "#2a1f5c"
OUTLINE = f'stroke="{INK}" stroke-width="7" stroke-linejoin="round" stroke-linecap="round"'
THIN = f'stroke="{INK}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"'
EYE = f'<circle cx="0" cy="0" r="9" fill="{INK}"/><circle cx="3" cy="-3" r="3" fill="#fff"/>'


def eye(x, y):
    return f'<g transform="translate({x} {y})">{EYE}</g>'


# Emblems on a 256 canvas, centred near (128, 132).
EMBLEMS = {
    "duck": (f'<ellipse cx="128" cy="160" rx="70" ry="48" fill="#ffe45c" {OUTLINE}/>'
             f'<circle cx="150" cy="96" r="38" fill="#ffe45c" {OUTLINE}/>'
             f'<path d="M184 98 l34 8 l-34 12 z" fill="#ff8a1c" {THIN}/>' + eye(158, 88) +
             f'<path d="M86 156 q30 24 62 0" fill="none" {THIN}/>'),
    "helmet": (f'<circle cx="128" cy="150" r="56" fill="#ffe45c" {OUTLINE}/>'
               f'<path d="M62 128 a66 60 0 0 1 132 0 z" fill="#4f8f2a" {OUTLINE}/>'
               f'<rect x="52" y="124" width="152" height="16" rx="8" fill="#3f7020" {THIN}/>'
               + eye(108, 160) + eye(148, 160) + f'<path d="M118 184 l10 8 l10 -8" fill="#ff8a1c" {THIN}/>'),
    "balloon": (f'<ellipse cx="128" cy="112" rx="58" ry="68" fill="#ff5ab8" {OUTLINE}/>'
                f'<path d="M118 178 l10 12 l10 -12 z" fill="#ff5ab8" {THIN}/>'
                f'<path d="M128 190 q-16 26 6 50" fill="none" {THIN}/>'
                '<ellipse cx="104" cy="86" rx="14" ry="22" fill="#fff" opacity="0.6"/>'),
    "block": (f'<rect x="62" y="62" width="132" height="132" rx="18" fill="#5a9cff" {OUTLINE}/>'
              f'<path d="M62 104 h132 M104 62 v132" fill="none" stroke="#2a5ac8" stroke-width="6"/>'
              + eye(104, 128) + eye(152, 128) + f'<path d="M108 160 q20 14 40 0" fill="none" {THIN}/>'),
    "pot": (f'<path d="M70 110 h116 l-12 86 q-46 20 -92 0 z" fill="#e8415a" {OUTLINE}/>'
            f'<ellipse cx="128" cy="110" rx="58" ry="16" fill="#ffd84a" {OUTLINE}/>'
            f'<path d="M150 100 l40 -52" fill="none" stroke="#8a5a2a" stroke-width="12" stroke-linecap="round"/>'
            f'<circle cx="96" cy="150" r="10" fill="#5ee07a"/><circle cx="128" cy="164" r="10" fill="#4fb4ff"/>'
            f'<circle cx="160" cy="150" r="10" fill="#c07bff"/>'),
    "broom": (f'<path d="M160 40 l-44 110" fill="none" stroke="#8a5a2a" stroke-width="14" stroke-linecap="round"/>'
              f'<path d="M92 140 l52 20 l-20 66 q-50 -8 -74 -40 z" fill="#ffd84a" {OUTLINE}/>'
              f'<path d="M84 190 l30 -40 M104 204 l22 -44" fill="none" {THIN}/>'),
    "cloud": (f'<path d="M70 170 a34 34 0 0 1 10 -66 a46 46 0 0 1 88 -8 a36 36 0 0 1 18 74 z" fill="#fff" {OUTLINE}/>'
              f'<path d="M104 132 q10 10 20 0 M140 132 q10 10 20 0" fill="none" {THIN}/>'
              f'<path d="M186 60 l6 14 l14 2 l-10 10 l2 14 l-12 -6 l-12 6 l2 -14 l-10 -10 l14 -2 z" fill="#ffe45c" {THIN}/>'),
    "bolt": f'<path d="M146 34 l-64 108 h44 l-22 82 l74 -116 h-46 z" fill="#ffe45c" {OUTLINE}/>',
    "wand": (f'<path d="M70 204 l88 -88" fill="none" stroke="{INK}" stroke-width="20" stroke-linecap="round"/>'
             f'<path d="M70 204 l88 -88" fill="none" stroke="#c07bff" stroke-width="10" stroke-linecap="round"/>'
             f'<path d="M170 50 l12 28 l30 4 l-22 20 l6 30 l-26 -14 l-26 14 l6 -30 l-22 -20 l30 -4 z" fill="#ffe45c" {THIN}/>'),
    "missile": (f'<path d="M128 36 q36 30 36 96 v48 h-72 v-48 q0 -66 36 -96 z" fill="#e8e8f8" {OUTLINE}/>'
                f'<path d="M92 150 l-26 40 h26 z M164 150 l26 40 h-26 z" fill="#ff5a3a" {THIN}/>'
                f'<circle cx="128" cy="110" r="16" fill="#4fb4ff" {THIN}/>'
                f'<path d="M108 182 q20 44 40 0 z" fill="#ffa23a" {THIN}/>'),
    "star": (f'<path d="M128 40 l26 58 l62 6 l-46 42 l14 62 l-56 -32 l-56 32 l14 -62 l-46 -42 l62 -6 z" '
             f'fill="#ffe45c" {OUTLINE}/>' + eye(110, 130) + eye(146, 130)),
    "bomb": (f'<circle cx="122" cy="148" r="62" fill="#3a3a5a" {OUTLINE}/>'
             f'<path d="M160 96 q20 -34 46 -30" fill="none" stroke="#8a5a2a" stroke-width="8"/>'
             f'<circle cx="208" cy="62" r="12" fill="#ffa23a"/>'
             '<ellipse cx="100" cy="124" rx="14" ry="10" fill="#fff" opacity="0.5"/>'),
    "flower": (''.join(f'<circle cx="{128 + dx}" cy="{128 + dy}" r="30" fill="#ff6b9d" {THIN}/>'
                       for dx, dy in ((0, -42), (40, -13), (25, 34), (-25, 34), (-40, -13)))
               + f'<circle cx="128" cy="128" r="24" fill="#ffe45c" {THIN}/>'),
    "clover": (''.join(f'<circle cx="{128 + dx}" cy="{118 + dy}" r="30" fill="#5ee07a" {THIN}/>'
                       for dx, dy in ((0, -30), (30, 0), (0, 30), (-30, 0)))
               + f'<path d="M128 150 q10 40 30 70" fill="none" stroke="#1f9c4a" stroke-width="10" stroke-linecap="round"/>'),
    "snake": (f'<path d="M60 200 q40 -40 0 -70 q-20 -50 50 -60 q60 -4 60 40" fill="none" stroke="{INK}" stroke-width="34" stroke-linecap="round"/>'
              f'<path d="M60 200 q40 -40 0 -70 q-20 -50 50 -60 q60 -4 60 40" fill="none" stroke="#8fd84a" stroke-width="22" stroke-linecap="round"/>'
              + eye(162, 104)),
    "heart": f'<path d="M128 208 q-90 -56 -80 -110 q10 -40 50 -36 q24 2 30 26 q6 -24 30 -26 q40 -4 50 36 q10 54 -80 110 z" fill="#ff4f9d" {OUTLINE}/>',
    "cross": f'<path d="M104 56 h48 v48 h48 v48 h-48 v48 h-48 v-48 h-48 v-48 h48 z" fill="#ff5a6e" {OUTLINE}/>',
    "worm": (''.join(f'<circle cx="{70 + i * 30}" cy="{150 - (i % 2) * 18}" r="26" fill="#ffb36b" {THIN}/>'
                     for i in range(4)) + eye(166, 128)),
    "sheep": (''.join(f'<circle cx="{128 + dx}" cy="{136 + dy}" r="30" fill="#fff" {THIN}/>'
                      for dx, dy in ((-40, 0), (40, 0), (0, -34), (0, 34), (-26, -26), (26, -26), (-26, 26), (26, 26)))
              + f'<ellipse cx="128" cy="140" rx="28" ry="32" fill="#4a4a6a" {THIN}/>' + eye(118, 136) + eye(140, 136)),
    "hat": (f'<path d="M128 30 l48 130 h-96 z" fill="#7a3ad8" {OUTLINE}/>'
            f'<ellipse cx="128" cy="168" rx="86" ry="22" fill="#5a1fa8" {OUTLINE}/>'
            f'<rect x="92" y="132" width="72" height="16" fill="#ffe45c"/>'),
    "flame": f'<path d="M128 36 q60 70 40 130 q-10 40 -40 50 q-30 -10 -40 -50 q-10 -40 20 -60 q0 30 20 40 q10 -60 0 -110 z" fill="#ffa23a" {OUTLINE}/>',
    "firework": (''.join(f'<path d="M128 128 l{dx} {dy}" stroke="{c}" stroke-width="12" stroke-linecap="round"/>'
                         for dx, dy, c in ((0, -80, "#ff5a6e"), (70, -40, "#ffd84a"), (70, 40, "#5ee07a"),
                                           (0, 80, "#4fb4ff"), (-70, 40, "#c07bff"), (-70, -40, "#ffa23a")))
                 + f'<circle cx="128" cy="128" r="22" fill="#fff" {THIN}/>'),
    "fox": (f'<path d="M60 70 l40 40 h56 l40 -40 l-8 90 q-60 70 -120 0 z" fill="#ff8a3a" {OUTLINE}/>'
            f'<path d="M96 176 q32 34 64 0 q-32 -20 -64 0 z" fill="#fff"/>' + eye(104, 140) + eye(152, 140)),
    "tophat": (f'<rect x="80" y="50" width="96" height="120" rx="8" fill="#2a2a5a" {OUTLINE}/>'
               f'<ellipse cx="128" cy="172" rx="84" ry="20" fill="#2a2a5a" {OUTLINE}/>'
               f'<rect x="80" y="136" width="96" height="18" fill="#ff5a6e"/>'),
    "owl": (f'<ellipse cx="128" cy="140" rx="66" ry="76" fill="#b8885a" {OUTLINE}/>'
            f'<circle cx="104" cy="120" r="24" fill="#fff" {THIN}/><circle cx="152" cy="120" r="24" fill="#fff" {THIN}/>'
            + eye(104, 120) + eye(152, 120) + f'<path d="M118 146 l10 16 l10 -16 z" fill="#ffa23a" {THIN}/>'),
    "train": (f'<rect x="54" y="80" width="148" height="100" rx="16" fill="#ff5a6e" {OUTLINE}/>'
              f'<rect x="74" y="98" width="44" height="36" rx="6" fill="#c9f2ff" {THIN}/>'
              f'<rect x="138" y="98" width="44" height="36" rx="6" fill="#c9f2ff" {THIN}/>'
              f'<circle cx="92" cy="190" r="18" fill="#3a3a5a" {THIN}/><circle cx="164" cy="190" r="18" fill="#3a3a5a" {THIN}/>'),
    "moon": f'<path d="M150 46 a86 86 0 1 0 56 138 a70 70 0 1 1 -56 -138 z" fill="#fff6b0" {OUTLINE}/>',
    "rings": (f'<circle cx="100" cy="128" r="44" fill="none" stroke="#1fa89c" stroke-width="16"/>'
              f'<circle cx="156" cy="128" r="44" fill="none" stroke="#ffd84a" stroke-width="16"/>'),
    "laser": (f'<path d="M40 200 l176 -144" stroke="#ff5a6e" stroke-width="18" stroke-linecap="round"/>'
              f'<path d="M40 200 l176 -144" stroke="#fff" stroke-width="6" stroke-linecap="round"/>'
              f'<circle cx="216" cy="56" r="20" fill="#fff" {THIN}/>'),
    "stick": (f'<path d="M128 80 v80 M128 160 l-30 50 M128 160 l30 50 M128 110 l-40 20 M128 110 l40 -20" '
              f'fill="none" stroke="#8a5a2a" stroke-width="12" stroke-linecap="round"/>'
              f'<circle cx="128" cy="60" r="22" fill="#ff5a3a" {THIN}/>'),
    "ufo": (f'<ellipse cx="128" cy="106" rx="40" ry="36" fill="#c9f2ff" {OUTLINE}/>'
            f'<ellipse cx="128" cy="134" rx="96" ry="30" fill="#8a8ab8" {OUTLINE}/>'
            f'<path d="M96 164 l-20 60 h104 l-20 -60 z" fill="#b8ff8a" opacity="0.6"/>'),
}


# The pictures of the heroes' own templates (flyers, runes, spears, spores), 256 canvas.
PART_ART = {
    "duck": EMBLEMS["duck"],
    "corpse": EMBLEMS["helmet"],
    "rune": (f'<circle cx="128" cy="128" r="100" fill="none" stroke="#b8ff8a" stroke-width="14"/>'
             f'<path d="M128 44 l22 62 h64 l-52 38 l20 62 l-54 -38 l-54 38 l20 -62 l-52 -38 h64 z" '
             f'fill="none" stroke="#e8ffd0" stroke-width="10" stroke-linejoin="round"/>'),
    "spear": (f'<path d="M128 12 l30 60 h-18 v170 h-24 v-170 h-18 z" fill="#ffe45c" {OUTLINE}/>'
              f'<path d="M116 80 v150" stroke="#fff" stroke-opacity="0.6" stroke-width="6"/>'),
    "clover": EMBLEMS["clover"],
    "locomotive": EMBLEMS["train"],
    "heart": EMBLEMS["heart"],
    "worm": EMBLEMS["worm"],
    "spore": (f'<circle cx="128" cy="150" r="60" fill="#5a9cff" {OUTLINE}/>'
              f'<path d="M60 140 a68 64 0 0 1 136 0 z" fill="#ff5a6e" {OUTLINE}/>'
              '<circle cx="100" cy="110" r="10" fill="#fff"/><circle cx="150" cy="100" r="12" fill="#fff"/>'),
}


def svg(size, body, defs=""):
    """A picture of `size` (width, height)."""
    return svg_kit.document(*size, body, defs)


def portrait(top, bottom, emblem):
    """A round badge in the hero's colours: outline, a soft shine, the emblem, a gloss."""
    defs, body = portrait_parts(top, bottom, emblem)
    return svg((256, 256), body, defs)


def portrait_parts(top, bottom, emblem):
    """The badge of `portrait` on a 256 canvas, as its (definitions, drawing), for a
    picture that shows it among other things."""
    defs = gradient("bg", top, bottom) + (
        '<radialGradient id="shine" cx="50%" cy="35%" r="60%"><stop offset="0" stop-color="#fff" stop-opacity="0.6"/>'
        '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>'
        '<linearGradient id="gloss" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff" stop-opacity="0.7"/>'
        '<stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>')
    body = (f'<circle cx="128" cy="128" r="120" fill="url(#bg)" stroke="{INK}" stroke-width="8"/>'
            '<circle cx="128" cy="128" r="104" fill="url(#shine)"/>'
            '<circle cx="128" cy="128" r="108" fill="none" stroke="#fff" stroke-opacity="0.7" stroke-width="5"/>'
            + EMBLEMS[emblem] +
            '<ellipse cx="128" cy="54" rx="74" ry="26" fill="url(#gloss)"/>')
    return defs, body


def back_glow(top, bottom):
    """The burst of rays behind the hero while its skill plays."""
    defs = ('<radialGradient id="g" cx="50%" cy="50%" r="50%">'
            f'<stop offset="0" stop-color="#fff" stop-opacity="0.95"/><stop offset="0.35" stop-color="{top}" stop-opacity="0.85"/>'
            f'<stop offset="1" stop-color="{bottom}" stop-opacity="0"/></radialGradient>')
    rays = ''.join(f'<path d="M256 256 L{256 + 250 * c:.1f} {256 + 250 * s:.1f} L{256 + 250 * c2:.1f} {256 + 250 * s2:.1f} z" '
                   f'fill="{top}" opacity="0.35"/>'
                   for c, s, c2, s2 in _rays(12))
    return svg((512, 512), rays + '<circle cx="256" cy="256" r="250" fill="url(#g)"/>', defs)


def _rays(count):
    import math
    for i in range(count):
        a = 2 * math.pi * i / count
        b = a + math.pi / count
        yield math.cos(a), math.sin(a), math.cos(b), math.sin(b)


def lua_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def heroes_lua():
    lines = ["-- Written by tools/art/hero_art.py from its hero table: edit the table, not this file.",
             "-- id, class, name, tip key, colours, sounds; built heroes have a layout of their own.",
             "return {"]
    for hid, cls, name, _tip, top, bottom, _emblem, music, audio, built in HEROES:
        lines.append(f"  [{hid}] = {{ id = {hid}, class = {lua_string(cls)}, name = {lua_string(name)}, "
                     f"top = \"{top}\", bottom = \"{bottom}\",")
        lines.append(f"    built = {'true' if built else 'false'}, music = {lua_string(music)}, audio = {lua_string(audio)},")
        lines.append(f"    tip = {lua_string(_tip)} }},")
    lines.append("}")
    return "\n".join(lines) + "\n"


def role_layout(hid, skin=None, tint=None):
    args = f"{hid}" + (f", {{ skin = {skin}, tint = \"{tint}\" }}" if skin else "")
    return ("-- One hero of the hero family (layouts/BattleRoles/template.lua, table heroes.lua).\n"
            f"return require(\"layouts.BattleRoles.template\")({args})\n")


def card_rows():
    path = CONTENT / "tables" / "Configs" / "card_config.json"
    existing = {row["id"]: row for row in json.loads(path.read_text())}
    template = existing[min(existing)]
    rows = []
    for sort, (hid, _cls, name, *_rest, built) in enumerate(HEROES, start=1):
        if not built:
            continue
        row = dict(existing.get(hid) or template)
        if hid not in existing:
            row.update({"id": hid, "sort": sort, "grade": 1, "grade_name": "card.grade.1", "star": 2,
                        "price": 900, "charge": 10, "cardQuality": 2})
            for key in ("icon", "skill_icon", "icon_lock", "person", "purchase_title_icon", "unlock_background",
                        "unlock_name"):
                row[key] = f"{template[key].rsplit('_', 1)[0]}_{hid}" if key != "icon_lock" else f"card_{hid}_lock"
            for key in ("purchase_desc", "name", "unlock_key"):
                row[key] = f"{template[key].rsplit('.', 1)[0]}.{hid}"
        row["official_name"] = row["nickname"] = name
        rows.append(row)
    return "[\n" + ",\n".join(" " + json.dumps(row, ensure_ascii=False) for row in rows) + "\n]\n"


# Sounds a hero's skill raises besides its own pair (rune, march, spores).
EXTRA_SOUNDS = ["Skill_Zombie_2", "Skill_Zombie_3", "Skill_Puppet_2", "Skill_Puppet_3", "Skill_Ballerina_2", "Skill_Witch_2",
                "Skill_Witch_3", "Skill_Priestess_2",
                "Skill_Mummy_2", "Skill_Mummy_3", "Skill_Mummy_4", "Skill_Wonderdroid_2",
                "Skill_Wonderdroid_3", "Skill_Moonlight_2", "Skill_Moonlight_3", "Skill_Moonlight_4",
                "Skill_Skeleton_3", "Skill_Pirate_2"]


def sound_entries(present):
    """Synthesised sounds for every hero's music and skill sound that the table lacks:
    a bright four-note jingle per hero (pitched by its card id) and a rising sparkle."""
    lines = []
    for hid, _cls, _name, *_rest, music, audio, _built in HEROES:
        root = 60 + (hid % 12)
        if music not in present:
            notes = [root, root + 4, root + 7, root + 12]
            lines.append(f'    "{music}": {{"labels": ["BT_Audios"], "volume": 0.45, "layers": [\n'
                         f'      {{"type": "arpeggio", "tempo": 150, "wave": "bell", "gain": 0.3, "attack": 0.004, '
                         f'"release": 0.3, "step": 0.5, "hold": 0.45, "pattern": [0, 1, 2, 3], '
                         f'"chords": [{json.dumps(notes)}]}}]}}')
            present.add(music)
        if audio not in present:
            freq = 300 + (hid % 12) * 40
            lines.append(f'    "{audio}": {{"labels": ["BT_Audios"], "volume": 0.5, "layers": [\n'
                         f'      {{"wave": "triangle", "freq": {freq}, "to": {freq * 3}, "dur": 0.35, "attack": 0.01, '
                         f'"release": 0.12, "gain": 0.55}},\n'
                         f'      {{"type": "noise", "cutoff": 6000, "to": 2500, "dur": 0.3, "attack": 0.02, '
                         f'"release": 0.1, "gain": 0.2}}]}}')
            present.add(audio)
    for name in EXTRA_SOUNDS:
        if name not in present:
            lines.append(f'    "{name}": {{"labels": ["BT_Audios"], "volume": 0.45, "layers": [\n'
                         f'      {{"wave": "sine", "freq": 520, "to": 1040, "dur": 0.12, "attack": 0.004, '
                         f'"release": 0.05, "gain": 0.6}}]}}')
            present.add(name)
    return lines


def add_sounds():
    path = CONTENT / "sound" / "sounds.json"
    text = path.read_text()
    lines = sound_entries(set(json.loads(text)["sounds"]))
    if not lines:
        return
    head, tail = text.rstrip().rsplit("}", 2)[0], "  }\n}\n"
    path.write_text(head.rstrip() + ",\n" + ",\n".join(lines) + "\n" + tail)


def id_rows():
    """The id table with one hero row (type 5) per built hero, where the hero rows stood."""
    path = CONTENT / "tables" / "Configs" / "id_config.json"
    heroes = {row[0] for row in HEROES}
    built = [{"param": "", "id": hid, "type": 5, "name": name, "icon": f"card_{hid}",
              "localizeKey": f"card.name.{hid}", "goods_id": 0, "card_id": 0}
             for hid, _cls, name, *_rest, is_built in HEROES if is_built]
    rows = []
    for row in json.loads(path.read_text()):
        if row.get("type") == 5 and row.get("id") in heroes:
            rows.extend(built)
            built = []
            continue
        rows.append(row)
    rows.extend(built)
    return "[\n" + ",\n".join(" " + json.dumps(row, ensure_ascii=False) for row in rows) + "\n]\n"


def texts():
    table = {}
    for hid, _cls, name, tip, *_rest in HEROES:
        zh_name, zh_tip = HEROES_ZH.get(hid, (name, tip))
        table[f"card.name.{hid}"] = {"en": name, "zh-CN": zh_name}
        table[f"card.tip.{hid}"] = {"en": tip, "zh-CN": zh_tip}
        table[f"card.desc.{hid}"] = {"en": tip, "zh-CN": zh_tip}
    document = {"table": "googleStringTable", "kind": "strings", "entries": table}
    return json.dumps(document, indent=1, ensure_ascii=False) + "\n"


def main():
    art = CONTENT / "art" / "heroes"
    art.mkdir(parents=True, exist_ok=True)
    roles = CONTENT / "layouts" / "BattleRoles"
    roles.mkdir(parents=True, exist_ok=True)
    for old in roles.glob("Role_*.lua"):
        old.unlink()
    built = {row[0] for row in HEROES if row[-1]}
    for hid, _cls, _name, _tip, top, bottom, emblem, *_rest in HEROES:
        (art / f"portrait_{hid}.svg").write_text(portrait(top, bottom, emblem))
        (art / f"back_{hid}.svg").write_text(back_glow(top, bottom))
        if hid in built:
            (roles / f"Role_{hid}.lua").write_text(role_layout(hid))
    # The home page's card pictures of the heroes that can be chosen.
    home = CONTENT / "art" / "home"
    for hid, _cls, _name, _tip, top, bottom, emblem, *_rest in HEROES:
        if hid in built:
            (home / f"card_{hid}.svg").write_text(portrait(top, bottom, emblem))
            (home / f"card_{hid}_lock.svg").write_text(portrait("#4a4478", "#241f4a", emblem))
    for name, body in PART_ART.items():
        (art / f"{name}.svg").write_text(svg((256, 256), body))
    (roles / "heroes.lua").write_text(heroes_lua())
    (CONTENT / "tables" / "Configs" / "card_config.json").write_text(card_rows())
    (CONTENT / "tables" / "Configs" / "id_config.json").write_text(id_rows())
    (CONTENT / "text" / "heroes.json").write_text(texts())
    add_sounds()
    # The skins are drawn from their own table, over these heroes.
    import skin_art
    skin_art.main()


if __name__ == "__main__":
    main()
