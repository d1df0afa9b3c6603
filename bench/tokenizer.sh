#!/usr/bin/env bash
# The tokenizer with only a text handler against a memchr scan for '<' over the same
# bytes, for one or more builds run in turn (A, B, A, B, ...) on two pinned cores. Each
# run measures both, so each run gives a ratio; the least and the median are printed.
#   bench/tokenizer.sh BUILD_DIR [OTHER_BUILD_DIR ...]
# ROUNDS (default 9) runs of each build; CORES (default 2,3) for taskset.
set -euo pipefail
(($# > 0)) || { echo "usage: $0 BUILD_DIR [OTHER_BUILD_DIR ...]" >&2; exit 2; }
work=$(mktemp -d /tmp/remont-bench-tokenizer-XXXXXX)
trap 'rm -rf "$work"' EXIT
rounds=${ROUNDS:-9}
cores=${CORES:-2,3}
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) CPUs"
for ((round = 1; round <= rounds; round++)); do
  for ((b = 1; b <= $#; b++)); do
    taskset -c "$cores" "${!b}/bench/bench_html_parser" --benchmark_min_time=0.2 --benchmark_format=json \
      --benchmark_out="$work/run-$b-$round.json" --benchmark_out_format=json >/dev/null
  done
done
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - "$work" "$rounds" "$@" <<'PY'
import json, statistics, sys
work, rounds, builds = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
for b, build in enumerate(builds, 1):
    runs = []
    for r in range(1, rounds + 1):
        with open(f"{work}/run-{b}-{r}.json") as f:
            runs.append({x["name"]: x["cpu_time"] for x in json.load(f)["benchmarks"]})
    print(f"\n{build} ({rounds} runs)")
    for name in runs[0]:
        print(f"  {name:34s} cpu median {statistics.median(run[name] for run in runs):8.3f} ms")
    for doc in ("samples", "generated"):
        scan, parse = f"BM_MemchrScan/{doc}", f"BM_ParseWithOnText/{doc}"
        ratios = sorted(run[parse] / run[scan] for run in runs if scan in run and parse in run)
        if ratios:
            print(f"  {doc}: text-only tokenizer at 1/{statistics.median(ratios):.2f} of the memchr scan "
                  f"(median of per-run ratios; best 1/{ratios[0]:.2f}, worst 1/{ratios[-1]:.2f})")
PY
