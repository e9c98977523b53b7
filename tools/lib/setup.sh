# Shared set-up of ./play and ./test: installs missing Debian packages from
# packages.txt (as root or through sudo) and configures and builds a preset.
# Sourced, not run.

ZIN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

say() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }

zin_install_packages() {
  local wanted missing=()
  wanted=$(grep -vE '^\s*(#|$)' "$ZIN_ROOT/packages.txt")
  for p in $wanted; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  say "Installing ${#missing[@]} missing packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

zin_build() {
  local preset=${1:-default}; shift || true
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ZIN_ROOT}" CCACHE_DIR="${CCACHE_DIR:-$ZIN_ROOT/.cache/ccache}"
  if [ ! -f "$ZIN_ROOT/build/$preset/build.ninja" ]; then
    say "Configuring the '$preset' build"
    cmake --preset "$preset" -S "$ZIN_ROOT" >/dev/null
  fi
  say "Building ($preset)"
  ninja -C "$ZIN_ROOT/build/$preset" -j"${ZIN_JOBS:-$(nproc)}" "$@"
}

# zin_start_server PRESET STORE PORT LOG [OPTION...]: starts the built local server over
# the store file on 127.0.0.1:PORT (0: a free port), with the server options given, and
# waits until it is ready. Sets ZIN_SERVER_PID and ZIN_SERVER_URL; the caller stops it
# with zin_stop_server.
zin_start_server() {
  local preset=$1 store=$2 port=$3 log=$4
  shift 4
  local port_file
  port_file=$(mktemp -u "${TMPDIR:-/tmp}/zintaro-server-port.XXXXXX")
  "$ZIN_ROOT/build/$preset/server/zintaro_server" --port "$port" --port-file "$port_file" --store "$store" \
    --content "$ZIN_ROOT/build/$preset/content" "$@" >>"$log" 2>&1 &
  ZIN_SERVER_PID=$!
  local tries=0
  until [ -s "$port_file" ]; do
    if ! kill -0 "$ZIN_SERVER_PID" 2>/dev/null || [ $tries -ge 100 ]; then
      echo "the local server did not start; see $log" >&2
      return 1
    fi
    sleep 0.05
    tries=$((tries + 1))
  done
  ZIN_SERVER_URL="http://127.0.0.1:$(cat "$port_file")"
  rm -f "$port_file"
}

zin_stop_server() {
  [ -n "${ZIN_SERVER_PID:-}" ] || return 0
  kill "$ZIN_SERVER_PID" 2>/dev/null || true
  wait "$ZIN_SERVER_PID" 2>/dev/null || true
  ZIN_SERVER_PID=
}

# True when something answers on 127.0.0.1:PORT.
zin_port_open() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
