# Helpers for the scripts that run the real program under the X display: its output,
# the checks' verdicts, starting it, waiting for its windows and closing it as a user
# does. Source it after setting work (a scratch folder) and program_dir; the caller
# keeps the process ids it starts in pids so that cleanup ends them.
# shellcheck shell=bash
: "${work:?the caller sets work}"

failures=0
pids=()
: >"$work/log"

cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
  [ -s "$work/log" ] && { echo "--- what the program printed:"; grep -v XDG_RUNTIME_DIR "$work/log" | tail -n 20; }
}
pass() { echo "ok: $*"; }

# Own settings, data, runtime and temporary folders under $1: the single-instance lock
# lives in the runtime folder, so a viewer the user has open does not get in the way.
use_own_folders() {  # folder
  export HOME=$1/home XDG_CONFIG_HOME=$1/config XDG_DATA_HOME=$1/data TMPDIR=$1/tmp XDG_RUNTIME_DIR=$1/run
  mkdir -p "$HOME" "$TMPDIR"
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
}

visible_windows() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l; }

start() {  # dir [program, ./remont when not given]; sets PID
  local from
  for _ in 1 2 3; do
    from=$(wc -c <"$work/log" 2>/dev/null || echo 0)
    (cd "$1" && exec "${2:-./remont}" >>"$work/log" 2>&1) &
    PID=$!
    pids+=("$PID")
    # Under heavy load Xvfb now and then refuses a new client; that start says nothing
    # about the program, so it is made again.
    for _ in $(seq 50); do
      [ "$(visible_windows "$PID")" -ge 1 ] && return 0
      kill -0 "$PID" 2>/dev/null || break
      sleep 0.1
    done
    kill -0 "$PID" 2>/dev/null && return 0
    tail -c +"$((from + 1))" "$work/log" | grep -q 'could not connect to display' || return 0
    echo "note: the X server refused the program's connection; starting it again"
    sleep 1
  done
}

wait_visible() {  # pid count seconds
  for _ in $(seq $(($3 * 10))); do
    [ "$(visible_windows "$1")" -ge "$2" ] && return 0
    sleep 0.1
  done
  return 1
}

wait_exit() {  # pid seconds
  for _ in $(seq $(($2 * 10))); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}

# A sanitized build reports a fault on its output and ends with another status.
sanitizer_lines='^==[0-9]+==ERROR: |^SUMMARY: [A-Za-z]+Sanitizer|runtime error: '
sanitizer_said() { grep -qE "$sanitizer_lines" "$work/log"; }

# The main window by its title. xdotool's search by name reads the legacy WM_NAME, which
# the program writes in Latin-1 when it runs in a C locale; getwindowname gives the bytes of
# _NET_WM_NAME, which are UTF-8 in any locale.
main_window() {  # pid [title pattern]
  local w
  for w in $(xdotool search --all --onlyvisible --pid "$1" 2>/dev/null); do
    # shellcheck disable=SC2254
    case "$(xdotool getwindowname "$w" 2>/dev/null)" in
      ${2:-*Светлобор*}) echo "$w"; return 0 ;;
    esac
  done
}

# The program must have ended by then, with status 0.
expect_exit() {  # pid how
  local rc
  wait_exit "$1" 10 || { fail "the program did not end on $2"; return 1; }
  wait "$1"; rc=$?
  [ "$rc" -eq 0 ] || { fail "the program ended with status $rc after $2"; return 1; }
}

# Alt+X on the main menu screen runs form_close; the program must end with status 0.
close_viewer() {  # pid
  local w
  w=$(main_window "$1")
  [ -n "$w" ] && xdotool windowfocus --sync "$w" key alt+x
  expect_exit "$1" Alt+X
}

keys() {  # pid keys...
  local w
  w=$(main_window "$1")
  shift
  for k in "$@"; do xdotool windowfocus --sync "$w" key "$k"; sleep 0.4; done
}
