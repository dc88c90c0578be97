#!/bin/sh
# The harbour laboratory and the harbour trading post, opened by the script aid from the
# map and each left by its close button. The run must end with status 0, back on the map,
# with its three pictures; no error report, no missing file or text key.
#   laboratory-closed-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
require_pictures "$kestrova" empty_lab.png trade.png map.png
expect_clean_run "$curl"
exit 0
