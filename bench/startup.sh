#!/usr/bin/env bash
# Start-up to the main menu screen painted: the empty Qt window, the viewer on the sample
# manual, the viewer on generated manuals of PAGES pages (three contents levels, three
# pictures a page). Runs are interleaved, each in its own temporary, runtime and settings
# folder, pinned to two cores, and must really paint (bench/startup_runs.py checks).
# Needs a display (scripts/services.sh starts Xvfb).
#   bench/startup.sh BUILD_DIR [PAGES ...]      (default 20000 100000; RUNS, CORES)
# With BEFORE=OTHER_BUILD_DIR each manual also runs with that build's program, in the
# same rounds ("before: ..."), for a before-and-after table.
set -euo pipefail
build=${1:?build folder}
shift
if [ $# -gt 0 ]; then pages=("$@"); else pages=(20000 100000); fi
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/remont-startup-XXXXXX")
trap 'rm -rf "$work"' EXIT

# The viewer finds interface.dat in its own folder: give each manual a copy of the program.
# A build's program beside a manual: its folder is the manual's with the build's mark.
place() {  # build manual-dir mark
  mkdir -p "$2$3"
  cp "$1/bin/remont" "$2$3/"
  [ -e "$2$3/interface.dat" ] || ln "$2/interface.dat" "$2$3/interface.dat"
}
builds=("$build")
marks=("")
if [ -n "${BEFORE:-}" ]; then builds+=("$BEFORE"); marks+=("-before"); fi
mkdir -p "$work/sample"
cp "$build/bin/interface.dat" "$work/sample/"
programs=("empty Qt window!=$build/bench/empty_window")
manuals=("sample manual=$work/sample")
for n in "${pages[@]}"; do
  mkdir -p "$work/large$n"
  python3 "$here/bench/make_large_manual.py" "$here/manual" "$work/src$n" --pages "$n" >/dev/null
  "$build/tools/bma/bma" pack "$work/src$n" "$work/large$n/interface.dat" \
    --scramble "html\*.htm" --scramble contents.txt --scramble file.ind >/dev/null
  rm -rf "$work/src$n"
  manuals+=("$n pages=$work/large$n")
done
for i in "${!builds[@]}"; do
  for entry in "${manuals[@]}"; do
    place "${builds[$i]}" "${entry#*=}" "${marks[$i]}"
    programs+=("${marks[$i]:+before: }${entry%%=*}=${entry#*=}${marks[$i]}/remont")
  done
done

python3 "$here/bench/startup_runs.py" --runs "${RUNS:-15}" --cores "${CORES-0,1}" "${programs[@]}"
echo
# The whole run's peak, for comparison: the probe's grab and what was built after the
# first paint included.
for entry in "${programs[@]:1}"; do
  TMPDIR=$work XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config REMONT_QUIT_WHEN_SHOWN=1 \
    /usr/bin/time -f "${entry%%=*}: whole run max RSS %M KB" "${entry#*=}" 2>&1 | grep 'max RSS'
done
