#!/bin/sh
# level_two_pit_rat.sh PROGRAM ROAD_DEMO LEVEL_DEMO WORK_DIR
# A returning player's data folder (see returning_player.sh) whose level-select book opens at its
# second page. LEVEL_DEMO (Continue on the title screen, Start in the book, then a walk along the
# second level's path until the pit rat sees the figure) must reach the second level (build index 8);
# its last frame, the pit rat rising out of its pit under the camera's letterbox, is kept as a picture.
program=$1
road=$2
level_demo=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
sh "$(dirname "$0")/returning_player.sh" "$program" "$road" "$work/data" || exit 1
python3 "$(dirname "$0")/set_progress.py" "$work/data/prefs.json" lastLevel=2 || exit 1
"$program" --replay "$level_demo" --data-dir "$work/data" --screenshot "$work/level_two_pit_rat.png" \
  >"$work/level.log" 2>&1 || { cat "$work/level.log"; exit 1; }
grep -q "Level Loaded: 5" "$work/level.log" ||
  { cat "$work/level.log"; echo "level_two_pit_rat: Continue did not open the level-select book"; exit 1; }
grep -q "Level Loaded: 8" "$work/level.log" && grep -q "Active scene: Level 2" "$work/level.log" ||
  { cat "$work/level.log"; echo "level_two_pit_rat: Start on the book's second page did not reach the second level"; exit 1; }
grep -q "Screenshot written to" "$work/level.log" ||
  { cat "$work/level.log"; echo "level_two_pit_rat: no picture of the last frame"; exit 1; }
echo "level_two_pit_rat: the pit rat rising in the second level; the picture in $work/level_two_pit_rat.png"
