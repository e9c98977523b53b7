#!/usr/bin/env python3
"""The content packer: turns content/ into a catalogue and its files.

    pack.py --content content --out build/default/content [--types TYPES.json ...]
            [--layout-dump "CMD ARGS"]

Output: OUT/catalogue.json (address, kind, labels, SHA-256 and size of every entry,
sorted by address), OUT/catalogue.hash (the SHA-256 of catalogue.json, which the
updater compares with the catalogue it fetched) and OUT/files/<sha256> (each distinct
file once). The client ships this folder; the server offers a folder of this form as
the download.

Rules, from content/pack.json:
- each top folder listed under "folders" is packed; its files get addresses from the
  folder's "address" pattern ({path} is the path below the top folder, {stem} the same
  without its extension) and kinds from "kinds" (by extension, over the common table);
- a file named "labels" in any folder gives labels to the files in that folder and
  below: one line "Label" for all of them, or "Label: glob glob" for the matching
  file names only; "#" starts a comment;
- the sound folder's table (sounds.json) is rendered into WAV files (see synth.py),
  each with the folder's labels plus its own;
- each entry of "aliases" gives the packed files that match its globs (paths below
  content/) a second address from its "address" pattern ({name} is the file name
  without folder or extension), for code that asks for pictures by a fixed folder; an
  address a folder gives already stays that folder's file.
"""

import argparse
import fnmatch
import hashlib
import json
import os
import shlex
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import checks  # noqa: E402
import synth  # noqa: E402

COMMON_KINDS = {
    ".png": "image", ".jpg": "image", ".jpeg": "image", ".svg": "image",
    ".wav": "audio",
    ".spriteatlas": "atlas",
    ".json": "text", ".txt": "text", ".csv": "text",
    ".lua": "text",
}
SKIPPED = {"labels", "pack.json", "README.md", "sounds.json"}


class PackError(Exception):
    pass


def read_labels(folder):
    """The rules of one labels file: (label, globs or None)."""
    f = folder / "labels"
    if not f.is_file():
        return []
    rules = []
    for n, line in enumerate(f.read_text(encoding="utf-8").splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        label, _, globs = line.partition(":")
        label = label.strip()
        if not label or any(c.isspace() for c in label):
            raise PackError(f"{f}:{n}: a label is one word")
        rules.append((label, globs.split() or None))
    return rules


def labels_for(name, rule_stack):
    out = []
    for rules in rule_stack:
        for label, globs in rules:
            if (globs is None or any(fnmatch.fnmatchcase(name, g) for g in globs)) and label not in out:
                out.append(label)
    return out


def address_of(pattern, rel):
    stem = rel[: -len(Path(rel).suffix)] if Path(rel).suffix else rel
    return pattern.format(path=rel, stem=stem)


def aliases(content, entries, rules):
    """The second addresses of the entries whose content path matches an alias rule; a
    file a folder packs under that address already keeps it."""
    taken = {e["address"] for e in entries}
    out = []
    for rule in rules:
        for e in entries:
            if e["source"] is None:
                continue
            rel = Path(e["source"]).relative_to(content).as_posix()
            address = rule["address"].format(name=Path(rel).stem)
            if address not in taken and any(fnmatch.fnmatchcase(rel, g) for g in rule["files"]):
                taken.add(address)
                out.append(dict(e, address=address))
    return out


def collect(content, rules, cache=None):
    """Every entry as a dict: address, kind, labels, bytes, source (a path or None)."""
    entries = []
    for top, rule in rules.get("folders", {}).items():
        root = content / top
        if not root.is_dir():
            continue
        kinds = dict(COMMON_KINDS, **rule.get("kinds", {}))
        pattern = rule.get("address", "{path}")
        stacks = {}
        for folder, dirs, files in os.walk(root):
            dirs[:] = sorted(d for d in dirs if not d.startswith("."))
            folder = Path(folder)
            parent = stacks.get(folder.parent, []) if folder != root else []
            stacks[folder] = parent + [read_labels(folder)]
            for name in sorted(files):
                if name in SKIPPED or name.startswith("."):
                    continue
                path = folder / name
                kind = kinds.get(path.suffix.lower())
                if kind is None:
                    raise PackError(f"{path}: no kind for files ending in {path.suffix or '(nothing)'}")
                rel = path.relative_to(root).as_posix()
                entries.append({"address": address_of(pattern, rel), "kind": kind,
                                "labels": labels_for(name, stacks[folder]), "bytes": path.read_bytes(),
                                "source": path})
            if (folder / "sounds.json").is_file():
                entries.extend(
                    sounds(folder / "sounds.json", stacks[folder], pattern, folder.relative_to(root), cache))
    entries.extend(aliases(content, entries, rules.get("aliases", [])))
    seen = {}
    for e in entries:
        if e["address"] in seen:
            raise PackError(f"address {e['address']} given twice: {seen[e['address']]} and {e['source']}")
        seen[e["address"]] = e["source"] or "the sound table"
    return sorted(entries, key=lambda e: e["address"].encode("utf-8"))


SYNTH_VERSION = hashlib.sha256((Path(__file__).resolve().parent / "synth.py").read_bytes()).hexdigest()


def synthesise(name, sound, cache):
    """The WAV bytes of one sound, from `cache` when the same table entry was rendered before."""
    key = hashlib.sha256(json.dumps([SYNTH_VERSION, name, sound], sort_keys=True).encode()).hexdigest()
    hit = cache / f"{key}.wav" if cache else None
    if hit and hit.is_file():
        return hit.read_bytes()
    data = synth.wav_bytes(synth.render(name, sound))
    if hit:
        cache.mkdir(parents=True, exist_ok=True)
        write_atomically(hit, data)
    return data


def sounds(table_file, rule_stack, pattern, rel_folder, cache):
    table = json.loads(table_file.read_text(encoding="utf-8"))
    out = []
    for name in sorted(table.get("sounds", {})):
        sound = table["sounds"][name]
        file_name = f"{name}.wav"
        rel = (rel_folder / file_name).as_posix() if str(rel_folder) != "." else file_name
        labels = labels_for(file_name, rule_stack)
        labels += [l for l in sound.get("labels", []) if l not in labels]
        try:
            data = synthesise(name, sound, cache)
        except (KeyError, ValueError, TypeError) as e:
            raise PackError(f"{table_file}: sound {name}: {e}") from e
        out.append({"address": address_of(pattern, rel), "kind": "audio", "labels": labels, "bytes": data,
                    "source": None})
    return out


def write_atomically(path, data):
    tmp = path.with_name(path.name + ".part")
    tmp.write_bytes(data)
    os.replace(tmp, path)


def write_pack(out, version, entries):
    files = out / "files"
    files.mkdir(parents=True, exist_ok=True)
    catalogue = []
    keep = set()
    for e in entries:
        digest = hashlib.sha256(e["bytes"]).hexdigest()
        keep.add(digest)
        target = files / digest
        if not target.is_file():
            write_atomically(target, e["bytes"])
        catalogue.append({"address": e["address"], "kind": e["kind"], "labels": e["labels"],
                          "sha256": digest, "size": len(e["bytes"])})
    for old in files.iterdir():
        if old.name not in keep:
            old.unlink()
    text = json.dumps({"version": version, "entries": catalogue}, ensure_ascii=False, indent=1) + "\n"
    data = text.encode("utf-8")
    for name, body in (("catalogue.json", data), ("catalogue.hash", hashlib.sha256(data).hexdigest().encode())):
        target = out / name
        if not target.is_file() or target.read_bytes() != body:
            write_atomically(target, body)
    return catalogue


def main(argv=None):
    p = argparse.ArgumentParser(description="Packs content/ into a catalogue and its files.")
    p.add_argument("--content", required=True, type=Path)
    p.add_argument("--out", required=True, type=Path)
    p.add_argument("--types", type=Path, action="append", default=[],
                   help="a type description written by the binding generator (repeatable)")
    p.add_argument("--layout-dump", help="command line that prints a layout's tree as JSON (the file is appended)")
    p.add_argument("--stamp", type=Path, help="file to touch when done (for the build)")
    args = p.parse_args(argv)
    try:
        rules = json.loads((args.content / "pack.json").read_text(encoding="utf-8"))
        entries = collect(args.content, rules, args.out.parent / (args.out.name + ".synth"))
        tables = [json.loads(e["bytes"]) for e in entries
                  if e["source"] is not None and e["kind"] == "text" and e["address"].startswith(
                      rules.get("text_tables", "\0"))]
        types = [t for t in args.types if t.is_file()]
        dump = shlex.split(args.layout_dump) if args.layout_dump else None
        problems = checks.run([(e["address"], e["kind"], e["source"]) for e in entries], types, dump, tables)
        if problems:
            raise PackError("content problems:\n  " + "\n  ".join(problems.items))
        catalogue = write_pack(args.out, rules.get("version", "0.0.0"), entries)
    except (PackError, OSError, json.JSONDecodeError) as e:
        print(f"pack: {e}", file=sys.stderr)
        return 1
    if args.stamp:
        args.stamp.touch()
    print(f"pack: {len(catalogue)} entries in {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
