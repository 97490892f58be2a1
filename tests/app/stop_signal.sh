#!/bin/sh
# stop_signal.sh SIGNAL PROGRAM DEMO DATA_DIR
# Plays DEMO (a figure drawn and Done pressed) in a run far longer than the demo, waits until the save
# is on disk, then sends SIGNAL: the run must end by itself with exit code 0, the saved figure in place.
signal=$1
program=$2
demo=$3
data=$4
rm -rf "$data"
log="$data.log"
"$program" --replay "$demo" --seconds 1000000 --data-dir "$data" >"$log" 2>&1 &
pid=$!
waited=0
until grep -q Stickman "$data/prefs.json" 2>/dev/null; do
  if [ "$waited" -ge 1200 ] || ! kill -0 "$pid" 2>/dev/null; then
    cat "$log"
    echo "stop_signal: the figure was never saved"
    kill -KILL "$pid" 2>/dev/null
    exit 1
  fi
  sleep 0.1
  waited=$((waited + 1))
done
kill -"$signal" "$pid"
wait "$pid"
rc=$?
cat "$log"
[ "$rc" -eq 0 ] || { echo "stop_signal: exit code $rc after SIG$signal, expected 0"; exit 1; }
grep -q "Active scene: Intro" "$log" || { echo "stop_signal: the run did not shut down cleanly"; exit 1; }
grep -q Stickman "$data/prefs.json" || { echo "stop_signal: the saved figure is gone"; exit 1; }
