#!/usr/bin/env bash
# The manual page renders without warnings and keeps in step with --help:
# the same long options. (It names no version: the project keeps one, in
# resource.h.)
#   check-manual.sh ROUTEWRIGHT MANUAL
set -euo pipefail
program=$1 manual=$2
status=0

warnings=$(groff -man -ww -z "$manual" 2>&1) || status=1
if [ -n "$warnings" ]; then
  echo "check-manual: groff warns about $manual:" >&2
  echo "$warnings" >&2
  status=1
fi

options() { grep -o -- '--[a-z][a-z-]*' | sort -u; }
in_help=$("$program" --help | options)
in_manual=$(sed 's/\\-/-/g; s/\\f[BIRP]//g' "$manual" | options)
if [ "$in_help" != "$in_manual" ]; then
  echo "check-manual: the options of --help and of $manual differ:" >&2
  diff <(echo "$in_help") <(echo "$in_manual") >&2 || true
  status=1
fi

exit "$status"
