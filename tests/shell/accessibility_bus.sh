# The accessibility bus for the scripts that read the program's controls and boxes.
# shellcheck shell=bash

# Qt speaks to the accessibility bus only on a session bus, so the script runs again on
# one of its own; where the pieces are missing it is skipped.
run_on_own_session_bus() {  # script args...
  [ -n "${REMONT_OWN_SESSION_BUS:-}" ] && return 0
  if ! command -v dbus-run-session >/dev/null || [ ! -x /usr/libexec/at-spi-bus-launcher ] ||
    ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
    echo "no accessibility bus (dbus-daemon, at-spi2-core, gir1.2-atspi-2.0): skipped"
    exit 77
  fi
  REMONT_OWN_SESSION_BUS=1 exec dbus-run-session -- "$@" 2> >(grep -v 'fd limit' >&2)
}

# The bus launcher keeps its socket in the runtime folder it starts with, so it is started
# after the script's own folders are set; its process id joins pids.
start_accessibility_bus() {
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  pids+=("$!")
  for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && return 0
    sleep 0.1
  done
}
