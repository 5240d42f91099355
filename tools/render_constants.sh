#!/usr/bin/env bash
# Renders picture constants from a header, one over the other:
#   tools/render_constants.sh [--max] HEADER OUT.png NAME... ['"literal"'...]
# Each NAME is a constant of HEADER; an argument starting with 0 or 1 is
# taken as a literal picture string.  Needs build/render_picture.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=${RENDER_PICTURE:-$here/build/render_picture}
flags=()
if [ "${1:-}" = "--max" ]; then flags+=(--max); shift; fi
header=$1 out=$2; shift 2
strings=()
for name in "$@"; do
  case $name in
    [01]*) strings+=("$name") ;;
    *) line=$(grep -E "constexpr char $name\[\] *=" "$header") || { echo "no $name in $header" >&2; exit 2; }
       strings+=("$(printf '%s' "$line" | sed -E 's/^[^"]*"(.*)";.*$/\1/')") ;;
  esac
done
exec "$bin" "${flags[@]}" --zoom 2 "$out" "${strings[@]}"
