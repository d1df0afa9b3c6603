#!/usr/bin/env bash
# The search over all pages of a generated manual against grep over the same pages on
# disk, in one run.   bench/search.sh BUILD_DIR [PAGES]
set -euo pipefail
build=$1 pages=${2:-20000}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
phrase="муфта сцепления mx-41"
python3 "$here/make_search_pages.py" "$work/manual" --pages "$pages"
"$build/tools/bma/bma" pack "$work/manual" "$work/interface.dat" --scramble 'html\*.htm' --scramble file.ind >/dev/null
echo "HTML: $(du -sm "$work/manual/html" | cut -f1) MB in $pages pages"
# Both read warm pages: one pass first for each.
"$build/bench/bench_search" "$work/interface.dat" "$phrase" >/dev/null
grep -r -c -F -i "$(iconv -f utf-8 -t cp1251 <<<"$phrase")" "$work/manual/html" >/dev/null || true
for run in 1 2 3; do
  echo "run $run"
  "$build/bench/bench_search" "$work/interface.dat" "$phrase"
  /usr/bin/time -f "grep: %e s, peak %M KB" \
    env LC_ALL=C grep -r -c -F -i "$(iconv -f utf-8 -t cp1251 <<<"$phrase")" "$work/manual/html" | grep -vc ':0$' || true
done
