#!/usr/bin/env bash
# Formats every C++ source and header of the project with clang-format (the
# layout is .clang-format at the top). With --check it changes nothing and exits
# 1 when a file is not formatted, naming the lines (as CI runs it).
#
#   bash scripts/format.sh           # format in place
#   bash scripts/format.sh --check   # check only
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
case "${1:-}" in
  --check) check=1 ;;
  "") ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
command -v clang-format >/dev/null || { echo "format.sh: clang-format is not installed (bash scripts/deps.sh)" >&2; exit 1; }
# Every .cpp and .h outside the build folders and node's packages.
mapfile -d '' files < <(find . \( -name .git -o -name 'build' -o -name 'build-*' -o -name node_modules \) -prune \
  -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if ((check)); then
  clang-format --dry-run -Werror "${files[@]}"
  echo "format.sh: ${#files[@]} files formatted as .clang-format says"
else
  clang-format -i "${files[@]}"
fi
