#!/usr/bin/env bash
# Builds every fuzz target with instrumented libraries (coverage, address
# and undefined-behaviour sanitizers, clang) and runs them all in parallel,
# each for a given time or number of runs, then prints one line a target:
# executions, coverage and findings. Exits 1 when anything was found.
#
#   scripts/fuzz.sh [--time SECONDS | --runs N] [--jobs J] [--workers W] [TARGET...]
#
# --jobs: programs at a time (default: KRAVOK_JOBS, else every core);
# --workers: programs per target, sharing its corpus (a slow target gets
# there sooner); with --runs, N is the target's total over its workers.
# Every target declared with kravok_fuzz() is found by itself (the build
# writes a list of them); its seeds are fuzz/<area>/seeds/. Each target keeps
# a growing corpus in build/fuzz/corpus/<target>/ between runs; what a target
# finds (crash-*, leak-*, timeout-*, oom-*) lands in build/fuzz/findings/<target>/.
# Each run logs to a folder of its own, build/fuzz/logs/<start time>-<pid>/, so
# runs side by side (of other targets, or more workers) keep their logs.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
runs=""
workers=1
jobs=${KRAVOK_JOBS:-$(nproc)}
only=()
while [[ $# -gt 0 ]]; do
    case $1 in
        --time) seconds=$2; shift 2 ;;
        --runs) runs=$2; shift 2 ;;
        --jobs) jobs=$2; shift 2 ;;
        --workers) workers=$2; shift 2 ;;
        -h|--help) sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        -*) echo "fuzz.sh: unknown option $1" >&2; exit 64 ;;
        *) only+=("$1"); shift ;;
    esac
done

build=build/fuzz
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKRAVOK_FUZZ=ON -DKRAVOK_TESTS=OFF -DKRAVOK_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j "$jobs"

manifest=$build/fuzz_targets.txt
mapfile -t targets < <(cut -f1 "$manifest")
if [[ ${#only[@]} -gt 0 ]]; then targets=("${only[@]}"); fi

run_one() {
    local name=$1 worker=$2 binary seeds corpus findings
    binary=$(awk -F'\t' -v n="$name" '$1 == n {print $2}' "$manifest")
    seeds=$(awk -F'\t' -v n="$name" '$1 == n {print $3}' "$manifest")
    if [[ -z $binary ]]; then echo "$name: no such fuzz target" >&2; return 1; fi
    corpus=$build/corpus/$name
    findings=$build/findings/$name
    mkdir -p "$corpus" "$findings"
    local limit=(-max_total_time="$seconds")
    if [[ -n $runs ]]; then limit=(-runs=$(((runs + workers - 1) / workers))); fi
    local dirs=("$corpus")
    if [[ -d $seeds ]]; then dirs+=("$seeds"); fi
    # Out-of-memory and slow inputs count as findings too.
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$binary" "${limit[@]}" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$findings/" "${dirs[@]}" >"$logs/$name.$worker.log" 2>&1 || true
}
export -f run_one
logs=$build/logs/$(date +%Y%m%d-%H%M%S)-$$
export build manifest seconds runs workers logs
# Targets that write files (the preferences store) do so in memory where the
# system offers it: no disk is worn out and syncs cost nothing.
if [[ -d /dev/shm ]]; then export TMPDIR=/dev/shm; fi
mkdir -p "$logs"

if [[ -n $runs ]]; then limit_text="$runs runs"; else limit_text="$seconds s"; fi
echo "fuzzing ${#targets[@]} targets ($workers workers each), $jobs at a time, $limit_text each; logs in $logs"
for name in "${targets[@]}"; do
    for ((w = 1; w <= workers; ++w)); do echo "$name $w"; done
done | xargs -P "$jobs" -L1 bash -c 'run_one "$@"' _

found=0
printf '%-28s %14s %8s %8s\n' target executions edges findings
for name in "${targets[@]}"; do
    execs=0 edges=0
    for log in "$logs/$name".*.log; do
        n=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
        # A run stopped before its end has no final stats: its last progress line.
        if [[ -z $n ]]; then n=$(grep -ao '^#[0-9]*' "$log" | tail -1 | tr -d '#' || true); fi
        n=${n:-0}
        e=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo 0)
        execs=$((execs + n))
        if ((e > edges)); then edges=$e; fi
    done
    n=$(find "$build/findings/$name" -type f | wc -l)
    found=$((found + n))
    printf '%-28s %14s %8s %8s\n' "$name" "$execs" "$edges" "$n"
done
if [[ $found -gt 0 ]]; then
    echo "$found findings: see $build/findings/ and $logs/"
    exit 1
fi
echo "no findings"
