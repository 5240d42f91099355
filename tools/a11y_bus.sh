#!/usr/bin/env bash
# A session D-Bus with the accessibility bus on it, as a desktop session has
# them, so that the game's window can talk to a screen reader:
#   source tools/a11y_bus.sh     -> starts both, exports DBUS_SESSION_BUS_ADDRESS
#   a11y_bus_stop                -> stops them
# Source tools/desktop.sh first: the buses live in its folders.
a11y_bus_start() {
  local bus
  bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
  export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
  A11Y_DBUS=${bus##*$'\n'}
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"${DESKTOP_DIR:-/tmp}/at-spi.log" 2>&1 &
  A11Y_LAUNCHER=$!
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
      string:org.a11y.Bus 2>/dev/null | grep -q true && break
    sleep 0.05
  done
}
a11y_bus_stop() {
  kill "$A11Y_LAUNCHER" "$A11Y_DBUS" 2>/dev/null
  wait "$A11Y_LAUNCHER" 2>/dev/null
}
a11y_bus_start
