#!/usr/bin/env bash
# Builds the game and saves every scene state of a whole game, in both
# layouts, as PNG pictures: tools/gallery.sh [OUT_DIR]   (default: gallery/)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/setup.sh" >/dev/null
"$here/build/gallery" "${1:-$here/gallery}"
