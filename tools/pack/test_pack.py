"""Tests of the content packer: labels, addresses, the pack on disk and the content checks."""

import hashlib
import json
import shlex
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import checks  # noqa: E402
import pack  # noqa: E402
import synth  # noqa: E402

RULES = {"version": "3.0.1", "text_tables": "Text/",
         "folders": {"scripts": {"address": "{stem}.txt", "kinds": {".lua": "script"}},
                     "layouts": {"kinds": {".lua": "layout"}},
                     "text": {"address": "Text/{path}"},
                     "sound": {"address": "Audio/{path}"}}}

BEEP = {"layers": [{"wave": "sine", "freq": 440, "dur": 0.05}]}


class PackTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = Path(self.tmp.name)
        self.content = self.root / "content"
        self.write("pack.json", json.dumps(RULES))

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, rel, text):
        path = self.content / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")

    def run_pack(self, *extra):
        return pack.main(["--content", str(self.content), "--out", str(self.root / "out"), *extra])

    def catalogue(self):
        return json.loads((self.root / "out" / "catalogue.json").read_text(encoding="utf-8"))

    def test_addresses_kinds_and_labels_from_the_folder_rules(self):
        self.write("scripts/labels", "LuaScripts\n")
        self.write("scripts/Game/Launcher.lua", "return {}")
        self.write("layouts/labels", "# battle interface\nBT_UI: UI*.lua\n")
        self.write("layouts/Battle/labels", "BT_Battle\n")
        self.write("layouts/Battle/UIScore.lua", "return {}")
        self.write("layouts/Battle/Board.lua", "return {}")
        self.write("sound/labels", "BT_Audios: VS_*\n")
        self.write("sound/sounds.json", json.dumps({"sounds": {"VS_pop": BEEP, "AL_tap": dict(BEEP, labels=["CFG"])}}))
        self.assertEqual(self.run_pack(), 0)
        got = {e["address"]: (e["kind"], e["labels"]) for e in self.catalogue()["entries"]}
        self.assertEqual(got, {
            "Audio/AL_tap.wav": ("audio", ["CFG"]),
            "Audio/VS_pop.wav": ("audio", ["BT_Audios"]),
            "Battle/Board.lua": ("layout", ["BT_Battle"]),
            "Battle/UIScore.lua": ("layout", ["BT_UI", "BT_Battle"]),
            "Game/Launcher.txt": ("script", ["LuaScripts"]),
        })
        self.assertEqual(self.catalogue()["version"], "3.0.1")
        addresses = [e["address"] for e in self.catalogue()["entries"]]
        self.assertEqual(addresses, sorted(addresses))

    def test_aliases_give_matching_files_a_second_address(self):
        rules = dict(RULES, folders=dict(RULES["folders"], art={}, pics={"address": "ConfigImages/{stem}.png"}),
                     aliases=[{"address": "ConfigImages/{name}.png", "files": ["art/home/icon_*.svg"]}])
        self.write("pack.json", json.dumps(rules))
        self.write("art/home/icon_coin.svg", "<svg/>")
        self.write("art/home/icon_spin.svg", "<svg>art</svg>")
        self.write("art/home/panel.svg", "<svg/>")
        self.write("pics/icon_spin.svg", "<svg>own</svg>")
        self.assertEqual(self.run_pack(), 0)
        got = {e["address"]: e["sha256"] for e in self.catalogue()["entries"]}
        self.assertEqual(sorted(got), ["ConfigImages/icon_coin.png", "ConfigImages/icon_spin.png", "home/icon_coin.svg",
                                       "home/icon_spin.svg", "home/panel.svg"])
        self.assertEqual(got["ConfigImages/icon_coin.png"], got["home/icon_coin.svg"])
        self.assertNotEqual(got["ConfigImages/icon_spin.png"], got["home/icon_spin.svg"], "the folder's own file stays")

    def test_files_are_stored_by_digest_once_and_stale_ones_go(self):
        self.write("text/a.json", "{}")
        self.write("text/b.json", "{}")
        self.assertEqual(self.run_pack(), 0)
        files = self.root / "out" / "files"
        digest = hashlib.sha256(b"{}").hexdigest()
        self.assertEqual([p.name for p in files.iterdir()], [digest])
        self.assertEqual({e["size"] for e in self.catalogue()["entries"]}, {2})
        catalogue = (self.root / "out" / "catalogue.json").read_bytes()
        self.assertEqual((self.root / "out" / "catalogue.hash").read_text(), hashlib.sha256(catalogue).hexdigest(),
                         "the hash file is the catalogue's digest")
        self.write("text/a.json", "[]")
        self.write("text/b.json", "[]")
        self.assertEqual(self.run_pack(), 0)
        self.assertEqual([p.name for p in files.iterdir()], [hashlib.sha256(b"[]").hexdigest()])

    def test_refuses_repeated_addresses_unknown_kinds_and_bad_label_lines(self):
        cases = {
            "repeated": {"scripts/A.lua": "", "scripts/A.txt": ""},  # both become "A.txt"
            "unknown kind": {"layouts/x.bin": ""},
            "bad label": {"layouts/labels": "two words\n", "layouts/x.lua": ""},
        }
        for name, files in cases.items():
            with self.subTest(name):
                self.tearDown()
                self.setUp()
                for rel, text in files.items():
                    self.write(rel, text)
                self.assertEqual(self.run_pack(), 1)
                self.assertFalse((self.root / "out" / "catalogue.json").exists())

    def test_synthesised_sounds_are_deterministic_wavs(self):
        samples = synth.render("x", {"layers": [{"type": "noise", "dur": 0.1}, {"wave": "bell", "freq": 880, "dur": 0.1}]})
        self.assertEqual(samples, synth.render("x", {"layers": [{"type": "noise", "dur": 0.1},
                                                                 {"wave": "bell", "freq": 880, "dur": 0.1}]}))
        self.assertTrue(all(-1.0 <= s <= 1.0 for s in samples))
        loop = synth.render("m", {"loop": True, "length": 0.5, "layers": [
            {"type": "notes", "tempo": 120, "notes": [[60, 0, 2]]}]})  # rings past the end: folded back
        self.assertEqual(len(loop), int(0.5 * synth.RATE))
        data = synth.wav_bytes(samples)
        self.assertEqual(data[:4], b"RIFF")
        self.assertEqual(data[8:12], b"WAVE")


class ChecksTest(unittest.TestCase):
    # In the binding generator's form: components are the types based on "Component".
    TYPES = {"types": [{"name": "Component", "fullName": "engine.Component", "kind": "object", "fields": []},
                       {"name": "Graphic", "fullName": "engine.Graphic", "base": "engine.Component",
                        "kind": "object", "fields": [{"name": "color", "type": "engine::Color"}]},
                       {"name": "Image", "fullName": "engine.Image", "base": "engine.Graphic", "kind": "object",
                        "fields": [{"name": "sprite", "type": "engine::Ref<engine::Sprite>"}]},
                       {"name": "Label", "base": "Component", "kind": "object", "fields": ["text"]},
                       {"name": "Vector2", "kind": "value", "fields": [{"name": "x"}, {"name": "y"}]}]}

    def problems(self, components, keys=("tip.ok",)):
        found = checks.Problems()
        tree = {"name": "Tip", "children": [{"name": "Body", "components": components}]}
        checks.check_tree("Prefabs/Tip.lua", tree, checks.TypeTable(self.TYPES), {"ui/panel.svg"}, set(keys), found)
        return found.items

    def test_known_components_fields_assets_and_keys_pass(self):
        self.assertEqual(self.problems([
            {"type": "Image", "fields": {"sprite": {"asset": "ui/panel.svg"}, "color": "#fff"}},
            {"type": "Label", "fields": {"text": {"textKey": "tip.ok"}}}]), [])

    def test_each_unresolved_name_is_reported_with_its_place(self):
        cases = [
            ({"type": "Imag"}, "unknown component"),
            ({"type": "Vector2"}, "unknown component"),
            ({"type": "Image", "fields": {"sprit": 1}}, "unknown field \"sprit\""),
            ({"type": "Image", "fields": {"sprite": {"asset": "ui/gone.svg"}}}, "no asset \"ui/gone.svg\""),
            ({"type": "Label", "fields": {"text": {"textKey": "tip.gone"}}}, "no text key \"tip.gone\""),
            ({"type": "Label", "fields": {"text": [{"textKey": "tip.gone"}]}}, "no text key \"tip.gone\""),
        ]
        for component, expected in cases:
            with self.subTest(expected):
                found = self.problems([component])
                self.assertEqual(len(found), 1, found)
                self.assertIn(expected, found[0])
                self.assertIn("Prefabs/Tip.lua Tip/Body", found[0])

    def test_a_sprite_table_names_only_packed_pictures(self):
        table = {"table": "BattleSpriteTable", "kind": "sprites",
                 "entries": {"Game_YouWin": {"en": "hud/en/win.png", "zh-CN": "art/hud/zh-CN/win.png"}}}
        strings = {"table": "googleStringTable", "entries": {"tip.ok": {"en": "art/not/a/picture.png"}}}
        found = checks.Problems()
        checks.check_sprite_tables([table, strings], {"hud/en/win.png", "hud/zh-CN/win.png"}, found)
        self.assertEqual(len(found.items), 1, found.items)
        self.assertIn("BattleSpriteTable Game_YouWin zh-CN", found.items[0])
        self.assertIn("no asset \"art/hud/zh-CN/win.png\"", found.items[0])

    def test_the_pack_fails_through_the_layout_dumper(self):
        with tempfile.TemporaryDirectory() as tmp:
            content = Path(tmp) / "content"
            (content / "layouts").mkdir(parents=True)
            (content / "pack.json").write_text(json.dumps(RULES))
            (content / "layouts" / "Tip.lua").write_text(json.dumps({"name": "Tip", "components": [{"type": "Imag"}]}))
            (Path(tmp) / "types.json").write_text(json.dumps(self.TYPES))
            # The test's layouts are their own dump, so the dumper only prints the file.
            dump = [sys.executable, "-c", "import sys; print(open(sys.argv[1]).read())"]
            code = pack.main(["--content", str(content), "--out", str(Path(tmp) / "out"),
                              "--types", str(Path(tmp) / "types.json"), "--layout-dump", shlex.join(dump)])
            self.assertEqual(code, 1)


if __name__ == "__main__":
    unittest.main()
