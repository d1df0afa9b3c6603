#!/bin/sh
# bma search and the index of words: the sample lists the timing-belt page first for
# «ремень ГРМ»; a page changed after the index was made is an error of bma check until the
# index is made again; a manual without word_search lists the phrase's pages by caption.
# Usage: bma_words.sh PATH_TO_BMA PROGRAM_FOLDER
set -u
BMA=$1 PROGRAM=$2
WORK=$(mktemp -d "${TMPDIR:-/tmp}/bma-words-test-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
export TMPDIR="$WORK"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
tab=$(printf '\t')

"$BMA" search "$PROGRAM/interface.dat" 'ремень ГРМ' >"$WORK/found" || fail "search: exit status $?"
first=$(head -n 1 "$WORK/found")
case $first in
  "Замена ремня привода газораспределительного механизма$tab"[0-9]*"$tab"*"[ГРМ]"*) ;;
  *) fail "search: first line is '$first'" ;;
esac

SAMPLE=$WORK/sample
"$BMA" extract "$PROGRAM/interface.dat" "$SAMPLE" >/dev/null || fail "extract: exit status $?"
printf '<p>new</p>\r\n' >>"$SAMPLE/html/engine/timing_belt.htm"
env -u DISPLAY "$BMA" check "$SAMPLE" --beside "$PROGRAM" >"$WORK/out" 2>&1 && fail "stale index: exit status 0"
grep -qx 'words.idx: error: page html\\engine\\timing_belt.htm changed after the index was made; make it again with bma index --words' \
  "$WORK/out" || fail "stale index: $(cat "$WORK/out")"
"$BMA" index "$SAMPLE" --contents contents.txt --output "$SAMPLE/file.ind" --words "$SAMPLE/words.idx" >/dev/null ||
  fail "index: exit status $?"
env -u DISPLAY "$BMA" check "$SAMPLE" --beside "$PROGRAM" >"$WORK/out" 2>&1 || fail "made again: $(cat "$WORK/out")"
grep -qx '0 errors, 0 warnings' "$WORK/out" || fail "made again: $(cat "$WORK/out")"

PLAIN=$WORK/plain
mkdir -p "$PLAIN"
printf '[frmSearch]\r\ntype=form\r\n' >"$PLAIN/struct_search.txt"
printf '<p>hello world</p>' >"$PLAIN/a.htm"
printf '<p>world, hello</p>' >"$PLAIN/b.htm"
printf 'a.htm#:#Beta\r\nb.htm#:#alpha\r\n' >"$PLAIN/file.ind"
[ "$("$BMA" search "$PLAIN" 'hello world')" = "Beta" ] || fail "phrase: $("$BMA" search "$PLAIN" 'hello world')"
printf '[frmSearch]\r\ntype=form\r\nword_search=1\r\n' >"$PLAIN/struct_search.txt"
[ "$("$BMA" search "$PLAIN" 'hello world' | cut -f1 | tr '\n' ' ')" = "Beta alpha " ] ||
  fail "words: $("$BMA" search "$PLAIN" 'hello world')"

[ "$failures" = 0 ] && echo "bma search and words.idx: all cases passed"
[ "$failures" = 0 ]
