#!/bin/sh
# replay_twice.sh PROGRAM DEMO WORK_DIR
# Plays DEMO headless twice, each time on an empty data folder: both runs must save the same record
# and write the same last frame. The record's save time is the wall clock's, so it is left out.
program=$1
demo=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
for n in 1 2; do
  "$program" --replay "$demo" --data-dir "$work/data$n" --screenshot "$work/shot$n.png" || exit 1
  [ -s "$work/data$n/prefs.json" ] || { echo "replay_twice: run $n saved nothing"; exit 1; }
  grep -q Stickman "$work/data$n/prefs.json" || { echo "replay_twice: run $n saved no figure"; exit 1; }
  sed -E 's/lastModified[^,}]*//g' "$work/data$n/prefs.json" >"$work/record$n.json"
done
cmp "$work/record1.json" "$work/record2.json" || { echo "replay_twice: the saved records differ"; exit 1; }
cmp "$work/shot1.png" "$work/shot2.png" || { echo "replay_twice: the last frames differ"; exit 1; }
echo "replay_twice: the same record and the same picture twice"
