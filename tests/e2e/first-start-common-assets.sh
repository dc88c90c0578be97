#!/bin/sh
# A first start of kestrova headless against a loopback dev server that serves the built
# asset folder ASSETS: once the pack check has ended, the common assets load the common
# project file and the always-kept packs of the application folder.
#   first-start-common-assets.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
# The start must build the common model, send no "Error load resource" report and log
# no common assets error.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

run_game "$kestrova" "$work/storage" "$script" >"$work/out" 2>"$work/err" ||
    { echo "the start failed:" >&2; cat "$work/err" >&2; exit 1; }

"$curl" -sf "$url/control/reports" >"$work/reports" || { echo "the reports could not be read" >&2; exit 1; }
failed=$(grep -c "Error load resource" "$work/reports")
if [ "$failed" != 0 ]; then
    echo "$failed resources failed to load:" >&2
    grep -o "Error load resource [^\\\\\"]*" "$work/reports" >&2
    exit 1
fi
if grep "common assets:" "$work/err" >&2; then
    echo "the common assets failed" >&2
    exit 1
fi
# Built: it went on to the cases services.
grep -q "CommonAssets: the side quests start with the first case" "$work/err" || { echo "the common assets were not built:" >&2; cat "$work/err" >&2; exit 1; }
exit 0
