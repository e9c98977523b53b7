#!/usr/bin/env python3
"""Compares the two sides of an online soak: every turn's line of one client's log
must equal the other's (board, scores, energies, generator), turn by turn within each
battle's room. Prints each battle's first difference with the seed, the turn and both
boards, and each battle after which a side's holdings differed from the server's, then
"battles=N finished=N desyncs=N errors=N".
With --until-turn K only the turns up to K are compared: a side or the server was killed
there, and past it the two boards part by design (a turn only one side logged before the
kill is not compared either). With --stopped the run was stopped before its end, so a log
may end inside a battle: a battle one side did not finish is compared up to the last
turn both logged, the finished battles are counted from the logs, and the error lines
too, as the closing summary is missing.
usage: online_compare.py [--until-turn K] [--stopped] LOG_A LOG_B BATTLES [SOAK_SEED]"""
import re
import sys

TURN = re.compile(r"^online turn room=(\S+) turn=(\d+) seed=(-?\d+) round=(\d+) side=(\d+) (.*)$")
SUMMARY = re.compile(r"^online battles=(\d+) finished=(\d+) errors=(\d+)$")
OVER = re.compile(r"^online battle \d+ over room=(\S+) ")
HOLDINGS = re.compile(r"^online (battle \d+ holdings differ .*)$")
BOARD_WIDTH = 7


def read(path, stopped=False):
    turns, order, summary, failures, over, error_lines, holdings = {}, [], None, [], set(), 0, []
    with open(path, encoding="utf-8", errors="replace") as log:
        for line in log:
            if not line.endswith("\n") and stopped:
                break  # the line a stopped client was writing
            line = line.rstrip("\n")
            if line.startswith("[E] "):
                error_lines += 1
            if m := OVER.match(line):
                over.add(m[1])
            if m := TURN.match(line):
                key = (m[1], int(m[2]))
                turns[key] = (m[3], m[4], m[5], m[6])
                if m[1] not in order:
                    order.append(m[1])
            elif m := SUMMARY.match(line):
                summary = (int(m[2]), int(m[3]))
            elif line.startswith("online battle ") and " failed: " in line:
                failures.append(line[len("online "):])
            elif m := HOLDINGS.match(line):
                holdings.append(m[1])
    if stopped and summary is None:
        summary = (len(over), error_lines)
    return turns, order, summary, failures, over, holdings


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
    args = sys.argv[1:]
    until_turn, stopped = None, False
    while args[:1] and args[0].startswith("--"):
        if args[0] == "--until-turn":
            until_turn, args = int(args[1]), args[2:]
        elif args[0] == "--stopped":
            stopped, args = True, args[1:]
        else:
            sys.exit(f"online_compare.py: unknown option {args[0]}")
    path_a, path_b, battles = args[0], args[1], int(args[2])
    soak_seed = args[3] if len(args) > 3 else None
    a, order_a, summary_a, failures_a, over_a, holdings_a = read(path_a, stopped)
    b, order_b, summary_b, failures_b, over_b, holdings_b = read(path_b, stopped)
    missing = ("?", "?", "?", "no such turn")
    desynced = set()
    for room in order_a + [r for r in order_b if r not in order_a]:
        turns = sorted({t for (r, t) in a if r == room} | {t for (r, t) in b if r == room})
        if until_turn is not None:
            turns = [t for t in turns if t <= until_turn and (room, t) in a and (room, t) in b]
        if stopped and not (room in over_a and room in over_b):
            last = min(max((t for (r, t) in side if r == room), default=0) for side in (a, b))
            turns = [t for t in turns if t <= last]
        for turn in turns:
            side_a, side_b = a.get((room, turn), missing), b.get((room, turn), missing)
            if side_a != side_b:
                desynced.add(room)
                report(room, turn, side_a, side_b, soak_seed)
                break
    for failure in failures_a + failures_b:
        print(failure)
    # Each is an error line of its side's log, counted in that side's summary already.
    for name, lines in (("a", holdings_a), ("b", holdings_b)):
        for line in lines:
            print(f"{name}: {line}")
    finished = min(summary_a[0] if summary_a else 0, summary_b[0] if summary_b else 0)
    errors = (summary_a[1] if summary_a else 1) + (summary_b[1] if summary_b else 1) + len(failures_a + failures_b)
    print(f"battles={battles} finished={finished} desyncs={len(desynced)} errors={errors}")
    return 0 if finished == battles and not desynced and errors == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
