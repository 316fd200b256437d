#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments are
# passed to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKRAVOK_TESTS=OFF -DKRAVOK_BENCH=OFF -DKRAVOK_LTO=ON >/dev/null
cmake --build build/release --target kravok
exec ./build/release/src/app/kravok "$@"
