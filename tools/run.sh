#!/usr/bin/env bash
# The main job: sets up a fresh Debian 12 machine, builds the command-line
# program with the worldwide airport data beside it, and converts every
# leg of every sample plan (samples/*.txt) into all twelve plan formats,
# chosen on the command line without any configuration file. Each plan goes
# into its format's folder under out/ (made by the program); the legs of the
# five-leg tour are named swiss-tour-leg1 to -leg5. The program lists every
# plan it wrote, one path a line, and closes with a summary.
# The Windows program under Wine: tools/run-windows.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh

# The build's own output only matters when it fails.
mkdir -p build
log=build/run-native.log
if ! { cmake --preset native && cmake --build --preset native --target routewright airport-data; } \
    >"$log" 2>&1; then
    cat "$log" >&2
    echo "run: the build failed (its output is above and in $log)" >&2
    exit 1
fi
echo "Built build/native/routewright and its airport data build/native/Fsb_apts.txt"

# A configuration folder of the run's own: no settings file of yours
# changes what the sample run does.
export XDG_CONFIG_HOME=$PWD/build/run-config
mkdir -p "$XDG_CONFIG_HOME"
rm -f "$XDG_CONFIG_HOME/Routewright.cfg"

echo "Converting every leg of the sample plans into every format, each into its folder under out/:"
echo "  build/native/routewright --format all --output-dir out samples/*.txt"
echo "Plans written:"
build/native/routewright --format all --output-dir out samples/*.txt
