#!/usr/bin/env bash
# Time and peak memory on crafted input: a directory of 300 MB of zero bytes (a sparse
# file), pages of twenty JPEGs that claim 8000 x 8000 pixels (patched frame headers and
# real flat pictures), and a page of normal pictures for comparison.
#   bench/memory_cases.sh BUILD_DIR        (needs a display for the viewer case: DISPLAY)
set -euo pipefail
build=${1:?build folder}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d /tmp/remont-memory-XXXXXX)
trap 'rm -rf "$work"' EXIT
cases="$build/bench/memory_cases"

measure() {
  local name=$1
  shift
  /usr/bin/time -f "$name|%e s|%M KB" "$@" >/dev/null 2>"$work/time" || true
  tail -n 1 "$work/time"
}

# Header "BMA", reserved, directory at 15, reserved; then 30,000,000 zero entries.
mkdir -p "$work/sparse"
printf 'BMA\0\0\0\0\x0f\0\0\0\0\0\0\0' >"$work/sparse/interface.dat"
truncate -s 300000015 "$work/sparse/interface.dat"
# The viewer finds the sample manual's files on disk beside it.
cp "$build/bin/remont" "$work/sparse/"
cp -r "$here"/manual/{html,icons,lists,media,*.txt,*.ind,*.qss} "$work/sparse/"
rm "$work/sparse/CMakeLists.txt"

for kind in patched flat; do
  mkdir -p "$work/$kind"
  "$cases" make-pictures "$work/$kind" 20 8000 "$kind" >/dev/null
done
mkdir -p "$work/normal"
"$cases" make-pictures "$work/normal" 20 640 flat >/dev/null

echo "case|time|peak RSS"
measure "bma verify, 300 MB zero directory" "$build/tools/bma/bma" verify "$work/sparse/interface.dat"
measure "archive open, 300 MB zero directory" "$cases" open-archive "$work/sparse/interface.dat"
REMONT_QUIT_WHEN_SHOWN=1 measure "viewer start, 300 MB zero directory" timeout 120 "$work/sparse/remont"
measure "page of 20 JPEGs claiming 8000x8000 (patched)" "$cases" show-page "$work/patched"
measure "page of 20 flat 8000x8000 JPEGs" "$cases" show-page "$work/flat"
measure "page of 20 flat 640x640 JPEGs" "$cases" show-page "$work/normal"
