"""Content checks that fail the pack: unknown components or fields, dangling asset
references and missing text keys.

Layouts are Lua programs, so the packer does not read them itself: a layout dumper
(a command given with --layout-dump, which runs a layout through the layout kit)
prints each layout's tree as JSON, in this form:

    {"name": "Tip", "components": [
        {"type": "Image", "fields": {"sprite": {"asset": "ui/panel.svg"}, "color": "#fff"}},
        {"type": "Label", "fields": {"text": {"textKey": "tip.ok"}}}],
     "children": [ ...nodes of the same form... ]}

Component types and their fields are checked against the type descriptions that the
binding generator writes, one file a module (--types, as often as needed):

    {"types": [{"name": "Image", "fullName": "engine.Image", "kind": "object",
                "base": "engine.Graphic", "fields": [{"name": "sprite", "type": "..."}]}]}

A type is a component when it, or a base, is named "Component".

A field value {"asset": ADDRESS} must name an entry of the catalogue, and
{"textKey": KEY} a key of a string table in text/.
"""

import json
import subprocess


class Problems:
    def __init__(self):
        self.items = []

    def add(self, where, what):
        self.items.append(f"{where}: {what}")

    def __bool__(self):
        return bool(self.items)


class TypeTable:
    """Types by short and full name, with their fields including inherited ones."""

    def __init__(self, *descriptions):
        self._types = {}
        for description in descriptions:
            for t in description.get("types", []):
                self._types.setdefault(t["name"], t)
                if t.get("fullName"):
                    self._types[t["fullName"]] = t

    def find(self, name):
        return self._types.get(name)

    def _chain(self, t):
        seen = set()
        while t and id(t) not in seen:
            seen.add(id(t))
            yield t
            t = self._types.get(t.get("base") or "")

    def fields(self, t):
        return {f["name"] if isinstance(f, dict) else f for c in self._chain(t) for f in c.get("fields", [])}

    def is_component(self, t):
        if "component" in t:
            return bool(t["component"])
        return any(c["name"] == "Component" for c in self._chain(t))


def text_keys(tables):
    """Every key of every string table; `tables` are the parsed JSON files of text/."""
    keys = set()
    for t in tables:
        if isinstance(t, dict) and t.get("kind", "strings") == "strings":
            keys.update((t.get("entries") or {}).keys())
    return keys


def check_sprite_tables(tables, addresses, problems):
    """Every picture a localised sprite table names, in every language, is packed."""
    for t in tables:
        if not isinstance(t, dict) or t.get("kind") != "sprites":
            continue
        for key, languages in (t.get("entries") or {}).items():
            for language, address in (languages or {}).items():
                if address not in addresses:
                    problems.add(f"{t.get('table', '?')} {key} {language}", f"no asset \"{address}\"")


def check_tree(address, tree, types, addresses, keys, problems):
    """Walks one dumped layout tree and records what does not resolve."""

    def value(where, v):
        if isinstance(v, dict):
            if "asset" in v and v["asset"] not in addresses:
                problems.add(where, f"no asset \"{v['asset']}\"")
            if "textKey" in v and keys is not None and v["textKey"] not in keys:
                problems.add(where, f"no text key \"{v['textKey']}\"")
            for k, inner in v.items():
                if k not in ("asset", "textKey"):
                    value(where, inner)
        elif isinstance(v, list):
            for inner in v:
                value(where, inner)

    def node(path, n):
        for c in n.get("components", []):
            where = f"{address} {path} {c.get('type')}"
            t = types.find(c.get("type", "")) if types else None
            if types and (t is None or not types.is_component(t)):
                problems.add(where, "unknown component")
            for field, v in (c.get("fields") or {}).items():
                if t is not None and field not in types.fields(t):
                    problems.add(where, f"unknown field \"{field}\"")
                value(f"{where}.{field}", v)
        for child in n.get("children", []):
            node(f"{path}/{child.get('name', '?')}", child)

    node(tree.get("name", "?"), tree)


def dump_layout(command, path):
    """Runs the layout dumper on one file; its stdout is the tree."""
    done = subprocess.run([*command, str(path)], capture_output=True, text=True, check=False)
    if done.returncode != 0:
        raise RuntimeError(done.stderr.strip() or f"layout dump failed for {path}")
    return json.loads(done.stdout)


def run(entries, types_files=(), layout_dump=None, text_tables=()):
    """Checks the packed entries; returns the problems found.

    `entries` are (address, kind, source path) triples; `layout_dump` is the dumper
    command as a list, or None to skip the layout checks (the dumper is built with
    the client, so the very first pack of a fresh tree may run without it).
    """
    problems = Problems()
    types = None
    if types_files:
        descriptions = []
        for name in types_files:
            with open(name, encoding="utf-8") as f:
                descriptions.append(json.load(f))
        types = TypeTable(*descriptions)
    keys = text_keys(text_tables) if text_tables else None
    addresses = {a for a, _, _ in entries}
    check_sprite_tables(text_tables, addresses, problems)
    if layout_dump:
        for address, kind, path in entries:
            if kind != "layout" or path is None:
                continue
            try:
                tree = dump_layout(layout_dump, path)
            except (RuntimeError, ValueError) as e:
                problems.add(address, str(e))
                continue
            check_tree(address, tree, types, addresses, keys, problems)
    return problems
