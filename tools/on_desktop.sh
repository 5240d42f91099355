#!/usr/bin/env bash
# Runs a program on a throw-away desktop of its own and stops the desktop
# after it, keeping the program's exit status:
#   tools/on_desktop.sh tools/desktop.sh desktop_stop PROGRAM [ARG...]
#   tools/on_desktop.sh tools/wayland_desktop.sh wayland_desktop_stop PROGRAM [ARG...]
desktop=$1 stop=$2
shift 2
# shellcheck disable=SC1090
source "$desktop" && "$@"
rc=$?
"$stop"
exit $rc
