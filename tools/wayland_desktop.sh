#!/usr/bin/env bash
# A throw-away Wayland desktop: weston nested in an Xvfb of its own, so that
# xdotool can still type into it (keys sent to weston's X window reach the
# Wayland window that has the focus):
#   source tools/wayland_desktop.sh  -> starts both; exports WAYLAND_DISPLAY,
#                                       WESTON_WINDOW (weston's X window),
#                                       WESTON_LOG and DISPLAY (the Xvfb)
#   wayland_desktop_stop             -> stops them
# Each desktop gets its own display number, its own XDG folders and its own
# weston socket.  Should weston not start, WAYLAND_DISPLAY stays unset and
# WESTON_LOG says why.
wayland_desktop_start() {
  WAYLAND_DESKTOP_DIR=$(mktemp -d /tmp/divudovud-wayland.XXXXXX)
  export XDG_RUNTIME_DIR=$WAYLAND_DESKTOP_DIR/run XDG_CONFIG_HOME=$WAYLAND_DESKTOP_DIR/config
  export XDG_CACHE_HOME=$WAYLAND_DESKTOP_DIR/cache
  mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"; chmod 700 "$XDG_RUNTIME_DIR"
  unset WAYLAND_DISPLAY WESTON_WINDOW
  export WESTON_LOG=$WAYLAND_DESKTOP_DIR/weston.log
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$WAYLAND_DESKTOP_DIR/display" \
    2>"$WAYLAND_DESKTOP_DIR/xvfb.log" &
  WAYLAND_DESKTOP_XVFB=$!
  for _ in $(seq 100); do [ -s "$WAYLAND_DESKTOP_DIR/display" ] && break; sleep 0.05; done
  export DISPLAY=:$(cat "$WAYLAND_DESKTOP_DIR/display")
  # No screen saver and no panel: the whole output is the game's to fill.
  printf '[core]\nidle-time=0\n[shell]\npanel-position=none\n' >"$WAYLAND_DESKTOP_DIR/weston.ini"
  if command -v weston >/dev/null; then
    weston --backend=x11-backend.so --socket=divudovud --width=1280 --height=980 --use-pixman \
      --config="$WAYLAND_DESKTOP_DIR/weston.ini" >"$WESTON_LOG" 2>&1 &
    WAYLAND_DESKTOP_WESTON=$!
  else
    echo "weston is not installed" >"$WESTON_LOG"
  fi
  for _ in $(seq 200); do
    [ -S "$XDG_RUNTIME_DIR/divudovud" ] && grep -q 'window id' "$WESTON_LOG" && break
    [ -n "${WAYLAND_DESKTOP_WESTON:-}" ] && kill -0 "$WAYLAND_DESKTOP_WESTON" 2>/dev/null || break
    sleep 0.05
  done
  if [ -S "$XDG_RUNTIME_DIR/divudovud" ]; then
    export WAYLAND_DISPLAY=divudovud
    WESTON_WINDOW=$(grep -o 'window id [0-9]*' "$WESTON_LOG" | awk '{print $3}')
    export WESTON_WINDOW
  fi
}
wayland_desktop_stop() {
  [ -n "${WAYLAND_DESKTOP_WESTON:-}" ] && kill "$WAYLAND_DESKTOP_WESTON" 2>/dev/null
  kill "$WAYLAND_DESKTOP_XVFB" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$WAYLAND_DESKTOP_DIR"
}
wayland_desktop_start
