#!/usr/bin/env bash
# The content update end to end, over the real server and client. The server offers the
# shipped content with one script changed: the client downloads just that file, runs
# it, and still has it on the next start; a player who declines it keeps the content
# the client had. Offered with that file cut off, and then
# with its bytes altered, the download fails on both starts and the content the
# client had runs.
# usage: update_test.sh SERVER DRIVER SCENARIO SOURCE_ROOT PACKED_CONTENT PYTHON [SHOTS]
set -euo pipefail
server=$1 driver=$2 scenario=$3 root=$4 packed=$5 python=$6
work=$(mktemp -d "${TMPDIR:-/tmp}/zintaro-update.XXXXXX")
shots=${7:-$work/shots}
mkdir -p "$shots"
pid=
stop_server() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  [ -z "$pid" ] || wait "$pid" 2>/dev/null || true
  pid=
}
trap 'stop_server; rm -rf "$work"' EXIT

# The changed pack: the source content with Game/Launcher noting the update, packed as
# the build packs it (the sounds from the build's cache).
cp -r "$root/content" "$work/content"
launcher="$work/content/scripts/Game/Launcher.lua"
grep -qx 'return Launcher' "$launcher" || { echo "Game/Launcher no longer ends in 'return Launcher'" >&2; exit 1; }
sed -i 's/^return Launcher$/Launcher.contentNote = "delivered by a content update"\nreturn Launcher/' "$launcher"
[ ! -d "$packed.synth" ] || cp -r "$packed.synth" "$work/changed.synth"
"$python" "$root/tools/pack/pack.py" --content "$work/content" --out "$work/changed" >/dev/null

# Two broken copies of it: the changed file cut short, and altered at its full size.
digest=$("$python" -c 'import json, sys
print(next(e["sha256"] for e in json.load(open(sys.argv[1]))["entries"] if e["address"] == "Game/Launcher.txt"))' \
  "$work/changed/catalogue.json")
for broken in cut altered; do cp -r "$work/changed" "$work/$broken"; done
truncate -s 40 "$work/cut/files/$digest"
size=$(stat -c %s "$work/altered/files/$digest")
head -c "$size" /dev/zero | tr '\0' '-' >"$work/altered/files/$digest"

# Every start, and the server under them, keep one clock away from a day's or week's end.
offset=$("$driver" --print-clock-offset)
start_server() {
  stop_server
  rm -f "$work/port"
  "$server" --port 0 --port-file "$work/port" --store "$work/store.db" --content "$packed" --offer "$1" \
    --clock-offset "$offset" >>"$work/server.log" 2>&1 &
  pid=$!
  for _ in $(seq 100); do [ -s "$work/port" ] && return 0; sleep 0.05; done
  echo "the server did not start" >&2
  return 1
}
drive() { # DATA CASE
  ZIN_UPDATE_CASE=$2 "$driver" --data "$work/$1" --server "http://127.0.0.1:$(cat "$work/port")" \
    --clock-offset "$offset" --shots "$shots" "$scenario"
}

start_server "$work/changed"
drive declined declined
drive data changed
drive data kept
start_server "$work/cut"
drive other broken
start_server "$work/altered"
drive other broken
