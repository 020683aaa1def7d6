#!/usr/bin/env bash
# Builds PARSCRIBE and starts the main menu through `parscribe menu` in the default working
# directory (PARSCRIBE_HOME, default ~/parscribe), which makes empty data files there on
# first use. A directory given as the first argument is used instead.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
"$repo/scripts/setup.sh"
"$repo/scripts/build.sh"
exec "$repo/build/bin/parscribe" menu "$@"
