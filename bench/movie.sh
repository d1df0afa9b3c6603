#!/usr/bin/env bash
# What drawing a Flash movie costs: the sample's media screen opened from the main menu,
# RUNS times, each run in its own settings and temporary folders. For each run: whether
# the web engine is loaded at the main menu (it must not be), the time from the click to
# the movie's first drawn frame (its blue bar seen on the screen), and the memory of the
# program with the engine's processes (proportional set sizes) before and after.
# Needs a display (scripts/services.sh starts Xvfb) and xdotool, ImageMagick.
#   bench/movie.sh BUILD_DIR        (RUNS, default 5)
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/remont-movie-XXXXXX")
trap 'pkill -P $$ 2>/dev/null || true; rm -rf "$work"' EXIT
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi

# Proportional set size of a process and its descendants, in MB.
pss() {
  local total=0 p
  for p in $1 $(pgrep -d ' ' -P "$1" 2>/dev/null) $(for c in $(pgrep -P "$1"); do pgrep -P "$c"; done); do
    total=$((total + $(awk '/^Pss:/ {s += $2} END {print s + 0}' "/proc/$p/smaps_rollup" 2>/dev/null || echo 0)))
  done
  echo $((total / 1024))
}
now() { date +%s%N; }
# The movie's bar (0x2F6DB5) somewhere in the flash panel of the media window.
bar_shown() { import -window "$1" -crop 300x160+530+128 -format %c histogram:info:- 2>/dev/null | grep -qiE "\((4[0-9]|5[0-5]),(10[0-9]|11[0-9]),(17[0-9]|18[0-9])\)"; }

printf '%-4s %-22s %-16s %-14s %-14s\n' run "engine at main menu" "first frame ms" "menu MB" "media MB"
# A window of the program by its title. xdotool's --name reads the legacy WM_NAME, which
# the program writes in Latin-1 in a C locale; getwindowname gives the UTF-8 title.
window_titled() {  # pid pattern seconds
  local until=$((SECONDS + $3)) w
  while [ "$SECONDS" -lt "$until" ]; do
    for w in $(xdotool search --all --onlyvisible --pid "$1" 2>/dev/null); do
      # shellcheck disable=SC2254
      case "$(xdotool getwindowname "$w" 2>/dev/null)" in $2) echo "$w"; return 0 ;; esac
    done
    sleep 0.1
  done
}

for run in $(seq "${RUNS:-5}"); do
  dir=$work/$run
  mkdir -p "$dir/tmp" "$dir/runtime"
  chmod 0700 "$dir/runtime"
  XDG_CONFIG_HOME=$dir/config XDG_DATA_HOME=$dir/data TMPDIR=$dir/tmp XDG_RUNTIME_DIR=$dir/runtime \
    "$build/bin/remont" >"$dir/log" 2>&1 &
  pid=$!
  main=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
  sleep 1
  engine=no
  grep -q libQt6WebEngineCore "/proc/$pid/maps" && engine=yes
  before=$(pss "$pid")
  start=$(now)
  xdotool mousemove --window "$main" 387 339 click 1  # «Мультимедиа»
  media=$(window_titled "$pid" '*мультимедиа*' 20)
  shown=""
  for _ in $(seq 400); do
    if bar_shown "$media"; then shown=$((($(now) - start) / 1000000)); break; fi
    sleep 0.02
  done
  sleep 2
  after=$(pss "$pid")
  printf '%-4s %-22s %-16s %-14s %-14s\n' "$run" "$engine" "${shown:-never}" "$before" "$after"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
