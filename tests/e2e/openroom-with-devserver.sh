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
run_game "$kestrova" "$work/storage" "$script" >out 2>err
status=$?
if [ "$status" != 0 ]; then
    echo "kestrova exited with $status, not 0" >&2
    cat out err >&2
    exit 1
fi
[ -s enter.png ] || { echo "no screenshot enter.png" >&2; exit 1; }
"$kestrova" --headless --storage-dir "$work/black-storage" --frames 1 --screenshot black.png \
    --server "fb_production=http://127.0.0.1:1" --server "ru_production=http://127.0.0.1:1" \
    --error-url "http://127.0.0.1:1" >black.out 2>black.err || { echo "no black frame" >&2; exit 1; }
if cmp -s black.png enter.png; then
    echo "the enter window's screenshot is an all-black frame" >&2
    exit 1
fi
exit 0
