#!/usr/bin/env bash
# Serves the sample cross-promotion server on this machine only:
#   ./scripts/promo-server/serve.sh [PORT]      (default 8080)
# It builds kravok-promo-tree when needed, writes the tree (the text files
# of tree/ and the pictures it draws from pictures.json) to
# <build>/promo-server, and serves that folder with Python's web server.
# Point the game at it with --promo-root and --geo-url (printed below).
set -euo pipefail
cd "$(dirname "$0")/../.."
port=${1:-8080}
build=${KRAVOK_BUILD:-build}

[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target kravok-promo-tree >/dev/null
rm -rf "$build/promo-server"
"$build/src/app/kravok-promo-tree" "$build/promo-server"

echo "serving the sample tree on http://127.0.0.1:$port/ (Ctrl-C stops it); play against it with"
echo "  $build/src/app/kravok --promo-root http://127.0.0.1:$port/ --geo-url http://127.0.0.1:$port/geo.json"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$build/promo-server"
