#!/bin/sh
# level_four_marsh.sh PROGRAM ROAD_DEMO MARSH_DEMO WORK_DIR
# A returning player's data folder with the fourth chapter open. MARSH_DEMO plays "Level 4": the
# figure walks through an ink puddle, which hurts it, while bubbles rise in the marsh pool. The last
# frame is written as a picture and the heart bar checked: a heart lost, two kept.
program=$1
road=$2
marsh=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
sh "$(dirname "$0")/returning_player.sh" "$program" "$road" "$work/seed" || exit 1
python3 "$(dirname "$0")/set_progress.py" "$work/seed/prefs.json" levelsUnlocked=4 lastLevel=4 || exit 1
"$program" --replay "$marsh" --data-dir "$work/seed" --screenshot "$work/level_four_marsh.png" >"$work/run.log" 2>&1 ||
  { cat "$work/run.log"; exit 1; }
grep -q "Active scene: Level 4" "$work/run.log" || { cat "$work/run.log"; echo "level_four_marsh: no Level 4"; exit 1; }
python3 - "$work" "$(dirname "$0")" <<'PY' || exit 1
import os, sys

sys.path.insert(0, sys.argv[2])
import pictures
from pictures import pixels


def count(px, colour, box, tolerance=30):
    return pictures.count(px, colour, box, tolerance)

last = pixels(os.path.join(sys.argv[1], "level_four_marsh.png"))
HEART = (217, 51, 64)
full = [count(last, HEART, (36 + 46 * i, 30, 84 + 46 * i, 75)) for i in range(3)]
if not (full[0] > 200 and full[1] > 200 and full[2] < 50):
    sys.exit(f"level_four_marsh: the heart bar shows {full} red pixels per heart, wanted two full and one lost")
PY
echo "level_four_marsh: the ink puddle took a heart; picture in $work"
