#!/usr/bin/env bash
# Kills the game with SIGKILL at random instants N times and checks its saved
# progress after each kill: the file's integrity, every value the store
# reported committed, the commit in flight whole or absent, levels_unlocked
# never falling, coins never negative, each purchase whole (see
# scripts/kill_test.py).
#
#   scripts/kill-test.sh N [--game PATH] [--frames F] [--seed S]
#
# Without --game it builds the game in build/kill first.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ $# -lt 1 || $1 == -h || $1 == --help ]]; then
    sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'
    exit 64
fi
args=("$@")
if [[ " $* " != *" --game "* ]]; then
    ./scripts/deps.sh
    launcher=()
    if command -v ccache >/dev/null; then
        launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    cmake -S . -B build/kill -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKRAVOK_TESTS=OFF \
        -DKRAVOK_BENCH=OFF "${launcher[@]}" >/dev/null
    cmake --build build/kill -j "${KRAVOK_JOBS:-$(nproc)}" --target kravok
    args+=(--game build/kill/src/app/kravok)
fi
exec python3 scripts/kill_test.py "${args[@]}"
