#!/usr/bin/env bash
# Start-up of the viewer on main screens a careless author could write, whole process:
# time and peak memory (/usr/bin/time -v) until the main window is first painted.
#   nested DEPTH   DEPTH panels, each aligned to the client area of the one before, under
#                  the sample's theme set by the window's "skin" key
#   huge           a window 2,000,000,000 pixels wide and high
#   grid ROWS      a grid of ROWS rows of 3 cells (1,000,000: 30 MB)
#   htmlgrid ROWS  the same data in an HTML grid
#   wide CELLS     a grid of 2 rows of CELLS cells
#   diagram LINES  a diagram of LINES data lines
#   strip ENTRIES  a picture strip of ENTRIES entries
#   links COUNT    a page of COUNT linked pictures
#   missing COUNT  a page of COUNT distinct missing animated pictures
#   movie CALLS    a movie of CALLS FSCommand calls, 16 a frame, playing (its clock:
#                  bench/movie_clock)
#   plain BYTES    a page of BYTES of plain text: what text alone costs
# Needs a display (DISPLAY set) and the build's bma. Runs end after TIMEOUT (60) seconds.
# RUNNER goes before the program, e.g. RUNNER="perf record -g -o /tmp/nested.data".
#   bench/hostile_screens.sh BUILD_DIR nested 3000
#   bench/hostile_screens.sh BUILD_DIR grid 1000000
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?build folder}" && pwd)
shape=${2:?shape}
count=${3:-1000}
work=$(mktemp -d /tmp/remont-hostile-XXXXXX)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/src" "$work/program"
# One control on the whole window, loading the crafted data.
control() {
  printf '[view]\ntype=%s\nleft=0\ntop=0\nwidth=760\nheight=470\n' "$1"
  shift
  printf '%s\n' "$@"
}
{
  printf '[frmMain]\ntype=form\n'
  if [ "$shape" = huge ]; then
    printf 'width=2000000000\nheight=2000000000\n'
  else
    printf 'width=775\nheight=513\n'
  fi
  case $shape in
    nested)
      printf 'skin=remont.qss*default\n'
      master=frmMain
      for i in $(seq 1 "$count"); do
        printf '[p%d]\ntype=panel\nalign=client\n' "$i"
        [ "$i" -gt 1 ] && printf 'master=%s\n' "$master"
        master=p$i
      done
      ;;
    grid) control grid 'load=data\grid.txt' ;;
    wide) control grid 'load=data\grid.txt' ;;
    htmlgrid) control html_grid 'load=data\grid.txt' ;;
    diagram) control diagram 'load=data\diagram.txt' ;;
    strip) control list_img 'load=data\strip.txt' ;;
    links) control html 'load=html\links.htm' ;;
    missing) control html 'load=html\missing.htm' ;;
    plain) control html 'load=html\plain.htm' ;;
    movie)
      printf 'action=flash_play*view\n'
      control flash 'load=media\calls.swf'
      ;;
  esac
} >"$work/src/struct_main.txt"
# The windows every start builds besides the main one: the search window needs its
# controls.
printf '[frm]\ntype=form\n' >"$work/src/struct_show.txt"
cp "$here/../manual/struct_search.txt" "$here/../manual/remont.qss" "$work/src/"
"$build/tools/bma/bma" pack "$work/src" "$work/program/interface.dat" >/dev/null
cp "$build/bin/remont" "$work/program/"
case $shape in
  htmlgrid) python3 "$here/make_hostile_data.py" "$work/program" grid "$count" ;;
  nested | huge) ;;
  plain)
    mkdir -p "$work/program/html"
    python3 -c "import sys; sys.stdout.write('<html><body><pre>' + ('plain text line of words\r\n' * (int(sys.argv[1]) // 26)) + '</pre></body></html>')" \
      "$count" >"$work/program/html/plain.htm"
    ;;
  *) python3 "$here/make_hostile_data.py" "$work/program" "$shape" "$count" ;;
esac
# A folder of its own for the single-instance lock and the settings: another copy of the
# viewer running elsewhere must not end this one at once.
mkdir -p "$work/tmp" "$work/home"
chmod 700 "$work/tmp"
read -r -a runner <<<"${RUNNER:-}"
env TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/tmp" XDG_CONFIG_HOME="$work/home" REMONT_QUIT_WHEN_SHOWN=1 \
  /usr/bin/time -v "${runner[@]}" "$work/program/remont" 2>"$work/time" >/dev/null &
timer=$!
# A run that has not painted by then is ended; time still reports what it used.
(sleep "${TIMEOUT:-60}" && pkill -KILL -P "$timer" -x remont) 2>/dev/null &
watchdog=$!
# What the viewer reports about the data (a message box) is answered with Return.
if command -v xdotool >/dev/null; then
  (while sleep 0.2; do xdotool key Return 2>/dev/null; done) &
  answer=$!
fi
wait "$timer" || true
kill "$watchdog" ${answer:+"$answer"} 2>/dev/null || true
grep -E 'Exit status|terminated by signal|Elapsed|Maximum resident' "$work/time"
