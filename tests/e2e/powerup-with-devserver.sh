#!/bin/sh
# The warehouse played twice against a fresh loopback dev server, each play won by one
# bomb tapped on the play bar: the first in words, the second in pairs.
#   powerup-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
# The run must end with status 0 and leave the screenshots words.png and pairs.png, neither
# of them black; afterwards the server's progress holds the warehouse's row with its
# twenty skill points and no bomb left.
# The dev server must hold no error report afterwards, and the game's error output no
# missing file and no missing text.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
require_pictures "$kestrova" words.png pairs.png

fetch_progress "$curl"
grep ':warehouse"' rows | grep -q '"skill_points":20' ||
    { echo "the server's progress holds no warehouse row with 20 skill points:" >&2; cat progress >&2; exit 1; }
if grep '"bomb"' rows | grep -q '"amount":[1-9]'; then
    echo "the server's progress still holds bombs:" >&2
    grep '"bomb"' rows >&2
    exit 1
fi
expect_clean_run "$curl"
exit 0
