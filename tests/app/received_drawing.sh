#!/bin/sh
# received_drawing.sh PROGRAM ROAD_DEMO KEEP_DEMO BACK_DEMO WORK_DIR
# A drawing received from outside, as the program's stand-in scenes hand one over. In the first level
# (on the data folder the road leaves) it is offered and kept with its button: it must be saved. On the
# title screen the back key lets it go: the game must not quit. The last frames are kept.
program=$1
road=$2
keep=$3
back=$4
work=$5
rm -rf "$work"
mkdir -p "$work"
"$program" --replay "$road" --data-dir "$work/data" >"$work/road.log" 2>&1 || { cat "$work/road.log"; exit 1; }
"$program" --replay "$keep" --scene ReceivedDrawingDemo --data-dir "$work/data" --screenshot "$work/kept.png" \
  >"$work/keep.log" 2>&1 || { cat "$work/keep.log"; exit 1; }
grep -q "Drawing offered: Beret" "$work/keep.log" || { cat "$work/keep.log"; echo "received_drawing: not offered in the first level"; exit 1; }
grep -q '\\"name\\":\\"Beret\\"' "$work/data/prefs.json" || { echo "received_drawing: the kept drawing was not saved"; exit 1; }
"$program" --replay "$back" --scene ReceivedDrawingTitleDemo --data-dir "$work/title" --screenshot "$work/title.png" \
  >"$work/back.log" 2>&1 || { cat "$work/back.log"; exit 1; }
grep -q "Drawing offered: Beret" "$work/back.log" || { cat "$work/back.log"; echo "received_drawing: not offered on the title screen"; exit 1; }
if grep -q "Application.Quit()" "$work/back.log"; then echo "received_drawing: the back key quit the game"; exit 1; fi
grep -q "Active scene: TitleScreen" "$work/back.log" || { echo "received_drawing: the title screen was left"; exit 1; }
echo "received_drawing: kept in the first level ($work/kept.png), let go on the title screen ($work/title.png)"
