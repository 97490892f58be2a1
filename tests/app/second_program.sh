#!/bin/sh
# second_program.sh PROGRAM DATA_DIR
# Starts a long run on DATA_DIR (which holds a temporary file a killed run left), then, once it is
# playing, a second run on the same folder named relatively: the second must say in one line that the
# folder is in use and exit with 3, the first must have cleared the stale file, and once the first ends
# the folder is free again.
program=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
printf '{"format":' >"$data/prefs.json.tmp.99999.1"
log="$data.log"
"$program" --headless --seconds 1000000 --data-dir "$data" >"$log" 2>&1 &
first=$!
waited=0
until grep -q "Level Loaded" "$log" 2>/dev/null; do
  if [ "$waited" -ge 600 ] || ! kill -0 "$first" 2>/dev/null; then
    cat "$log"
    echo "second_program: the first run never started playing"
    kill -KILL "$first" 2>/dev/null
    exit 1
  fi
  sleep 0.1
  waited=$((waited + 1))
done
cd "$(dirname "$data")" || exit 1
out=$("$program" --headless --frames 1 --data-dir "$(basename "$data")" 2>&1)
rc=$?
printf '%s\n' "$out"
kill -TERM "$first"
wait "$first"
cat "$log"
[ "$rc" -eq 3 ] || { echo "second_program: exit code $rc, expected 3"; exit 1; }
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "second_program: more than one line"; exit 1; }
printf '%s\n' "$out" | grep -q "^olvex: another program is using the data folder $data; only one olvex can use it at a time$" ||
  { echo "second_program: the refusal does not name the folder"; exit 1; }
[ ! -e "$data/prefs.json.tmp.99999.1" ] || { echo "second_program: the stale temporary file is still there"; exit 1; }
grep -q "Removed 1 temporary files a stopped run left in $data" "$log" || { echo "second_program: no line about the stale file"; exit 1; }
"$program" --headless --frames 1 --data-dir "$data" >/dev/null 2>&1 || { echo "second_program: the folder stayed locked"; exit 1; }
echo "second_program: refused while in use, free afterwards"
