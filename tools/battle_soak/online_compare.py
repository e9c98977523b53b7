#!/usr/bin/env python3
"""Compares the two sides of an online soak: every turn's line of one client's log
must equal the other's (board, scores, energies, generator). Prints each difference
with the seed, the turn and both boards, then "battles=N finished=N desyncs=N errors=N"."""
import re
import sys

TURN = re.compile(r"^online turn battle=(\d+) turn=(\d+) seed=(-?\d+) round=(\d+) side=(\d+) (.*)$")
SUMMARY = re.compile(r"^online battles=(\d+) finished=(\d+) errors=(\d+)$")


def read(path):
    turns, summary, failures = {}, None, []
    with open(path, encoding="utf-8", errors="replace") as log:
        for line in log:
            line = line.rstrip("\n")
            if m := TURN.match(line):
                turns[(int(m[1]), int(m[2]))] = (m[3], m[4], m[5], m[6])
            elif m := SUMMARY.match(line):
                summary = (int(m[2]), int(m[3]))
            elif line.startswith("online battle ") and " failed: " in line:
                failures.append(line[len("online "):])
    return turns, summary, failures


def main():
    path_a, path_b, battles = sys.argv[1], sys.argv[2], int(sys.argv[3])
    a, summary_a, failures_a = read(path_a)
    b, summary_b, failures_b = read(path_b)
    desynced = set()
    for key in sorted(set(a) | set(b)):
        if key[0] in desynced:
            continue
        if a.get(key) != b.get(key):
            desynced.add(key[0])
            side_a = a.get(key, ("?", "?", "?", "no such turn"))
            side_b = b.get(key, ("?", "?", "?", "no such turn"))
            print(f"DESYNC battle={key[0]} turn={key[1]} seed={side_a[0]} round={side_a[1]} side={side_a[2]}")
            print(f"  a: {side_a[3]}")
            print(f"  b: {side_b[3]}")
    for failure in failures_a + failures_b:
        print(failure)
    finished = min(summary_a[0] if summary_a else 0, summary_b[0] if summary_b else 0)
    errors = (summary_a[1] if summary_a else 1) + (summary_b[1] if summary_b else 1) + len(failures_a + failures_b)
    print(f"battles={battles} finished={finished} desyncs={len(desynced)} errors={errors}")
    return 0 if finished == battles and not desynced and errors == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
