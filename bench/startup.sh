#!/usr/bin/env bash
# Start-up to the main menu screen drawn, whole process, over several runs:
#   the empty Qt window, the viewer on the sample manual, the viewer on a generated
#   manual of PAGES pages. Needs a display (scripts/services.sh starts Xvfb) and hyperfine.
#   bench/startup.sh BUILD_DIR [PAGES]
set -euo pipefail
build=${1:?build folder}
pages=${2:-20000}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d /tmp/remont-startup-XXXXXX)
trap 'rm -rf "$work"' EXIT

# The viewer finds interface.dat in its own folder: give each manual a copy of the program.
mkdir -p "$work/sample" "$work/large"
cp "$build/bin/remont" "$build/bin/interface.dat" "$work/sample/"
python3 "$here/bench/make_large_manual.py" "$here/manual" "$work/large-src" --pages "$pages" >/dev/null
"$build/tools/bma/bma" pack "$work/large-src" "$work/large/interface.dat" \
  --scramble "html\*.htm" --scramble contents.txt --scramble file.ind >/dev/null
cp "$build/bin/remont" "$work/large/"

export REMONT_QUIT_WHEN_SHOWN=1
hyperfine --warmup 2 --runs "${RUNS:-15}" --export-markdown "$work/result.md" \
  -n "empty Qt window" "$build/bench/empty_window" \
  -n "sample manual" "$work/sample/remont" \
  -n "$pages pages" "$work/large/remont"
cat "$work/result.md"
for name in sample large; do
  /usr/bin/time -f "$name: max RSS %M KB" "$work/$name/remont" 2>&1 | tail -n 1
done
