#!/usr/bin/env bash
# Installs what is missing, builds the native, 32-bit and 64-bit Windows
# programs, and runs every test: the native unit tests and the GUI tests
# under Wine, all through CTest; runs every fuzz target for a few seconds on
# its seeds; then makes the Debian package and checks it as a user installs
# it. Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh

for preset in native win32 win64; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
done

status=0
for preset in native win64 win32; do
    echo "== tests of the $preset build"
    ctest --preset "$preset" || status=1
    if [ "$preset" = native ]; then
        # A crash on a seed, or on an input a fix was made for, fails here.
        echo "== the fuzz targets, 8 seconds each"
        bash tools/fuzz.sh 8 || status=1
    fi
done

# The Debian package of the command line, from a release build.
echo "== the Debian package"
version=$(sed -n 's/^#define RW_VERSION_TEXT *"\(.*\)"/\1/p' src/resources/resource.h)
if cmake --preset package >/dev/null && cmake --build --preset package &&
    (cd build/package && rm -f ./*.deb && cpack >/dev/null); then
    bash tests/package/check-deb.sh "build/package/routewright_${version}_amd64.deb" \
        samples/zurich-geneva.txt "$version" || status=1
else
    echo "test: the package was not made" >&2
    status=1
fi
exit "$status"
