#!/usr/bin/env python3
"""Runs start-up programs in turn (A, B, C, C, B, A, A, B, C ...) and reports medians.

    startup_runs.py [--runs N] [--warmup N] [--cores 0,1] [--min-colours N] NAME=PROGRAM ...

A NAME "BUILD: what" is compared with the first viewer whose name has the same BUILD.

Each run gets a fresh temporary, runtime and settings folder, so no lock or setting of
another copy (or of the run before) can end it early or change what it does. The
program must end by itself after its first paint (REMONT_QUIT_WHEN_SHOWN=1 is set) and
write the probe line "startup-probe mapped=NS painted=NS colours=N peak=KB". A run
counts only if it ended with status 0, wrote that line, and its window showed at least
--min-colours colours (a NAME ending in "!" needs only one: an empty window). Times are
from the moment before the program is started: to its window mapped, to its first
paint done, to the end of the whole process (what the program queued at its first
paint included). Peak memory is the resident peak at the first paint, the probe's
screen grab left out."""
import argparse
import os
import shlex
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from interleaved_rounds import add_round_arguments, interleaved_rounds


def fresh_env(folder, extra_env):
    """The environment of one run: its own temporary, runtime, settings and cache folders."""
    env = dict(os.environ, **extra_env)
    for key, sub in (("TMPDIR", "tmp"), ("XDG_RUNTIME_DIR", "run"), ("XDG_CONFIG_HOME", "config"),
                     ("XDG_CACHE_HOME", "cache")):
        os.mkdir(os.path.join(folder, sub), 0o700)
        env[key] = os.path.join(folder, sub)
    return env


def pinned(program, cores):
    """PROGRAM may carry arguments, shell-quoted ("env LD_PRELOAD=probe.so assistant -x y")."""
    return (["taskset", "-c", cores] if cores else []) + shlex.split(program)


def one_run(program, cores, min_colours, extra_env=None, phases=None):
    folder = tempfile.mkdtemp(prefix="remont-startup-run-")
    try:
        env = fresh_env(folder, dict(REMONT_QUIT_WHEN_SHOWN="1", **(extra_env or {})))
        command = pinned(program, cores)
        start = time.time_ns()
        child = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        try:
            _, err = child.communicate(timeout=120)
        except subprocess.TimeoutExpired:
            child.kill()
            child.communicate()
            return None, "did not end within 120 s"
        end = time.time_ns()
        probe = [line for line in err.decode(errors="replace").splitlines() if line.startswith("startup-probe ")]
        if child.returncode != 0:
            return None, f"exit status {child.returncode}"
        if not probe:
            return None, "no probe line: the window was never painted"
        fields = dict(part.split("=", 1) for part in probe[0].split()[1:])
        if int(fields["colours"]) < min_colours:
            return None, f"window showed {fields['colours']} colours, fewer than {min_colours}: not drawn"
        ms = lambda ns: (ns - start) / 1e6
        if phases is not None:
            for line in err.decode(errors="replace").splitlines():
                if line.startswith("startup-phase "):
                    _, name, ns = line.split()
                    phases.append((name, ms(int(ns))))
            phases += [("mapped", ms(int(fields["mapped"]))), ("painted", ms(int(fields["painted"])))]
        peak_mb = int(fields.get("peak", 0)) / 1024
        return (ms(int(fields["mapped"])), ms(int(fields["painted"])), ms(end), peak_mb), None
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    args = argparse.ArgumentParser()
    add_round_arguments(args)
    args.add_argument("--min-colours", type=int, default=16)
    args.add_argument("--against", help="also compare each viewer's first paint with this program's")
    args.add_argument("programs", nargs="+")
    a = args.parse_args()
    programs = [p.split("=", 1) for p in a.programs]
    load_before = os.getloadavg()
    times = interleaved_rounds(
        programs, a.warmup, a.runs,
        lambda name, program: one_run(program, a.cores, 1 if name.endswith("!") else a.min_colours))
    load_after = os.getloadavg()
    print(f"{a.runs} interleaved runs each after {a.warmup} warm-up rounds, pinned to cores {a.cores or 'any'}; "
          f"load average {load_before[0]:.1f} before, {load_after[0]:.1f} after, on {os.cpu_count()} cores")
    print()
    print("| program | window mapped, median ms | first paint done, median ms | whole process, median ms "
          "| first paint vs the empty window, min / median of per-round ratios "
          "| vs the first viewer, min / median | peak memory at first paint, median MB "
          "| memory vs the empty window, min / median |")
    print("|---|---|---|---|---|---|---|---|")
    floor = next((name for name, _ in programs if name.endswith("!")), None)
    for name, _ in programs:
        mapped, painted, whole, peak = (statistics.median(r[i] for r in times[name]) for i in range(4))
        print(f"| {name.rstrip('!')} | {mapped:.1f} | {painted:.1f} | {whole:.1f} "
              f"| {ratios(times, name, floor)} | {ratios(times, name, first_viewer(programs, name))} "
              f"| {peak:.1f} | {ratios(times, name, floor, 3)} |")
    if a.against:
        print()
        for name, _ in programs:
            if name != a.against and not name.endswith("!"):
                print(f"first paint, {name} vs {a.against}, min / median of per-round ratios: "
                      f"{ratios(times, name, a.against)}")


def first_viewer(programs, name):
    """The first viewer of the same build: names "BUILD: what" share the part before ":"."""
    build = name.split(":", 1)[0] if ":" in name else ""
    return next((other for other, _ in programs if not other.endswith("!")
                 and (other.split(":", 1)[0] if ":" in other else "") == build), None)


def ratios(times, name, base, column=1):
    """A column (first paint) over that of base in the same round: min / median of the rounds."""
    if not base or base == name or name.endswith("!"):
        return ""
    each = [run[column] / other[column] for run, other in zip(times[name], times[base])]
    return f"{min(each):.2f}x / {statistics.median(each):.2f}x"

if __name__ == "__main__":
    main()
