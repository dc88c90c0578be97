#!/bin/sh
# The pier's enter window asked for by name against a fresh loopback dev server.
#   openroom-with-devserver.sh DEVSERVER KESTROVA ASSETS WORK SCRIPT
# The run must end with status 0 and leave its screenshot enter.png, which must not be
# an all-black frame.
set -u
devserver=$1 kestrova=$2 assets=$3 work=$4 script=$5

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
[ -s enter.png ] || { echo "no screenshot enter.png" >&2; exit 1; }
fail_if_black "$kestrova" enter.png "the enter window's screenshot"
exit 0
