#!/bin/sh
# title_screen_run.sh PROGRAM ROAD_DEMO CONTINUE_DEMO WORK_DIR
# A returning player's data folder: the first level's road played on an empty one (the intro done
# with a figure and a friend drawn, a pickaxe drawn), then what a later save holds besides: two
# chapters unlocked with the sketchbook found. Started on it, the program must open the title screen
# (its frame kept as a picture), and CONTINUE_DEMO (Continue, then Start in the level-select book)
# must reach the first level through the book (build index 5).
program=$1
road=$2
continue_demo=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
sh "$(dirname "$0")/returning_player.sh" "$program" "$road" "$work/data" || exit 1
cp -R "$work/data" "$work/data_continue"
"$program" --headless --seconds 3 --data-dir "$work/data" --screenshot "$work/title_screen.png" \
  >"$work/title.log" 2>&1 || { cat "$work/title.log"; exit 1; }
grep -q "Active scene: TitleScreen" "$work/title.log" ||
  { cat "$work/title.log"; echo "title_screen_run: the program did not start on the title screen"; exit 1; }
"$program" --replay "$continue_demo" --data-dir "$work/data_continue" --screenshot "$work/chapter_one.png" \
  >"$work/continue.log" 2>&1 || { cat "$work/continue.log"; exit 1; }
grep -q "Active scene: Level 1" "$work/continue.log" ||
  { cat "$work/continue.log"; echo "title_screen_run: Continue and Start did not reach the first level"; exit 1; }
grep -q "Level Loaded: 5" "$work/continue.log" ||
  { cat "$work/continue.log"; echo "title_screen_run: Continue did not open the level-select book"; exit 1; }
echo "title_screen_run: the title screen in $work/title_screen.png; Continue and Start reached the first level"
