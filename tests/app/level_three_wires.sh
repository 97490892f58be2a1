#!/bin/sh
# level_three_wires.sh PROGRAM ROAD_DEMO WIRES_DEMO WORK_DIR
# A returning player's data folder without the wire pencil and the third chapter open (the book
# opens on page 3). WIRES_DEMO plays "Level 3": a wire from the green source to the gate's box lights
# green with the gate's lamp, the gate is broken, a wire from a green source to the red box sparks and
# dies, and one from the converter's red side lights the second gate. The lit wire, the sparks and the
# last frame are written as pictures and their colours checked.
program=$1
road=$2
wires=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
sh "$(dirname "$0")/returning_player.sh" "$program" "$road" "$work/seed" || exit 1
python3 "$(dirname "$0")/set_progress.py" "$work/seed/prefs.json" levelsUnlocked=3 lastLevel=3 || exit 1
# Each picture from a run of the demo cut at its frame, on a fresh copy of the save.
shot() {
  awk -v F="$1" '$2 == "end" || ($1 ~ /^[0-9]+$/ && $1 + 0 >= F) { next } { print } END { print F " end" }' "$wires" \
    >"$work/$2.demo"
  rm -rf "$work/data_$2"
  cp -R "$work/seed" "$work/data_$2"
  "$program" --replay "$work/$2.demo" --data-dir "$work/data_$2" --screenshot "$work/$2.png" >"$work/$2.log" 2>&1 ||
    { cat "$work/$2.log"; exit 1; }
  grep -q "Active scene: Level 3" "$work/$2.log" || { cat "$work/$2.log"; echo "level_three_wires: no Level 3"; exit 1; }
}
shot 1262 lit || exit 1
shot 2172 sparks || exit 1
"$program" --replay "$wires" --data-dir "$work/seed" --screenshot "$work/level_three_wires.png" >"$work/run.log" 2>&1 ||
  { cat "$work/run.log"; exit 1; }
grep -q "Active scene: Level 3" "$work/run.log" || { cat "$work/run.log"; echo "level_three_wires: no Level 3"; exit 1; }
python3 - "$work" "$(dirname "$0")" <<'PY' || exit 1
import os, sys

sys.path.insert(0, sys.argv[2])
import pictures
from pictures import pixels


def count(px, colour, box, tolerance=24):
    return pictures.count(px, colour, box, tolerance)

work = sys.argv[1]
WIRE_GREEN, WIRE_RED, LAMP_GREEN, SPARK = (85, 255, 0), (210, 0, 0), (102, 217, 89), (242, 115, 46)
whole = (0, 0, 1280, 720)
lit = pixels(os.path.join(work, "lit.png"))
sparks = pixels(os.path.join(work, "sparks.png"))
last = pixels(os.path.join(work, "level_three_wires.png"))
checks = [
    ("the first wire is lit green", count(lit, WIRE_GREEN, (700, 480, 930, 520)), 1500),
    ("the first gate's lamp is green", count(lit, LAMP_GREEN, (860, 190, 905, 235)), 300),
    ("sparks fly from the crossed wire", count(sparks, SPARK, whole, 40), 60),
    ("the converter's wire is lit red", count(last, WIRE_RED, (650, 610, 890, 650)), 1500),
    ("the second gate's lamp is green", count(last, LAMP_GREEN, (820, 230, 900, 300)), 300),
]
failed = [f"{what}: {got} pixels, wanted {wanted}" for what, got, wanted in checks if got < wanted]
if failed:
    sys.exit("level_three_wires: " + "; ".join(failed))
PY
echo "level_three_wires: the gate lit and broken, sparks, the red gate lit; pictures in $work"
