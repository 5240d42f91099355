#!/usr/bin/env bash
# Builds the game (installing only what building and playing it need, if
# missing) and starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=packages.sh
source "$here/tools/packages.sh"
install_missing "${game_packages[@]}"
configure_game_build "$here"
cmake --build "$here/build" -j"$(nproc)" --target divudovud
exec "$here/build/divudovud"
