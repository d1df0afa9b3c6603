#!/usr/bin/env bash
# The client tool talks only to a viewer of its own user: a socket in a fallback folder
# that others may enter, or a socket of another user, is not connected to, even when
# something answers there.
# Usage: companion_client.sh PATH_TO_REMONT_COMPANION
set -u
client=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/companion-client-XXXXXX")
server_pid=
trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Answers every request as a viewer would and notes each connection in a file.
serve() {  # socket log
  python3 - "$1" "$2" <<'PY' &
import os, socket, struct, sys
path, log = sys.argv[1], sys.argv[2]
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.bind(path)
s.listen(4)
open(log + ".ready", "w").close()
while True:
    c, _ = s.accept()
    open(log, "a").write("connected\n")
    c.recv(65536)
    c.sendall(struct.pack("<IQQI", 1690, 7, 0, 0) + struct.pack("<IQQI", 74, 0, 0, 0))
    c.close()
PY
  server_pid=$!
  for _ in $(seq 50); do [ -e "$2.ready" ] && return; sleep 0.1; done
  fail "the stand-in viewer did not start"
}

export TMPDIR=$work/tmp
unset XDG_RUNTIME_DIR
folder=$TMPDIR/remont-$(id -u)
mkdir -p "$folder"
socket=$folder/remont-companion

# A fallback folder others may write: made beforehand by someone else.
chmod 0777 "$folder"
serve "$socket" "$work/log"
out=$("$client" show 'html\a.htm' 2>&1)
status=$?
[ "$status" = 1 ] || fail "a socket in a folder of mode 0777: status $status ($out)"
[ -e "$work/log" ] && fail "the tool connected to a socket in a folder of mode 0777"
grep -q "not a folder of this user's alone" <<<"$out" || fail "no word on the folder: $out"

# The user's own folder: the request goes through.
chmod 0700 "$folder"
out=$("$client" show 'html\a.htm' 2>&1) || fail "a socket in the user's own folder: $out"
[ "$out" = "1690 7 0" ] || fail "the answer: $out"

# A socket of another user in the user's own folder (only the superuser can make one).
if [ "$(id -u)" = 0 ]; then
  rm -f "$work/log"
  chown nobody "$socket"
  out=$("$client" show 'html\a.htm' 2>&1)
  status=$?
  if [ "$status" != 1 ] || [ -e "$work/log" ]; then fail "a socket of another user: status $status ($out)"; fi
fi

[ "$failures" = 0 ] && echo "companion client: all checks passed"
[ "$failures" = 0 ]
