#!/usr/bin/env bash
# Starts what the tests need: an X display (Xvfb) and CUPS with a PDF printer as the
# default printer. Source it: it exports DISPLAY. Safe to run again.
remont_start_display() {
  if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then return 0; fi
  export DISPLAY=:99
  if ! xdpyinfo >/dev/null 2>&1; then
    (Xvfb :99 -screen 0 1280x1024x24 -nolisten tcp </dev/null >/tmp/remont-xvfb.log 2>&1 &)
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  fi
  xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start (see /tmp/remont-xvfb.log)" >&2; return 1; }
}

remont_start_printing() {
  command -v cupsd >/dev/null || return 0
  local SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  if ! lpstat -r 2>/dev/null | grep -q "is running"; then
    $SUDO cupsd </dev/null >/dev/null 2>&1 || true
    for _ in $(seq 50); do lpstat -r 2>/dev/null | grep -q "is running" && break; sleep 0.1; done
  fi
  if ! lpstat -p PDF >/dev/null 2>&1; then
    $SUDO lpadmin -p PDF -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd || return 1
  fi
  $SUDO lpadmin -d PDF >/dev/null 2>&1 || true
}

remont_start_display || return 1 2>/dev/null || exit 1
# Nothing is printed by the tests yet: a printing system that will not start is a warning.
remont_start_printing || echo "warning: CUPS with the PDF printer did not start" >&2
