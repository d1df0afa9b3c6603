#!/usr/bin/env bash
# The real program on broken manuals, each made here from the sample manual: it shows a
# message for each fault, keeps running, closes normally through its own close path and
# leaves the favourites and the window position saved before untouched. The boxes are
# read through the accessibility bus and answered with real clicks.
#   broken_manuals.sh PROGRAM_DIR BMA CLIENT
set -uo pipefail
program_dir=$1 bma=$2 client=$3
here=$(cd "$(dirname "$0")" && pwd)
if ! xdpyinfo >/dev/null 2>&1; then echo "no X display: skipped"; exit 77; fi
# shellcheck source=tests/shell/accessibility_bus.sh
source "$here/accessibility_bus.sh"
run_on_own_session_bus "$0" "$@"
work=$(mktemp -d -t remont-broken-XXXXXX)
# shellcheck source=tests/shell/program_helpers.sh
source "$here/program_helpers.sh"
trap cleanup EXIT
use_own_folders "$work/bus"
start_accessibility_bus

# --- reading and answering the boxes ---------------------------------------------------
boxes() { /usr/bin/python3 "$here/accessibility.py" boxes "$1" 2>/dev/null; }
selected_nodes() { /usr/bin/python3 "$here/accessibility.py" selected "$1" 2>/dev/null; }

# Answers each box the program shows by a click on its button, until none has come for
# quiet seconds; each box's title and text are added to $shown.
answer_boxes() {  # pid first-wait quiet
  local line until=$((SECONDS + $2))
  while [ "$SECONDS" -lt "$until" ] && kill -0 "$1" 2>/dev/null; do
    line=$(boxes "$1" | head -n 1)
    if [ -z "$line" ]; then sleep 0.1; continue; fi
    printf '%s\n' "$(cut -f1,2 <<<"$line")" >>"$shown"
    # shellcheck disable=SC2046
    xdotool mousemove $(cut -f3 <<<"$line") click 1
    for _ in $(seq 20); do [ "$(boxes "$1" | head -n 1)" != "$line" ] && break; sleep 0.1; done
    until=$((SECONDS + $3))
  done
}

# True when one of the boxes answered in this case said text.
said() { grep -qF -- "$1" "$shown"; }
expect_box() {  # text what
  if said "$1"; then pass "$case: $2"; else fail "$case: no box saying '$1' ($(tr '\n' ';' <"$shown"))"; fi
}
expect_no_box() {  # what
  if [ -s "$shown" ]; then fail "$case: $1, but boxes came: $(tr '\n' ';' <"$shown")"; else pass "$case: $1"; fi
}
# No box after the first count ones.
expect_no_box_since() {  # count what
  if [ "$(wc -l <"$shown")" -eq "$1" ]; then
    pass "$case: $2"
  else
    fail "$case: $2, but: $(tail -n +"$(($1 + 1))" "$shown" | tr '\n' ';')"
  fi
}

# --- the broken manuals ------------------------------------------------------------------
stage=$work/stage
"$bma" extract "$program_dir/interface.dat" "$stage" >/dev/null
# Lines of structure files and lists are CR LF; what is added here is plain ASCII.
add_lines() {  # file lines...
  # A last line without its break would run into the first one added.
  if [ -s "$1" ] && [ -n "$(tail -c 1 "$1" | tr -d '\r\n')" ]; then printf '\r\n' >>"$1"; fi
  printf '%s\r\n' "${@:2}" >>"$1"
}
# The sample manual's files, edited by the named function inside the copy, packed as the
# build packs it.
make_archive() {  # case edit
  local src=$work/$1/manual
  mkdir -p "$work/$1"
  cp -r "$stage" "$src"
  (cd "$src" && "$2")
  "$bma" pack "$src" "$work/$1/interface.dat" --scramble 'html\*.htm' --scramble contents.txt \
    --scramble file.ind --scramble 'struct_*.txt' --scramble 'lists\*.txt' >/dev/null
  rm -rf "$src"
}

edit_empty_structure() { : >struct_about.txt; }
edit_unknown_type() { add_lines struct_main.txt '' '[pnlGizmo]' 'type=gizmo' 'master=pnlMenu'; }
# One on the main menu screen, one on the viewing screen with the favourites.
edit_not_a_number() {
  add_lines struct_main.txt '' '[lblBroken]' 'type=label' 'master=pnlMenu' 'caption=x' 'left=12px'
  add_lines struct_show.txt '' '[lblBroken]' 'type=label' 'caption=x' 'top=7cm'
}
# A page, a contents picture and a picture inside the first page shown.
edit_missing_files() { rm html/intro/using.htm icons/intro.bmp html/pics/general_view.jpg; }
edit_not_a_picture() {
  printf 'not a picture\r\n' >html/pics/general_view.jpg
  printf 'BM but not a bitmap' >icons/engine.bmp
}
edit_index_missing() { add_lines file.ind 'html\gone\missing.htm#:#Missing page'; }
# After a node one TAB in, one five TABs in, then the next node one TAB in again.
edit_deep_indent() {
  local deep
  deep=$(printf '\t\t\t\t\tDeep node;html\\intro\\lifting.htm\r\n')
  awk -v deep="$deep" '{ print } NR == 2 { print deep }' contents.txt >contents.new
  mv contents.new contents.txt
}

# --- each run ----------------------------------------------------------------------------
settings_name=remont/Software/Svetlobor/Manual.ini
seed=$work/seed.ini

# A favourite and a window position, saved by the program on the intact manual.
make_seed() {
  local dir=$work/seed
  use_own_folders "$dir"
  cp "$program_dir/remont" "$program_dir/interface.dat" "$dir/"
  start "$dir"
  wait_visible "$PID" 1 20
  xdotool windowmove --sync "$(main_window "$PID")" 123 77
  keys "$PID" Return ctrl+d Escape
  close_viewer "$PID"
  if grep -q '^favorite_0=' "$XDG_CONFIG_HOME/$settings_name" 2>/dev/null &&
    grep -q '^pos_frmMain="77;123;' "$XDG_CONFIG_HOME/$settings_name"; then
    cp "$XDG_CONFIG_HOME/$settings_name" "$seed"
  else
    fail "the intact manual stored no favourite or position: $(cat "$XDG_CONFIG_HOME/$settings_name" 2>&1)"
  fi
}

# The case's program, archive and folders, with the settings saved before; the program
# started and its first boxes answered.
begin_case() {  # case
  case=$1
  local dir=$work/$1
  shown=$dir/shown
  : >"$shown"
  use_own_folders "$dir"
  mkdir -p "$(dirname "$XDG_CONFIG_HOME/$settings_name")"
  cp "$seed" "$XDG_CONFIG_HOME/$settings_name"
  cp "$program_dir/remont" "$dir/"
  start "$dir"
  answer_boxes "$PID" 5 1
}

# The boxes that came, for the log; the program still there, closed by close-how, and the
# settings as they were.
end_case() {  # close-how
  sed 's/^/    box: /; s/\t/: /' "$shown"
  if ! kill -0 "$PID" 2>/dev/null; then
    wait "$PID"
    fail "$case: the program is gone, status $?"
    return
  fi
  "$1" "$PID"
  # The reading place follows what the case read; the rest stays.
  if cmp -s <(grep -v '^place_' "$seed") <(grep -v '^place_' "$XDG_CONFIG_HOME/$settings_name"); then
    pass "$case: favourites and window position kept byte for byte"
  else
    fail "$case: the settings changed: $(diff "$seed" "$XDG_CONFIG_HOME/$settings_name" | tr '\n' ' ')"
  fi
}

# A click on the close button of the caption the program draws.
click_close_button() {  # pid title-pattern
  local w width
  w=$(main_window "$1" "$2")
  width=$(xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
  [ -n "$width" ] && xdotool mousemove --window "$w" $((width - 17)) 15 click 1
}

# Without its structure the main window has only its caption; its close button ends it.
close_by_caption() {  # pid
  click_close_button "$1" '*Ремонт*'
  expect_exit "$1" "a click on the caption's close button"
}

# Esc leaves the viewing screen for the main menu, whose Alt+X ends the program.
close_from_viewer() {  # pid
  keys "$1" Escape
  close_viewer "$1"
}

# --- the cases ---------------------------------------------------------------------------
make_seed

case=truncated
mkdir -p "$work/$case"
head -c "$(($(stat -c %s "$program_dir/interface.dat") / 2))" "$program_dir/interface.dat" >"$work/$case/interface.dat"
begin_case truncated
expect_box "Ошибка иницилизации архива" "a cut archive is reported as damaged"
expect_box "Нету данных в struct_main.txt" "the missing main structure is reported"
end_case close_by_caption

mkdir -p "$work/signature"
cp "$program_dir/interface.dat" "$work/signature/"
printf 'XYZ' | dd of="$work/signature/interface.dat" conv=notrunc status=none
begin_case signature
expect_box "Неверная сигнатура архива" "a wrong signature is reported"
end_case close_by_caption

make_archive empty_structure edit_empty_structure
begin_case empty_structure
expect_no_box "the main menu comes up without a box"
keys "$PID" ctrl+i
answer_boxes "$PID" 5 1
expect_box "Нету данных в struct_about.txt" "opening the about window with an empty structure says so"
# The about window comes up empty; its own close button closes it.
click_close_button "$PID" '*About*'
sleep 0.5
if [ -z "$(main_window "$PID" '*About*')" ]; then
  pass "$case: the empty about window closes"
else
  fail "$case: the empty about window stayed open"
fi
end_case close_viewer

make_archive unknown_type edit_unknown_type
begin_case unknown_type
expect_box "Объект pnlGizmo имеет неизвестный тип gizmo" "an unknown type is named"
end_case close_viewer

make_archive not_a_number edit_not_a_number
begin_case not_a_number
expect_box "'12px' is not a valid integer value" "a non-number in a whole-number key is named"
expect_box "'7cm' is not a valid integer value" "a non-number on the viewing screen is named"
keys "$PID" Return
answer_boxes "$PID" 2 1
if [ "$(selected_nodes "$PID")" = "Общие сведения" ]; then
  pass "$case: the viewing screen opens on the first page"
else
  fail "$case: no viewing screen on the first page (selected: '$(selected_nodes "$PID")')"
fi
end_case close_from_viewer

make_archive missing_files edit_missing_files
begin_case missing_files
expect_box 'Не найден файл icons\intro.bmp' "a missing contents picture is named"
keys "$PID" Return
answer_boxes "$PID" 2 1
expect_no_box_since 1 "a page whose picture is missing shows without a box"
# The request is answered once its box is.
"$client" show 'html\intro\using.htm' >"$work/$case/answer" 2>&1 &
request=$!
pids+=("$request")
answer_boxes "$PID" 5 1
expect_box 'Не найден файл: html\intro\using.htm' "a missing page asked for by the companion is named"
if wait_exit "$request" 10 && wait "$request"; then
  pass "$case: the show request is answered"
else
  fail "$case: the show request: $(cat "$work/$case/answer")"
fi
end_case close_from_viewer

make_archive not_a_picture edit_not_a_picture
begin_case not_a_picture
expect_box 'Bitmap image is not valid: icons\engine.bmp' "a contents picture that is no picture is named"
keys "$PID" Return
answer_boxes "$PID" 2 1
expect_no_box_since 1 "a page whose picture is no picture shows without a box"
end_case close_from_viewer

make_archive index_missing edit_index_missing
begin_case index_missing
keys "$PID" Return ctrl+f
search=$(main_window "$PID" '*Поиск*')
if [ -n "$search" ]; then
  xdotool windowfocus --sync "$search" type 2415
  xdotool windowfocus --sync "$search" key Return
  answer_boxes "$PID" 10 2
  expect_box 'Не найден файл html\gone\missing.htm' "a page of the index that is missing is named"
  # Esc closes the search window alone; its Ctrl+W is form_close, which ends the program.
  xdotool windowfocus --sync "$search" key Escape
  sleep 0.5
  if [ -z "$(main_window "$PID" '*Поиск*')" ] && [ -n "$(main_window "$PID")" ]; then
    pass "$case: the search window closes and the viewer stays"
  else
    fail "$case: after Esc in the search window"
  fi
else
  fail "$case: Ctrl+F opened no search window"
fi
end_case close_from_viewer

make_archive deep_indent edit_deep_indent
begin_case deep_indent
keys "$PID" Return
answer_boxes "$PID" 3 1
answer=$(timeout 10 "$client" show 'html\intro\lifting.htm' 2>&1)
answer_boxes "$PID" 3 1
expect_no_box "a node four levels deeper than the one before is taken in without a box"
if [ "${answer%% *}" = 1690 ] && [ "$(selected_nodes "$PID")" = "Deep node" ]; then
  pass "$case: the deep node is in the tree and selected when its page is asked for"
else
  fail "$case: answer to the show request: '$answer', selected: '$(selected_nodes "$PID")'"
fi
end_case close_from_viewer

sanitizer_said && fail "a sanitizer reported: $(grep -m 1 -E "$sanitizer_lines" "$work/log")"
echo "broken manuals: $failures failed checks"
[ "$failures" -eq 0 ]
