#!/usr/bin/env python3
"""Where start-up goes, step by step, from the program's start to its first paint.

    startup_phases.py [--runs N] [--cores 0,1] PROGRAM

Runs PROGRAM RUNS times (fresh folders, pinned, as startup_runs.py does) with
REMONT_STARTUP_PHASES=1, reads the "startup-phase NAME NS" lines and the probe's mapped and
painted times, and prints for each step the median of its length in ms and its share of
the median first paint. A step is the time from the mark before it to its own mark; the
first one, "main", is the dynamic loader and static set-up."""
import argparse
import statistics
import sys

from startup_runs import one_run


def main():
    args = argparse.ArgumentParser()
    args.add_argument("--runs", type=int, default=21)
    args.add_argument("--cores", default="0,1")
    args.add_argument("program")
    a = args.parse_args()
    steps = {}
    totals = []
    for run in range(a.runs + 1):  # the first one warms the caches
        phases = []
        result, fault = one_run(a.program, a.cores, 16, {"REMONT_STARTUP_PHASES": "1"}, phases)
        if fault:
            sys.exit(f"run does not count: {fault}")
        if run == 0:
            continue
        before = 0.0
        # In the order they happened: steps queued at the first paint come after it.
        for name, at in sorted(phases, key=lambda phase: phase[1]):
            steps.setdefault(name, []).append(at - before)
            before = at
        totals.append(result[1])
    total = statistics.median(totals)
    print(f"{a.runs} runs, pinned to cores {a.cores}; first paint median {total:.1f} ms")
    print()
    print("| step (ends when) | median ms | share |")
    print("|---|---|---|")
    for name, lengths in steps.items():
        length = statistics.median(lengths)
        print(f"| {name} | {length:.1f} | {100 * length / total:.0f} % |")


if __name__ == "__main__":
    main()
