#!/usr/bin/env bash
# Plays a command with a Japanese input method in hiragana mode, in a real
# window, as most Japanese players keep one running:
#   tools/ime_check.sh [GAME] [OUT_DIR]
# (default: build/divudovud and /tmp/divudovud-ime).  On a throw-away
# desktop with a jp106 keyboard it starts IBus with mozc (IME=fcitx5: fcitx5
# with mozc), starts a game, switches the input method to hiragana
# (Zenkaku_Hankaku), types "look" and Return, and reads the message line
# back: it must give the answer to "look".  Saves OUT_DIR/typed.png (after
# "look") and OUT_DIR/answer.png (after Return).  A game whose input line
# takes text from input methods fails: typed.png shows the preedit 「ぉおｋ」
# and Return only commits it.
# Needs xvfb openbox xdotool xclip imagemagick dbus, and ibus ibus-mozc or
# fcitx5 fcitx5-mozc fcitx5-frontend-qt6.  mozc does not run as root:
# started as root, the check runs as an ordinary user of its own (IME_USER,
# default divudovud-ime), created if missing.  IME_KEEP=1 keeps the
# desktop's folder (logs of X, the input method and the game).
# Exit status: 0 the answer came, 1 it did not, 2 the desktop did not start.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
game=$(realpath "${1:-$here/build/divudovud}")
out=${2:-/tmp/divudovud-ime}
user=${IME_USER:-divudovud-ime}
framework=${IME:-ibus}
answer='ドア(door)，カレンダー(calender)があります。'

if [ "$(id -u)" = 0 ]; then
  id "$user" >/dev/null 2>&1 ||
    useradd --system --create-home --home-dir "/var/tmp/$user" --shell /bin/bash "$user" || exit 2
  mkdir -p "$out" && chown "$user" "$out"
  exec runuser -u "$user" -- env -i PATH="$PATH" LANG=C.UTF-8 IME_KEEP="${IME_KEEP:-}" IME="$framework" HOME="$(getent passwd "$user" | cut -d: -f6)" \
    bash "$here/tools/ime_check.sh" "$game" "$out"
fi

mkdir -p "$out"
dir=$(mktemp -d /tmp/divudovud-ime.XXXXXX)
export XDG_RUNTIME_DIR=$dir/run XDG_CONFIG_HOME=$dir/config XDG_CACHE_HOME=$dir/cache XDG_DATA_HOME=$dir/data
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
pids=()
stop() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  # mozc's server is started by the engine and outlives it: ended by its id.
  for pid in $(pgrep -u "$(id -u)" -x mozc_server); do
    grep -qz "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" "/proc/$pid/environ" 2>/dev/null && kill "$pid"
  done
  [ -n "${IME_KEEP:-}" ] || rm -rf "$dir"
}
trap stop EXIT
# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
  local n=$1
  shift
  for _ in $(seq "$n"); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
pids+=($!)
wait_for 100 test -s "$dir/display" || { echo "no X server"; exit 2; }
DISPLAY=:$(cat "$dir/display")
export DISPLAY
openbox >"$dir/openbox.log" 2>&1 &
pids+=($!)
wait_for 100 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window' || { echo "no window manager"; exit 2; }
# A Japanese keyboard, so that the Zenkaku_Hankaku key exists.
setxkbmap -model jp106 -layout jp || exit 2

eval "$(dbus-daemon --session --fork --print-address=1 --print-pid=1 |
  { read -r a; read -r p; echo "export DBUS_SESSION_BUS_ADDRESS='$a'; bus=$p"; })"
pids+=("$bus")
case $framework in
  ibus)
    ibus-daemon --panel=disable --emoji-extension=disable --xim >"$dir/ibus.log" 2>&1 &
    pids+=($!)
    # (Setting the engine answers 1 even where it is set: asked again.)
    wait_for 100 sh -c 'ibus list-engine | grep -q "mozc-jp "'
    ibus engine mozc-jp
    [ "$(ibus engine)" = mozc-jp ] || { echo "IBus did not take mozc"; cat "$dir/ibus.log"; exit 2; }
    echo "input method: IBus, $(ibus engine)"
    export QT_IM_MODULE=ibus XMODIFIERS=@im=ibus GTK_IM_MODULE=ibus
    ;;
  fcitx5)
    # One group: the Japanese keyboard and mozc, which Zenkaku_Hankaku
    # (one of fcitx's own trigger keys) switches on.
    mkdir -p "$XDG_CONFIG_HOME/fcitx5"
    printf '%s\n' '[Groups/0]' 'Name=Default' 'Default Layout=jp' 'DefaultIM=mozc' '' \
      '[Groups/0/Items/0]' 'Name=keyboard-jp' 'Layout=' '' '[Groups/0/Items/1]' 'Name=mozc' 'Layout=' '' \
      '[GroupOrder]' '0=Default' >"$XDG_CONFIG_HOME/fcitx5/profile"
    fcitx5 --disable=wayland,notificationitem,classicui >"$dir/fcitx5.log" 2>&1 &
    pids+=($!)
    wait_for 100 sh -c 'fcitx5-remote >/dev/null' || { echo "fcitx5 did not start"; cat "$dir/fcitx5.log"; exit 2; }
    echo "input method: fcitx5, mozc"
    export QT_IM_MODULE=fcitx XMODIFIERS=@im=fcitx GTK_IM_MODULE=fcitx
    ;;
  *) echo "no such input method framework: $framework"; exit 2 ;;
esac

"$game" >"$dir/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")
wid=$(timeout 10 xdotool search --sync --onlyvisible --pid "$game_pid" | head -1)
[ -n "$wid" ] || { echo "no game window"; exit 2; }
sleep 1.5
xdotool windowactivate --sync "$wid"
# ファイル -> ゲーム開始: the input line has the focus.
xdotool key --delay 80 alt+f
sleep 0.5
xdotool key s
sleep 0.8
# Hiragana mode, as a player switches to it; mozc's server starts with it.
xdotool key Zenkaku_Hankaku
sleep 1.5
xdotool type --delay 120 look
sleep 0.8
import -window root -depth 8 "$out/typed.png"
xdotool key Return
sleep 0.8
import -window root -depth 8 "$out/answer.png"
# The message line's text, copied out as a player would (Shift+Tab goes
# to it from the input line).
printf '' | xclip -selection clipboard
xdotool key --delay 80 shift+Tab ctrl+a ctrl+c
sleep 0.3
shown=$(timeout 3 xclip -o -selection clipboard 2>/dev/null)
echo "message line: $shown"
if [ "$shown" = "$answer" ]; then
  echo "PASS: \"look\" reached the game as typed"
  exit 0
fi
echo "FAIL: expected $answer"
exit 1
