#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, if any are
# missing (apt-get, with sudo when not root), then configures and builds.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
packages=(cmake make g++ qt6-base-dev libgtest-dev fonts-ipafont-gothic
          xvfb openbox xdotool wmctrl x11-utils xclip imagemagick
          desktop-file-utils appstream dpkg-dev file lintian
          libbenchmark-dev libx11-dev libxext-dev libxdamage-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j"$(nproc)"
