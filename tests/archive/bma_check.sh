#!/bin/sh
# bma check: the sample manual, packed and as a folder, is clean; a broken folder prints
# its lines in UTF-8 and fails; warnings alone do not fail; nothing is left behind.
# Usage: bma_check.sh PATH_TO_BMA PROGRAM_FOLDER MANUAL_FOLDER
set -u
BMA=$1 PROGRAM=$2 MANUAL=$3
WORK=$(mktemp -d "${TMPDIR:-/tmp}/bma-check-test-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
export TMPDIR="$WORK"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
check() {  # expected-status description arguments...
  want=$1; what=$2; shift 2
  env -u DISPLAY "$BMA" check "$@" >"$WORK/out" 2>"$WORK/err"
  got=$?
  [ "$got" = "$want" ] || { fail "$what: exit status $got, expected $want"; cat "$WORK/out" "$WORK/err" >&2; }
}

check 0 "sample archive" "$PROGRAM/interface.dat"
[ "$(cat "$WORK/out")" = "0 errors, 0 warnings" ] || fail "sample archive: $(cat "$WORK/out")"
check 0 "sample folder" "$MANUAL" --beside "$PROGRAM"
[ "$(cat "$WORK/out")" = "0 errors, 0 warnings" ] || fail "sample folder: $(cat "$WORK/out")"
[ -s "$WORK/err" ] && fail "the sample's check wrote to stderr: $(cat "$WORK/err")"

BROKEN=$WORK/broken
mkdir -p "$BROKEN"
# The program's other windows' files, so that only struct_main.txt is at fault.
for window in show search tesaurus about print; do
  printf '[f]\ntype=form\n' >"$BROKEN/struct_$window.txt"
done
printf '[f]\r\ntype=form\r\n[кнопка]\r\ntype=button\r\n[b]\r\ntype=button\r\nleft=abc\r\n' | iconv -f UTF-8 -t CP1251 \
  >"$BROKEN/struct_main.txt"
check 1 "broken folder" "$BROKEN"
grep -qx 'struct_main.txt: \[кнопка\]: error: .*' "$WORK/out" || fail "broken folder, name: $(cat "$WORK/out")"
grep -qx "struct_main.txt: \[b\] left: error: 'abc' is not a valid integer value" "$WORK/out" \
  || fail "broken folder, value: $(cat "$WORK/out")"
grep -qx '2 errors, 0 warnings' "$WORK/out" || fail "broken folder, count: $(cat "$WORK/out")"

printf '[f]\ntype=form\n[b]\ntype=button\ncolour=red\n' >"$BROKEN/struct_main.txt"
check 0 "warnings only" "$BROKEN"
grep -qx 'struct_main.txt: \[b\] colour: warning: no such key for this type; ignored' "$WORK/out" \
  || fail "warnings only: $(cat "$WORK/out")"

check 2 "no manual named"
check 1 "missing archive" "$WORK/none.dat"
# Neither the packed folder nor a copy of a structure file stays.
leftover=$(find "$WORK" -mindepth 1 -maxdepth 1 \( -name 'bma-check-*' -o -name 'BMA*' \))
[ -z "$leftover" ] || fail "left behind: $leftover"

[ "$failures" = 0 ] && echo "bma check: all cases passed"
[ "$failures" = 0 ]
