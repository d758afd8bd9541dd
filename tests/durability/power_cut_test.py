"""Power cuts: an ext4 file system on a loop device is shut down without
flushing its journal (as file-system test suites simulate a crash) while
the command-line program writes a batch onto it, and right after a run
that exited 0; then it is mounted again. Every plan a run listed is there
whole; no plan is empty, cut short or zero bytes: each one found is its
earlier version or the new one.

Needs root and loop devices; elsewhere it says it is skipped and why
(exit 77).

    power_cut_test.py ROUTEWRIGHT SAMPLES WORK [--seed N] [--cuts N] [--plans N]
"""

import argparse
import fcntl
import os
import random
import shutil
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from plan_batch import PlanBatch  # noqa: E402

SKIPPED = 77
# _IOR('X', 125, __u32) and its flag that drops the journal's last commits.
EXT4_IOC_SHUTDOWN = 0x8004587D
EXT4_GOING_FLAGS_NOLOGFLUSH = 0x2


def skip(reason):
    print("SKIPPED: " + reason)
    return SKIPPED


def run(*command):
    return subprocess.run(command, check=True, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE).stdout.decode().strip()


class LoopFileSystem:
    """An ext4 image attached to a loop device and mounted, cut and mounted
    again."""

    def __init__(self, work):
        self.image = os.path.join(work, "ext4.img")
        self.mount_point = os.path.join(work, "mnt")
        os.makedirs(self.mount_point, exist_ok=True)
        with open(self.image, "wb") as f:
            f.truncate(192 * 1024 * 1024)
        run("mkfs.ext4", "-q", "-F", self.image)
        self.device = None

    def mount(self):
        self.device = run("losetup", "--find", "--show", self.image)
        run("mount", "-t", "ext4", self.device, self.mount_point)

    def cut(self):
        """The power goes: nothing more reaches the disk, the journal's last
        commits are lost."""
        fd = os.open(self.mount_point, os.O_RDONLY)
        try:
            fcntl.ioctl(fd, EXT4_IOC_SHUTDOWN, struct.pack("I", EXT4_GOING_FLAGS_NOLOGFLUSH))
        finally:
            os.close(fd)

    def unmount(self):
        if self.device is None:
            return
        for _ in range(50):
            if subprocess.run(["umount", self.mount_point], stderr=subprocess.DEVNULL).returncode == 0:
                break
            time.sleep(0.1)
        subprocess.run(["losetup", "-d", self.device], stderr=subprocess.DEVNULL)
        self.device = None


def can_run(work):
    if os.geteuid() != 0:
        return "mounting a file system needs root"
    if not os.path.exists("/dev/loop-control"):
        return "no loop devices (/dev/loop-control is missing)"
    for tool in ("losetup", "mkfs.ext4", "mount", "umount"):
        if shutil.which(tool) is None:
            return tool + " is not installed"
    probe = os.path.join(work, "probe")
    os.makedirs(probe, exist_ok=True)
    try:
        fs = LoopFileSystem(probe)
        fs.mount()
        fs.unmount()
    except (subprocess.CalledProcessError, OSError) as error:
        detail = getattr(error, "stderr", b"") or b""
        return "cannot attach or mount a loop device here: %s %s" % (
            error, detail.decode(errors="replace").strip())
    finally:
        shutil.rmtree(probe, ignore_errors=True)
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("routewright")
    parser.add_argument("samples")
    parser.add_argument("work")
    parser.add_argument("--seed", type=int, default=20261214)
    parser.add_argument("--cuts", type=int, default=24)
    parser.add_argument("--plans", type=int, default=200)
    args = parser.parse_args()

    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    reason = can_run(args.work)
    if reason:
        return skip(reason)

    batch = PlanBatch(args.routewright, args.samples, args.work, args.plans)
    fs = LoopFileSystem(args.work)
    rng = random.Random(args.seed)
    faults = []
    try:
        fs.mount()
        out = os.path.join(fs.mount_point, "plans")
        started = time.monotonic()
        first = batch.run(out, "--ifr")
        whole_run = time.monotonic() - started
        shutil.rmtree(out)
        if first.returncode != 0:
            faults.append("a run onto the loop device failed")
        print("seed %d, %d plans, a whole run %.2f s" % (args.seed, args.plans, whole_run))

        for cut in range(args.cuts):
            # Over an existing tree every other time; after exit 0 every third.
            existing = cut % 2 == 1
            after_exit = cut % 3 == 2
            shutil.rmtree(out, ignore_errors=True)
            if existing:
                shutil.copytree(os.path.join(args.work, "reference--vfr"), out)
            # What was there before is on the disk before the run starts.
            os.sync()
            listed = []
            if after_exit:
                done = batch.run(out, "--ifr")
                fs.cut()
                if done.returncode != 0:
                    faults.append("cut %d: the run before the cut failed" % cut)
                listed = batch.listed(out, done.stdout)
                if len(listed) != len(batch.plans["--ifr"]):
                    faults.append("cut %d: the run listed %d plans, not %d"
                                  % (cut, len(listed), len(batch.plans["--ifr"])))
            else:
                process = batch.start(out, "--ifr")
                time.sleep(rng.uniform(0.05, whole_run))
                fs.cut()
                try:
                    stdout, _ = process.communicate(timeout=60)
                except subprocess.TimeoutExpired:
                    process.kill()
                    stdout, _ = process.communicate()
                # A plan is listed only once it is on the disk: even a run
                # the cut made fail has its listed plans whole.
                listed = batch.listed(out, stdout)
            fs.unmount()
            fs.mount()
            allowed = ("--vfr", "--ifr") if existing else ("--ifr",)
            kind = ("after exit 0" if after_exit else "during the run") + \
                (", existing tree" if existing else ", new folder")
            faults += ["cut %d (%s): %s" % (cut, kind, f)
                       for f in batch.check(out, allowed, [(p, "--ifr") for p in listed])]
    finally:
        fs.unmount()

    print("%d cuts" % args.cuts)
    for fault in faults[:40]:
        print("FAULT " + fault)
    if faults:
        print("%d faults" % len(faults))
        return 1
    shutil.rmtree(args.work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
