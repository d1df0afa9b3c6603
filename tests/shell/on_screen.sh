#!/usr/bin/env bash
# Runs the on-screen suite on an X screen of its own, of the given size and scale:
#   on_screen.sh PROGRAM WIDTHxHEIGHT SCALE
# Skipped (77) where there is no Xvfb.
set -euo pipefail
program=$1 size=$2 scale=$3
command -v Xvfb >/dev/null || { echo "no Xvfb: skipped"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/remont-onscreen-XXXXXX")
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/number" </dev/null >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/number" ] && break; sleep 0.05; done
[ -s "$work/number" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
DISPLAY=:$(cat "$work/number") QT_SCALE_FACTOR=$scale "$program" "${@:4}"
