#!/usr/bin/env bash
# The tokenizer with only a text handler against a memchr scan for '<' over the same
# bytes, on two pinned cores, repetitions interleaved, medians compared.
#   bench/tokenizer.sh BUILD_DIR [REPETITIONS] [CPUS]
set -euo pipefail
build=$1 reps=${2:-15} cpus=${3:-2,3}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) CPUs"
taskset -c "$cpus" "$build/bench/bench_html_parser" --benchmark_repetitions="$reps" \
  --benchmark_enable_random_interleaving=true --benchmark_format=json --benchmark_out="$out" \
  --benchmark_out_format=json >/dev/null
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - "$out" <<'PY'
import json, statistics, sys
runs = {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("run_type") == "iteration":
        runs.setdefault(b["run_name"], []).append((b["cpu_time"], b["real_time"]))
med = {n: (statistics.median(c for c, _ in r), statistics.median(w for _, w in r)) for n, r in runs.items()}
for name, (cpu, real) in med.items():
    print(f"{name:40s} cpu {cpu:8.3f} ms  wall {real:8.3f} ms  ({len(runs[name])} runs)")
for doc in ("samples", "generated"):
    scan, parse = med.get(f"BM_MemchrScan/{doc}"), med.get(f"BM_ParseWithOnText/{doc}")
    if scan and parse:
        print(f"{doc}: text-only tokenizer runs at 1/{parse[0] / scan[0]:.1f} of the memchr scan (cpu medians)")
PY
