#!/usr/bin/env bash
# The speed of a command-line batch of the Windows program under Wine
# against the native command-line program, timed in the same run: 1000 plans
# made from the samples, converted into one format (MS Flight Simulator) by
# each. The Windows program's time runs from its start until its closing
# message shows; routewright's is the whole run.
#
#   benchmarks/windows-batch.sh [--runs N] [BUILD-DIR] [ROUTEWRIGHT]
#
# BUILD-DIR is a Windows build folder (default build/win64) holding
# Routewright.exe, rwdriver.exe and the airport data; ROUTEWRIGHT the native
# program (default build/package/routewright, built with the package preset
# when missing). A private Wine session (tests/gui/wine-session.sh) runs in
# BUILD-DIR/bench-session and is stopped at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=3
if [ "${1:-}" = --runs ]; then
    runs=$2
    shift 2
fi
build=$(realpath "${1:-build/win64}")
exe=$build/Routewright.exe
driver=$build/tests/gui/rwdriver.exe
data=$build/Fsb_apts.txt
for f in "$exe" "$driver" "$data"; do
    [ -f "$f" ] || { echo "windows-batch: need $f (cmake --build --preset win64)" >&2; exit 1; }
done

if [ $# -ge 2 ]; then
    program=$(realpath "$2")
else
    program=$PWD/build/package/routewright
    if [ ! -x "$program" ]; then
        log=build/batch-bench-build.log
        if ! { cmake --preset package && cmake --build --preset package --target routewright; } \
            >"$log" 2>&1; then
            cat "$log" >&2
            echo "windows-batch: the build failed (its output is above and in $log)" >&2
            exit 1
        fi
    fi
fi

plans=1000
work=$build/windows-batch-bench
session=$build/bench-session
rm -rf "$work"
mkdir -p "$work/plans"
samples=(samples/*.txt)
planNames=()
for ((i = 0; i < plans; i++)); do
    name=$(printf '%04d.txt' "$i")
    cp "${samples[i % ${#samples[@]}]}" "$work/plans/$name"
    planNames+=("$name")
done

bash tests/gui/wine-session.sh start "$session" >/dev/null
trap 'bash tests/gui/wine-session.sh stop "$session" >/dev/null 2>&1 || true' EXIT
# shellcheck source=/dev/null
source "$session/env"
wine=$RW_WINE64
config=$WINEPREFIX/drive_c/windows/Routewright.cfg
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

clock() { printf -v "$1" '%s' "${EPOCHREALTIME/[.,]/}"; }
median() { sort -g | sed -n "$(((runs + 1) / 2))p"; }

# The plans are named relative to their folder, the current one of both
# programs: a thousand full paths would pass the Windows command line's limit.
native() { # output folder
    (cd "$work/plans" && "$program" --quiet --data "$data" --format msfs --output-dir "$1" \
        "${planNames[@]}" >/dev/null)
}
windows() { # output folder; prints the microseconds until the closing message
    mkdir -p "$1"
    printf '%s\r\n' '[Startup]' 'MSFS=1' '[DefMSFSDir]' "Pathname=$(windows_path "$1")" >"$config"
    local start end pid
    clock start
    (cd "$work/plans" && exec $wine "$exe" "${planNames[@]}") >>"$work/wine.log" 2>&1 &
    pid=$!
    $wine "$driver" wait-message 600 >/dev/null
    clock end
    $wine "$driver" answer ok 'a Total of 1000 Flightplans' >/dev/null
    wait "$pid"
    echo $((end - start))
}

# Warm caches for both.
native "$work/warm-native" >/dev/null
windows "$work/warm-windows" >/dev/null
rm -f "$config"

echo "Routewright.exe: $exe (under $("$wine" --version 2>/dev/null || echo Wine))"
echo "routewright: $program"
echo "processor: $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1) ($(nproc) cores)"
echo "$plans plans, one format (msfs): Routewright.exe time / routewright time"
ratios=()
for ((run = 1; run <= runs; run++)); do
    clock start
    native "$work/run-$run/native"
    clock end
    native_us=$((end - start))
    windows_us=$(windows "$work/run-$run/windows")
    rm -f "$config"
    for side in native windows; do
        written=$(find "$work/run-$run/$side" -name '*.pln' | wc -l)
        if [ "$written" -ne "$plans" ]; then
            echo "windows-batch: run $run: $side wrote $written plans, not $plans" >&2
            exit 1
        fi
    done
    ratio=$(awk -v w="$windows_us" -v n="$native_us" 'BEGIN { printf "%.1f", w / n }')
    ratios+=("$ratio")
    printf '  run %d: Routewright.exe %.2f s, routewright %.3f s, ratio %s\n' "$run" \
        "$(awk -v n="$windows_us" 'BEGIN { print n / 1e6 }')" \
        "$(awk -v n="$native_us" 'BEGIN { print n / 1e6 }')" "$ratio"
    rm -rf "$work/run-$run"
done
echo "median ratio: $(printf '%s\n' "${ratios[@]}" | median) (goal: 50 at most)"
