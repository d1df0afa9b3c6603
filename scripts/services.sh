#!/usr/bin/env bash
# Starts what the tests need: an X display (Xvfb) and CUPS with a PDF printer. Source it:
# it exports DISPLAY, and PRINTER=PDF when printing is there, which makes the PDF printer
# the default of this run only; the system's default printer is left as it is.
# Safe to run again. What it writes goes to build/logs of this checkout, so runs by
# different users never share a file. remont_stop_services stops the servers this
# shell started, and only those.
REMONT_LOG_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/logs

remont_display_works() { DISPLAY=$1 xdpyinfo >/dev/null 2>&1; }

# Starts Xvfb on display number $1, or on the first free number when $1 is empty, and
# sets DISPLAY once it answers.
remont_start_xvfb() {
  local log=$REMONT_LOG_DIR/xvfb.log number=$REMONT_LOG_DIR/xvfb.display
  : >"$number"
  if [ -n "$1" ]; then
    echo ":$1" >"$number"
    Xvfb ":$1" -screen 0 1280x1024x24 -nolisten tcp </dev/null >"$log" 2>&1 &
  else
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp </dev/null >"$log" 2>&1 3>"$number" &
  fi
  REMONT_STARTED_XVFB=$!
  disown "$REMONT_STARTED_XVFB" 2>/dev/null || true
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
    local root=()
    [ "$(id -u)" -eq 0 ] || root=(sudo -n)
    remont_as_root true ||
      remont_no_printing "the CUPS server is not running and only root can start it" \
        "(as root: cupsd)" || return
    # In the foreground, so that its process is the one to stop at the end.
    "${root[@]}" cupsd -f </dev/null >/dev/null 2>&1 &
    REMONT_STARTED_CUPSD=$!
    disown "$REMONT_STARTED_CUPSD" 2>/dev/null || true
    for _ in $(seq 50); do remont_cups_running && break; sleep 0.1; done
    remont_cups_running || remont_no_printing "the CUPS server did not start" || return
  fi
  if ! lpstat -p PDF >/dev/null 2>&1; then
    remont_as_root lpadmin -p PDF -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
      >/dev/null 2>&1 ||
      remont_no_printing "CUPS has no printer named PDF and only root can add it (as root:" \
        "lpadmin -p PDF -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd)" || return
    echo "note: added the CUPS printer PDF (cups-pdf, prints to files in ~/PDF); kept for later" \
      "runs, 'lpadmin -x PDF' removes it" >&2
  fi
  export PRINTER=PDF
}

# Stops the Xvfb and the cupsd this shell started; servers that were running before, or
# that others started, go on.
remont_stop_services() {
  local pid
  for pid in ${REMONT_STARTED_XVFB:-} ${REMONT_STARTED_CUPSD:-}; do
    kill "$pid" 2>/dev/null || remont_as_root kill "$pid" 2>/dev/null || true
  done
  REMONT_STARTED_XVFB="" REMONT_STARTED_CUPSD=""
}

# The movie player's web engine will not run its sandbox as root: runs as root (CI's)
# switch it off for themselves. A user's program keeps it.
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi

remont_start_display || return 1 2>/dev/null || exit 1
# Nothing is printed by the tests yet: printing that is not there is a warning.
remont_start_printing || true
