#!/usr/bin/env bash
# Installs what is missing, builds the game in Release from scratch and
# makes its Debian package, then checks it (unpacked, run headless,
# validated, lintian). The package lands in build/package/:
#     sudo apt install ./build/package/kravok_<version>_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/deps.sh
jobs=${KRAVOK_JOBS:-$(nproc)}
# A compiler cache, where one is installed, makes repeated runs cheap.
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
out=build/package
# Debian's hardening flags, as its own packages are built with.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CFLAGS=$(dpkg-buildflags --get CFLAGS)
CXXFLAGS=$(dpkg-buildflags --get CXXFLAGS)
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
CPPFLAGS=$(dpkg-buildflags --get CPPFLAGS)
# GCC 12 warns falsely of overlapping copies in string concatenations at
# -O2 (its bug 105651); the warning says nothing about this code.
export CFLAGS="$CFLAGS $CPPFLAGS" CXXFLAGS="$CXXFLAGS $CPPFLAGS -Wno-restrict" LDFLAGS

# A fresh configuration: nothing cached from an earlier build decides what
# goes into the package.
cmake --fresh -S . -B "$out/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKRAVOK_TESTS=OFF -DKRAVOK_BENCH=OFF -DKRAVOK_DEVELOPMENT_BUILD=OFF -DKRAVOK_LTO=ON "${launcher[@]}" >/dev/null
cmake --build "$out/build" -j "$jobs"
rm -f "$out"/kravok_*.deb
(cd "$out/build" && cpack -G DEB -B "$PWD/../cpack" >/dev/null)
mv "$out"/cpack/kravok_*_amd64.deb "$out"/
deb=$(ls "$out"/kravok_*_amd64.deb)
./packaging/check_package.sh "$deb"
echo "made $deb"
echo "install it with: sudo apt install ./$deb"
