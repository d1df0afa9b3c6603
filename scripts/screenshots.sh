#!/usr/bin/env bash
# Takes the pictures in docs/screens from the running program on its own Xvfb, driven with
# real input through xdotool as a user would, so that a change in what a screen shows
# appears in the diff of the next commit that runs it again.
#   scripts/screenshots.sh [BUILD_DIR] [--display N]
# Without BUILD_DIR it builds build/ci first. Clicks go to places in the sample manual's
# screens at their structure files' sizes: move them when a screen's layout moves.
set -euo pipefail
cd "$(dirname "$0")/.."

build="" display=""
while [ $# -gt 0 ]; do
  case $1 in
    --display) display=$2; shift 2 ;;
    *) build=$1; shift ;;
  esac
done
if [ -z "$build" ]; then
  build=build/ci
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREMONT_WERROR=ON >/dev/null
  cmake --build "$build" -j "$(nproc)"
fi
build=$(cd "$build" && pwd)
out=$PWD/docs/screens
if [ -z "$display" ]; then
  display=110
  while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/remont-screens-XXXXXX")
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Window titles are searched in Cyrillic: the program must write them as UTF-8.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data TMPDIR=$work/tmp
# As in scripts/services.sh: the movie player's sandbox does not run as root.
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
mkdir -p "$TMPDIR"
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset </dev/null >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=:$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb :$display did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }

window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
# Show effects take half a second; the pointer rests off the windows.
settle() { xdotool mousemove 1279 1023; sleep 1; }
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 1; }  # window x y
key() { xdotool windowfocus --sync "$1" key "$2"; sleep 0.7; }            # window key
# The part of the screen under the window, pop-up menus over it included; no time stamps,
# so a screen that did not change gives the same file.
shot() {  # window file [WxH+X+Y]
  local X Y WIDTH HEIGHT area=${3:-}
  if [ -z "$area" ]; then
    eval "$(xdotool getwindowgeometry --shell "$1")"
    area=${WIDTH}x${HEIGHT}+$X+$Y
  fi
  import -window root -crop "$area" +repage -strip -define png:exclude-chunks=date,time "$out/$2"
  echo "written: docs/screens/$2 ($area)"
}

# --- the program: main menu, viewing screen, workshop reference screen ------------------
"$build/bin/remont" >"$work/remont.log" 2>&1 &
pids+=($!)
main=$(window 'Светлобор-2415 — руководство')
settle
shot "$main" main-menu.png
click "$main" 387 213  # «Содержание»
click "$main" 80 94    # the contents node «Двигатель»
settle
shot "$main" viewing-screen.png
click "$main" 532 88   # «Просмотр»: the print preview of the page
print=$(window 'Предварительный просмотр')
xdotool windowmove --sync "$print" 140 100  # wider than the room right of the main window
click "$print" 234 48  # «Целиком»
click "$print" 495 48  # «2 стр.»
settle
shot "$print" print-preview.png
key "$print" Escape
key "$main" ctrl+plus  # the page two zoom steps larger, its picture with it
key "$main" ctrl+plus
settle
shot "$main" zoomed-page.png
key "$main" ctrl+0
# Qt's print dialog, in Russian: the locale here names no language.
click "$main" 613 88   # «Печать»
dialog=$(window '^Печать$')
click "$dialog" 70 158  # «Параметры >>»: its options as well
settle
shot "$dialog" print-dialog.png
key "$dialog" Escape
key "$main" Escape
click "$main" 387 297  # «Справочник мастера»
tools=$(window 'Справочник мастера')
settle
key "$tools" F4        # the pages of the engine, dropped from «Двигатель»
xdotool mousemove --window "$tools" 420 149  # over «Привод ГРМ»
sleep 0.5
shot "$tools" simple-controls.png
key "$tools" Escape
key "$tools" Escape

# --- the media screen, opened from the main menu -------------------------------------
click "$main" 387 339  # «Мультимедиа»: the video clip and the movie start as it opens
media=$(window 'мультимедиа')
sleep 1.5              # the clip and the movie under way, the fan turning
shot "$media" media-screen.png
key "$media" Escape

# --- the widgets screen, opened from the main menu -----------------------------------
click "$main" 387 381  # «Узлы и данные»
widgets=$(window 'узлы и данные')
settle
click "$widgets" 65 129   # «Двигатель»: its parts to check off
click "$widgets" 903 157  # «>» beside the strip: the second picture, framed in red
settle
shot "$widgets" widgets-screen.png
key "$widgets" Escape

# --- the enlarged picture opened from a picture link, and the picture screen ------------
click "$main" 387 213  # «Содержание»: the engine's page still read
key "$main" alt+Left   # back to the vehicle page
click "$main" 504 405  # the general view in the page
viewpic=$(window 'Общий вид автомобиля Светлобор-2415')
settle
shot "$viewpic" picture-window.png
xdotool mousemove --window "$viewpic" 330 520 click 4 click 4 click 4 click 4
settle                 # four wheel steps about the cab's door
shot "$viewpic" picture-zoomed.png
key "$viewpic" Escape
xdotool mousemove --window "$main" 500 300 click 5 click 5 click 5
sleep 0.5
click "$main" 530 437  # «отдельном экране»
picture=$(window '^Общий вид автомобиля$')
settle
shot "$picture" image-screen.png
key "$picture" Escape
key "$main" Escape

# --- search over the viewing screen, the thesaurus, the about window ------------------
click "$main" 387 213  # «Содержание»
key "$main" ctrl+f
search=$(window 'Поиск по руководству')
xdotool windowmove --sync "$search" 905 272  # over the right of the viewing screen
xdotool windowfocus --sync "$search" type --delay 20 'ремень ГРМ'
key "$search" Return
click "$search" 60 189  # the first result: its page opens with the phrase selected
settle
shot "$main" search.png 952x513+320+272
key "$main" ctrl+t
tesaurus=$(window 'Тезаурус')
xdotool windowfocus --sync "$tesaurus" type --delay 20 'ГРМ'
key "$tesaurus" Return
settle
shot "$tesaurus" thesaurus.png
key "$tesaurus" Escape
key "$main" Escape     # the main menu: its «О руководстве» opens the about window
click "$main" 387 255  # «О руководстве»
about=$(window 'О руководстве')
settle
shot "$about" about.png
key "$about" Escape
key "$main" alt+x

# --- tools/preview: the welcome window in the light look and in its own dark look -----
preview() { "$build/tools/preview/preview" "$build/bin/interface.dat" struct_welcome.txt "$@" \
              >>"$work/preview.log" 2>&1 & pids+=($!); }
preview --object default
light=$(window 'Светлобор-2415»')
preview
for _ in $(seq 50); do
  dark=$(xdotool search --onlyvisible --name 'Светлобор-2415»' | grep -vx "$light" | head -n 1 || true)
  [ -n "$dark" ] && break
  sleep 0.1
done
xdotool windowmove --sync "$dark" 220 233
settle
shot "$dark" skinned-windows.png 1024x700+0+0

# --- the viewing screen on a 1920x1080 screen at scale 2: half as many places, each
# twice the pixels, so clicks go to twice the places above -----------------------------
large=$((display + 10))
while [ -e "/tmp/.X$large-lock" ] || [ -e "/tmp/.X11-unix/X$large" ]; do large=$((large + 1)); done
Xvfb ":$large" -screen 0 1920x1080x24 -nolisten tcp -noreset </dev/null >"$work/xvfb-large.log" 2>&1 &
pids+=($!)
export DISPLAY=:$large
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
QT_SCALE_FACTOR=2 "$build/bin/remont" >"$work/remont-large.log" 2>&1 &
pids+=($!)
main=$(window 'Светлобор-2415 — руководство')
settle
click "$main" 774 426    # «Содержание»
click "$main" 160 188    # the contents node «Двигатель»
settle
shot "$main" main-scale2.png
key "$main" alt+x
