#!/usr/bin/env bash
# The archive rows against their goals over interleaved runs of one or more bench_archive
# builds (A, B, A, B, ...), pinned to two cores: each row is a ratio to a baseline
# measured in the same run, given as the least and the median of the runs' ratios.
#   bench/archive.sh BENCH_ARCHIVE [OTHER_BENCH_ARCHIVE ...]
# ROUNDS (default 7) runs of each binary; CORES (default 2,3) for taskset.
set -euo pipefail
(($# > 0)) || { echo "usage: $0 BENCH_ARCHIVE [OTHER ...]" >&2; exit 2; }
work=$(mktemp -d /tmp/remont-bench-archive-XXXXXX)
trap 'rm -rf "$work"' EXIT
rounds=${ROUNDS:-7}
cores=${CORES:-2,3}
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
for ((round = 1; round <= rounds; round++)); do
  for ((b = 1; b <= $#; b++)); do
    taskset -c "$cores" "${!b}" --benchmark_min_time=0.1 --benchmark_format=json \
      --benchmark_out="$work/run-$b-$round.json" >/dev/null 2>&1
  done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - "$work" "$rounds" "$@" <<'EOF'
import json, statistics, sys
work, rounds, binaries = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
# Each row: a measure, its baseline from the same run, the goal for measure / baseline.
rows = [
    ("open, 100,000 entries", "BM_OpenArchive/100000/0", "BM_PlainReadOfTheDirectory/100000/0", 4),
    ("open, 100,000 Cyrillic names", "BM_OpenArchive/100000/1", "BM_PlainReadOfTheDirectory/100000/1", 4),
    ("open + every name once", "BM_OpenAndLookUpEveryName/100000/0", "BM_PlainReadOfTheDirectory/100000/0", 10),
    ("open + every Cyrillic name once", "BM_OpenAndLookUpEveryName/100000/1", "BM_PlainReadOfTheDirectory/100000/1", 10),
    ("the same, cold, in a new process", "BM_ColdStart/archive:1/cyrillic:0/manual_time",
     "BM_ColdStart/archive:0/cyrillic:0/manual_time", None),
    ("1 MB scrambled resource, into a string", "BM_LoadResource/scrambled", "BM_PlainReadOf1MB", 1.5),
    ("1 MB plain resource, into a string", "BM_LoadResource/plain", "BM_PlainReadOf1MB", None),
    ("1 MB scrambled resource, as pictures are read", "BM_LoadResourceBytes/scrambled", "BM_PlainReadOf1MB", 1.5),
    ("1 MB plain resource, as pictures are read", "BM_LoadResourceBytes/plain", "BM_PlainReadOf1MB", None),
]
singles = [f"BM_FindEntry/entries:100000/query:{q}" for q in range(3)] + ["BM_FindEntry/entries:1000/query:0"]
names = {0: "hit", 1: "miss", 2: "Cyrillic capitals"}
for b, binary in enumerate(binaries, 1):
    runs = []
    for r in range(1, rounds + 1):
        with open(f"{work}/run-{b}-{r}.json") as f:
            run = {}
            for bench in json.load(f)["benchmarks"]:
                scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3}[bench["time_unit"]]
                run[bench["name"]] = bench["real_time"] * scale
            runs.append(run)
    print(f"\n{binary} ({rounds} runs; ratios to the baseline of the same run)")
    print("| measure | goal | time, median | ratio, min / median | |\n|---|---|---|---|---|")
    for label, measure, base, goal in rows:
        pairs = [(run[measure], run[base]) for run in runs if measure in run and base in run]
        if not pairs:
            continue
        ratios = [m / b for m, b in pairs]
        low, mid = min(ratios), statistics.median(ratios)
        verdict = "" if goal is None else ("met" if mid <= goal else "missed")
        print(f"| {label} | {'-' if goal is None else f'≤ {goal}×'} | "
              f"{statistics.median(m for m, _ in pairs) * 1e3:.3f} ms | {low:.2f}× / {mid:.2f}× | {verdict} |")
    for name in singles:
        values = [run[name] for run in runs if name in run]
        if values:
            entries, query = name.split("entries:")[1].split("/query:")
            print(f"| look-up, {entries} entries, shuffled, {names[int(query)]} | - | "
                  f"{statistics.median(values) * 1e9:.0f} ns | | |")
EOF
