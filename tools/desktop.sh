#!/usr/bin/env bash
# A throw-away desktop for running the game in a real window:
#   source tools/desktop.sh      -> starts Xvfb + openbox, exports DISPLAY
#   desktop_stop                 -> stops them
# DESKTOP_SCREEN=WIDTHxHEIGHT chooses the screen size (default 1280x1024),
# DESKTOP_WM_NAME the window manager (default openbox).
# Each desktop gets its own display number and its own XDG folders.
desktop_start() {
  DESKTOP_DIR=$(mktemp -d /tmp/divudovud-desktop.XXXXXX)
  export XDG_RUNTIME_DIR=$DESKTOP_DIR/run XDG_CONFIG_HOME=$DESKTOP_DIR/config XDG_CACHE_HOME=$DESKTOP_DIR/cache
  mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"; chmod 700 "$XDG_RUNTIME_DIR"
  Xvfb -displayfd 3 -screen 0 "${DESKTOP_SCREEN:-1280x1024}x24" -nolisten tcp -noreset 3>"$DESKTOP_DIR/display" 2>"$DESKTOP_DIR/xvfb.log" &
  DESKTOP_XVFB=$!
  for _ in $(seq 100); do [ -s "$DESKTOP_DIR/display" ] && break; sleep 0.05; done
  export DISPLAY=:$(cat "$DESKTOP_DIR/display")
  desktop_wm_start
}
# The window manager, again after desktop_wm_stop: openbox, or the one
# DESKTOP_WM names (mutter, metacity, xfwm4).  mutter and xfwm4 want a
# session bus (xfwm4 reads its settings over it): they get one of their own,
# which the game does not see.
desktop_wm_start() {
  local wm=${DESKTOP_WM_NAME:-openbox} bus=()
  if [ "$wm" = mutter ] || [ "$wm" = xfwm4 ]; then
    if [ -z "${DESKTOP_BUS:-}" ]; then
      local out
      out=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 --address="unix:path=$DESKTOP_DIR/bus")
      DESKTOP_BUS=$(echo "$out" | sed -n 2p)
    fi
    bus=(env "DBUS_SESSION_BUS_ADDRESS=unix:path=$DESKTOP_DIR/bus" NO_AT_BRIDGE=1)
  fi
  xprop -root -remove _NET_SUPPORTING_WM_CHECK 2>/dev/null
  case $wm in
    openbox) "${bus[@]}" openbox ;;
    mutter) "${bus[@]}" mutter --x11 --replace --sm-disable ;;
    metacity) "${bus[@]}" metacity --replace ;;
    xfwm4) "${bus[@]}" xfwm4 --replace --compositor=off ;;
  esac >>"$DESKTOP_DIR/$wm.log" 2>&1 &
  DESKTOP_WM=$!
  # Ready once it names itself on the root window and has the screen's
  # work area worked out.
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window &&
      xprop -root _NET_WORKAREA 2>/dev/null | grep -q = && break
    sleep 0.05
  done
}
desktop_wm_stop() {
  kill "$DESKTOP_WM" 2>/dev/null
  wait "$DESKTOP_WM" 2>/dev/null
}
desktop_stop() {
  desktop_wm_stop
  kill "$DESKTOP_XVFB" ${DESKTOP_BUS:+"$DESKTOP_BUS"} 2>/dev/null
  wait "$DESKTOP_XVFB" 2>/dev/null
  rm -rf "$DESKTOP_DIR"
}
desktop_start
