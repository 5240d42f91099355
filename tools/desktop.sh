#!/usr/bin/env bash
# A throw-away desktop for running the game in a real window:
#   source tools/desktop.sh      -> starts Xvfb + openbox, exports DISPLAY
#   desktop_stop                 -> stops them
#   bash "$DESKTOP_SH" restart-wm -> (from a program on the desktop) stops the
#                                   window manager and starts it again
# DESKTOP_SCREEN=WIDTHxHEIGHT chooses the screen size (default 1280x1024),
# DESKTOP_WM_NAME the window manager (openbox, the default, mutter,
# metacity or xfwm4).
# Each desktop gets its own display number and its own XDG folders.
desktop_start() {
  DESKTOP_DIR=$(mktemp -d /tmp/divudovud-desktop.XXXXXX)
  export DESKTOP_DIR DESKTOP_WM_NAME=${DESKTOP_WM_NAME:-openbox}
  export XDG_RUNTIME_DIR=$DESKTOP_DIR/run XDG_CONFIG_HOME=$DESKTOP_DIR/config XDG_CACHE_HOME=$DESKTOP_DIR/cache
  mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"; chmod 700 "$XDG_RUNTIME_DIR"
  Xvfb -displayfd 3 -screen 0 "${DESKTOP_SCREEN:-1280x1024}x24" -nolisten tcp -noreset 3>"$DESKTOP_DIR/display" 2>"$DESKTOP_DIR/xvfb.log" &
  DESKTOP_XVFB=$!
  for _ in $(seq 100); do [ -s "$DESKTOP_DIR/display" ] && break; sleep 0.05; done
  export DISPLAY=:$(cat "$DESKTOP_DIR/display")
  # mutter and xfwm4 want a session bus (xfwm4 reads its settings over it):
  # they get one of their own, which the game does not see.
  if [ "$DESKTOP_WM_NAME" = mutter ] || [ "$DESKTOP_WM_NAME" = xfwm4 ]; then
    dbus-daemon --session --fork --print-pid=1 --address="unix:path=$DESKTOP_DIR/bus" >"$DESKTOP_DIR/bus.pid"
  fi
  desktop_wm_start
}
# The window manager, its process id kept in the desktop's folder.
desktop_wm_start() {
  local bus=()
  if [ -s "$DESKTOP_DIR/bus.pid" ]; then bus=(env "DBUS_SESSION_BUS_ADDRESS=unix:path=$DESKTOP_DIR/bus" NO_AT_BRIDGE=1); fi
  xprop -root -remove _NET_SUPPORTING_WM_CHECK 2>/dev/null || true
  local wm=()
  case $DESKTOP_WM_NAME in
    openbox) wm=(openbox) ;;
    mutter) wm=(mutter --x11 --replace --sm-disable) ;;
    metacity) wm=(metacity --replace) ;;
    xfwm4) wm=(xfwm4 --replace --compositor=off) ;;
  esac
  "${bus[@]}" "${wm[@]}" >>"$DESKTOP_DIR/$DESKTOP_WM_NAME.log" 2>&1 &
  echo $! >"$DESKTOP_DIR/wm.pid"
  # Ready once it names itself on the root window and has worked out the
  # screen's free area.
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window &&
      xprop -root _NET_WORKAREA 2>/dev/null | grep -q = && break
    sleep 0.05
  done
}
desktop_wm_stop() {
  local pid
  pid=$(cat "$DESKTOP_DIR/wm.pid" 2>/dev/null) || return 0
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  # One started by an earlier restart-wm is no child of this shell: gone
  # once its process is gone or a zombie.
  for _ in $(seq 100); do
    [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" = S ] || [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" = R ] || break
    sleep 0.05
  done
  rm -f "$DESKTOP_DIR/wm.pid"
}
desktop_stop() {
  desktop_wm_stop
  kill "$DESKTOP_XVFB" 2>/dev/null || true
  if [ -s "$DESKTOP_DIR/bus.pid" ]; then kill "$(cat "$DESKTOP_DIR/bus.pid")" 2>/dev/null || true; fi
  wait "$DESKTOP_XVFB" 2>/dev/null
  rm -rf "$DESKTOP_DIR"
}
if [ "${BASH_SOURCE[0]}" = "$0" ] && [ "${1:-}" = restart-wm ]; then
  desktop_wm_stop
  desktop_wm_start
else
  DESKTOP_SH=$(realpath "${BASH_SOURCE[0]}")
  export DESKTOP_SH
  desktop_start
fi
