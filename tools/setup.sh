#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, if any are
# missing (apt-get, with sudo when not root), then configures and builds.
# Arguments are passed to CMake's configure step (tools/test.sh passes
# -DDIVUDOVUD_WERROR=ON).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
packages=(cmake make g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools libgtest-dev fonts-ipafont-gothic
          fonts-noto-cjk fonts-dejavu-core
          xvfb openbox mutter metacity xfwm4 xdotool wmctrl x11-utils x11-xkb-utils xclip imagemagick
          dbus-daemon dbus-bin at-spi2-core
          weston qt6-wayland
          desktop-file-utils appstream dpkg-dev debhelper build-essential file lintian
          libbenchmark-dev libx11-dev libxext-dev libxdamage-dev)
# shellcheck source=packages.sh
source "$here/tools/packages.sh"
install_missing "${packages[@]}"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON "$@" >/dev/null
cmake --build "$here/build" -j"$(nproc)"
