"""The command-line program killed with SIGKILL at random moments of a batch,
into a new folder and over an existing tree: every plan is absent, its
earlier version or whole afterwards, and one more complete run leaves no
temporary file.

    crash_test.py ROUTEWRIGHT SAMPLES WORK [--seed N] [--kills N] [--plans N]
"""

import argparse
import os
import random
import shutil
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from plan_batch import PlanBatch, temporary_files  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("routewright")
    parser.add_argument("samples")
    parser.add_argument("work")
    parser.add_argument("--seed", type=int, default=20261214)
    parser.add_argument("--kills", type=int, default=32)
    parser.add_argument("--plans", type=int, default=200)
    args = parser.parse_args()

    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    batch = PlanBatch(args.routewright, args.samples, args.work, args.plans)
    started = time.monotonic()
    batch.run(os.path.join(args.work, "timing"), "--ifr")
    whole_run = time.monotonic() - started
    rng = random.Random(args.seed)
    print("seed %d, %d plans, a whole run %.2f s" % (args.seed, args.plans, whole_run))

    faults = []
    killed_early = 0
    for kill in range(args.kills):
        existing = kill % 2 == 1
        out = os.path.join(args.work, "out-%02d" % kill)
        if existing:
            shutil.copytree(os.path.join(args.work, "reference--vfr"), out)
        process = batch.start(out, "--ifr")
        time.sleep(rng.uniform(0, whole_run * 1.1))
        process.send_signal(signal.SIGKILL)
        process.communicate()
        if process.returncode != -signal.SIGKILL:
            killed_early += 1
        allowed = ("--vfr", "--ifr") if existing else ("--ifr",)
        for fault in batch.check(out, allowed):
            faults.append("kill %d (%s): %s" % (kill, "existing tree" if existing else "new folder",
                                                 fault))
        # One more complete run puts every plan in place and clears what the
        # killed one left.
        if kill % 8 == 7 or kill == args.kills - 1:
            run = batch.run(out, "--ifr")
            if run.returncode != 0:
                faults.append("kill %d: the complete run after it failed: %s"
                              % (kill, run.stderr.decode(errors="replace")))
            left = temporary_files(out)
            if left:
                faults.append("kill %d: %d temporary files left after a complete run, as %s"
                              % (kill, len(left), left[0]))
            faults += ["kill %d, then complete: %s" % (kill, f)
                       # A plan of the earlier tree that this run does not
                       # make stays as it was; every one it makes is required.
                       for f in batch.check(out, ("--vfr", "--ifr") if existing else ("--ifr",),
                                            [(p, "--ifr") for p in batch.plans["--ifr"]])]
        if not faults:
            shutil.rmtree(out)

    print("%d kills, %d of them after the run had ended" % (args.kills, killed_early))
    if killed_early > args.kills // 2:
        faults.append("most kills came after the run: the test did not test")
    for fault in faults[:40]:
        print("FAULT " + fault)
    if faults:
        print("%d faults" % len(faults))
        return 1
    shutil.rmtree(args.work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
