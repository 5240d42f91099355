#!/usr/bin/env bash
# Builds the game (installing what is missing) and runs every test. Needs
# no display: the window tests use Qt's offscreen platform, and the
# real-window test starts its own Xvfb desktop.  Every build here treats
# warnings as errors.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/setup.sh" -DDIVUDOVUD_WERROR=ON
cd "$here/build"
# A real-window test waits on a window manager's or compositor's answers;
# under a full machine one may now and then miss its moment.  A failing
# test is run again, up to twice: one that fails three times fails the run.
ctest --output-on-failure -j"$(nproc)" --repeat until-pass:3

# The whole tree once more as a release build, as players and packagers
# build it (the optimiser warns where the other builds do not), and its
# tests but the real-window ones.
cmake -S "$here" -B "$here/build-release" -DCMAKE_BUILD_TYPE=Release -DDIVUDOVUD_WERROR=ON >/dev/null
cmake --build "$here/build-release" -j"$(nproc)"
cd "$here/build-release"
ctest --output-on-failure -j"$(nproc)" -E '^real_window'

# The Qt-free tests once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer: the engine's tests and the fuzz targets'
# replays of their seeds and reproducers.
cmake -S "$here" -B "$here/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDIVUDOVUD_CORE_ONLY=ON -DDIVUDOVUD_SANITIZE=ON -DDIVUDOVUD_WERROR=ON >/dev/null
cmake --build "$here/build-asan" -j"$(nproc)"
cd "$here/build-asan"
ctest --output-on-failure -j"$(nproc)"
