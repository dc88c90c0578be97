#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) on the C++ sources this branch changes, against the
# compile commands of a build; a changed header is checked through its .cpp. The
# change is taken from where the branch left main (TIDY_BASE overrides it); on main
# itself, the last commit. Fails on any finding.
#
#   scripts/tidy.sh [build dir]      TIDY_BASE (a commit), TIDY_JOBS (4)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/clang}" && pwd)
jobs=${TIDY_JOBS:-4}
cd "$root"
tidy=$(command -v clang-tidy-14 || command -v clang-tidy)

base=${TIDY_BASE:-}
if [ -z "$base" ]; then
    for ref in origin/main main; do
        if git rev-parse -q --verify "$ref" >/dev/null; then
            base=$(git merge-base HEAD "$ref")
            break
        fi
    done
fi
if [ -z "$base" ] || [ "$base" = "$(git rev-parse HEAD)" ]; then
    base=$(git rev-parse -q --verify HEAD~1 || true)
fi
if [ -z "$base" ]; then
    echo "tidy: no earlier commit to compare with"
    exit 0
fi

# The changed sources, and for a changed header its .cpp beside it, that the build compiles.
files=$(git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h' |
    sed 's/\.h$/.cpp/' | sort -u |
    while read -r f; do
        if [ -f "$f" ] && grep -qF "\"file\": \"$root/$f\"" "$build/compile_commands.json"; then echo "$f"; fi
    done)
if [ -z "$files" ]; then
    echo "tidy: no changed source since $(git rev-parse --short "$base")"
    exit 0
fi
echo "tidy: $(echo "$files" | wc -l) changed sources since $(git rev-parse --short "$base")"
# clang-tidy counts the warnings it hides in system headers; only its findings are shown.
echo "$files" | xargs -P "$jobs" -n 4 "$tidy" -p "$build" --quiet 2> >(grep -vE '^[0-9]+ warnings? generated\.$' >&2)
