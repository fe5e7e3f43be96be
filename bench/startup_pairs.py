#!/usr/bin/env python3
"""Paired, alternating runs of whole processes (docs/performance.md, start-up).

Each round runs every program once, the order turned by one each round, so a
change of machine load falls on all of them alike. FRESH in a command is
replaced by a new, empty folder for every run (the terminal's sandbox).

  bench/startup_pairs.py 41 \
    "liventa=build-rel/liventa --headless --script quit.liventa --sandbox FRESH --settings tests/program/offline.json" \
    "floor=build-rel/bench/bench_startup_floor"

Prints, per program, the median and the lowest wall time and the median CPU
time (user and system, all threads).
"""
import os
import shlex
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def main():
    rounds = int(sys.argv[1])
    progs = dict(a.split("=", 1) for a in sys.argv[2:])
    names = list(progs)
    wall = {k: [] for k in names}
    cpu = {k: [] for k in names}
    scratch = tempfile.mkdtemp(prefix="startup-pairs-")
    try:
        for i in range(rounds):
            for k in names[i % len(names):] + names[: i % len(names)]:
                box = os.path.join(scratch, "sandbox")
                shutil.rmtree(box, ignore_errors=True)
                argv = shlex.split(progs[k].replace("FRESH", box))
                t = time.perf_counter()
                p = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                _, _, use = os.wait4(p.pid, 0)
                wall[k].append((time.perf_counter() - t) * 1000)
                cpu[k].append((use.ru_utime + use.ru_stime) * 1000)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    for k in names:
        print(f"{k:10s} wall median {statistics.median(wall[k]):6.1f} ms  lowest {min(wall[k]):6.1f} ms"
              f"  CPU median {statistics.median(cpu[k]):6.1f} ms  ({rounds} runs)")


if __name__ == "__main__":
    main()
