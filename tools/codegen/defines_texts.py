#!/usr/bin/env python3
"""usage: defines_texts.py DEFINES_DEF OUT_CPP

Writes the definitions of the text members that defines.h declares from DEFINES_DEF.
The header declares them without values: a text defined in the header would be built,
and its destruction registered, in every file that includes it. The numbers stay in
the header as constants. The output is rewritten only when its text changes."""
import re
import sys

ROW = re.compile(r"^DEFINES_(TEXT|VAR_TEXT)\((\w+),\s*(.*)\)\s*$")
GROUP = re.compile(r"^DEFINES_GROUP\((\w+)\)\s*$")


def definitions(lines):
    scope = "Defines::"
    for number, line in enumerate(lines, 1):
        line = line.strip()
        if match := GROUP.match(line):
            scope = f"Defines::{match.group(1)}::"
        elif line.startswith("DEFINES_END"):
            scope = "Defines::"
        elif match := ROW.match(line):
            kind, name, value = match.groups()
            constness = "const " if kind == "TEXT" else ""
            yield f"{constness}std::string {scope}{name}{{{value}}};"
        elif line.startswith("DEFINES_TEXT") or line.startswith("DEFINES_VAR_TEXT"):
            sys.exit(f"{sys.argv[1]}:{number}: a text row must stand on one line: {line}")


def main():
    source, out = sys.argv[1], sys.argv[2]
    with open(source, encoding="utf-8") as f:
        rows = list(definitions(f.read().splitlines()))
    text = "\n".join([
        "// Written by tools/codegen/defines_texts.py from core/defines.def; do not edit.",
        '#include "core/defines.h"',
        "",
        "namespace Pelorin::Match3::Datas {",
        *rows,
        "}  // namespace Pelorin::Match3::Datas",
        "",
    ])
    try:
        with open(out, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
