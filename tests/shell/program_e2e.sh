#!/usr/bin/env bash
# The real program under the X display, driven from outside as a user and a companion
# program would: single instance, start-up from loose files and from a bad archive,
# the companion asked to close, its show request through the client tool, favourites and
# the window position across a restart, no plain copy left after SIGTERM, SIGHUP or SIGKILL.
#   program_e2e.sh PROGRAM_DIR COMPANION BMA CLIENT
set -uo pipefail
program_dir=$1 companion=$2 bma=$3 client=$4
if ! xdpyinfo >/dev/null 2>&1; then echo "no X display: skipped"; exit 77; fi
work=$(mktemp -d -t remont-e2e-XXXXXX)
# shellcheck source=tests/shell/program_helpers.sh
source "$(dirname "$0")/program_helpers.sh"
trap cleanup EXIT
use_own_folders "$work"

# A folder with the program and, optionally, the archive or the loose files.
make_install() {  # name archive|media|loose|bad
  local dir=$work/$1
  mkdir -p "$dir"
  cp "$program_dir/remont" "$dir/"
  case $2 in
    archive) cp "$program_dir/interface.dat" "$dir/" ;;
    media) cp "$program_dir/interface.dat" "$dir/"; cp -r "$program_dir/media" "$dir/" ;;  # clips lie on disk
    loose) "$bma" extract "$program_dir/interface.dat" "$dir" >/dev/null ;;
    bad) "$bma" extract "$program_dir/interface.dat" "$dir" >/dev/null
         printf 'XYZ this is not an archive' >"$dir/interface.dat" ;;
  esac
  echo "$dir"
}

# --- one copy at a time -------------------------------------------------------------
dir=$(make_install single archive)
start "$dir"; first=$PID
if wait_visible "$first" 1 20; then
  start "$dir"; second=$PID
  if wait_exit "$second" 10; then
    wait "$second"; rc=$?
    [ "$rc" -eq 0 ] && pass "a second start ends at once with exit code 0" || fail "second start exit code $rc"
    [ "$(visible_windows "$first")" -eq 1 ] && pass "the running copy keeps its one window" || fail "windows changed"
  else
    fail "a second start kept running"
  fi
  close_viewer "$first" && pass "Alt+X ends the program with status 0"
else
  fail "the main window did not appear"
fi

# --- loose files without the archive ---------------------------------------------------
dir=$(make_install loose loose)
start "$dir"; pid=$PID
if wait_visible "$pid" 1 20 && sleep 1 && [ "$(visible_windows "$pid")" -eq 1 ] && [ -n "$(main_window "$pid")" ]; then
  pass "starts from loose files, no message"
else
  fail "start-up from loose files (visible windows: $(visible_windows "$pid"))"
fi
close_viewer "$pid"

# --- an archive with a wrong signature: one message, then the disk -------------------
dir=$(make_install bad bad)
start "$dir"; pid=$PID
if wait_visible "$pid" 1 20 && [ -z "$(main_window "$pid")" ]; then
  box=$(xdotool search --onlyvisible --pid "$pid" | head -n 1)
  xdotool windowfocus --sync "$box" key Return
  if wait_visible "$pid" 1 20 && sleep 1 && [ -n "$(main_window "$pid")" ] && [ "$(visible_windows "$pid")" -eq 1 ]; then
    pass "a wrong signature is reported once and start-up goes on from the disk"
  else
    fail "after the signature message (visible windows: $(visible_windows "$pid"))"
  fi
else
  fail "no message before the main window for a wrong signature"
fi
close_viewer "$pid"

# --- the companion window is asked to close at shutdown ---------------------------------
# One companion has only the UTF-8 title, one only the legacy title of a C locale.
declare -A companions
for kind in net legacy; do
  "$companion" 30 "$kind" >"$work/companion-$kind.out" &
  companions[$kind]=$!
  pids+=("$!")
  for _ in $(seq 50); do grep -q ready "$work/companion-$kind.out" 2>/dev/null && break; sleep 0.1; done
done
dir=$(make_install companion archive)
start "$dir"; pid=$PID
wait_visible "$pid" 1 20
close_viewer "$pid"
for kind in net legacy; do
  if wait_exit "${companions[$kind]}" 10; then
    wait "${companions[$kind]}"; rc=$?
    [ "$rc" -eq 0 ] && pass "the window titled Электросхема ($kind title) was asked to close" ||
      fail "companion ($kind title) exit code $rc"
  else
    fail "the companion window with the $kind title was not asked to close"
  fi
done

# --- the window position survives a restart ------------------------------------------
dir=$(make_install position archive)
start "$dir"; pid=$PID
wait_visible "$pid" 1 20
xdotool windowmove --sync "$(main_window "$pid")" 123 77
sleep 0.5
close_viewer "$pid"
start "$dir"; pid=$PID
wait_visible "$pid" 1 20
sleep 0.5
geometry=$(xdotool getwindowgeometry "$(main_window "$pid")" | grep Position)
case "$geometry" in
  *"123,77"*) pass "the window comes back where it was" ;;
  *) fail "window position after restart: $geometry" ;;
esac
close_viewer "$pid"

# --- a favourite survives a restart ----------------------------------------------------
# Enter opens the contents, Ctrl+D adds the page shown, Esc goes back to the main menu.
settings=$XDG_CONFIG_HOME/remont/Software/Svetlobor/Manual.ini
dir=$(make_install favourite archive)
start "$dir"; pid=$PID
wait_visible "$pid" 1 20
keys "$pid" Return ctrl+d Escape
close_viewer "$pid"
if grep -q '^favorite_0=' "$settings" 2>/dev/null; then
  start "$dir"; pid=$PID
  wait_visible "$pid" 1 20
  sleep 0.5
  close_viewer "$pid"
  grep -q '^favorite_0=' "$settings" && pass "a favourite is read back after a restart" ||
    fail "the favourite was lost after a restart"
else
  fail "Ctrl+D on the viewing screen stored no favourite ($(ls -R "$XDG_CONFIG_HOME" 2>/dev/null | tr '\n' ' '))"
fi

# --- plain copies and the quit signals ---------------------------------------------------
# A run keeps its copies in a folder of its own, $XDG_RUNTIME_DIR/remont/<pid>-XXXXXX, only
# the user may enter; nothing plain goes to the shared temporary folder. SIGTERM and SIGHUP
# close the program as its window does (status 0, the window position saved, the folder
# gone); what a SIGKILL leaves is swept by the next start, which follows no link.
copies=$XDG_RUNTIME_DIR/remont
signal_settings=$work/config-signals/remont/Software/Svetlobor/Manual.ini
shared_copies() { find "$TMPDIR" -name 'BMA*' 2>/dev/null | tr '\n' ' '; }
run_folders() { find "$copies" -mindepth 1 -maxdepth 1 -type d -name '[0-9]*-*' 2>/dev/null | tr '\n' ' '; }
end_by() {  # pid signal
  kill -s "$2" "$1"
  wait_exit "$1" 10 || { fail "the program did not end on SIG$2"; return 1; }
  wait "$1"; rc=$?
  [ "$rc" -eq 0 ] || { fail "SIG$2 ended the program with status $rc"; return 1; }
  pass "SIG$2 ends the program with status 0"
}
dir=$(make_install copies archive)
export XDG_CONFIG_HOME=$work/config-signals
start "$dir"; pid=$PID
wait_visible "$pid" 1 20
own=$(find "$copies" -mindepth 1 -maxdepth 1 -name "$pid-*" 2>/dev/null)
modes=$(stat -c '%a %u' "$copies" "$own" 2>/dev/null | sort -u)
open=$(find "$copies" -perm /077 2>/dev/null | tr '\n' ' ')
if [ -n "$own" ] && [ "$modes" = "700 $(id -u)" ] && [ -z "$open" ] && [ -z "$(shared_copies)" ]; then
  pass "while it runs its copies' folder is the user's alone and the shared folder holds none"
else
  fail "copies while running: folder '$own', modes '$modes', open to others '$open', shared '$(shared_copies)'"
fi
xdotool windowmove --sync "$(main_window "$pid")" 211 97
sleep 0.5
if end_by "$pid" TERM; then
  grep -q 'pos_.*97;211;' "$signal_settings" 2>/dev/null && pass "SIGTERM saves the window position" ||
    fail "no position saved on SIGTERM ($(grep pos_ "$signal_settings" 2>/dev/null))"
  [ -z "$(run_folders)" ] && [ -z "$(shared_copies)" ] && pass "nothing is left after SIGTERM" ||
    fail "left after SIGTERM: $(run_folders) $(shared_copies)"
fi
start "$dir"; pid=$PID
wait_visible "$pid" 1 20
kill -KILL "$pid"; wait "$pid" 2>/dev/null
killed=$(run_folders)
mkdir -p "$work/victim" && echo keep >"$work/victim/keep"
ln -s "$work/victim" "$copies/999999999-abcdef"
start "$dir"; pid=$PID
wait_visible "$pid" 1 20
case "$killed" in
  *"$copies/"*) [ ! -e "${killed%% *}" ] && pass "the next start sweeps what a SIGKILL left" ||
                  fail "the killed run's folder is still there: $killed" ;;
  *) fail "a SIGKILL left no folder to sweep" ;;
esac
[ -f "$work/victim/keep" ] && [ -L "$copies/999999999-abcdef" ] && pass "the sweep follows no link" ||
  fail "the sweep went through a link"
if end_by "$pid" HUP; then
  [ -z "$(run_folders)" ] && [ -z "$(shared_copies)" ] && pass "nothing is left after SIGHUP" ||
    fail "left after SIGHUP: $(run_folders) $(shared_copies)"
fi
rm -f "$copies/999999999-abcdef"
export XDG_CONFIG_HOME=$work/config

# --- the multimedia screen -------------------------------------------------------------
# Its button is clicked where the menu card puts it; Esc closes the screen. The video's
# output loads the GL driver, so under the sanitizer this run checks what it leaves at exit.
dir=$(make_install media media)
start "$dir"; pid=$PID
wait_visible "$pid" 1 20
media=
for _ in 1 2 3; do  # a click while the window still settles may be lost
  sleep 1
  xdotool mousemove --window "$(main_window "$pid")" 387 327 click 1
  for _ in $(seq 100); do
    media=$(main_window "$pid" '*мультимедиа*')
    [ -n "$media" ] && break 2
    sleep 0.1
  done
done
if [ -n "$media" ]; then
  sleep 2  # the clips start
  xdotool windowfocus --sync "$media" key Escape
  for _ in $(seq 50); do
    [ -z "$(main_window "$pid" '*мультимедиа*')" ] && break
    sleep 0.1
  done
  if [ -z "$(main_window "$pid" '*мультимедиа*')" ]; then
    pass "the multimedia screen opens and Esc closes it"
  else
    fail "the multimedia screen did not close on Esc"
  fi
else
  fail "the Мультимедиа button opened no screen"
fi
if close_viewer "$pid"; then
  pass "the program ends cleanly after the multimedia screen"
else
  kill "$pid" 2>/dev/null
  wait_exit "$pid" 10
fi

# --- the companion's show request -------------------------------------------------------
# The answer names the main window; Ctrl+D then stores the node the request selected,
# which only the viewing screen can do.
dir=$(make_install link archive)
start "$dir"; pid=$PID
wait_visible "$pid" 1 20
answer=$("$client" show 'html\intro\using.htm' 2>&1)
if [ "$answer" = "1690 $(main_window "$pid") 0" ]; then
  pass "a show request is answered with message 1690 and the main window's id"
else
  fail "answer to the show request: '$answer' (main window $(main_window "$pid"))"
fi
keys "$pid" ctrl+d Escape
close_viewer "$pid"
grep -qi 'using' "$settings" && pass "the request showed the page with its node selected" ||
  fail "no favourite of the requested page ($(grep -i favorite "$settings" 2>/dev/null | tr '\n' ' '))"

# --- the companion's print request ------------------------------------------------------
# The sender's window is hidden while the picture's preview is open and comes back when
# Esc closes it; only then does the client's request return.
map_state() { xwininfo -id "$1" 2>/dev/null | sed -n 's/.*Map State: //p'; }
if [ -n "$(lpstat -d 2>/dev/null | sed -n 's/.*destination: //p')" ]; then
  dir=$(make_install print loose)
  start "$dir"; pid=$PID
  wait_visible "$pid" 1 20
  "$companion" 60 net >"$work/companion-print.out" &
  sender=$!; pids+=("$sender")
  for _ in $(seq 50); do grep -q ready "$work/companion-print.out" && break; sleep 0.1; done
  window=$(sed -n 's/^ready //p' "$work/companion-print.out")
  picture="Z:$(printf '%s' "$dir/html/pics/wiring_main.bmp" | tr / '\\')"
  "$client" --window "$window" print "$picture" >"$work/client-print.out" 2>&1 &
  request=$!; pids+=("$request")
  if wait_visible "$pid" 2 20 && sleep 0.5 && [ "$(map_state "$window")" = IsUnMapped ]; then
    pass "a print request opens the preview with the sender's window hidden"
  else
    fail "print request: $(visible_windows "$pid") windows, sender $(map_state "$window")"
  fi
  main=$(main_window "$pid")
  for w in $(xdotool search --onlyvisible --pid "$pid"); do
    [ "$w" = "$main" ] && continue
    xdotool windowfocus --sync "$w" key Escape 2>/dev/null
    break
  done
  if wait_exit "$request" 10 && wait "$request" && [ "$(map_state "$window")" = IsViewable ]; then
    pass "closing the preview ends the request and shows the sender's window again"
  else
    fail "after the preview: request $(cat "$work/client-print.out"), sender $(map_state "$window")"
  fi
  close_viewer "$pid"
  kill "$sender" 2>/dev/null
else
  echo "skipped: the print request needs a default printer"
fi

sanitizer_said && fail "a sanitizer reported: $(grep -m 1 -E "$sanitizer_lines" "$work/log")"
echo "program e2e: $failures failed checks"
[ "$failures" -eq 0 ]
