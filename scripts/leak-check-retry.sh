#!/bin/sh
# Runs a sanitised test program (the tests' launcher in sanitised builds). When the leak
# checker itself crashed at the program's exit ("LeakSanitizer has encountered a fatal
# error": its tracer, over what the GL driver leaves in thread-local storage, at random
# with the process's layout), which says nothing about the test, the program runs once
# more. Every other result stands, a leak the checker found included.
#   leak-check-retry.sh PROGRAM [ARGS...]
out=$(mktemp) && err=$(mktemp) || exit 1
"$@" >"$out" 2>"$err"
status=$?
cat "$out"
cat "$err" >&2
if [ "$status" != 0 ] && grep -q "LeakSanitizer has encountered a fatal error" "$err"; then
    rm -f "$out" "$err"
    echo "leak-check-retry: the leak checker crashed at exit; the program runs once more" >&2
    exec "$@"
fi
rm -f "$out" "$err"
exit "$status"
