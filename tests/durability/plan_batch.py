"""What the crash and power-cut tests share: a batch of source plans, the
two versions of every plan they make, and the check that each plan found
afterwards is absent, its earlier version or the new one, whole."""

import os
import shutil
import subprocess

FORMATS = ("msfs", "acs-gps", "squawkbox", "radar-contact", "sfp", "nav",
           "msfs2020", "fsx", "xplane", "garmin", "gpx", "kml")
SAMPLES = ("geneva-basel.txt", "swiss-tour.txt", "zurich-geneva.txt", "zurich-lugano.txt")
TEMPORARY_PREFIX = "~rwplan"


class PlanBatch:
    """count source plans in work/sources and the plans every version of a
    run over them makes, made once by complete runs."""

    def __init__(self, routewright, samples, work, count):
        self.routewright = routewright
        self.work = work
        self.env = dict(os.environ, TZ="UTC", LC_ALL="C", SOURCE_DATE_EPOCH="1706745600",
                        XDG_CONFIG_HOME=os.path.join(work, "config"))
        os.makedirs(self.env["XDG_CONFIG_HOME"], exist_ok=True)
        # Two versions of each plan: the earlier (VFR, from another route of
        # the same name) and the new (IFR).
        self.sources = {}
        for rules, shift in (("--vfr", 1), ("--ifr", 0)):
            source_folder = os.path.join(work, "sources" + rules)
            os.makedirs(source_folder, exist_ok=True)
            self.sources[rules] = []
            for i in range(count):
                path = os.path.join(source_folder, "plan%04d.txt" % i)
                shutil.copyfile(os.path.join(samples, SAMPLES[(i + shift) % len(SAMPLES)]), path)
                self.sources[rules].append(path)
        # A source of several legs makes a plan a leg: the two versions of a
        # batch need not have the same plans.
        self.versions = {}
        self.plans = {}
        for rules in ("--vfr", "--ifr"):
            out = os.path.join(work, "reference" + rules)
            run = self.run(out, rules)
            if run.returncode != 0:
                raise RuntimeError("a complete run failed: " + run.stderr.decode(errors="replace"))
            tree = read_tree(out)
            self.plans[rules] = set(tree)
            for relative, data in tree.items():
                self.versions.setdefault(relative, {})[rules] = data
        for relative, both in self.versions.items():
            if len(both) == 2 and both["--vfr"] == both["--ifr"]:
                raise RuntimeError("the two versions of %s are the same" % relative)

    def command(self, out, rules):
        return [self.routewright, "-q", "-f", "all", "-n", "source", rules, "-o", out] + self.sources[rules]

    def run(self, out, rules, timeout=600):
        return subprocess.run(self.command(out, rules), env=self.env, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, timeout=timeout)

    def start(self, out, rules):
        return subprocess.Popen(self.command(out, rules), env=self.env, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL)

    def check(self, out, allowed, required=()):
        """Faults of the tree at out: every file a plan with one of the
        allowed versions (or, for a temporary file, nothing else); every
        plan in required present with the version given."""
        faults = []
        tree = read_tree(out) if os.path.isdir(out) else {}
        for relative, data in tree.items():
            name = os.path.basename(relative)
            if name.startswith(TEMPORARY_PREFIX):
                continue
            known = self.versions.get(relative)
            if known is None:
                faults.append("%s: not a plan of the batch" % relative)
            elif not any(known.get(v) == data for v in allowed):
                what = "empty" if not data else "all zero bytes" if not data.strip(b"\0") else \
                    "neither version (%d bytes)" % len(data)
                faults.append("%s: %s" % (relative, what))
        for relative, version in required:
            if tree.get(relative) is None or tree.get(relative) != self.versions[relative].get(version):
                faults.append("%s: listed as written but not there whole" % relative)
        return faults

    def listed(self, out, stdout):
        """The plans a run listed, relative to out."""
        plans = []
        for line in stdout.decode(errors="replace").splitlines():
            if line.startswith(out + os.sep):
                plans.append(line[len(out) + 1:])
        return plans


def read_tree(root):
    tree = {}
    for folder, _, files in os.walk(root):
        for name in files:
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                tree[os.path.relpath(path, root)] = f.read()
    return tree


def temporary_files(root):
    found = []
    for folder, _, files in os.walk(root):
        found += [os.path.join(folder, n) for n in files if n.startswith(TEMPORARY_PREFIX)]
    return found
