#!/usr/bin/env bash
# Start-up against Qt Assistant (Debian's assistant-qt6, qhelpgenerator from
# qt6-documentation-tools) opening a help collection of five pages made here: the empty
# window, the viewer on the sample manual and Assistant, interleaved and pinned as in
# bench/startup.sh. Assistant gets the viewer's probe through LD_PRELOAD
# (bench/assistant_probe.cpp); its first window painted ends its run.
#   bench/startup_assistant.sh BUILD_DIR      (RUNS, CORES; BEFORE=OTHER_BUILD_DIR adds
#                                              that build's viewer to the same rounds)
set -euo pipefail
build=${1:?build folder}
here=$(cd "$(dirname "$0")/.." && pwd)
assistant=/usr/lib/qt6/bin/assistant
generator=/usr/lib/qt6/libexec/qhelpgenerator
for tool in "$assistant" "$generator"; do
  [ -x "$tool" ] || { echo "no $tool: apt-get install assistant-qt6 qt6-documentation-tools" >&2; exit 77; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/remont-assistant-XXXXXX")
trap 'rm -rf "$work"' EXIT

# Five pages of about the sample's size, with a contents tree and keywords.
help=$work/help
mkdir -p "$help"
sections="" files=""
for i in 1 2 3 4 5; do
  {
    printf '<html><head><title>Глава %s</title></head><body><h1>Глава %s</h1>\n' "$i" "$i"
    for p in $(seq 12); do printf '<p>Абзац %s главы %s: проверка, регулировка и замена узлов.</p>\n' "$p" "$i"; done
    printf '</body></html>\n'
  } >"$help/page$i.html"
  sections+="<section title=\"Глава $i\" ref=\"page$i.html\"/>"
  files+="<file>page$i.html</file>"
done
cat >"$help/manual.qhp" <<EOT
<?xml version="1.0" encoding="UTF-8"?>
<QtHelpProject version="1.0">
  <namespace>org.example.manual</namespace>
  <virtualFolder>doc</virtualFolder>
  <filterSection>
    <toc><section title="Руководство" ref="page1.html">$sections</section></toc>
    <keywords><keyword name="Глава" ref="page1.html"/></keywords>
    <files>$files</files>
  </filterSection>
</QtHelpProject>
EOT
cat >"$help/manual.qhcp" <<EOT
<?xml version="1.0" encoding="UTF-8"?>
<QHelpCollectionProject version="1.0">
  <assistant><title>Руководство</title><startPage>qthelp://org.example.manual/doc/page1.html</startPage></assistant>
  <docFiles><generate><file><input>manual.qhp</input><output>manual.qch</output></file></generate>
    <register><file>manual.qch</file></register></docFiles>
</QHelpCollectionProject>
EOT
"$generator" "$help/manual.qhcp" -o "$help/manual.qhc" >/dev/null

mkdir -p "$work/sample"
cp "$build/bin/remont" "$build/bin/interface.dat" "$work/sample/"
before=()
if [ -n "${BEFORE:-}" ]; then
  mkdir -p "$work/before"
  cp "$BEFORE/bin/remont" "$build/bin/interface.dat" "$work/before/"
  before=("before: sample manual=$work/before/remont")
fi
python3 "$here/bench/startup_runs.py" --runs "${RUNS:-15}" --cores "${CORES-0,1}" --against "Qt Assistant" \
  "empty Qt window!=$build/bench/empty_window" "sample manual=$work/sample/remont" "${before[@]}" \
  "Qt Assistant=env LD_PRELOAD=$build/bench/libassistant_probe.so $assistant -collectionFile $help/manual.qhc"
