#!/usr/bin/env bash
# The Debian package as a user meets it: lintian finds no error; installed
# with dpkg, routewright tells its version and converts a sample plan into
# every format with the installed data; dpkg -r takes it away again.
#   check-deb.sh DEB SAMPLE_PLAN VERSION
set -euo pipefail
deb=$1 sample=$2 version=$3

lintian --fail-on error "$deb"
echo "check-deb: lintian finds no error in $(basename "$deb")"

if [ "$(id -u)" -ne 0 ]; then
  echo "check-deb: SKIPPED installing: dpkg -i needs root"
  exit 0
fi
if dpkg-query -W -f='${Status}' routewright 2>/dev/null | grep -q 'install ok installed'; then
  echo "check-deb: SKIPPED installing: a routewright package is installed here already"
  exit 0
fi

work=$(mktemp -d)
trap 'dpkg -r routewright >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
dpkg -i "$deb" >/dev/null
got=$(/usr/bin/routewright --version)
[ "$got" = "Routewright $version" ] || { echo "check-deb: --version says \"$got\"" >&2; exit 1; }
# No configuration of this machine's user takes part.
XDG_CONFIG_HOME=$work/config routewright -f all -o "$work/out" "$sample" >"$work/written" 2>"$work/messages" ||
  { cat "$work/messages" >&2; echo "check-deb: the installed program failed" >&2; exit 1; }
[ "$(wc -l <"$work/written")" -eq 12 ] || { cat "$work/written" >&2; echo "check-deb: not twelve plans" >&2; exit 1; }
if grep -q 'Not found in Airport/Runway Data file' "$work/out/msfs/"*.pln; then
  echo "check-deb: the installed data did not name the airports" >&2
  exit 1
fi
dpkg -r routewright >/dev/null
for path in /usr/bin/routewright /usr/share/routewright /usr/share/doc/routewright; do
  [ ! -e "$path" ] || { echo "check-deb: $path is left after dpkg -r" >&2; exit 1; }
done
echo "check-deb: installed, converted $(basename "$sample") into twelve formats, removed"
