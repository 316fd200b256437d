#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in the
# normal build and with the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/deps.sh
jobs=${KRAVOK_JOBS:-$(nproc)}
# A compiler cache, where one is installed, makes repeated runs cheap.
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

# Unity builds (a few sources compiled as one) keep the two builds well
# inside the time CI gives them; the game's own build stays file by file.
# For the same reason the normal build carries no debug information (it
# costs as much compile time as the code itself) and the sanitizer build
# only line tables, which is all its reports need.
run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8 "${launcher[@]}" "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
}

echo "== normal build =="
run_suite build/test -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DKRAVOK_WERROR=ON
echo "== sanitizer build =="
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g1" -DKRAVOK_SANITIZE=ON \
    -DKRAVOK_BENCH=OFF -DKRAVOK_WERROR=ON
echo "all tests passed"
