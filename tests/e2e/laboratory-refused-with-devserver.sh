#!/bin/sh
# A change to a location this build has no screen for (the laboratory) from the map.
#   laboratory-refused-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
# The run must end with status 0, on the map (map.png, not black), and say on its error
# output that there is no screen for the laboratory; no error report, no missing file or
# text key.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
require_pictures "$kestrova" map.png
grep -q "this build has no screen for laboratory; the player stays at map" err ||
    { echo "no line says the laboratory was refused:" >&2; cat err >&2; exit 1; }
expect_clean_run "$curl"
exit 0
