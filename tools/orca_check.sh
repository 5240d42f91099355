#!/usr/bin/env bash
# Plays a whole game with Debian's own screen reader listening, as a blind
# player would: Orca 43 on a throw-away desktop (Xvfb + openbox, a session
# D-Bus and the accessibility bus of its own), speech through
# speech-dispatcher into a null sound device.  Any other Orca of the same
# user (the player's own screen reader) is left alone, and checked to be.  Checks what Orca says (the SPEECH OUTPUT lines of its
# debug log) against what the game means to say at each step (build/told):
# each step's last message spoken, never the default answer ahead of it,
# the strongbox's memo and the mirror's lettering reachable with F3.
#   tools/orca_check.sh [OUT_DIR [LANGUAGE]]   (default: a new folder under /tmp, ja; en plays
#   the English edition)
# Writes OUT_DIR/transcript.txt and OUT_DIR/speech.txt; exits non-zero when
# a check fails.  Not part of test.sh: it needs Orca, and takes a few minutes.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=packages.sh
source "$here/tools/packages.sh"
install_missing orca speech-dispatcher speech-dispatcher-espeak-ng at-spi2-core dbus-daemon dbus-bin \
  xvfb openbox xdotool x11-utils
[ -x "$here/build/divudovud" ] && [ -x "$here/build/told" ] || "$here/tools/setup.sh" >/dev/null
out=${1:-$(mktemp -d /tmp/orca-check.XXXXXX)}
lang=${2:-ja}
mkdir -p "$out"

# shellcheck source=desktop.sh
source "$here/tools/desktop.sh"
# shellcheck source=a11y_bus.sh
source "$here/tools/a11y_bus.sh"
orca_pid=
bystander=
cleanup() {
  # All of it, whatever each step returns (a process ended by a signal makes
  # its wait fail), and the check's own exit status kept.
  local rc=$?
  set +e
  [ -n "$orca_pid" ] && kill "$orca_pid" 2>/dev/null && wait "$orca_pid" 2>/dev/null
  [ -n "$bystander" ] && kill "$bystander" 2>/dev/null && wait "$bystander" 2>/dev/null
  # speech-dispatcher, which Orca started: its pid is in this desktop's folder.
  local sd=$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid
  [ -s "$sd" ] && kill "$(cat "$sd")" 2>/dev/null
  a11y_bus_stop
  desktop_stop
  exit "$rc"
}
trap cleanup EXIT

# Speech with no sound server: the system's settings, into ALSA's null device.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$DESKTOP_DIR/orca-prefs"
{ cat /etc/speech-dispatcher/speechd.conf; echo 'AudioOutputMethod "alsa"'; echo 'AudioALSADevice "null"'; } \
  >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"

# Another Orca of the same user, as on the machine of a player who hears
# the screen: a stand-in with its process name, which an Orca started with
# --replace (or any launch that looks for other Orcas) would end.
cp /bin/sleep "$DESKTOP_DIR/orca"
"$DESKTOP_DIR/orca" 3600 &
bystander=$!

# This desktop's own Orca, on its own buses, started without the launcher's
# search for other Orcas (which ends them with --replace and gives up
# without it); its debug log written line by line (it is buffered otherwise).
log=$DESKTOP_DIR/orca.log
/usr/bin/python3 - "$DESKTOP_DIR/orca-prefs" "$log" >"$DESKTOP_DIR/orca.out" 2>&1 <<'PY' &
import sys
prefs, log = sys.argv[1], sys.argv[2]
from orca import debug
plain = debug.println
def println(level, text="", timestamp=False):
    plain(level, text, timestamp)
    if debug.debugFile:
        debug.debugFile.flush()
debug.println = println
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log, "w")
from orca import orca
manager = orca.getSettingsManager()
manager.activate(prefs, {"enableBraille": False, "enableBrailleMonitor": False})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
PY
orca_pid=$!
for _ in $(seq 300); do grep -q "SPEECH OUTPUT: 'Screen reader on" "$log" 2>/dev/null && break; sleep 0.1; done
grep -q "SPEECH OUTPUT: 'Screen reader on" "$log" || { echo "Orca did not start" >&2; cat "$DESKTOP_DIR/orca.out" >&2; exit 1; }

"$here/build/told" --language "$lang" >"$out/told.tsv" 2>/dev/null
rc=0
/usr/bin/python3 "$here/tools/orca_play.py" "$here/build/divudovud" "$out/told.tsv" "$log" "$out" "$lang" || rc=$?
cp "$log" "$out/orca.log"
if kill -0 "$bystander" 2>/dev/null; then
  echo "the other Orca of the same user: still running"
else
  echo "the other Orca of the same user: ENDED" >&2
  rc=1
fi
exit $rc
