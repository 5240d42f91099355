#!/usr/bin/env bash
# The game opens the X display named on its command line (-display or
# --display), with DISPLAY unset or naming a display that is not there:
#   display_option.sh path/to/divudovud
# Starts its own desktop (tools/desktop.sh), and closes each window it opens.
set -uo pipefail
game=$1
here=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=../../tools/desktop.sh
source "$here/tools/desktop.sh"
live=$DISPLAY
failures=0
pid=
finish() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  desktop_stop
}
trap finish EXIT

# try NAME DISPLAY_OR_EMPTY ARGS...: the window shows on the live display and
# closes when asked, the game ending with status 0.
try() {
  local name=$1 display=$2
  shift 2
  local log=$DESKTOP_DIR/$name.log
  if [ -n "$display" ]; then
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$game" "$@" 2>"$log" &
  else
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game" "$@" 2>"$log" &
  fi
  pid=$!
  local wid=
  for _ in $(seq 100); do
    wid=$(DISPLAY=$live xdotool search --onlyvisible --pid "$pid" --name '^Divudovud$' 2>/dev/null | head -1)
    [ -n "$wid" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$wid" ]; then
    echo "$name: no window on $live; stderr: $(cat "$log")"
    failures=$((failures + 1))
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
    return
  fi
  DISPLAY=$live wmctrl -i -c "$wid"
  local rc=
  for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      rc=$?
      break
    fi
    sleep 0.1
  done
  if [ "$rc" != 0 ]; then
    echo "$name: closing the window left status '${rc:-still running}'; stderr: $(cat "$log")"
    failures=$((failures + 1))
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  pid=
}

try display_option "" -display "$live"
try display_option_with_two_dashes "" --display "$live"
try display_option_over_a_dead_display :987 -display "$live"
try display_option_with_platform "" -platform xcb -display "$live"
exit $((failures > 0))
