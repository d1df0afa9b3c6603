#!/usr/bin/env bash
# Starts what the tests need: an X display (Xvfb) and CUPS with a PDF printer as the
# default printer. Source it: it exports DISPLAY, and PRINTER when printing is there.
# Safe to run again. What it writes goes to build/logs of this checkout, so runs by
# different users never share a file.
REMONT_LOG_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/logs

remont_display_works() { DISPLAY=$1 xdpyinfo >/dev/null 2>&1; }

# Starts Xvfb on display number $1, or on the first free number when $1 is empty, and
# sets DISPLAY once it answers.
remont_start_xvfb() {
  local log=$REMONT_LOG_DIR/xvfb.log number=$REMONT_LOG_DIR/xvfb.display
  : >"$number"
  if [ -n "$1" ]; then
    echo ":$1" >"$number"
    (Xvfb ":$1" -screen 0 1280x1024x24 -nolisten tcp </dev/null >"$log" 2>&1 &)
  else
    (Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp </dev/null >"$log" 2>&1 3>"$number" &)
  fi
  local n
  for _ in $(seq 50); do
    n=$(tr -d ':\n' <"$number")
    if [ -n "$n" ] && remont_display_works ":$n"; then export DISPLAY=":$n"; return 0; fi
    sleep 0.1
  done
  echo "Xvfb did not start (see $log)" >&2
  return 1
}

remont_start_display() {
  if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then return 0; fi
  mkdir -p "$REMONT_LOG_DIR" || return 1
  local wanted=${REMONT_XVFB_DISPLAY:-99} last n
  # The display this checkout started last time, when the usual one was taken.
  last=$(tr -d ':\n' 2>/dev/null <"$REMONT_LOG_DIR/xvfb.display")
  for n in "$wanted" $last; do
    if remont_display_works ":$n"; then export DISPLAY=":$n"; return 0; fi
  done
  # A server of another user, or one that is gone but left its lock, holds the number.
  if [ -e "/tmp/.X$wanted-lock" ] || [ -e "/tmp/.X11-unix/X$wanted" ]; then
    echo "note: display :$wanted is taken and cannot be used; starting Xvfb on a free one" >&2
    remont_start_xvfb ""
  else
    remont_start_xvfb "$wanted"
  fi
}

remont_no_printing() { echo "warning: printing is not available: $*" >&2; return 1; }

# Runs a command as root when that needs no password: as root, or through sudo -n.
remont_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"
  elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then sudo -n "$@"
  else return 126
  fi
}

remont_cups_running() { lpstat -r 2>/dev/null | grep -q "is running"; }

remont_start_printing() {
  # cupsd and lpadmin live in /usr/sbin, which a normal user's PATH leaves out.
  local PATH=$PATH:/usr/sbin:/sbin
  command -v cupsd >/dev/null && command -v lpstat >/dev/null ||
    remont_no_printing "CUPS is not installed (scripts/install-deps.sh installs it)" || return
  if ! remont_cups_running; then
    remont_as_root cupsd </dev/null >/dev/null 2>&1 ||
      remont_no_printing "the CUPS server is not running and only root can start it" \
        "(as root: cupsd)" || return
    for _ in $(seq 50); do remont_cups_running && break; sleep 0.1; done
    remont_cups_running || remont_no_printing "the CUPS server did not start" || return
  fi
  if ! lpstat -p PDF >/dev/null 2>&1; then
    remont_as_root lpadmin -p PDF -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
      >/dev/null 2>&1 ||
      remont_no_printing "CUPS has no printer named PDF and only root can add it (as root:" \
        "lpadmin -p PDF -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd)" || return
  fi
  # The server's default printer needs root; PRINTER makes it the default of this run.
  remont_as_root lpadmin -d PDF >/dev/null 2>&1 || true
  export PRINTER=PDF
}

# The movie player's web engine will not run its sandbox as root: runs as root (CI's)
# switch it off for themselves. A user's program keeps it.
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi

remont_start_display || return 1 2>/dev/null || exit 1
# Nothing is printed by the tests yet: printing that is not there is a warning.
remont_start_printing || true
