#!/usr/bin/env bash
# Builds the game (installing what is missing) and runs every test. Needs
# no display: the window tests use Qt's offscreen platform, and the
# real-window test starts its own Xvfb desktop.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/setup.sh"
cd "$here/build"
ctest --output-on-failure -j"$(nproc)"
