#!/usr/bin/env bash
# A throw-away desktop for running the game in a real window:
#   source tools/desktop.sh      -> starts Xvfb + openbox, exports DISPLAY
#   desktop_stop                 -> stops them
# DESKTOP_SCREEN=WIDTHxHEIGHT chooses the screen size (default 1280x1024).
# Each desktop gets its own display number and its own XDG folders.
desktop_start() {
  DESKTOP_DIR=$(mktemp -d /tmp/divudovud-desktop.XXXXXX)
  export XDG_RUNTIME_DIR=$DESKTOP_DIR/run XDG_CONFIG_HOME=$DESKTOP_DIR/config XDG_CACHE_HOME=$DESKTOP_DIR/cache
  mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"; chmod 700 "$XDG_RUNTIME_DIR"
  Xvfb -displayfd 3 -screen 0 "${DESKTOP_SCREEN:-1280x1024}x24" -nolisten tcp -noreset 3>"$DESKTOP_DIR/display" 2>"$DESKTOP_DIR/xvfb.log" &
  DESKTOP_XVFB=$!
  for _ in $(seq 100); do [ -s "$DESKTOP_DIR/display" ] && break; sleep 0.05; done
  export DISPLAY=:$(cat "$DESKTOP_DIR/display")
  openbox >"$DESKTOP_DIR/openbox.log" 2>&1 &
  DESKTOP_WM=$!
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done
}
desktop_stop() {
  kill "$DESKTOP_WM" "$DESKTOP_XVFB" 2>/dev/null
  wait "$DESKTOP_WM" "$DESKTOP_XVFB" 2>/dev/null
  rm -rf "$DESKTOP_DIR"
}
desktop_start
