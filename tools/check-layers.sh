#!/usr/bin/env bash
# Checks that the source folders keep their layers: a file includes only from
# its own folder and the folders below it, and nothing outside the shell and
# the two programs includes the shell.
#
#   tools/check-layers.sh [SRC]      exit 1 and a line per include that climbs
set -euo pipefail
src=${1:-$(dirname "$0")/../src}

# Bottom to top; folders on one line are side by side and include nothing
# of each other.
layers=(
  "resources"
  "common"
  "platform"
  "app"
  "settings about"
  "export"
  "airports"
  "route"
  "shell"
  "win32 console"
)

declare -A level
for i in "${!layers[@]}"; do
  for folder in ${layers[$i]}; do level[$folder]=$i; done
done

status=0
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  line=${rest%%:*}
  target=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^/"]*\)\/.*/\1/p' <<<"${rest#*:}")
  from=${file#"$src"/}
  from=${from%%/*}
  [ -n "$target" ] && [ "$target" != "$from" ] || continue
  if [ -z "${level[$from]:-}" ] || [ -z "${level[$target]:-}" ]; then
    echo "check-layers: $file:$line: folder $from or $target has no layer" >&2
    status=1
  elif [ "${level[$target]}" -ge "${level[$from]}" ]; then
    echo "check-layers: $file:$line: $from includes $target, which is not below it" >&2
    status=1
  fi
done < <(grep -rn --include='*.h' --include='*.cpp' --include='*.inc' --include='*.rc' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]*/' "$src")
exit "$status"
