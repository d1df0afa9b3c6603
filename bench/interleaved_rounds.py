"""Rounds of runs shared by the start-up benchmarks: each program once a round, every
other round backwards so that no program always runs right after the same one, the
warm-up rounds not counted. A run that does not count ends the benchmark: a missing run
would leave the per-round ratios comparing different rounds."""
import sys


def add_round_arguments(args):
    """The options every benchmark of rounds takes: how many, the warm-up, the cores."""
    args.add_argument("--runs", type=int, default=15)
    args.add_argument("--warmup", type=int, default=2)
    args.add_argument("--cores", default="0,1")


def interleaved_rounds(programs, warmup, runs, one_run):
    """programs: [(name, program)]; one_run(name, program) gives (result, fault).
    Returns each name's results in round order."""
    times = {name: [] for name, _ in programs}
    for round_number in range(warmup + runs):
        for name, program in programs if round_number % 2 == 0 else reversed(programs):
            result, fault = one_run(name, program)
            if fault:
                sys.exit(f"{name}: run {round_number + 1} does not count: {fault}")
            if round_number >= warmup:
                times[name].append(result)
    return times
