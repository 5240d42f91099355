#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs each one in turn.
#   tools/fuzz.sh [SECONDS] [JOBS]    (default: 60 seconds a target, 4 jobs)
#   tools/fuzz.sh --mutants [SECONDS [WORDS]]  (default: 60 seconds a fault;
#                                     WORDS: only the faults whose text has them)
# Installs clang and its runtime libraries first if they are missing (apt-get,
# with sudo when not root).  What a run finds is left in build-fuzz/found/TARGET/,
# and the run ends naming each one (tools/fuzz_finds.sh) and exiting 1;
# move a crash into fuzz/reproducers/TARGET/ once it is mended, and the
# tests replay it from then on.  New inputs that reach further go to
# build-fuzz/corpus/TARGET/, beside the seeds of fuzz/corpus/TARGET/.
#
# --mutants checks the targets themselves: it copies the tree (as it stands,
# uncommitted changes too) to a scratch folder, plants each fault of the
# list below there in turn (a one-line change made with sed), rebuilds the
# target that should notice it and fuzzes it from its seeds alone for at
# most SECONDS, one job.  A fault is caught when the target stops on it.
# It prints each fault's fate and then caught/planted; the tree itself is
# never touched.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

# shellcheck source=packages.sh
source "$here/tools/packages.sh"
install_missing clang-14 libclang-rt-14-dev cmake make libgtest-dev qt6-base-dev

# Longest input: a picture string a little longer than the game's longest;
# for play, a whole game with relayouts written as row numbers, and lines
# typed far longer than any command; for the picture area, some hundred
# steps.
declare -A max_len=([picture]=1024 [play]=4096 [picture_area]=1024)
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=8}
# What fontconfig keeps for the life of the program is no leak.
[ -f "$here/fuzz/lsan.supp" ] && export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/fuzz/lsan.supp}
export QT_QPA_PLATFORM=offscreen

configure() {  # SOURCE BUILD
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DDIVUDOVUD_FUZZ=ON >/dev/null
}

# The faults: target, file, sed script, what goes wrong.  Tab-separated.
mutants() {
  cat <<'EOF'
picture	src/picture/picture.cpp	s/if (lead == 0xED) high = 0x9F;/if (lead == 0xED) high = 0xBF;/	UTF-8 surrogates (ED A0..BF) accepted as characters
picture	src/picture/picture.cpp	s/if (lead == 0xF4) high = 0x8F;/if (lead == 0xF4) high = 0xBF;/	values above U+10FFFF (F4 90..) accepted
picture	src/picture/picture.cpp	s/lead >= 0xC2 && lead <= 0xDF/lead >= 0xC0 \&\& lead <= 0xDF/	C0/C1 overlong leads accepted
picture	src/picture/picture.cpp	s/if (lead == 0xE0) low = 0xA0;/if (lead == 0xE0) low = 0x80;/	three-byte overlong forms (E0 80..9F) accepted
picture	src/picture/picture.cpp	s/if (lead == 0xF0) low = 0x90;/if (lead == 0xF0) low = 0x80;/	four-byte overlong forms (F0 80..8F) accepted
picture	src/picture/picture.cpp	s/for (int k = 1; ok && k <= extra; ++k)/for (int k = 1; ok \&\& k < extra; ++k)/	a sequence's last byte not looked at
picture	src/picture/picture.cpp	s/std::min(pos + 3, s.size())/std::min(pos + 2, s.size())/	a field two characters wide
picture	src/picture/picture.cpp	/^        started = true;/d	a sign read after the digits
picture	src/picture/picture.cpp	s/c == U'.' && scale == 0.0/c == U'.'/	a second decimal point read
picture	src/picture/picture.cpp	s/step = 11;/step = 12;/	a circle takes 12 characters
picture	src/picture/picture.cpp	s/case 'B': w.DrawBox/case 'B': w.DrawLine/	a box drawn as a line
picture	src/picture/picture.cpp	s/text.foreground ? w.ForeColour() : w.BackColour()/w.ForeColour()/	erase strings drawn in the foreground
play	src/engine/advlib.cpp	/if (scene && (scene->flags & kOnce)) return;/d	a relayout ignores a scene's run-once mark
play	src/engine/advlib.cpp	/Window().BeginRepeat();/d	a relayout's drawing not told as a repeat
play	src/engine/advlib.cpp	/^void RunSceneAgain/,/^}/{/if (CodeWait != 0) return;/d}	a relayout judges an armed code prompt
play	src/engine/advlib.cpp	/^void NewGame/,/^}/{/CodeWait = 0;/d}	a new game leaves a code prompt armed
play	src/engine/advlib.cpp	/^void ShowItems/,/^}/{s/"\\r\\n"/"\\n"/}	the item list's lines joined by a line feed alone
play	src/script/western_room.cpp	s/advlib::GoFront = 130;/advlib::GoFront = 0;/	the western room's door leads nowhere: a dead end
play	src/script/ending.cpp	/advlib::Window().SetPrintPosition(x, y);/d	the final screen printed on from the last line printed
picture_area	src/drawing/kept_picture.cpp	/if (imageSteps_ > keep) stale_ = true;/d	an image looked at halfway through a repeated command keeps the half copy
picture_area	src/drawing/kept_picture.cpp	s/if (n == 0 || repeatFrom_ < n) return;/if (n == 0 || repeatFrom_ <= n) return;/	a repeat of the whole picture kept twice
picture_area	src/drawing/kept_picture.cpp	/^void KeptPicture::Clear/,/^}/{/repeating_ = false;/d}	a clear during a repeat leaves the repeat open
picture_area	src/drawing/kept_picture.cpp	/^void KeptPicture::Clear/,/^}/{/stale_ = true;/d}	a clear leaves the made image as it was
picture_area	src/drawing/kept_picture.cpp	/^void KeptPicture::Redraw/,/^}/{/MarkAll();/d}	a new scale asks for no repaint
picture_area	src/drawing/kept_picture.cpp	/^void KeptPicture::Clear/,/^}/{s/MarkStep(step);/(void)step;/}	a clear leaves the squares of what it took away unmarked
picture_area	src/drawing/kept_picture.cpp	s/const int margin = w + 1;/const int margin = 0;/	a slanting line's squares are marked without its width
picture_area	src/drawing/kept_picture.cpp	s/return Spanning({g.PixelX(step.a), g.PixelY(step.b)}, {g.PixelX(step.c), g.PixelY(step.d)})/return Spanning({g.PixelX(step.a), g.PixelY(step.b)}, {g.PixelX(step.c), g.PixelY(step.b)})/	a box's repaint rectangle misses its lower edge
picture_area	src/drawing/kept_picture.cpp	/p.fillRect(reach.translated(at), back_);/d	the paint leaves the widget's background under the picture
picture_area	src/drawing/changed_squares.cpp	/for (QRect\& r : band) r.setBottom(next.front().bottom());/d	rows of the same taken squares filled as their first row alone
picture_area	src/drawing/changed_squares.cpp	s/takenCount_ += taken_\[i\] |= marked_\[i\];/takenCount_ += taken_[i] = marked_[i];/	a second take before the paint forgets the squares of the first
EOF
}

run_mutants() {
  local seconds=$1 only=$2 scratch tree build planted=0 caught=0
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/divudovud-mutants.XXXXXX")
  tree="$scratch/tree"
  build="$scratch/build"
  mkdir -p "$tree"
  (cd "$here" && git ls-files -co --exclude-standard -z | xargs -0 cp --parents -t "$tree")
  # A fault may leave a name unused: a warning, not a stop, in the copy.
  sed -i -e 's/ -Werror)/)/' "$tree/CMakeLists.txt"
  configure "$tree" "$build"
  local targets=()
  for target in picture play picture_area; do
    [ -f "$tree/fuzz/${target}_fuzzer.cpp" ] && targets+=("fuzz_$target")
  done
  cmake --build "$build" -j6 --target "${targets[@]}" >"$scratch/build.log" 2>&1 ||
    { echo "the unchanged tree does not build: $scratch/build.log" >&2; return 2; }

  local target file script what
  while IFS=$'\t' read -r target file script what; do
    [[ "$what" == *"$only"* ]] || continue
    planted=$((planted + 1))
    cp "$tree/$file" "$scratch/original"
    sed -i -e "$script" "$tree/$file"
    if cmp -s "$tree/$file" "$scratch/original"; then
      echo "NOT PLANTED  $what ($file: the line is not there)"
      continue
    fi
    local fate
    if [ ! -f "$tree/fuzz/${target}_fuzzer.cpp" ]; then
      fate="missed       (no $target target)"
    elif ! cmake --build "$build" -j6 --target "fuzz_$target" >"$scratch/build.log" 2>&1; then
      fate="NO BUILD     (see $scratch/build.log)"
      cp "$scratch/build.log" "$scratch/build-$planted.log"
    else
      local found="$scratch/found/$planted" start=$SECONDS
      mkdir -p "$found/corpus"
      if (cd "$found" && "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len="${max_len[$target]}" \
            -timeout=20 -rss_limit_mb=4096 -seed="$planted" "$found/corpus" "$tree/fuzz/corpus/$target") \
            >"$found/log" 2>&1; then
        fate="missed       ($target, $seconds s)"
      else
        caught=$((caught + 1))
        local why
        why=$(grep -m1 -oE 'broken: [^(]*|ERROR: [A-Za-z]+: [a-z-]+|runtime error: .{0,60}' "$found/log" || true)
        fate="caught       ($target, $((SECONDS - start)) s: ${why:-see $found/log})"
      fi
    fi
    cp "$scratch/original" "$tree/$file"
    printf '%s  %s\n' "$fate" "$what"
  done < <(mutants)
  echo "caught $caught/$planted planted faults (runs and logs in $scratch)"
}

if [ "${1:-}" = "--mutants" ]; then
  run_mutants "${2:-60}" "${3:-}"
  exit $?
fi

seconds=${1:-60}
jobs=${2:-4}
build="$here/build-fuzz"
configure "$here" "$build"
cmake --build "$build" -j6 --target fuzz_picture fuzz_play fuzz_picture_area

status=0
founds=()
for target in picture play picture_area; do
  corpus="$build/corpus/$target"
  found="$build/found/$target"
  mkdir -p "$corpus" "$found"
  founds+=("$found")
  echo "== $target: $seconds s, $jobs jobs"
  # A target that stops on an error of its own still has its finds named.
  if ! (cd "$found" && "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -fork="$jobs" \
      -ignore_crashes=1 -max_len="${max_len[$target]}" -print_final_stats=1 \
      "$corpus" "$here/fuzz/corpus/$target") 2>&1 | tee "$build/$target.log" | grep -E '^#|INFO: fuzzed|stat::|ERROR|broken' | tail -n 8; then
    echo "$target: the fuzzer exited with an error (its log: $build/$target.log)" >&2
    status=1
  fi
done
"$here/tools/fuzz_finds.sh" "${founds[@]}" || status=1
exit $status
