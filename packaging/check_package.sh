#!/usr/bin/env bash
# Makes the Debian package from a build tree and checks it as a user's
# machine would meet it: unpacked into a folder of its own, the binary runs
# headless on the data it carries; the control data names its dependencies;
# the menu entry and the AppStream data validate; lintian finds no errors.
#   check_package.sh <build-dir>
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || {
    cat "$work/cpack.log"
    exit 1
}
deb=$(ls "$work"/out/kravok_*_amd64.deb)
echo "package: $(basename "$deb")"

dpkg-deb --info "$deb" | grep -E '^ Depends: .*libsdl2' >/dev/null || {
    echo "the package names no library dependencies"
    exit 1
}
dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work"/root/usr/share/applications/*.desktop
appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml >/dev/null

# The unpacked game must take its data from beside itself, not from the
# source tree it was built in.
game="$work/root/usr/games/kravok"
"$game" --help | grep -F "$work/root/usr/share/games/kravok" >/dev/null || {
    echo "the unpacked game does not use the data it carries:"
    "$game" --help
    exit 1
}
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy KRAVOK_ASSETS= \
    "$game" --headless --frames 120 --data-dir "$work/data" | grep -F '"frames":120' >/dev/null

# No error tags from lintian (as root it adds a line of its own).
if ! lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1; then
    grep -v 'root privileges' "$work/lintian.log"
    exit 1
fi
echo "package checked"
