#!/bin/sh
# second_program.sh PROGRAM DATA_DIR
# Starts a long run on DATA_DIR (which holds a temporary file a killed run left), then, once it is
# playing, a second run on the same folder named relatively: the second must say in one line that the
# folder is in use and exit with 3, the first must have cleared the stale file, and once the first ends
# the folder is free again.
# On a busy machine the first run may take long to start, and it may end by itself at any moment; the
# script waits by the clock, tells a first run that was gone while the second ran from a refusal that
# failed, and never leaves the first run behind.
program=$1
data=$2
start_seconds=240
rm -rf "$data"
mkdir -p "$data"
printf '{"format":' >"$data/prefs.json.tmp.99999.1"
# A file of the player's that only looks like a temporary file: the clean-up leaves it alone.
mkdir -p "$data/Documents"
echo draft >"$data/Documents/thesis.odt.tmp.4242.1"
log="$data.log"
"$program" --headless --seconds 1000000 --data-dir "$data" >"$log" 2>&1 &
first=$!
trap 'kill -KILL "$first" 2>/dev/null' EXIT
trap 'exit 1' HUP INT TERM

# Whether the first run still runs: a process that has ended but is not yet reaped no longer holds the
# folder, so it counts as ended.
running() {
  [ -n "$first" ] || return 1
  stat=$(cat "/proc/$first/stat" 2>/dev/null) || return 1
  state=${stat##*) }
  [ "${state%% *}" != Z ]
}
# Reaps the first run into first_rc (in this shell: a subshell cannot wait for it).
reap() {
  wait "$first"
  first_rc=$?
  first=
}
fail() {
  cat "$log"
  echo "second_program: $1"
  exit 1
}

deadline=$(($(date +%s) + start_seconds))
until grep -q "Level Loaded" "$log" 2>/dev/null; do
  running || { reap; fail "the first run ended (exit code $first_rc) before it started playing"; }
  if [ "$(date +%s)" -ge "$deadline" ]; then
    kill -KILL "$first" 2>/dev/null
    fail "the first run did not start playing within $start_seconds seconds"
  fi
  sleep 0.1
done
cd "$(dirname "$data")" || exit 1
out=$("$program" --headless --frames 1 --data-dir "$(basename "$data")" 2>&1)
rc=$?
printf '%s\n' "$out"
# Still running after the second ended, the first held the folder all the while the second ran.
if running; then
  kill -TERM "$first" 2>/dev/null  # it may still end by itself first: then wait reports how
  reap
else
  reap
  echo "second_program: the first run ended by itself (exit code $first_rc) while the second ran"
  [ "$rc" -eq 3 ] || fail "so the second run (exit code $rc) was not checked against a folder in use"
fi
echo "second_program: the first run ended with exit code $first_rc"
cat "$log"
[ "$rc" -eq 3 ] || { echo "second_program: exit code $rc, expected 3"; exit 1; }
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "second_program: more than one line"; exit 1; }
printf '%s\n' "$out" | grep -q "^olvex: another program is using the data folder $data; only one olvex can use it at a time$" ||
  { echo "second_program: the refusal does not name the folder"; exit 1; }
[ ! -e "$data/prefs.json.tmp.99999.1" ] || { echo "second_program: the stale temporary file is still there"; exit 1; }
grep -q "Removed 1 temporary files a stopped run left in $data" "$log" || { echo "second_program: no line about the stale file"; exit 1; }
[ "$(cat "$data/Documents/thesis.odt.tmp.4242.1")" = draft ] || { echo "second_program: the player's own file was removed"; exit 1; }
"$program" --headless --frames 1 --data-dir "$data" >/dev/null 2>&1 || { echo "second_program: the folder stayed locked"; exit 1; }
echo "second_program: refused while in use, free afterwards"
