#!/bin/sh
# first_level_road.sh PROGRAM DEMO WORK_DIR
# Plays DEMO headless on an empty data folder: it must end in the first level with a pickaxe drawn,
# saved and selected, and write its last frame (the figure beside the broken rock).
program=$1
demo=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
"$program" --replay "$demo" --data-dir "$work/data" --screenshot "$work/first_level_road.png" >"$work/run.log" 2>&1 ||
  { cat "$work/run.log"; exit 1; }
cat "$work/run.log"
grep -q "Active scene: Level 1" "$work/run.log" || { # The same road with --quiet: nothing went wrong, so nothing is said.
"$program" --quiet --replay "$demo" --data-dir "$work/quiet" --screenshot "$work/quiet.png" >"$work/quiet.log" 2>&1 ||
  { cat "$work/quiet.log"; exit 1; }
[ -s "$work/quiet.log" ] && { echo "first_level_road: a quiet run printed:"; cat "$work/quiet.log"; exit 1; }
echo "first_level_road: the first level was not reached"; exit 1; }
grep -Eq 'pickaxes[^a-z0-9]+0[^0-9]' "$work/data/prefs.json" || { echo "first_level_road: no pickaxe was saved"; exit 1; }
grep -Eq 'selectedTool[^a-z0-9]+1[^0-9]' "$work/data/prefs.json" || { echo "first_level_road: the pickaxe is not selected"; exit 1; }
# The same road with --quiet: nothing went wrong, so nothing is said.
"$program" --quiet --replay "$demo" --data-dir "$work/quiet" --screenshot "$work/quiet.png" >"$work/quiet.log" 2>&1 ||
  { cat "$work/quiet.log"; exit 1; }
[ -s "$work/quiet.log" ] && { echo "first_level_road: a quiet run printed:"; cat "$work/quiet.log"; exit 1; }
echo "first_level_road: the first level, a pickaxe in hand, and the last frame in $work/first_level_road.png"
