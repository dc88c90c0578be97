#!/bin/sh
# The event window opened from the navigation bar against a fresh loopback dev server.
#   event-with-devserver.sh DEVSERVER KESTROVA ASSETS WORK SCRIPT
# The run must end with status 0 and leave the screenshots event_progress.png and
# event_info.png, neither an all-black frame, and the window must have closed.
set -u
devserver=$1 kestrova=$2 assets=$3 work=$4 script=$5

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
for picture in event_progress.png event_info.png; do
    [ -s "$picture" ] || { echo "no screenshot $picture" >&2; exit 1; }
    fail_if_black "$kestrova" "$picture" "the event window's screenshot $picture"
done
exit 0
