#!/usr/bin/env bash
# The archive rows against their goals, each a median over interleaved runs of one or
# more bench_archive builds (A, B, A, B, ...), pinned to two cores.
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
# Each row: a measure, its baseline, the goal for measure / baseline.
rows = [
    ("open, 100,000 entries", "BM_OpenArchive/100000/0", "BM_PlainReadOfTheDirectory/100000/0", 4),
    ("open, 100,000 Cyrillic names", "BM_OpenArchive/100000/1", "BM_PlainReadOfTheDirectory/100000/1", 4),
    ("open + every name once", "BM_OpenAndLookUpEveryName/100000/0", "BM_PlainReadOfTheDirectory/100000/0", 10),
    ("open + every Cyrillic name once", "BM_OpenAndLookUpEveryName/100000/1", "BM_PlainReadOfTheDirectory/100000/1", 10),
    ("the same, cold, in a new process", "BM_ColdStart/archive:1/cyrillic:0/manual_time",
     "BM_ColdStart/archive:0/cyrillic:0/manual_time", None),
    ("1 MB scrambled resource", "BM_LoadResource/scrambled", "BM_PlainReadOf1MB", 1.5),
    ("1 MB plain resource", "BM_LoadResource/plain", "BM_PlainReadOf1MB", None),
]
singles = [f"BM_FindEntry/entries:100000/query:{q}" for q in range(3)] + ["BM_FindEntry/entries:1000/query:0"]
names = {0: "hit", 1: "miss", 2: "Cyrillic capitals"}
for b, binary in enumerate(binaries, 1):
    times = {}
    for r in range(1, rounds + 1):
        with open(f"{work}/run-{b}-{r}.json") as f:
            for bench in json.load(f)["benchmarks"]:
                scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3}[bench["time_unit"]]
                times.setdefault(bench["name"], []).append(bench["real_time"] * scale)
    median = {name: statistics.median(values) for name, values in times.items()}
    print(f"\n{binary} (median of {rounds})")
    print("| measure | goal | time | baseline | ratio |\n|---|---|---|---|---|")
    for label, measure, base, goal in rows:
        if measure not in median or base not in median:
            continue
        ratio = median[measure] / median[base]
        verdict = "" if goal is None else (" met" if ratio <= goal else " missed")
        print(f"| {label} | {'-' if goal is None else f'≤ {goal}×'} | {median[measure] * 1e3:.3f} ms "
              f"| {median[base] * 1e3:.3f} ms | {ratio:.2f}×{verdict} |")
    for name in singles:
        if name in median:
            entries, query = name.split("entries:")[1].split("/query:")
            print(f"| look-up, {entries} entries, shuffled, {names[int(query)]} | - | {median[name] * 1e9:.0f} ns | | |")
EOF
