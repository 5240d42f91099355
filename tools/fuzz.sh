#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs each one in turn.
#   tools/fuzz.sh [SECONDS] [JOBS]    (default: 60 seconds a target, 4 jobs)
# Installs clang and its runtime libraries first if they are missing (apt-get,
# with sudo when not root).  What a run finds is left in build-fuzz/found/TARGET/;
# copy a crash into fuzz/reproducers/TARGET/ once it is mended, and the tests
# replay it from then on.  New inputs that reach further go to
# build-fuzz/corpus/TARGET/, beside the seeds of fuzz/corpus/TARGET/.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
jobs=${2:-4}

# shellcheck source=packages.sh
source "$here/tools/packages.sh"
install_missing clang-14 libclang-rt-14-dev cmake make libgtest-dev

build="$here/build-fuzz"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DDIVUDOVUD_FUZZ=ON >/dev/null
cmake --build "$build" -j8 --target fuzz_picture fuzz_play

# Longest input: a picture string a little longer than the game's longest;
# for play, a whole game with relayouts written as row numbers.
declare -A max_len=([picture]=1024 [play]=192)
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=8}

status=0
for target in picture play; do
  corpus="$build/corpus/$target"
  found="$build/found/$target"
  mkdir -p "$corpus" "$found"
  echo "== $target: $seconds s, $jobs jobs"
  (cd "$found" && "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -fork="$jobs" \
      -ignore_crashes=1 -max_len="${max_len[$target]}" -print_final_stats=1 \
      "$corpus" "$here/fuzz/corpus/$target") 2>&1 | tee "$build/$target.log" | grep -E '^#|INFO: fuzzed|stat::|ERROR|broken' | tail -n 8
  if ls "$found"/crash-* "$found"/leak-* "$found"/timeout-* >/dev/null 2>&1; then
    echo "$target: found inputs that break it in $found" >&2
    status=1
  fi
done
exit $status
