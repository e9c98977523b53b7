#!/usr/bin/env bash
# Quitting at any step of the first run or of a feature lesson: for each point that the
# scenario lists, a new account on a server and a data folder of its own. The client
# goes to the point's step and quits there; then the same client, after both it and the
# server restart (the server killed with -9), must go on. Points run a few at once.
# usage: quit_points_test.sh SERVER DRIVER SCENARIO CONTENT [SHOTS]
# (SHOTS: a folder for the points' pictures, one subfolder a point; ZIN_QUIT_POINT_FILTER,
# a grep pattern, runs only the points whose names match it.)
set -euo pipefail
server=$1 driver=$2 scenario=$3 content=$4 shots=${5:-}
work=$(mktemp -d "${TMPDIR:-/tmp}/zintaro-quit-points.XXXXXX")
trap 'rm -rf "$work"' EXIT

ZIN_QUIT_POINT_LIST="$work/points" "$driver" --data "$work/listing" "$scenario" >"$work/listing.log" 2>&1 ||
  { cat "$work/listing.log"; exit 1; }
mapfile -t points < <(grep -e "${ZIN_QUIT_POINT_FILTER:-.}" "$work/points")
[ ${#points[@]} -gt 0 ] || { echo "the scenario lists no quit point" >&2; exit 1; }

# One point: its own server on its own store, started twice around the client's two runs.
run_point() {
  local dir=$1 name=$2 port
  pid=''
  mkdir -p "$dir"
  start_server() {
    rm -f "$dir/port"
    "$server" --port 0 --port-file "$dir/port" --store "$dir/store.db" --content "$content" >>"$dir/server.log" 2>&1 &
    pid=$!
    for _ in $(seq 100); do [ -s "$dir/port" ] && return 0; sleep 0.05; done
    echo "the server did not start" >&2
    return 1
  }
  stop_server() { [ -z "$pid" ] || { kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; pid=''; } || true; }
  trap stop_server EXIT
  trap 'stop_server; exit 1' TERM INT
  local shot_args=()
  [ -n "$shots" ] && { mkdir -p "$shots/$(basename "$dir")"; shot_args=(--shots "$shots/$(basename "$dir")"); }
  local rc=0
  for _ in quit again; do
    start_server || { rc=1; break; }
    port=$(cat "$dir/port")
    ZIN_QUIT_POINT=$name "$driver" --data "$dir/data" --server "http://127.0.0.1:$port" ${shot_args[@]+"${shot_args[@]}"} \
      "$scenario" >>"$dir/client.log" 2>&1 || rc=1
    stop_server
    [ $rc -eq 0 ] || break
  done
  return $rc
}

at_once=${ZIN_SCENARIO_JOBS:-$(( $(nproc) / 3 > 1 ? $(nproc) / 3 : 1 ))}
for i in "${!points[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$at_once" ]; do wait -n || true; done
  dir=$work/$(printf '%02d' "$((i + 1))")
  (if run_point "$dir" "${points[$i]}"; then echo 0 >"$dir.rc"; else echo 1 >"$dir.rc"; fi) &
done
wait

failed=0
for i in "${!points[@]}"; do
  dir=$work/$(printf '%02d' "$((i + 1))")
  if [ "$(cat "$dir.rc" 2>/dev/null)" = 0 ]; then
    echo "quit point passed: ${points[$i]}"
  else
    failed=$((failed + 1))
    echo "quit point FAILED: ${points[$i]}"
    grep -A 12 "^FAILED" "$dir/client.log" || tail -n 30 "$dir/client.log"
  fi
done
echo "${#points[@]} quit points, $failed failed"
[ "$failed" -eq 0 ]
