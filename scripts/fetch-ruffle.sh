#!/usr/bin/env bash
# Fetches the Flash player the movie control draws with (Ruffle's self-hosted web build)
# from the npm registry at a pinned version, checks the archive against its pinned hash,
# and unpacks what the player needs into DEST: the scripts, the WebAssembly and the
# licences. Quick when DEST already holds it. With --check it fetches nothing and only
# says, by its exit status, whether DEST holds this version.
#   bash scripts/fetch-ruffle.sh [--check] DEST
set -euo pipefail

VERSION=0.6.0
SHA512=3f65f5cc310d06888bb766633dcb14cda0f1a11edf545d9ed54fdb8bb85b2004048e4ca4c658d2a06f0081bcb01ef9555732fd639b4864c46a0f0226df58e03c
check=false
[ "${1:-}" = --check ] && { check=true; shift; }
dest=${1:?usage: fetch-ruffle.sh [--check] DEST}

[ -f "$dest/ruffle.js" ] && [ -f "$dest/.sha512" ] && [ "$(cat "$dest/.sha512")" = "$SHA512" ] && exit 0
$check && exit 1
command -v npm >/dev/null || { echo "fetch-ruffle: npm is not installed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "Fetching the Flash player (@ruffle-rs/ruffle $VERSION) from the npm registry" >&2
(cd "$work" && npm pack --silent "@ruffle-rs/ruffle@$VERSION" >/dev/null)
archive=$work/ruffle-rs-ruffle-$VERSION.tgz
if [ "$(sha512sum "$archive" | cut -d' ' -f1)" != "$SHA512" ]; then
  echo "fetch-ruffle: the archive does not match its pinned hash; not used" >&2
  exit 1
fi
tar -xzf "$archive" -C "$work"
mkdir -p "$dest.new"
(cd "$work/package" && cp ruffle.js core.ruffle.*.js ./*.wasm LICENSE_MIT LICENSE_APACHE "$dest.new/")
echo "$SHA512" >"$dest.new/.sha512"
rm -rf "$dest"
mv "$dest.new" "$dest"
