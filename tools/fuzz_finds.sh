#!/usr/bin/env bash
# Names every input that broke a fuzz target, from the folders a fuzzing run
# leaves them in (one a target, named after it), and exits 1 when there is
# any, 0 when there is none.
#   tools/fuzz_finds.sh build-fuzz/found/picture build-fuzz/found/play ...
# libFuzzer names what it finds after the way the target broke: crash-*
# (a crash, a sanitizer's report or a failed check), leak-*, timeout-* and
# oom-* (over the memory limit), each followed by the input's hash.
set -euo pipefail
shopt -s nullglob
finds=0
for found in "$@"; do
  target=$(basename "$found")
  for input in "$found"/crash-* "$found"/leak-* "$found"/timeout-* "$found"/oom-*; do
    [ -f "$input" ] || continue
    echo "$target: ${input##*/} ($input)" >&2
    finds=$((finds + 1))
  done
done
if [ "$finds" -gt 0 ]; then
  echo "inputs that break a fuzz target: $finds (replay one with build-fuzz/fuzz/fuzz_TARGET FILE;" \
    "once mended, move it to fuzz/reproducers/TARGET/)" >&2
  exit 1
fi
