#!/usr/bin/env python3
"""Compares the two sides of an online soak: every turn's line of one client's log
must equal the other's (board, scores, energies, generator), turn by turn within each
battle's room. Prints each battle's first difference with the seed, the turn and both
boards, then "battles=N finished=N desyncs=N errors=N".
usage: online_compare.py LOG_A LOG_B BATTLES [SOAK_SEED]"""
import re
import sys

TURN = re.compile(r"^online turn room=(\S+) turn=(\d+) seed=(-?\d+) round=(\d+) side=(\d+) (.*)$")
SUMMARY = re.compile(r"^online battles=(\d+) finished=(\d+) errors=(\d+)$")
BOARD_WIDTH = 7


def read(path):
    turns, order, summary, failures = {}, [], None, []
    with open(path, encoding="utf-8", errors="replace") as log:
        for line in log:
            line = line.rstrip("\n")
            if m := TURN.match(line):
                key = (m[1], int(m[2]))
                turns[key] = (m[3], m[4], m[5], m[6])
                if m[1] not in order:
                    order.append(m[1])
            elif m := SUMMARY.match(line):
                summary = (int(m[2]), int(m[3]))
            elif line.startswith("online battle ") and " failed: " in line:
                failures.append(line[len("online "):])
    return turns, order, summary, failures


def board_rows(state):
    """The board of a state line, one row of cells a line (column-major cells)."""
    m = re.search(r"board=(\S+)", state)
    if not m:
        return [state]
    cells = m[1].split(",")
    columns = [cells[i:i + BOARD_WIDTH] for i in range(0, len(cells), BOARD_WIDTH)]
    rows = []
    for y in reversed(range(BOARD_WIDTH)):
        rows.append(" ".join(f"{column[y]:>5}" if y < len(column) else "    ?" for column in columns))
    return rows


def report(room, turn, side_a, side_b, soak_seed):
    print(f"DESYNC room={room} turn={turn} seed={side_a[0]} round={side_a[1]} side={side_a[2]}"
          + (f" (again: tools/soak --online --seed {soak_seed})" if soak_seed else ""))
    for name, side in (("a", side_a), ("b", side_b)):
        head = re.sub(r" board=\S+", "", side[3])
        print(f"  {name}: {head}")
        for row in board_rows(side[3]):
            print(f"     {row}")


def main():
    path_a, path_b, battles = sys.argv[1], sys.argv[2], int(sys.argv[3])
    soak_seed = sys.argv[4] if len(sys.argv) > 4 else None
    a, order_a, summary_a, failures_a = read(path_a)
    b, order_b, summary_b, failures_b = read(path_b)
    missing = ("?", "?", "?", "no such turn")
    desynced = set()
    for room in order_a + [r for r in order_b if r not in order_a]:
        turns = sorted({t for (r, t) in a if r == room} | {t for (r, t) in b if r == room})
        for turn in turns:
            side_a, side_b = a.get((room, turn), missing), b.get((room, turn), missing)
            if side_a != side_b:
                desynced.add(room)
                report(room, turn, side_a, side_b, soak_seed)
                break
    for failure in failures_a + failures_b:
        print(failure)
    finished = min(summary_a[0] if summary_a else 0, summary_b[0] if summary_b else 0)
    errors = (summary_a[1] if summary_a else 1) + (summary_b[1] if summary_b else 1) + len(failures_a + failures_b)
    print(f"battles={battles} finished={finished} desyncs={len(desynced)} errors={errors}")
    return 0 if finished == battles and not desynced and errors == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
