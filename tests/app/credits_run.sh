#!/bin/sh
# credits_run.sh PROGRAM DEMO WORK_DIR
# Draws a figure by playing DEMO (the first level's road) on an empty data folder, then opens the
# credits on that save: once to its end, which must come back to the title screen, and once to the
# moment both open pages show the player's figure, written as a picture.
program=$1
demo=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
"$program" --replay "$demo" --data-dir "$work/data" --quiet >"$work/road.log" 2>&1 ||
  { cat "$work/road.log"; exit 1; }
"$program" --headless --scene Credits --seconds 60 --data-dir "$work/data" --screenshot "$work/credits_end.png" \
  >"$work/run.log" 2>&1 || { cat "$work/run.log"; exit 1; }
cat "$work/run.log"
grep -q "Active scene: TitleScreen" "$work/run.log" || { echo "credits_run: the credits did not end on the title screen"; exit 1; }
"$program" --headless --scene Credits --seconds 11 --data-dir "$work/data" --screenshot "$work/credits_pages.png" \
  >"$work/pages.log" 2>&1 || { cat "$work/pages.log"; exit 1; }
echo "credits_run: back on the title screen; the pages with the figure in $work/credits_pages.png"
