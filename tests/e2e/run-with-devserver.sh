#!/bin/sh
# Runs kestrova headless against a fresh loopback dev server, which also serves the
# built asset folder ASSETS.
#   run-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT STATUS MAINTENANCE [MESSAGE]
# MAINTENANCE is the "tech.json" object the server serves, or "none"; the run must end
# with STATUS and, when given, say MESSAGE on its error output.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6 expected=$7 maintenance=$8 message=${9:-}

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

if [ "$maintenance" != none ]; then
    "$curl" -sf -X POST -H 'Content-Type: application/json' -d "$maintenance" "$url/control/maintenance" >/dev/null ||
        { echo "the maintenance window was not set" >&2; exit 1; }
fi

run_game "$kestrova" "$work/storage" "$script" >"$work/out" 2>"$work/err"
status=$?
if [ "$status" != "$expected" ]; then
    echo "kestrova exited with $status, not $expected" >&2
    cat "$work/out" "$work/err" >&2
    exit 1
fi
if [ -n "$message" ] && ! grep -qF "$message" "$work/err"; then
    echo "the error output does not say \"$message\":" >&2
    cat "$work/err" >&2
    exit 1
fi
exit 0
