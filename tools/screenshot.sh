#!/usr/bin/env bash
# Plays the built game in a real window on a throw-away desktop of a given
# size and scale factor, and saves screenshots along the way:
#   tools/screenshot.sh WIDTHxHEIGHT SCALE OUT_PREFIX [ACTION...]
# ACTION: "type:TEXT" types TEXT, "sleep:S" waits S seconds, "shot:NAME"
# saves OUT_PREFIX-NAME.png, anything else is an xdotool key ("alt+f", "s",
# "Return", "Left").  The title screen is saved as OUT_PREFIX-title.png.
# Example: tools/screenshot.sh 1920x1080 1.5 /tmp/fhd alt+f s type:look Return shot:look
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
size=$1 scale=$2 out=$3
shift 3
export DESKTOP_SCREEN=$size
# shellcheck source=desktop.sh
source "$here/tools/desktop.sh"
trap desktop_stop EXIT
QT_SCALE_FACTOR=$scale "$here/build/divudovud" >"$DESKTOP_DIR/game.log" 2>&1 &
pid=$!
wid=$(timeout 10 xdotool search --sync --onlyvisible --pid "$pid" | head -1)
sleep 1.5
xdotool windowactivate --sync "$wid" 2>/dev/null || true
import -window root -depth 8 "$out-title.png"
for action in "$@"; do
  case $action in
    type:*) xdotool type --delay 20 "${action#type:}" ;;
    sleep:*) sleep "${action#sleep:}" ;;
    shot:*) import -window root -depth 8 "$out-${action#shot:}.png" ;;
    *) xdotool key "$action" ;;
  esac
  sleep 0.3
done
kill "$pid"
wait "$pid" 2>/dev/null || true
