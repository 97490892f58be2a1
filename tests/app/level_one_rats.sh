#!/bin/sh
# level_one_rats.sh PROGRAM ROAD_DEMO SWORD_DEMO LEVEL_DEMO WORK_DIR
# A returning player's data folder with a sword drawn and in hand: the first level's road played on an
# empty one, the sword pencil found, and SWORD_DEMO (see sketchbook_sword.sh) drawing the sword.
# LEVEL_DEMO then plays the first level with the sword in hand while its ink rats patrol; it must reach
# the level, and its last frame is kept as a picture.
program=$1
road=$2
sword=$3
level_demo=$4
work=$5
rm -rf "$work"
mkdir -p "$work"
sh "$(dirname "$0")/returning_player.sh" "$program" "$road" "$work/data" 7 || exit 1
"$program" --replay "$sword" --data-dir "$work/data" --quiet >"$work/sword.log" 2>&1 ||
  { cat "$work/sword.log"; exit 1; }
"$program" --replay "$level_demo" --data-dir "$work/data" --screenshot "$work/level_one_rats.png" \
  >"$work/level.log" 2>&1 || { cat "$work/level.log"; exit 1; }
grep -q "Active scene: Level 1" "$work/level.log" ||
  { cat "$work/level.log"; echo "level_one_rats: the first level was not reached"; exit 1; }
grep -q "Screenshot written to" "$work/level.log" ||
  { cat "$work/level.log"; echo "level_one_rats: no picture of the last frame"; exit 1; }
echo "level_one_rats: the first level with the sword in hand and its rats; the picture in $work/level_one_rats.png"
