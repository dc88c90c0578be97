#!/bin/sh
# A claim (5 "salt" unless ITEM and AMOUNT are given) queued on a fresh loopback dev server
# for the account that a fresh start makes is granted on the map: the run ends with status
# 0 (the script's steps all passed). Without SHOTS=none the screenshot after OK must differ
# from the one with the notice (the notice and the dimming have gone).
#   claim-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT [ITEM AMOUNT [SHOTS]]
# The dev server must hold no error report afterwards, and the game's error output no
# missing file and no missing text.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6
item=${7:-salt} amount=${8:-5} shots=${9:-compare}

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_with_claim "$curl" "$kestrova" "$work/storage" "$script" "$item" "$amount"
if [ "$status" != 0 ]; then
    echo "kestrova exited with $status, not 0" >&2
    cat out err >&2
    exit 1
fi
[ "$shots" = none ] && exit 0
[ -s claim.png ] && [ -s closed.png ] || { echo "a screenshot is missing" >&2; exit 1; }
if cmp -s claim.png closed.png; then
    echo "the notice did not close: both screenshots are the same" >&2
    exit 1
fi
expect_clean_run "$curl"
exit 0
