#!/usr/bin/env bash
# Plays a command with a Japanese input method in hiragana mode, in a real
# window, as most Japanese players keep one running:
#   tools/ime_check.sh [GAME] [OUT_DIR]
# (default: build/divudovud and /tmp/divudovud-ime).  On a throw-away
# desktop with a jp106 keyboard it starts IBus with mozc (IME=fcitx5: fcitx5
# with mozc) and plays three rounds, each with a fresh input method and a
# fresh game: the focus in the input line, in the message line (Shift+Tab,
# as a screen-reader user goes there to hear an answer again) or in the
# item list (Tab).  In each it switches the input method to hiragana
# (Zenkaku_Hankaku) where the focus is, types "look" and Return, and reads
# the message line back: it must give the answer to "look", as the letters
# go on in the input line from any of the three.  Then, as a control,
# hiragana is switched on in a GTK entry (zenity), which takes text from
# input methods, and "look" typed there: it must come out as kana, or the
# input method was not working and the round proves nothing.  Saves OUT_DIR/typed-BOX.png
# (after "look") and OUT_DIR/answer-BOX.png (after Return) for BOX input,
# message and items.  A box that takes text from input methods fails:
# typed-BOX.png shows the preedit 「ぉおｋ」 and Return only commits it.
# Needs xvfb openbox xdotool xclip imagemagick dbus zenity, and ibus ibus-mozc or
# fcitx5 fcitx5-mozc fcitx5-frontend-qt6 (run as root, it installs those
# that are missing).  mozc does not run as root: started as root, the check
# runs as an ordinary user of its own (IME_USER, default divudovud-ime); a
# user it had to make is removed again at the end, with its home and every
# file it left in the temporary folders, however the check ends.  IME_KEEP=1
# keeps the desktop's folder (logs of X, the input method and the game).
# Exit status: 0 the answer came in every box, 1 it did not, 2 the desktop
# did not start or the input method composed nothing in the control.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
game=$(realpath "${1:-$here/build/divudovud}")
out=${2:-/tmp/divudovud-ime}
user=${IME_USER:-divudovud-ime}
framework=${IME:-ibus}
answer='ドア(door)，カレンダー(calender)があります。'

if [ "$(id -u)" = 0 ]; then
  case $framework in
    ibus) needed=(ibus ibus-mozc) ;;
    fcitx5) needed=(fcitx5 fcitx5-mozc fcitx5-frontend-qt6) ;;
    *) needed=() ;;
  esac
  needed+=(xvfb openbox xdotool xclip imagemagick dbus x11-xkb-utils x11-utils zenity)
  missing=()
  for p in "${needed[@]}"; do dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p"); done
  if [ ${#missing[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}" >/dev/null || exit 2
  fi
  made=
  child=
  owner=
  # What the check made as root goes again, however it ends: the user, its
  # home, what its processes left in the temporary folders; the pictures
  # go back to the owner of their folder, a kept desktop folder to root.
  cleanup() {
    [ -n "$child" ] && kill "$child" 2>/dev/null && wait "$child" 2>/dev/null
    [ -n "$owner" ] && chown -R "$owner" "$out"
    [ -n "$made" ] || return
    uid=$(id -u "$user" 2>/dev/null) || return
    # Its processes are the check's own (mozc's server outlives its engine).
    for pid in $(pgrep -u "$uid"); do kill -KILL "$pid" 2>/dev/null; done
    if [ -n "${IME_KEEP:-}" ]; then
      find /tmp -maxdepth 1 -name 'divudovud-ime.*' -user "$uid" -exec chown -R 0:0 {} +
    fi
    find /tmp /var/tmp /dev/shm -xdev -user "$uid" -prune -exec rm -rf {} + 2>/dev/null
    userdel --remove "$user" 2>/dev/null
    getent group "$user" >/dev/null && groupdel "$user"
  }
  trap cleanup EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  if ! id "$user" >/dev/null 2>&1; then
    useradd --system --create-home --home-dir "/var/tmp/$user" --shell /bin/bash "$user" || exit 2
    made=1
  fi
  mkdir -p "$out" || exit 2
  owner=$(stat -c %u:%g "$out")
  chown -R "$user" "$out"
  # In the background, so that a signal to this shell is handled at once.
  runuser -u "$user" -- env -i PATH="$PATH" LANG=C.UTF-8 IME_KEEP="${IME_KEEP:-}" IME="$framework" \
    HOME="$(getent passwd "$user" | cut -d: -f6)" bash "$here/tools/ime_check.sh" "$game" "$out" &
  child=$!
  wait "$child"
  status=$?
  child=
  exit "$status"
fi

mkdir -p "$out"
dir=$(mktemp -d /tmp/divudovud-ime.XXXXXX)
export XDG_RUNTIME_DIR=$dir/run XDG_CONFIG_HOME=$dir/config XDG_CACHE_HOME=$dir/cache XDG_DATA_HOME=$dir/data
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
pids=()
# Ends the processes of one list (a name), the last started first.
end_all() {
  local -n list=$1
  for ((i = ${#list[@]} - 1; i >= 0; i--)); do kill "${list[i]}" 2>/dev/null; done
  for pid in "${list[@]}"; do wait "$pid" 2>/dev/null; done
  list=()
  # mozc's server is started by the engine and outlives it: ended by its id.
  for pid in $(pgrep -u "$(id -u)" -x mozc_server); do
    grep -qz "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" "/proc/$pid/environ" 2>/dev/null && kill "$pid"
  done
}
round_pids=()
stop() {
  end_all round_pids
  end_all pids
  [ -n "${IME_KEEP:-}" ] || rm -rf "$dir"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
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
    export QT_IM_MODULE=ibus XMODIFIERS=@im=ibus GTK_IM_MODULE=ibus
    # Under IBus mozc keeps its mode from one window to the next, so that
    # Zenkaku_Hankaku in the control could turn off what the game's box
    # turned on: the control asks for hiragana outright.
    hiragana_on=Hiragana_Katakana
    ;;
  fcitx5)
    # One group: the Japanese keyboard and mozc, which Zenkaku_Hankaku
    # (one of fcitx's own trigger keys) switches on.
    mkdir -p "$XDG_CONFIG_HOME/fcitx5"
    printf '%s\n' '[Groups/0]' 'Name=Default' 'Default Layout=jp' 'DefaultIM=mozc' '' \
      '[Groups/0/Items/0]' 'Name=keyboard-jp' 'Layout=' '' '[Groups/0/Items/1]' 'Name=mozc' 'Layout=' '' \
      '[GroupOrder]' '0=Default' >"$XDG_CONFIG_HOME/fcitx5/profile"
    export QT_IM_MODULE=fcitx XMODIFIERS=@im=fcitx GTK_IM_MODULE=fcitx
    # Each window has a mode of its own.
    hiragana_on=Zenkaku_Hankaku
    ;;
  *) echo "no such input method framework: $framework"; exit 2 ;;
esac

# The input method, started afresh for a round: direct input, as it starts.
start_input_method() {
  case $framework in
    ibus)
      ibus-daemon --panel=disable --emoji-extension=disable --xim >>"$dir/ibus.log" 2>&1 &
      round_pids+=($!)
      # (Setting the engine answers 1 even where it is set: asked again.)
      wait_for 100 sh -c 'ibus list-engine | grep -q "mozc-jp "'
      ibus engine mozc-jp
      [ "$(ibus engine)" = mozc-jp ] || { echo "IBus did not take mozc"; cat "$dir/ibus.log"; exit 2; }
      named="IBus, $(ibus engine)"
      ;;
    fcitx5)
      fcitx5 --disable=wayland,notificationitem,classicui >>"$dir/fcitx5.log" 2>&1 &
      round_pids+=($!)
      wait_for 100 sh -c 'fcitx5-remote >/dev/null' || { echo "fcitx5 did not start"; cat "$dir/fcitx5.log"; exit 2; }
      named="fcitx5, mozc"
      ;;
  esac
}

failed=0
# One round: BOX (a name for the pictures), what it is, then the keys that
# take the focus there from the input line.
round() {
  local box=$1 named_box=$2
  shift 2
  start_input_method
  "$game" >>"$dir/game.log" 2>&1 &
  local game_pid=$!
  round_pids+=("$game_pid")
  local wid
  wid=$(timeout 10 xdotool search --sync --onlyvisible --pid "$game_pid" | head -1)
  [ -n "$wid" ] || { echo "no game window"; exit 2; }
  sleep 1.5
  xdotool windowactivate --sync "$wid"
  # ファイル -> ゲーム開始: the input line has the focus.
  xdotool key --delay 80 alt+f
  sleep 0.5
  xdotool key s
  sleep 0.8
  [ $# -gt 0 ] && xdotool key --delay 80 "$@"
  sleep 0.3
  # Hiragana mode, as a player switches to it; mozc's server starts with it.
  xdotool key Zenkaku_Hankaku
  sleep 1.5
  xdotool type --delay 120 look
  sleep 0.8
  import -window root -depth 8 "$out/typed-$box.png"
  xdotool key Return
  sleep 0.8
  import -window root -depth 8 "$out/answer-$box.png"
  # The message line's text, copied out as a player would (Shift+Tab goes
  # to it from the input line, where the letters went on).
  printf '' | xclip -selection clipboard
  xdotool key --delay 80 shift+Tab ctrl+a ctrl+c
  sleep 0.3
  local shown
  shown=$(timeout 3 xclip -o -selection clipboard 2>/dev/null)
  kill "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  # The control: hiragana and "look" in a text box that takes text from
  # input methods (a GTK entry) must compose, or a pass would prove nothing.
  zenity --entry --title=control --text=control >"$dir/control" 2>/dev/null &
  local control_pid=$!
  round_pids+=("$control_pid")
  wid=$(timeout 10 xdotool search --sync --onlyvisible --pid "$control_pid" | head -1)
  [ -n "$wid" ] || { echo "no control window"; exit 2; }
  sleep 1
  xdotool windowactivate --sync "$wid"
  sleep 0.3
  xdotool key "$hiragana_on"
  sleep 1.5
  xdotool type --delay 120 look
  sleep 0.8
  # The first Return commits what is composed, the second closes the box.
  xdotool key Return
  sleep 0.5
  xdotool key Return
  wait_for 50 sh -c "! kill -0 $control_pid"
  local control
  control=$(cat "$dir/control")
  end_all round_pids
  echo "$named_box ($named): message line: $shown (a GTK entry got: $control)"
  if [ "$shown" != "$answer" ]; then
    echo "FAIL: expected $answer"
    failed=1
  elif [ -z "$control" ] || [ "$control" = look ]; then
    echo "NO TEST: the input method composed nothing in the GTK entry either"
    [ "$failed" = 1 ] || failed=2
  else
    echo "PASS: \"look\" typed in the $named_box reached the game as typed"
  fi
}

round input "input line"
round message "message line" shift+Tab
round items "item list" Tab
exit "$failed"
