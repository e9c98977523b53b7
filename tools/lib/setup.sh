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
