#!/bin/sh
# expect_run.sh CODE PATTERN PROGRAM [ARGS...]
# Runs PROGRAM and passes when it exits with CODE and its output (standard output and error together)
# has a line matching PATTERN (an extended regular expression).
code=$1
pattern=$2
shift 2
out=$("$@" 2>&1)
rc=$?
printf '%s\n' "$out"
if [ "$rc" -ne "$code" ]; then
  echo "expect_run: exit code $rc, expected $code"
  exit 1
fi
if ! printf '%s\n' "$out" | grep -Eq -- "$pattern"; then
  echo "expect_run: no line matches: $pattern"
  exit 1
fi
