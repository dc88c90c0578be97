#!/bin/sh
# Quest 1.1's go-to from a fresh start against a fresh loopback dev server (SCRIPT): the
# guidance of its pier task is resolved to the pier's pin and the pier's enter window
# follows. The run logs the resolution, and the game read every file and found every text
# it asked for; the screenshots before.png, quest.png, goto.png and enter.png are not the
# black first frame.
#   show-me-how-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
require_pictures "$kestrova" before.png quest.png goto.png enter.png

grep -qF "show-me-how: location pier -> pin pier" err ||
    { echo "the pier task's guidance was not resolved to its pin:" >&2; cat err >&2; exit 1; }
if grep -F "quest window: this build has no window" err >&2; then
    echo "the quest window stood in for a window (above)" >&2
    exit 1
fi
expect_clean_run "$curl"
exit 0
