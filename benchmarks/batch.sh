#!/usr/bin/env bash
# The speed of a batch conversion with the command-line program: 1000 plans
# made from the samples, every leg converted into every format, against a
# baseline timed in the same run: reading the same plans (cat) and copying the
# plans written (cp -r), with the copy's data and names put on the disk
# (sync -f of its file system), as the program puts its plans there. Then the
# same plans with every format switched off, in
# microseconds a plan: reading, building and completing them from the
# airport data.
#
#   benchmarks/batch.sh [--work FOLDER] [ROUTEWRIGHT]
#
# Without ROUTEWRIGHT it builds an optimised program with the package preset
# (Release, no sanitizers, no tests) and the airport data beside it. A given
# program uses the Fsb_apts.txt beside it. The work goes into
# build/batch-bench/, or into a folder of its own in FOLDER (the plans are
# written on FOLDER's file system, such as a quick one in memory).
set -euo pipefail
cd "$(dirname "$0")/.."

work=$PWD/build/batch-bench
if [ "${1:-}" = --work ]; then
    if [ $# -lt 2 ] || [ ! -d "$2" ]; then
        echo "batch: --work needs an existing folder" >&2
        exit 1
    fi
    work=$(realpath "$2")/batch-bench
    shift 2
fi

plans=1000
runs=5

if [ $# -ge 1 ]; then
    program=$(realpath "$1")
else
    log=build/batch-bench-build.log
    mkdir -p build
    if ! { cmake --preset package && cmake --build --preset package --target routewright airport-data; } \
        >"$log" 2>&1; then
        cat "$log" >&2
        echo "batch: the build failed (its output is above and in $log)" >&2
        exit 1
    fi
    program=$PWD/build/package/routewright
fi
data=$(dirname "$program")/Fsb_apts.txt
if [ ! -x "$program" ] || [ ! -f "$data" ]; then
    echo "batch: need $program and the airport data $data beside it" >&2
    exit 1
fi

rm -rf "$work"
mkdir -p "$work/plans" "$work/config"

# The samples over and over, each copy under a name of its own.
samples=(samples/*.txt)
for ((i = 0; i < plans; i++)); do
    sample=${samples[i % ${#samples[@]}]}
    name=$(basename "$sample" .txt)
    cp "$sample" "$work/plans/$(printf '%04d' "$i")-$name.txt"
done
planFiles=("$work"/plans/*.txt)

# An empty configuration of the run's own, as tools/run.sh has it; and one
# that switches every format off.
export XDG_CONFIG_HOME=$work/config
noFormats=$work/no-formats.cfg
printf '[Startup]\nMSFS=0\nACS-GPS=0\nSQB=0\nRC99=0\nSFP=0\nNAV=0\nMSFS2020=0\nFSX=0\nXPLANE=0\nGARMIN=0\nGPX=0\nKML=0\n' >"$noFormats"
# Every leg of every plan in each of the twelve formats.
formats=12
legs=$(cat "${planFiles[@]}" | grep -c '^FPL ')

# The clock in microseconds, read by the shell itself: starting a date
# process around each run would add its own start to the time measured.
# (Set as a variable, not printed by a function: $(...) would start a shell.)
clock() { printf -v "$1" '%s' "${EPOCHREALTIME/[.,]/}"; }
median() { sort -g | sed -n "$(((runs + 1) / 2))p"; }

convert() { # output folder
    "$program" --quiet --data "$data" --format all --output-dir "$1" "${planFiles[@]}" >/dev/null
}

# One round of each, not timed: the caches are warm for every timed run alike.
# The baseline copies this first tree: the same bytes as every run writes,
# but settled, so that the copy is not slowed by files written a moment ago
# and the comparison never flatters the program.
convert "$work/warm-up"
cat "${planFiles[@]}" >/dev/null
cp -r "$work/warm-up" "$work/warm-up-copy"
rm -rf "$work/warm-up-copy"
sync

echo "routewright: $program"
echo "plans written on: $(df --output=fstype,source "$work" | tail -1 | tr -s " ")"
echo "processor: $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1) ($(nproc) cores)"
echo "$plans plans ($legs legs), --format all: routewright time / (cat of the plans + cp -r of the same plans + sync -f)"
ratios=()
for ((run = 1; run <= runs; run++)); do
    out=$work/run-$run/out
    copy=$work/run-$run/copy
    mkdir -p "$work/run-$run"

    # Each timed part starts with nothing of the other waiting to be
    # written: the program puts its plans on the disk before they take
    # their places, and must not pay for the copy's writing as well.
    sync
    clock start
    convert "$out"
    clock end
    program_us=$((end - start))

    sync
    clock start
    cat "${planFiles[@]}" >/dev/null
    cp -r "$work/warm-up" "$copy"
    # A durable copy: its data and names on the disk, as the program's are
    # before it lists them.
    sync -f "$copy"
    clock end
    baseline_us=$((end - start))

    written=$(find "$out" -type f | wc -l)
    if [ "$written" -ne $((legs * formats)) ]; then
        echo "batch: run $run wrote $written plans, not $((legs * formats))" >&2
        exit 1
    fi
    ratio=$(awk -v p="$program_us" -v b="$baseline_us" 'BEGIN { printf "%.2f", p / b }')
    ratios+=("$ratio")
    printf '  run %d: routewright %.1f ms, baseline %.1f ms, ratio %s\n' "$run" \
        "$(awk -v n="$program_us" 'BEGIN { print n / 1e3 }')" \
        "$(awk -v n="$baseline_us" 'BEGIN { print n / 1e3 }')" "$ratio"
    rm -rf "$work/run-$run"
done
echo "median ratio: $(printf '%s\n' "${ratios[@]}" | median) (goal: 1.5 at most)"

echo "$plans plans, every format switched off: microseconds a plan"
perPlan=()
for ((run = 1; run <= runs; run++)); do
    # Nothing left to write of the part before: the writing of the other
    # runs' plans is not what is measured.
    sync
    clock start
    # Every plan is built and then told that no format is switched on: the
    # exit status says so, and the messages are not what is measured.
    "$program" --quiet --config "$noFormats" --data "$data" "${planFiles[@]}" >/dev/null 2>&1 || true
    clock end
    us=$(awk -v n="$((end - start))" -v p="$plans" 'BEGIN { printf "%.1f", n / p }')
    perPlan+=("$us")
    echo "  run $run: $us us a plan"
done
echo "median: $(printf '%s\n' "${perPlan[@]}" | median) us a plan (goal: 20 at most)"
