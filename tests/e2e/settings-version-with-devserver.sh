#!/bin/sh
# A fresh start against a loopback dev server: settings, then the version notes.
#   settings-version-with-devserver.sh DEVSERVER KESTROVA SQLITE3 ASSETS WORK SCRIPT
# The run must end with status 0 and a screenshot, and the store "rur3" must then hold
# the build version under "version".
set -u
devserver=$1 kestrova=$2 sqlite=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game "$kestrova" "$work/storage" "$script" >out 2>err ||
    { echo "kestrova failed:" >&2; cat out err >&2; exit 1; }
[ -s version.png ] || { echo "no screenshot version.png" >&2; exit 1; }
# The stored text "1.1.51", as the store's blob holds it (its UTF-8 bytes).
stored=$("$sqlite" "$work/storage/rur3.db" "select hex(value) from entries where key = 'version'") ||
    { echo "the store rur3 cannot be read" >&2; exit 1; }
case "$stored" in
    *312E312E3531) ;;
    *) echo "rur3 holds no version 1.1.51 (\"$stored\")" >&2; exit 1 ;;
esac
exit 0
