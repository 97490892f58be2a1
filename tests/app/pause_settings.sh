#!/bin/sh
# pause_settings.sh PROGRAM ROAD_DEMO TAIL WORK_DIR
# Plays the first level's road and then TAIL (pause, settings changed, back) headless on an empty data
# folder: the settings must be stored only once the settings menu has closed, and still be there after
# the program has started again on the same folder. The last frame (the pause menu) is kept.
program=$1
road=$2
tail=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
grep -v ' end$' "$road" >"$work/pause_settings.demo"
cat "$tail" >>"$work/pause_settings.demo"
"$program" --replay "$work/pause_settings.demo" --data-dir "$work/data" --screenshot "$work/pause_settings.png" \
  >"$work/run.log" 2>&1 || { cat "$work/run.log"; exit 1; }
grep -q "Active scene: Level 1" "$work/run.log" || { cat "$work/run.log"; echo "pause_settings: the first level was not reached"; exit 1; }
check() {
  grep -Eq 'musicVolume[^a-z0-9]+0\.25[^0-9]' "$work/data/prefs.json" || { echo "pause_settings: $1: music volume not kept"; exit 1; }
  grep -Eq 'graphicsLevel[^a-z0-9]+2[^0-9]' "$work/data/prefs.json" || { echo "pause_settings: $1: graphics level not kept"; exit 1; }
}
check "after the settings closed"
"$program" --headless --frames 600 --data-dir "$work/data" >"$work/again.log" 2>&1 || { cat "$work/again.log"; exit 1; }
check "after a restart"
echo "pause_settings: music at a quarter and graphics at Med, kept across a restart; the pause menu in $work/pause_settings.png"
