#!/usr/bin/env bash
# Measures the game against the least the toolkit needs, all in one run:
#   1. offscreen: a key step (a right turn through the key event, round
#      the four walls of the dining-kitchen) with its repaint in both
#      layouts on each screen and scale factor below, beside its floor (an
#      image of the picture's device pixels cleared and the same lines
#      drawn with one painter) and its tight floor (the same lines drawn the
#      game's own way); on 1920 x 1080 also the longest picture string and
#      whole games, and the kept drawing after 1, 10, 100 and 1000 repeats
#      of an overlay command;
#   2. on a throw-away Xvfb + openbox desktop: start-up of the game against
#      a bare Qt window (normal and maximised): time until the first picture
#      is on the screen, main-thread CPU until then, memory after 2 s.
# Figures are ratios, min / median / max over interleaved pairs.
#   tools/bench.sh [--pairs=N] [--profile]
#     --profile  also counts instructions with callgrind (key steps in both
#                layouts, the game's start-up) and lists the biggest costs
#                in build/bench-profile/.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
pairs=15
profile=0
for a in "$@"; do
  case $a in
    --pairs=*) pairs=${a#--pairs=} ;;
    --profile) profile=1 ;;
    *) echo "usage: tools/bench.sh [--pairs=N] [--profile]" >&2; exit 2 ;;
  esac
done
"$here/tools/setup.sh"
cmake -S "$here" -B "$here/build" -DDIVUDOVUD_BENCH=ON >/dev/null
cmake --build "$here/build" -j"$(nproc)" --target divudovud divudovud_bench bare_window startup_bench
bin=$here/build/bench
# Screen (device pixels) and scale factor.  Qt's offscreen platform paints
# in device pixels only when the scale comes from QT_SCALE_FACTOR.
screens=("1920x1080 1" "1920x1080 1.5" "1920x1080 2" "2560x1440 1" "2560x1440 2" "3840x2160 1")
for s in "${screens[@]}"; do
  read -r screen scale <<<"$s"
  echo "== Drawing, offscreen on $screen at scale $scale"
  keys=(--keys)
  [ "$screen $scale" = "1920x1080 1" ] && keys=()
  QT_QPA_PLATFORM="offscreen:configfile=$here/bench/offscreen-$screen.json" QT_SCALE_FACTOR=$scale \
    "$bin/divudovud_bench" --pairs="$pairs" "${keys[@]}"
  echo
done

echo "== Start-up on Xvfb + openbox"
# shellcheck source=desktop.sh
source "$here/tools/desktop.sh"
trap desktop_stop EXIT
"$bin/startup_bench" --pairs="$pairs" game="$here/build/divudovud" bare="$bin/bare_window" \
  "bare_max=$bin/bare_window --maximised"

[ "$profile" -eq 1 ] || exit 0
echo
echo "== Profiles (instructions, callgrind) in build/bench-profile"
out=$here/build/bench-profile
mkdir -p "$out"
biggest() {  # the total of a callgrind file, its biggest inclusive and own costs
  local txt=${1%.out}.txt
  callgrind_annotate --inclusive=yes "$1" >"$txt" 2>/dev/null || true
  callgrind_annotate "$1" >"${1%.out}.self.txt" 2>/dev/null || true
  echo "-- $(basename "${1%.out}"): $(awk '/PROGRAM TOTALS/ {print $1; exit}' "$txt") instructions; inclusive:"
  awk '/file:function/ {on = 1; getline; next} on && n < 30 {print; n++}' "$txt" | cut -c1-150
  echo "   own:"
  awk '/file:function/ {on = 1; getline; next} on && n < 12 {print; n++}' "${1%.out}.self.txt" | cut -c1-150
}
for s in "1920x1080 1" "2560x1440 2"; do
  read -r screen scale <<<"$s"
  for layout in normal maximised; do
    name=key_step_${layout}_${screen}@$scale
    QT_QPA_PLATFORM="offscreen:configfile=$here/bench/offscreen-$screen.json" QT_SCALE_FACTOR=$scale \
      valgrind --tool=callgrind --toggle-collect='*ProfiledRun*' --callgrind-out-file="$out/$name.out" \
      "$bin/divudovud_bench" --profile="key_step/$layout" --iterations=100 >/dev/null 2>&1
    biggest "$out/$name.out"
  done
done
# Start-up: each program under callgrind until a few seconds after its
# window shows (the title is up by then, even at valgrind's pace).
for prog in game bare; do
  cmd=("$here/build/divudovud"); [ "$prog" = bare ] && cmd=("$bin/bare_window")
  valgrind --tool=callgrind --callgrind-out-file="$out/startup_$prog.out" "${cmd[@]}" >/dev/null 2>&1 &
  pid=$!
  timeout 120 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null || true
  sleep 5
  kill -TERM "$pid"; wait "$pid" 2>/dev/null || true
  biggest "$out/startup_$prog.out"
done
