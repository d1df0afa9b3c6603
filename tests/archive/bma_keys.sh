#!/bin/sh
# bma keys prints the authors' reference from the viewer's tables: the checked-in copy
# must be what it prints today, so a table changed without it fails here.
# Usage: bma_keys.sh PATH_TO_BMA REFERENCE_FILE
set -u
BMA=$1 REFERENCE=$2
WORK=$(mktemp -d "${TMPDIR:-/tmp}/bma-keys-test-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
if ! env -u DISPLAY "$BMA" keys >"$WORK/out" 2>"$WORK/err"; then
  echo "FAIL: bma keys failed: $(cat "$WORK/err")" >&2
  exit 1
fi
[ -s "$WORK/err" ] && { echo "FAIL: bma keys wrote to stderr: $(cat "$WORK/err")" >&2; exit 1; }
if ! diff -u "$REFERENCE" "$WORK/out" >"$WORK/diff"; then
  head -n 40 "$WORK/diff" >&2
  echo "FAIL: $REFERENCE is not what bma keys prints; write it again with" >&2
  echo "  $BMA keys > $REFERENCE" >&2
  exit 1
fi
echo "bma keys: the reference is up to date"
