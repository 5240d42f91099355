#!/usr/bin/env bash
# install_missing PACKAGE...: installs those of the Debian packages that are
# not installed yet (apt-get, through sudo when not root); nothing when all
# are there.  Sourced by the set-up scripts.
install_missing() {
  local missing=() p sudo=""
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The packages that building and playing the game need (tools/play.sh,
# tools/gallery.sh); tools/setup.sh adds the tests' to them.
# shellcheck disable=SC2034  # read by the scripts that source this one
game_packages=(cmake make g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools fonts-ipafont-gothic)

# configure_game_build SOURCE_DIR: configures SOURCE_DIR/build for the
# game's own targets.  Where GoogleTest is installed the tests stay
# configured as tools/test.sh left them; without it the build folder is for
# the game alone.
configure_game_build() {
  local testing=OFF
  dpkg-query -W -f='${Status}' libgtest-dev 2>/dev/null | grep -q "install ok installed" && testing=ON
  cmake -S "$1" -B "$1/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$testing >/dev/null
}
