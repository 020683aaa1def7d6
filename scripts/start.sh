#!/usr/bin/env bash
# Builds PARSCRIBE and starts the main menu in the default working directory
# (PARSCRIBE_HOME, default ~/parscribe), creating empty data files there on first use.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
"$repo/scripts/setup.sh"
"$repo/scripts/build.sh"
work="${PARSCRIBE_HOME:-$HOME/parscribe}"
mkdir -p "$work"
cd "$work"
if [ ! -e GOLFSTAT.DAT ] && [ ! -e MEMBER.DAT ] && [ ! -e COURSE.DAT ]; then
  "$repo/build/bin/parscribe" init .
  echo "Created empty data files in $work (set up the course with option H first)."
fi
exec "$repo/build/bin/VORNGS00"
