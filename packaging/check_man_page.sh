#!/usr/bin/env bash
# The man page tells what --help tells: the same flags under the same
# headings. Prints what differs.
#   check_man_page.sh <kravok binary> <kravok.6>
set -euo pipefail
game=$1
page=$2

# "<heading> <flag>" for each flag --help lists, headings in lower case.
from_help() {
    "$game" --help | awk '
        /^[a-z][^:]*:$/ { heading = substr($0, 1, length($0) - 1); next }
        /^  --/ { print heading " " $1 }'
}
# The same from the page: the flag that opens each .TP entry, under its .SS.
from_page() {
    awk '
        /^\.SS / { heading = tolower(substr($0, 5)); next }
        previous == ".TP" && /^\.BI? \\-\\-/ {
            flag = $2; gsub(/\\/, "", flag); print heading " " flag
        }
        { previous = $0 }' "$page"
}

if ! diff <(from_help) <(from_page) >/dev/null; then
    echo "kravok.6 and kravok --help differ (< help, > man page):"
    diff <(from_help) <(from_page) || true
    exit 1
fi
# Every flag the page mentions anywhere is one the game has.
for flag in $(grep -oE '\\-\\-[a-z-]+' "$page" | tr -d '\\' | sort -u); do
    from_help | grep -q " $flag\$" || {
        echo "kravok.6 mentions $flag, which kravok --help does not know"
        exit 1
    }
done
echo "man page matches --help"
