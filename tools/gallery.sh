#!/usr/bin/env bash
# Builds the gallery (installing only what the game's own build needs, if
# missing) and saves every scene state of a whole game, in both layouts, as
# PNG pictures: tools/gallery.sh [OUT_DIR]   (default: gallery/)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=packages.sh
source "$here/tools/packages.sh"
install_missing "${game_packages[@]}"
configure_game_build "$here"
cmake --build "$here/build" -j"$(nproc)" --target gallery >/dev/null
"$here/build/gallery" "${1:-$here/gallery}"
