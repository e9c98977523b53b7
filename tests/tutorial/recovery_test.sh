#!/usr/bin/env bash
# A known account on a new data folder: the client runs, then its stored state is
# removed (the device id stays), and the next run finds its tutorial state again.
# usage: recovery_test.sh SERVER DRIVER SCENARIO CONTENT
set -euo pipefail
server=$1 driver=$2 scenario=$3 content=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/zintaro-recovery.XXXXXX")
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Both runs, and the server under them, keep one clock away from a day's or week's end.
offset=$("$driver" --print-clock-offset)
rm -f "$work/port"
"$server" --port 0 --port-file "$work/port" --store "$work/store.db" --content "$content" --clock-offset "$offset" \
  >>"$work/server.log" 2>&1 &
pid=$!
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.05; done
[ -s "$work/port" ] || { echo "the server did not start" >&2; exit 1; }
url="http://127.0.0.1:$(cat "$work/port")"

"$driver" --data "$work/data" --server "$url" --clock-offset "$offset" "$scenario"
rm -f "$work/data/preferences.json"
"$driver" --data "$work/data" --server "$url" --clock-offset "$offset" "$scenario"
