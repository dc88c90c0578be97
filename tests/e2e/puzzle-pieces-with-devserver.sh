#!/bin/sh
# Claims of the harbour puzzle's first piece "pp_1_1" and of a "chart_fragment" (an
# "auto" item whose buff gives a random piece of "puzzle_1") are queued on a fresh
# loopback dev server for the account that a fresh start makes. On the map both notices
# open in turn; the fragment is used at once and gives a second, different piece, never
# the locked "pp_1_6". A second start on the same storage folder sends what the first
# run's change log still held (a case closed while an upload is under way waits for the
# next one). The server's progress then holds the puzzle unlocked, under the first case,
# and two harbour pieces.
#   puzzle-pieces-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT1 SCRIPT2
# The dev server must hold no error report afterwards, and the game's error output no
# missing file, no missing text and no puzzle piece left ungiven.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script1=$6 script2=$7
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$here/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_with_entries "$curl" "$kestrova" "$work/storage" "$script1" \
    '{"item_id":"pp_1_1","amount":1},{"item_id":"chart_fragment","amount":1}'
if [ "$status" != 0 ]; then
    echo "kestrova exited with $status, not 0" >&2
    cat out err >&2
    exit 1
fi
if grep -F "no puzzles, the piece of" out err >&2; then
    echo "the fragment's piece was not given" >&2
    exit 1
fi
expect_clean_run "$curl"
mv out out1 && mv err err1
run_game_or_fail "$kestrova" "$work/storage" "$script2"
expect_clean_run "$curl"
require_pictures "$kestrova" claim1.png claim2.png map.png map2.png

fetch_progress "$curl"
expect_row puzzle case_1:puzzle_1 '"locked":false'
held=$(rows item | grep -E '"@pk":"pp_1_[0-9]+"' | grep -vF '"amount":0')
[ "$(printf '%s\n' "$held" | grep -c .)" = 2 ] || { echo "not two harbour pieces held: $held" >&2; cat progress >&2; exit 1; }
printf '%s' "$held" | grep -qF '"@pk":"pp_1_1"' || { echo "no pp_1_1 held: $held" >&2; exit 1; }
if printf '%s' "$held" | grep -qF '"@pk":"pp_1_6"'; then
    echo "the locked piece was given: $held" >&2
    exit 1
fi
expect_row item chart_fragment '"amount":0'
exit 0
