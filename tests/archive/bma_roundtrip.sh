#!/bin/sh
# bma packs a folder, and list, cat, extract and verify give back the same names and
# bytes, scrambled entries included; damaged and hostile archives fail cleanly.
# Usage: bma_roundtrip.sh PATH_TO_BMA
set -u
BMA=$1
WORK=$(mktemp -d "${TMPDIR:-/tmp}/bma-test-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
expect_status() {  # expected-status description command...
  want=$1; what=$2; shift 2
  "$@" >"$WORK/out" 2>"$WORK/err"
  got=$?
  [ "$got" = "$want" ] || { fail "$what: exit status $got, expected $want"; cat "$WORK/err" >&2; }
}

SRC=$WORK/src
mkdir -p "$SRC/html/pics" "$SRC/страницы"
printf 'struct' >"$SRC/struct_main.txt"
printf '<html>page</html>' >"$SRC/html/page1.htm"
head -c 5000 /dev/urandom >"$SRC/html/pics/photo.jpg"
printf 'Кириллица' >"$SRC/страницы/глава.htm"
: >"$SRC/empty.txt"
printf 'upper' >"$SRC/UPPER.TXT"

expect_status 0 "pack" "$BMA" pack "$SRC" "$WORK/interface.dat" --scramble '*.htm' --scramble 'html\pics\*'
expect_status 0 "list" "$BMA" list "$WORK/interface.dat"
cut -f1 "$WORK/out" | sort >"$WORK/names"
printf '%s\n' 'empty.txt' 'html\page1.htm' 'html\pics\photo.jpg' 'struct_main.txt' 'upper.txt' 'страницы\глава.htm' \
  | sort >"$WORK/expected-names"
cmp -s "$WORK/names" "$WORK/expected-names" || fail "list names: $(cat "$WORK/names")"
scrambled=$(awk -F '\t' '$4 == "yes" { print $1 }' "$WORK/out" | sort | tr '\n' ' ')
[ "$scrambled" = 'html\page1.htm html\pics\photo.jpg страницы\глава.htm ' ] || fail "scrambled entries: $scrambled"

# The scrambled bytes must not lie in the archive as they were.
grep -q 'page</html>' "$WORK/interface.dat" && fail "a scrambled page is stored in the clear"

expect_status 0 "cat" "$BMA" cat "$WORK/interface.dat" 'HTML\Page1.HTM'
cmp -s "$WORK/out" "$SRC/html/page1.htm" || fail "cat of a scrambled page"
expect_status 0 "cat cyrillic" "$BMA" cat "$WORK/interface.dat" 'СТРАНИЦЫ\Глава.htm'
cmp -s "$WORK/out" "$SRC/страницы/глава.htm" || fail "cat of a Cyrillic name"
expect_status 1 "cat of a missing entry" "$BMA" cat "$WORK/interface.dat" missing.txt

expect_status 0 "extract" "$BMA" extract "$WORK/interface.dat" "$WORK/out-dir"
mv "$WORK/src/UPPER.TXT" "$WORK/src/upper.txt"  # names are stored lower-cased
diff -r "$SRC" "$WORK/out-dir" >&2 || fail "extracted files differ from the packed ones"

expect_status 0 "verify" "$BMA" verify "$WORK/interface.dat"
size=$(wc -c <"$WORK/interface.dat")
head -c $((size - 3)) "$WORK/interface.dat" >"$WORK/truncated.dat"
expect_status 1 "verify of a truncated copy" "$BMA" verify "$WORK/truncated.dat"
expect_status 1 "list of a truncated copy" "$BMA" list "$WORK/truncated.dat"
printf 'not an archive at all' >"$WORK/junk.dat"
expect_status 1 "verify of a file without the signature" "$BMA" verify "$WORK/junk.dat"
grep -q 'Неверная сигнатура архива' "$WORK/err" || fail "signature message missing"
expect_status 1 "verify of a missing file" "$BMA" verify "$WORK/none.dat"

# One entry whose data reaches past the end: verify and extract say so.
# Header: "BMA", reserved, directory at 17, reserved; data "hi"; entry "a" of 99 bytes at 15.
printf 'BMA\0\0\0\0\021\0\0\0\0\0\0\0hi\001a\143\0\0\0\017\0\0\0\0' >"$WORK/past.dat"
expect_status 1 "verify of an entry past the end" "$BMA" verify "$WORK/past.dat"
expect_status 1 "extract of an entry past the end" "$BMA" extract "$WORK/past.dat" "$WORK/past-out"

# Hostile names are refused; the rest is still extracted and nothing lands outside.
# Data "ok" at 15, directory at 17: "..\evil", "Z:\evil", "\evil", "sub\..\..\evil", "good\ok.txt".
entry() {
  printf "\\$(printf '%03o' ${#1})"
  printf '%s' "$1"
  printf '\002\0\0\0\017\0\0\0\0'
}
{
  printf 'BMA\0\0\0\0\021\0\0\0\0\0\0\0ok'
  entry '..\evil'; entry 'Z:\evil'; entry '\evil'; entry 'sub\..\..\evil'; entry 'good\ok.txt'
} >"$WORK/hostile.dat"
mkdir -p "$WORK/jail/inner"
expect_status 1 "extract of hostile names" "$BMA" extract "$WORK/hostile.dat" "$WORK/jail/inner"
[ "$(grep -c 'refused entry' "$WORK/err")" = 4 ] || fail "expected four refusals: $(cat "$WORK/err")"
[ "$(cat "$WORK/jail/inner/good/ok.txt" 2>/dev/null)" = ok ] || fail "the good entry was not extracted"
[ -z "$(find "$WORK/jail" -name evil)" ] && [ ! -e "$WORK/evil" ] || fail "a hostile entry was written"

# Symbolic links that already stand in the target folder are never followed: an entry
# that would be written through one is refused, the others are still extracted.
mkdir -p "$WORK/outside" "$WORK/linked/html"
printf 'keep' >"$WORK/outside/struct_main.txt"
ln -s "$WORK/outside" "$WORK/linked/html/pics"
ln -s "$WORK/outside/struct_main.txt" "$WORK/linked/struct_main.txt"
ln -s "$WORK/outside/dangling" "$WORK/linked/empty.txt"
expect_status 1 "extract past symbolic links" "$BMA" extract "$WORK/interface.dat" "$WORK/linked"
[ "$(grep -c 'symbolic link' "$WORK/err")" = 3 ] || fail "expected three refused links: $(cat "$WORK/err")"
[ "$(ls "$WORK/outside")" = struct_main.txt ] && [ "$(cat "$WORK/outside/struct_main.txt")" = keep ] \
  || fail "an entry was written through a symbolic link: $(ls "$WORK/outside")"
cmp -s "$WORK/linked/html/page1.htm" "$SRC/html/page1.htm" || fail "an entry beside the links was not extracted"
[ -L "$WORK/linked/html/pics" ] && [ -L "$WORK/linked/struct_main.txt" ] || fail "a link was replaced"

# A name code page 1251 cannot hold stops the pack; nothing is written.
mkdir -p "$WORK/bad-src"
printf 'x' >"$WORK/bad-src/ok.txt"
printf 'x' >"$WORK/bad-src/日本.txt"
expect_status 1 "pack of a name outside code page 1251" "$BMA" pack "$WORK/bad-src" "$WORK/bad.dat"
[ -e "$WORK/bad.dat" ] && fail "an archive was written despite the bad name"
[ -z "$(find "$WORK" -maxdepth 1 -name 'bad.dat.*')" ] || fail "a temporary file was left behind"

# An empty folder gives the empty archive, which opens with no entries.
mkdir -p "$WORK/empty-src"
expect_status 0 "pack of an empty folder" "$BMA" pack "$WORK/empty-src" "$WORK/empty.dat"
[ ! -s "$WORK/empty.dat" ] || fail "the empty archive is not empty"
expect_status 0 "verify of the empty archive" "$BMA" verify "$WORK/empty.dat"

# The search index: every page in name order from the archive, or a contents list's pages.
expect_status 0 "index of an archive" "$BMA" index "$WORK/interface.dat"
[ "$(tr -d '\r' <"$WORK/out" | iconv -f cp1251 -t utf-8)" = "$(printf 'html\\page1.htm#:#page1.htm\nстраницы\\глава.htm#:#глава.htm')" ] ||
  fail "index of an archive: $(iconv -f cp1251 -t utf-8 "$WORK/out")"
printf 'Page;html\\page1.htm\r\nGone;html\\gone.htm\r\n' >"$SRC/contents.txt"
expect_status 1 "index of a contents list naming a missing page" "$BMA" index "$SRC" --contents contents.txt \
  --output "$WORK/file.ind"
[ "$(cat "$WORK/file.ind")" = 'html\page1.htm#:#page1.htm' ] || fail "index of a contents list: $(cat "$WORK/file.ind")"
grep -q 'gone.htm' "$WORK/err" || fail "the missing page is not named"

expect_status 2 "no command" "$BMA"
expect_status 2 "unknown command" "$BMA" frobnicate x

[ "$failures" = 0 ] && echo "bma round trip: all checks passed"
exit "$failures"
