#!/bin/sh
# level_two_ice.sh PROGRAM ROAD_DEMO ICE_DEMO WORK_DIR
# A returning player's data folder whose level-select book opens at its second page. ICE_DEMO plays
# "Level 2": the figure takes the ice pencil, draws a frost stroke over the dry ground and taps Done.
# A picture just after Done must show the blue frost where it was drawn (and the pencil gone from the
# ground); the last frame, once the fade is over, none.
program=$1
road=$2
ice=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
sh "$(dirname "$0")/returning_player.sh" "$program" "$road" "$work/seed" || exit 1
python3 "$(dirname "$0")/set_progress.py" "$work/seed/prefs.json" lastLevel=2 || exit 1
awk '$2 == "end" || ($1 ~ /^[0-9]+$/ && $1 + 0 >= 1140) { next } { print } END { print "1140 end" }' "$ice" \
  >"$work/frost.demo"
cp -R "$work/seed" "$work/data_frost"
"$program" --replay "$work/frost.demo" --data-dir "$work/data_frost" --screenshot "$work/frost.png" \
  >"$work/frost.log" 2>&1 || { cat "$work/frost.log"; exit 1; }
"$program" --replay "$ice" --data-dir "$work/seed" --screenshot "$work/level_two_ice.png" >"$work/run.log" 2>&1 ||
  { cat "$work/run.log"; exit 1; }
grep -q "Active scene: Level 2" "$work/run.log" || { cat "$work/run.log"; echo "level_two_ice: no Level 2"; exit 1; }
python3 - "$work" "$(dirname "$0")" <<'PY' || exit 1
import os, sys

sys.path.insert(0, sys.argv[2])
import pictures
from pictures import pixels

work = sys.argv[1]
FROST, STROKE = (156, 217, 240), (380, 440, 820, 490)
frost = pictures.count(pixels(os.path.join(work, "frost.png")), FROST, STROKE, 40)
last = pictures.count(pixels(os.path.join(work, "level_two_ice.png")), FROST, STROKE, 40)
failed = []
if frost < 3000:
    failed.append(f"the frost stroke after Done: {frost} pixels, wanted 3000")
if last > 200:
    failed.append(f"the frost gone after its fade: {last} pixels left, wanted at most 200")
if failed:
    sys.exit("level_two_ice: " + "; ".join(failed))
PY
echo "level_two_ice: the ice pencil taken, frost drawn and faded away; pictures in $work"
