#!/usr/bin/env bash
# Builds the fuzz preset and runs the libFuzzer targets of fuzz/ one after
# the other, each on its own corpus in build/fuzz/corpus/ (the checked-in
# seeds of fuzz/corpus/ are copied in first, and never grow), and prints per
# target the inputs executed, the coverage (cov: and ft: of libFuzzer's last
# status line) and the crashes found.
#
#   tools/fuzz.sh [SECONDS] [TARGET...]   each target for SECONDS (default 60)
#   tools/fuzz.sh --long [TARGET...]      each for 10 million inputs or 20 minutes
#
# TARGET is a name such as plan_reader (all of them when none is given).
# Exits 1 when any target crashed, leaked, ran out of memory or timed out;
# the input that did it is kept in build/fuzz/artifacts/TARGET/ and named in
# the output, with libFuzzer's log in build/fuzz/logs/TARGET.log. Reproduce
# with build/fuzz/fuzz/TARGET_fuzzer FILE.
set -euo pipefail
cd "$(dirname "$0")/.."

targets_all=(plan_reader airport_lookup ini_profile fcf_probe format_inserts command_line)

limits=(-max_total_time=60)
case "${1:-}" in
--long) limits=(-runs=10000000 -max_total_time=1200); shift ;;
'' | *[!0-9]*) ;;
*) limits=(-max_total_time="$1"); shift ;;
esac
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=("${targets_all[@]}")
fi
for t in "${targets[@]}"; do
    if [ ! -d "fuzz/corpus/$t" ]; then
        echo "fuzz: no target $t (known: ${targets_all[*]})" >&2
        exit 2
    fi
done

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

build=build/fuzz
symbolizer=$(command -v llvm-symbolizer || command -v llvm-symbolizer-14 || true)
if [ -n "$symbolizer" ]; then
    export ASAN_SYMBOLIZER_PATH=$symbolizer
fi

status=0
summary=()
for t in "${targets[@]}"; do
    corpus=$build/corpus/$t
    artifacts=$build/artifacts/$t
    log=$build/logs/$t.log
    mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
    cp -n fuzz/corpus/"$t"/* "$corpus"/
    dict=()
    if [ -f "fuzz/$t.dict" ]; then
        dict=(-dict="fuzz/$t.dict")
    fi
    before=$(ls "$artifacts")

    echo "== fuzzing $t (${limits[*]})"
    result=ok
    if ! "$build/fuzz/${t}_fuzzer" "${limits[@]}" "${dict[@]}" -print_final_stats=1 \
        -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1; then
        result=FAILED
        status=1
    fi

    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1 || true)
    found=()
    while IFS= read -r name; do
        case "$name" in
        crash-* | leak-* | timeout-* | oom-*)
            if ! grep -qxF "$name" <<<"$before"; then
                found+=("$artifacts/$name")
            fi
            ;;
        esac
    done < <(ls "$artifacts")
    if [ ${#found[@]} -ne 0 ]; then
        result=FAILED
        status=1
    fi
    line=$(printf '%-15s %10s execs  %-22s %d crashes  %s' "$t" "${execs:-?}" \
        "${cov:-cov: ? ft: ?}" "${#found[@]}" "$result")
    summary+=("$line")
    echo "$line"
    for f in "${found[@]}"; do
        echo "   input kept: $f"
    done
    if [ "$result" = FAILED ]; then
        echo "   log: $log"
        grep -m 1 -E '^==[0-9]+==ERROR|SUMMARY|fuzz check failed|deadly signal|timeout after' "$log" |
            sed 's/^/   /' || true
    fi
done

echo "== fuzz summary"
printf '%s\n' "${summary[@]}"
exit "$status"
