#!/usr/bin/env bash
# Start-up of the viewer on main screens a careless author could write, whole process:
# time and peak memory (/usr/bin/time -v) until the main window is first painted.
#   nested DEPTH   DEPTH panels, each aligned to the client area of the one before
#   huge           a window 2,000,000,000 pixels wide and high
# Needs a display (DISPLAY set) and the build's bma.
#   bench/hostile_screens.sh BUILD_DIR nested 1000
#   bench/hostile_screens.sh BUILD_DIR huge
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
shape=${2:?nested or huge}
depth=${3:-1000}
work=$(mktemp -d /tmp/remont-hostile-XXXXXX)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/src" "$work/program"
{
  printf '[frmMain]\ntype=form\n'
  if [ "$shape" = huge ]; then
    printf 'width=2000000000\nheight=2000000000\n'
  else
    printf 'width=775\nheight=513\n'
  fi
  if [ "$shape" = nested ]; then
    master=frmMain
    for i in $(seq 1 "$depth"); do
      printf '[p%d]\ntype=panel\nalign=client\n' "$i"
      [ "$i" -gt 1 ] && printf 'master=%s\n' "$master"
      master=p$i
    done
  fi
} >"$work/src/struct_main.txt"
printf '[frmShow]\ntype=form\n' >"$work/src/struct_show.txt"
"$build/tools/bma/bma" pack "$work/src" "$work/program/interface.dat" >/dev/null
cp "$build/bin/remont" "$work/program/"
# A folder of its own for the single-instance lock and the settings: another copy of the
# viewer running elsewhere must not end this one at once.
mkdir -p "$work/tmp" "$work/home"
chmod 700 "$work/tmp"
TMPDIR=$work/tmp XDG_RUNTIME_DIR=$work/tmp XDG_CONFIG_HOME=$work/home REMONT_QUIT_WHEN_SHOWN=1 \
  /usr/bin/time -v "$work/program/remont" 2>"$work/time" >/dev/null || true
grep -E 'Exit status|Elapsed|Maximum resident' "$work/time"
