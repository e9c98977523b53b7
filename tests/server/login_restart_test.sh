#!/usr/bin/env bash
# A scenario run twice on one data folder: a fresh client, then the same client after
# both it and the server restart (the server killed with -9), which finds the same
# account and what the first run left.
# usage: login_restart_test.sh SERVER DRIVER SCENARIO CONTENT
set -euo pipefail
server=$1 driver=$2 scenario=$3 content=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/zintaro-restart.XXXXXX")
pid=
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# Both runs, and the server under them, keep one clock away from a day's or week's end.
offset=$("$driver" --print-clock-offset)

start_server() {
  rm -f "$work/port"
  "$server" --port 0 --port-file "$work/port" --store "$work/store.db" --content "$content" \
    --clock-offset "$offset" >>"$work/server.log" 2>&1 &
  pid=$!
  for _ in $(seq 100); do [ -s "$work/port" ] && return 0; sleep 0.05; done
  echo "the server did not start" >&2
  return 1
}

start_server
"$driver" --data "$work/data" --server "http://127.0.0.1:$(cat "$work/port")" --clock-offset "$offset" "$scenario"
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
start_server
"$driver" --data "$work/data" --server "http://127.0.0.1:$(cat "$work/port")" --clock-offset "$offset" "$scenario"
