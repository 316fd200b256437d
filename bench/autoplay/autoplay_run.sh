#!/usr/bin/env bash
# The whole game played by the autoplay bot, headless and undrawn, on one
# core, from a new data folder: per level the time it took in game seconds
# and the hit points the fighter lost (the difficulty curve), then the
# run's speed as a multiple of real time.
#   bench/autoplay/autoplay_run.sh [build folder] [seed]
set -euo pipefail
build=${1:-build/dev}
seed=${2:-1}
game=$(find "$build" -path '*/src/app/kravok' -type f | head -1)
[ -x "$game" ] || { echo "no kravok under $build; build it first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Four hours of play at most: the bot wins all levels long before.
start=$(date +%s.%N)
summary=$(taskset -c 0 "$game" --headless --offline --autoplay --seed "$seed" --frames 864000 \
    --data-dir "$work/data" --config-dir "$work/config" --autoplay-report "$work/levels.csv" \
    --promo-root http://127.0.0.1:9/ --geo-url http://127.0.0.1:9/geo 2>"$work/log" | tail -1)
end=$(date +%s.%N)

echo "level  won  seconds  hp_lost  coins"
tail -n +2 "$work/levels.csv" | awk -F, '{ printf "%5s  %3s  %7.1f  %7s  %5s\n", $1, $2, $3, $4, $5 }'
# The run's own "seconds" comes first; each level in the list has one too.
game_seconds=$(grep -o '"seconds":[0-9.]*' <<<"$summary" | head -1 | cut -d: -f2)
awk -v g="$game_seconds" -v s="$start" -v e="$end" 'BEGIN {
    w = e - s; printf "played %.0f s of game in %.1f s: %.0fx real time\n", g, w, g / w }'
echo "$summary"
