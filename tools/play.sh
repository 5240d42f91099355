#!/usr/bin/env bash
# Builds the game (installing what is missing) and starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/setup.sh"
exec "$here/build/divudovud"
