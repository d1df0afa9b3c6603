#!/usr/bin/env bash
# The program as a desktop program, the sample manual in it: its command line, a second
# start that brings the running window forward and opens a page there, and what a
# screen reader hears of the controls, read through the accessibility bus.
#   desktop_e2e.sh PROGRAM_DIR COMPANION_WINDOW
set -uo pipefail
program_dir=$1 companion=$2
here=$(cd "$(dirname "$0")" && pwd)
if ! xdpyinfo >/dev/null 2>&1; then echo "no X display: skipped"; exit 77; fi
# shellcheck source=tests/shell/accessibility_bus.sh
source "$here/accessibility_bus.sh"
run_on_own_session_bus "$0" "$@"
work=$(mktemp -d -t remont-desktop-XXXXXX)
# shellcheck source=tests/shell/program_helpers.sh
source "$here/program_helpers.sh"
trap cleanup EXIT
use_own_folders "$work/home"
start_accessibility_bus
dir=$work/install
mkdir -p "$dir"
cp "$program_dir/remont" "$program_dir/interface.dat" "$dir/"

selected_node() { /usr/bin/python3 "$here/accessibility.py" selected "$1" 2>/dev/null | head -n 1; }
controls() { /usr/bin/python3 "$here/accessibility.py" controls "$1" 2>/dev/null; }
focused() { xdotool getwindowfocus 2>/dev/null; }
wait_for() {  # seconds command...
  local until=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -ge "$until" ] && return 1
    sleep 0.2
  done
}
focus_is() { [ "$(focused)" = "$1" ]; }
selected_is() { [ "$(selected_node "$1")" = "$2" ]; }
# Another start of the program, which must end at once with status 0.
start_again() {  # what [page]
  local rc
  (cd "$dir" && timeout 20 ./remont "${@:2}" >>"$work/log" 2>&1)
  rc=$?
  [ "$rc" -eq 0 ] || fail "$1: the second start ended with status $rc"
}
start_with_page() {  # page; sets PID
  (cd "$dir" && exec ./remont "$1" >>"$work/log" 2>&1) &
  PID=$!
  pids+=("$PID")
}

# --- the command line -----------------------------------------------------------------
help=$("$dir/remont" --help 2>&1)
rc=$?
if [ "$rc" -eq 0 ] && grep -q '^usage: remont \[PAGE\]' <<<"$help" && grep -q -- '-h, --help' <<<"$help"; then
  pass "--help lists the page argument and the options, status 0"
else
  fail "--help gave status $rc: $help"
fi
"$dir/remont" --frobnicate >"$work/usage" 2>&1
rc=$?
if [ "$rc" -eq 2 ] && grep -q 'unknown option --frobnicate' "$work/usage" && grep -q '^usage:' "$work/usage"; then
  pass "an unknown option is named, with the usage, status 2"
else
  fail "an unknown option gave status $rc: $(cat "$work/usage")"
fi

# --- a second start brings the running window forward ------------------------------------
start "$dir"
first=$PID
wait_visible "$first" 1 20 || fail "the main window did not appear"
main=$(main_window "$first")
"$companion" 120 net >"$work/other" 2>&1 &
pids+=("$!")
wait_for 10 grep -q ready "$work/other"
other=$(awk '/ready/ { print $2 }' "$work/other")
xdotool windowfocus --sync "$other"
if focus_is "$other"; then
  start_again "a plain second start"
  if wait_for 10 focus_is "$main"; then pass "a second start gives the running window the focus"; else
    fail "after a second start the focus is on $(focused), not the viewer's $main"
  fi
else
  fail "another program's window could not take the focus"
fi

xdotool windowfocus --sync "$other"
start_again "a second start with a page" 'html/engine/timing_belt.htm'
if wait_for 10 selected_is "$first" "Замена ремня привода газораспределительного механизма"; then
  pass "remont PAGE opens the page in the running copy"
else
  fail "remont PAGE in the running copy: the tree shows '$(selected_node "$first")'"
fi
if wait_for 10 focus_is "$main"; then pass "... and brings it forward"; else fail "remont PAGE left the focus on $(focused)"; fi
# The night look from the keyboard, on the viewing screen and on the main menu, kept
# for the next run under the program's own settings.
viewer_settings=$XDG_CONFIG_HOME/remont/Software/remont/Viewer.ini
night_kept() { grep -q "^night_look=$1" "$viewer_settings" 2>/dev/null; }
keys "$first" ctrl+shift+n
if wait_for 5 night_kept 1; then pass "Ctrl+Shift+N turns the night look on and keeps it"; else
  fail "the night look was not kept: $(cat "$viewer_settings" 2>&1)"
fi
# Esc leaves the viewing screen for the main menu, where Alt+X ends the program.
keys "$first" Escape ctrl+shift+n
if wait_for 5 night_kept 0; then pass "... and off again from the main menu"; else
  fail "the main menu's Ctrl+Shift+N kept: $(cat "$viewer_settings" 2>&1)"
fi
close_viewer "$first"

# --- remont PAGE with no copy running -------------------------------------------------
start_with_page 'html\intro\safety.htm'
viewer=$PID
wait_visible "$viewer" 1 20 || fail "remont PAGE: no window"
if wait_for 10 selected_is "$viewer" "Меры безопасности при ремонте"; then
  pass "remont PAGE opens the page in a new copy"
else
  fail "remont PAGE in a new copy: the tree shows '$(selected_node "$viewer")'"
fi

# --- what a screen reader hears --------------------------------------------------------
# Each control a user reaches, by role and name; the page view is named by its page's
# title, the search box by the label before it, the tree and the result list by hints.
expect_controls() {  # where file lines...
  local line
  for line in "${@:3}"; do
    if cut -f1,2 "$2" | grep -qxF -- "$line"; then pass "$1: $line"; else fail "$1: no '$line' in: $(cut -f1,2 "$2" | tr '\t\n' ':;')"; fi
  done
  if grep -q '^check box' "$2"; then fail "$1: still check boxes: $(grep '^check box' "$2" | tr '\t\n' ':;')"; fi
  # A scroll bar is the view's own part and says its value.
  if grep -v '^scroll bar' "$2" | cut -f2 | grep -qx ''; then
    fail "$1: a control without a name: $(grep -v '^scroll bar' "$2" | awk -F'\t' '$2 == ""' | tr '\t\n' ':;')"
  fi
}
controls "$viewer" >"$work/show"
expect_controls "viewing screen" "$work/show" \
  $'push button\tГлавное меню' $'push button\t‹ Раздел' $'push button\tРаздел ›' $'push button\tНедавние' \
  $'push button\tИзбранное' $'push button\tПоиск' $'push button\tТезаурус' $'push button\t?' \
  $'push button\tПросмотр' $'push button\tПечать' $'tree\tОглавление руководства' \
  $'document frame\tМеры безопасности при ремонте'
keys "$viewer" ctrl+f
search=""
# shellcheck disable=SC2016 # expanded by eval, each time it is tried
wait_for 10 eval 'search=$(main_window "$viewer" "Поиск по руководству*"); [ -n "$search" ]'
[ -n "$search" ] || fail "Ctrl+F opened no search window"
# A click in the search box, below the caption and the label, then the word and Enter.
xdotool windowfocus --sync "$search" mousemove --window "$search" 100 70 click 1
xdotool type --delay 50 'SAE'
xdotool key Return
# The result list shows once the search has found something.
search_listed() {
  controls "$viewer" | grep -v -f <(cat "$work/show") >"$work/search"
  grep -q '^list' "$work/search"
}
wait_for 15 search_listed
expect_controls "search window" "$work/search" \
  $'text\tЧто искать:' $'push button\tИскать' $'radio button\tВо всех страницах руководства' \
  $'list\tНайденные страницы; Enter или двойной щелчок — открыть'
xdotool windowfocus --sync "$search" key ctrl+w
keys "$viewer" Escape
close_viewer "$viewer"

if [ "$failures" -ne 0 ]; then echo "$failures failed"; exit 1; fi
echo "all passed"
