#!/usr/bin/env bash
# The word search on a generated manual: bma index with the index of words against one
# ripgrep pass, the index's size against the pages' text, the query with and without the
# index, and the fair baselines (grep and ripgrep folding Cyrillic case over UTF-8 copies).
#   bench/word_search.sh BUILD_DIR [PAGES]
set -euo pipefail
build=$1 pages=${2:-20000}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
phrase="муфта сцепления mx-41"
python3 "$here/make_search_pages.py" "$work/manual" --pages "$pages"
python3 - "$work/manual" "$work/utf8" <<'PY'
import os, sys
for root, _, files in os.walk(os.path.join(sys.argv[1], "html")):
    out = os.path.join(sys.argv[2], os.path.relpath(root, sys.argv[1]))
    os.makedirs(out, exist_ok=True)
    for f in files:
        with open(os.path.join(root, f), "rb") as page, open(os.path.join(out, f), "wb") as copy:
            copy.write(page.read().decode("cp1251").encode("utf-8"))
PY
echo "HTML: $(du -sm "$work/manual/html" | cut -f1) MB in $pages pages"
# Warm pages for every reader.
rg -c -F -i "$phrase" "$work/utf8" >/dev/null || true
/usr/bin/time -f "rg pass: %e s" rg -c -F -i "$phrase" "$work/utf8" | wc -l
/usr/bin/time -f "grep pass: %e s" env LC_ALL=C.UTF-8 grep -r -c -F -i "$phrase" "$work/utf8" | grep -vc ':0$' || true
/usr/bin/time -f "bma index --words: %e s, peak %M KB" \
  "$build/tools/bma/bma" index "$work/manual" --output "$work/manual/file.ind" --words "$work/manual/words.idx" 2>&1 |
  grep -v '^words:' || true
text=$(python3 - "$work/manual" <<'PY'
import os, re, sys, html
total = 0
for root, _, files in os.walk(os.path.join(sys.argv[1], "html")):
    for f in files:
        page = open(os.path.join(root, f), encoding="cp1251").read()
        total += len(html.unescape(re.sub(r"<[^>]*>", " ", page)).encode("cp1251", "replace"))
print(total)
PY
)
echo "text of the pages: $((text / 1000000)) MB; words.idx: $(($(stat -c %s "$work/manual/words.idx") / 1000000)) MB"
if [ -x "$build/bench/xapian_words" ]; then "$build/bench/xapian_words" "$work/manual" "$work/xapian"; fi
"$build/tools/bma/bma" pack "$work/manual" "$work/interface.dat" --scramble 'html\*.htm' --scramble file.ind \
  --scramble words.idx >/dev/null
for query in "муфту сцепления" "ремня привода" "головки блока цилиндров"; do
  echo "query: $query"
  "$build/bench/bench_search" --words "$work/interface.dat" "$query"
done
