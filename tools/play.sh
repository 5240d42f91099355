#!/usr/bin/env bash
# Builds the game (installing only what building and playing it need, if
# missing) and starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=packages.sh
source "$here/tools/packages.sh"
install_missing cmake make g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools fonts-ipafont-gothic
# Where GoogleTest is installed the tests stay configured as tools/test.sh
# left them; without it the build folder is for the game alone.
testing=OFF
dpkg-query -W -f='${Status}' libgtest-dev 2>/dev/null | grep -q "install ok installed" && testing=ON
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$testing >/dev/null
cmake --build "$here/build" -j"$(nproc)" --target divudovud
exec "$here/build/divudovud"
