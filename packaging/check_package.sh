#!/usr/bin/env bash
# Checks the Debian package as a user's machine would meet it: unpacked into
# a folder of its own, the binary runs headless on the data it carries and
# never on the source tree it was built from; the control data names its
# dependencies; the menu entry and the AppStream data validate; lintian
# finds no errors and no warnings.
#   check_package.sh <build-dir>     makes the package with cpack first
#   check_package.sh <file.deb>      checks a package already made
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in cpack dpkg-deb desktop-file-validate appstreamcli lintian; do
    command -v "$tool" >/dev/null || {
        echo "check_package.sh needs $tool (scripts/deps.sh installs it)"
        exit 1
    }
done

if [ -d "$1" ]; then
    build=$(cd "$1" && pwd)
    (cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || {
        cat "$work/cpack.log"
        exit 1
    }
    deb=$(ls "$work"/out/kravok_*_amd64.deb)
else
    deb=$1
fi
echo "package: $(basename "$deb")"

dpkg-deb --info "$deb" | grep -E '^ Depends: .*libsdl2' >/dev/null || {
    echo "the package names no library dependencies"
    exit 1
}
root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >/dev/null
[ -f "$root/usr/share/man/man6/kravok.6.gz" ] || {
    echo "the package has no man page"
    exit 1
}

# The unpacked game takes its data from beside itself. Nothing of the
# developer's world reaches it: no asset variable, no display, no network,
# the player's folders replaced by scratch ones.
game="$root/usr/games/kravok"
run_game() {
    env -u KRAVOK_ASSETS SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
        "$game" --data-dir "$work/data" --config-dir "$work/config" "$@"
}
run_game --help | grep -F "assets   $root/usr/share/games/kravok" >/dev/null || {
    echo "the unpacked game does not use the data it carries:"
    run_game --help
    exit 1
}
run_game --headless --offline --frames 120 >"$work/run.out" 2>"$work/run.err" || {
    cat "$work/run.err"
    exit 1
}
grep -F '"frames":120' "$work/run.out" >/dev/null || {
    echo "the unpacked game's headless run did not report its 120 frames:"
    cat "$work/run.out" "$work/run.err"
    exit 1
}
if grep -E 'cannot read|is not valid JSON' "$work/run.err"; then
    echo "the unpacked game could not read the data it carries"
    exit 1
fi
grep -F "assets from $root/usr/share/games/kravok" "$work/data/kravok.log" >/dev/null || {
    echo "the unpacked game wrote no log naming its data in $work/data/kravok.log"
    exit 1
}
# Without its data, the installed game says where the data should be; it
# must not fall back on the source tree it was built from.
mv "$root/usr/share/games/kravok" "$work/moved-data"
run_game --help | grep -F "assets   $root/usr/share/games/kravok" >/dev/null || {
    echo "the unpacked game, without its data, looks elsewhere than its install:"
    run_game --help
    exit 1
}

# Nothing lintian calls an error or a warning (as root it adds a line of
# its own, which is neither).
if ! lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1; then
    grep -v 'root privileges' "$work/lintian.log"
    exit 1
fi
echo "package checked"
