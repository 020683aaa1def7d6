#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build and test PARSCRIBE (non-interactive).
set -euo pipefail
packages=(build-essential cmake pkg-config libncurses-dev libsqlite3-dev sqlite3
          libgtest-dev libgmock-dev googletest libbenchmark-dev libvterm-dev faketime
          libcairo2-dev fonts-dejavu-core poppler-utils libcli11-dev dpkg-dev)
# "--bench" adds what the benchmarks need: GnuCOBOL for the peer of bench/compare.sh.
if [ "${1:-}" = "--bench" ]; then
  packages+=(gnucobol3 time)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -q || true
  $sudo_cmd apt-get install -y -q "${missing[@]}"
fi
