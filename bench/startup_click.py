#!/usr/bin/env python3
"""The first click on the main menu: from the click to the screen it opens painted.

    startup_click.py [--runs N] [--warmup N] [--cores 0,1] [--delay MS] [--target NAME] NAME=PROGRAM ...

Each program starts as in startup_runs.py (its own folders, pinned) with
REMONT_CLICK_PROBE=TARGET (butContents: «Содержание»). Once it has painted and said where
the control is, the script waits DELAY ms (the user's reaction; 0 clicks at once) and
clicks there with xdotool (not pinned: it is the user). Two times a run, each to the
window's first paint without the control: from just before xdotool starts (what the user
waits, a wait for a build the click ran into included) and from the press as the program
handled it. Programs are interleaved (A B, B A, ...); the ratios are per round, to the
first program of the same round."""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from interleaved_rounds import add_round_arguments, interleaved_rounds

from startup_runs import fresh_env, pinned


def one_click(program, cores, delay_ms, target):
    folder = tempfile.mkdtemp(prefix="remont-click-run-")
    child = None
    try:
        env = fresh_env(folder, {"REMONT_CLICK_PROBE": target})
        child = subprocess.Popen(pinned(program, cores), env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                 text=True, errors="replace")
        clicked = None
        for line in child.stderr:
            if line.startswith("click-probe target="):
                x, y = line.split("=", 1)[1].split(",")
                time.sleep(delay_ms / 1000)
                clicked = time.time_ns()
                subprocess.run(["xdotool", "mousemove", x, y.strip(), "click", "1"], check=True)
            elif line.startswith("click-probe pressed="):
                fields = dict(part.split("=", 1) for part in line.split()[1:])
                child.wait(timeout=60)
                painted, pressed = int(fields["painted"]), int(fields["pressed"])
                if clicked is None:
                    return None, "painted before any click"
                return ((painted - clicked) / 1e6, (painted - pressed) / 1e6), None
            elif line.startswith("click-probe "):
                return None, line.strip()
        return None, f"ended with status {child.wait()} before the screen was painted"
    finally:
        if child and child.poll() is None:
            child.kill()
            child.wait()
        shutil.rmtree(folder, ignore_errors=True)


def main():
    args = argparse.ArgumentParser()
    add_round_arguments(args)
    args.add_argument("--delay", type=int, default=300)
    args.add_argument("--target", default="butContents")
    args.add_argument("programs", nargs="+")
    a = args.parse_args()
    programs = [p.split("=", 1) for p in a.programs]
    load_before = os.getloadavg()
    times = interleaved_rounds(programs, a.warmup, a.runs,
                               lambda name, program: one_click(program, a.cores, a.delay, a.target))
    load_after = os.getloadavg()
    print(f"{a.runs} interleaved runs each after {a.warmup} warm-up rounds, pinned to cores {a.cores or 'any'}, "
          f"click {a.delay} ms after the first paint; load average {load_before[0]:.1f} before, "
          f"{load_after[0]:.1f} after")
    print()
    print("| program | click to painted, min / median ms | press handled to painted, min / median ms "
          "| vs the first program, min / median of per-round ratios |")
    print("|---|---|---|---|")
    first = programs[0][0]
    for name, _ in programs:
        spans = [[r[i] for r in times[name]] for i in range(2)]
        each = [run[0] / other[0] for run, other in zip(times[name], times[first])]
        ratio = "" if name == first else f"{min(each):.2f}x / {statistics.median(each):.2f}x"
        print(f"| {name} | {min(spans[0]):.1f} / {statistics.median(spans[0]):.1f} "
              f"| {min(spans[1]):.1f} / {statistics.median(spans[1]):.1f} | {ratio} |")


if __name__ == "__main__":
    main()
