#!/bin/sh
# expect_exit.sh STATUS LINE OUTPUT PROGRAM [ARGUMENT...]
# Runs PROGRAM with its standard output sent to OUTPUT (such as /dev/full) and passes when it
# exits with STATUS and writes exactly LINE and a line end to standard error.
status=$1
line=$2
output=$3
shift 3

# Standard error and, after the last '/', the status: a command substitution alone would drop
# the line ends that the check is about.
result=$("$@" 2>&1 >"$output"; printf '/%s' "$?")
actual=${result##*/}
error=${result%/*}
expected_error="$line
"
if [ "$actual" != "$status" ] || [ "$error" != "$expected_error" ]; then
  printf 'expected status %s and standard error:\n%s\ngot status %s and standard error:\n%s\n' \
    "$status" "$expected_error" "$actual" "$error" >&2
  exit 1
fi
