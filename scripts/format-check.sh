#!/usr/bin/env bash
# Checks the tracked C++ sources against .clang-format (clang-format 14) and lists the
# files that drift. Fails on a drift unless --report is given, which only lists them.
# `clang-format -i <file>` mends a file.
set -euo pipefail
cd "$(dirname "$0")/.."
fail=1
if [ "${1:-}" = "--report" ]; then fail=0; fi
format=$(command -v clang-format-14 || command -v clang-format)

# clang-format names each drifting file in its messages ("<file>:<line>:<col>: error: ...").
drifting=$(git ls-files -z -- '*.cpp' '*.h' '*.hpp' '*.c' |
    { xargs -0 "$format" --dry-run -Werror 2>&1 || true; } |
    sed -n 's/^\([^ :]*\.[a-z]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
total=$(git ls-files -- '*.cpp' '*.h' '*.hpp' '*.c' | wc -l)
if [ -z "$drifting" ]; then
    echo "format-check: all $total files follow .clang-format"
    exit 0
fi
count=$(echo "$drifting" | wc -l)
echo "format-check: $count of $total files drift from .clang-format (clang-format -i <file> mends one):"
echo "$drifting" | sed 's/^/  /'
if [ "$fail" = 1 ]; then exit 1; fi
echo "format-check: reported only, not enforced"
