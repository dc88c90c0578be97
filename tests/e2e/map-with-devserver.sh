#!/bin/sh
# The city map from a fresh start against a fresh loopback dev server (SCRIPT): the map
# plays its theme, the first quest is claimed from its window after two pier wins, and
# the server's progress then holds quest 1.1 completed, 1.2 in progress and the warehouse
# opened. The screenshots map.png, quest.png and unlocked.png are not the black first frame.
#   map-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
# The dev server must hold no error report afterwards, and the game's error output no
# missing file and no missing text.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
grep -qF "audio: play app:/common/sounds/music_theme/MapTheme.mp3" err ||
    { echo "the map's theme did not play:" >&2; cat err >&2; exit 1; }
require_pictures "$kestrova" map.png quest.png unlocked.png

fetch_progress "$curl"
expect_row quest case_1:1.1 '"state":"completed"'
expect_row quest case_1:1.2 '"state":"in_progress"'
expect_row location case_1:warehouse '"active":true'
expect_clean_run "$curl"
exit 0
