#!/usr/bin/env bash
# Builds the game (installing what is missing) and runs every test. Needs
# no display: the window tests use Qt's offscreen platform, and the
# real-window test starts its own Xvfb desktop.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/setup.sh"
cd "$here/build"
ctest --output-on-failure -j"$(nproc)"

# The Qt-free tests once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer: the engine's tests and the fuzz targets'
# replays of their seeds and reproducers.
cmake -S "$here" -B "$here/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDIVUDOVUD_CORE_ONLY=ON -DDIVUDOVUD_SANITIZE=ON >/dev/null
cmake --build "$here/build-asan" -j"$(nproc)"
cd "$here/build-asan"
ctest --output-on-failure -j"$(nproc)"
