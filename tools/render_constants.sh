#!/usr/bin/env bash
# Renders the game's named pictures, one over the other, twice the size:
#   tools/render_constants.sh [--max] OUT.png NAME... ['literal'...]
# Each NAME is a picture of the game (build/render_picture --list names
# them all); an argument starting with 0 or 1 is taken as a literal picture
# string.  Needs build/render_picture.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=${RENDER_PICTURE:-$here/build/render_picture}
flags=()
if [ "${1:-}" = "--max" ]; then flags+=(--max); shift; fi
out=$1; shift
args=()
for name in "$@"; do
  case $name in
    [01]*) args+=("$name") ;;
    *) args+=(--name "$name") ;;
  esac
done
exec "$bin" "${flags[@]}" --zoom 2 "$out" "${args[@]}"
