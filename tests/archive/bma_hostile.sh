#!/bin/sh
# bma on hostile input: a huge directory is read in the memory verify takes, names with
# line breaks or escape sequences neither split the index nor reach the terminal raw, and
# extract never blocks on a FIFO nor writes into anything but a regular file.
# Usage: bma_hostile.sh PATH_TO_BMA
set -u
BMA=$1
WORK=$(mktemp -d "${TMPDIR:-/tmp}/bma-hostile-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# Peak resident memory of a command in kilobytes; its output goes to out and err.
peak() {
  /usr/bin/time -f '%M' -o "$WORK/peak" "$@" >"$WORK/out" 2>"$WORK/err"
  tail -n 1 "$WORK/peak"
}

# 300 MB of directory, all zero bytes, in a sparse file: 31 million empty entries.
printf 'BMA\0\0\0\0\017\0\0\0\0\0\0\0' >"$WORK/sparse.dat"
truncate -s $((15 + 31457280 * 10)) "$WORK/sparse.dat"
verify=$(peak "$BMA" verify "$WORK/sparse.dat")
grep -q '^ok: ' "$WORK/out" || fail "verify of the sparse archive: $(cat "$WORK/out" "$WORK/err")"
# Verify holds the directory and its index; the others may hold little more.
limit=$((verify + 200000))
index=$(peak "$BMA" index "$WORK/sparse.dat")
[ "$index" -le "$limit" ] || fail "index took $index KB, verify $verify KB"
[ -s "$WORK/out" ] && fail "index of an archive without pages: $(head -c 200 "$WORK/out")"
if env -u DISPLAY "$BMA" check "$WORK/none.dat" 2>&1 | grep -q 'not in this build'; then
  echo "bma check is not in this build; its memory is not measured"
else
  check=$(env -u DISPLAY TMPDIR="$WORK" /usr/bin/time -f '%M' -o "$WORK/peak" "$BMA" check "$WORK/sparse.dat" \
    >"$WORK/out" 2>"$WORK/err"; tail -n 1 "$WORK/peak")
  [ "$check" -le $((limit + 150000)) ] || fail "check took $check KB, verify $verify KB"
fi
rm -f "$WORK/sparse.dat"

# Page names with a line feed, a carriage return and an escape sequence.
SRC=$WORK/src
mkdir -p "$SRC"
printf '<title>One</title>' >"$SRC/one.htm"
printf '<title>Fed</title>' >"$SRC/$(printf 'line\nfeed.htm')"
printf '<title>Ret</title>' >"$SRC/$(printf 'carriage\rreturn.htm')"
printf '<title>Esc</title>' >"$SRC/$(printf '\033[31mred.htm')"
"$BMA" pack "$SRC" "$WORK/names.dat" >/dev/null || fail "pack of the names"
for from in "$SRC" "$WORK/names.dat"; do
  "$BMA" index "$from" >"$WORK/out" 2>"$WORK/err"
  status=$?
  [ "$status" = 1 ] || fail "index of $from: status $status, expected 1"
  [ "$(grep -c '' "$WORK/out")" = 2 ] || fail "index of $from: $(cat "$WORK/out")"
  grep -q '^one.htm#:#One' "$WORK/out" || fail "index of $from lost a page: $(cat "$WORK/out")"
  [ "$(grep -c 'line break, left out' "$WORK/err")" = 2 ] || fail "index of $from: $(cat "$WORK/err")"
  grep -q 'line\\x0afeed.htm' "$WORK/err" || fail "index of $from names the page raw: $(cat "$WORK/err")"
done
"$BMA" list "$WORK/names.dat" >"$WORK/out" 2>"$WORK/err" || fail "list of the names"
[ "$(wc -l <"$WORK/out")" = 4 ] || fail "list splits a name: $(cat "$WORK/out")"
grep -q "$(printf '\033')" "$WORK/out" && fail "list writes an escape character raw"
grep -q '^\\x1b\[31mred.htm	' "$WORK/out" || fail "list: $(cat "$WORK/out")"

# A FIFO and a folder at entries' paths: refused at once, the other entries written.
mkdir -p "$WORK/into"
mkfifo "$WORK/into/one.htm"
mkdir "$WORK/into/$(printf '\033[31mred.htm')"
timeout 20 "$BMA" extract "$WORK/names.dat" "$WORK/into" >"$WORK/out" 2>"$WORK/err"
status=$?
[ "$status" = 1 ] || fail "extract onto a FIFO: status $status, expected 1"
[ "$(grep -c 'other than a file stands there' "$WORK/err")" = 2 ] || fail "extract: $(cat "$WORK/err")"
[ -p "$WORK/into/one.htm" ] || fail "the FIFO was replaced"
[ "$(cat "$WORK/into/$(printf 'line\nfeed.htm')")" = '<title>Fed</title>' ] || fail "an entry beside was not written"

[ "$failures" = 0 ] && echo "bma on hostile input: all checks passed"
[ "$failures" = 0 ]
