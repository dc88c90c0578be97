#!/bin/sh
# A fresh start against a fresh loopback dev server: once the player is in (the splash's
# play button, then three seconds), the server holds one "profile_init" case, which
# saves the start currencies of the "playerProfile" section.
#   profile-init-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
if [ -d "$assets" ]; then
    start_devserver "$devserver" "$work" --assets "$assets"
else
    start_devserver "$devserver" "$work"
fi

(cd "$work" && run_game "$kestrova" "$work/storage" "$script" >out 2>err)
status=$?
if [ "$status" != 0 ]; then
    echo "kestrova exited with $status" >&2
    cat "$work/out" "$work/err" >&2
    exit 1
fi

accounts=$("$curl" -sf "$url/control/accounts") || { echo "no account list" >&2; exit 1; }
id=$(printf '%s' "$accounts" | sed -n 's/.*"identifier":"\([0-9]*\)".*/\1/p' | head -n 1)
[ -n "$id" ] || { echo "the server has no account: $accounts" >&2; exit 1; }
cases=$("$curl" -sf "$url/control/cases?identifier=$id") || { echo "no case list" >&2; exit 1; }
printf '%s' "$cases" >"$work/cases.json"

count() { printf '%s' "$cases" | grep -o "$1" | wc -l | tr -d ' '; }
[ "$(count '"@type":"profile_init"')" = 1 ] || { echo "not one profile_init case: $cases" >&2; exit 1; }
# No other case of a fresh start writes the currencies.
for saved in '"soft_currency":500' '"hard_currency":20'; do
    [ "$(count "$saved")" = 1 ] || { echo "the currencies are not saved once ($saved): $cases" >&2; exit 1; }
done
exit 0
