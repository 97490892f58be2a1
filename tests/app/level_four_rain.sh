#!/bin/sh
# level_four_rain.sh PROGRAM ROAD_DEMO RAIN_DEMO WORK_DIR
# A returning player's data folder with the fourth chapter open (the book opens on page 4). RAIN_DEMO
# plays "Level 4": the figure crosses the marsh and takes the rain pencil; a cloud over the dead tree
# grows it and leaves the garden beside it dry; a cloud over the garden bed raises its shoots and a
# dot drawn with it only fades; a later cloud over the lantern soaks it until it falls onto the ledge. Pictures from before,
# during and after the rain, and the last frame, are written and their colours checked, and the log
# must name each receiver the clouds landed on, and nothing for the dot.
program=$1
road=$2
rain=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
sh "$(dirname "$0")/returning_player.sh" "$program" "$road" "$work/seed" || exit 1
python3 "$(dirname "$0")/set_progress.py" "$work/seed/prefs.json" levelsUnlocked=4 lastLevel=4 || exit 1
# Each picture from a run of the demo cut at its frame, on a fresh copy of the save.
shot() {
  awk -v F="$1" '$2 == "end" || ($1 ~ /^[0-9]+$/ && $1 + 0 >= F) { next } { print } END { print F " end" }' "$rain" \
    >"$work/$2.demo"
  rm -rf "$work/data_$2"
  cp -R "$work/seed" "$work/data_$2"
  "$program" --replay "$work/$2.demo" --data-dir "$work/data_$2" --screenshot "$work/$2.png" >"$work/$2.log" 2>&1 ||
    { cat "$work/$2.log"; exit 1; }
  grep -q "Active scene: Level 4" "$work/$2.log" || { cat "$work/$2.log"; echo "level_four_rain: no Level 4"; exit 1; }
}
shot 2100 dry || exit 1
shot 2480 tree || exit 1
shot 2680 raining || exit 1
shot 2945 grown || exit 1
shot 3450 hung || exit 1
"$program" --replay "$rain" --data-dir "$work/seed" --screenshot "$work/level_four_rain.png" >"$work/run.log" 2>&1 ||
  { cat "$work/run.log"; exit 1; }
grep -q "Active scene: Level 4" "$work/run.log" || { cat "$work/run.log"; echo "level_four_rain: no Level 4"; exit 1; }
for receiver in "Tree" "Garden Bed" "Lantern"; do
  grep -q "Found a rainable! $receiver, " "$work/run.log" ||
    { cat "$work/run.log"; echo "level_four_rain: no cloud landed on the $receiver"; exit 1; }
done
landed=$(grep -c "Found a rainable! " "$work/run.log")
[ "$landed" -eq 3 ] || { cat "$work/run.log"; echo "level_four_rain: $landed landings, wanted 3 (the dot lands on nothing)"; exit 1; }
python3 - "$work" "$(dirname "$0")" <<'PY' || exit 1
import os, sys

sys.path.insert(0, sys.argv[2])
import pictures
from pictures import pixels

work = sys.argv[1]
shots = {name: pixels(os.path.join(work, name + ".png")) for name in ("dry", "tree", "raining", "grown", "hung")}
shots["last"] = pixels(os.path.join(work, "level_four_rain.png"))
BARK, LEAF, RAIN, LANTERN = (140, 128, 117), (92, 153, 77), (136, 172, 227), (250, 217, 115)
CROWN = (620, 130, 700, 250)  # above the dry tree's trunk, where the grown trunk reaches
BED = (820, 360, 1000, 420)   # just over the garden bed
DOT = (290, 555, 312, 580)
HUNG, FALLEN = (670, 90, 760, 190), (670, 205, 760, 290)


def count(name, colour, box, tolerance):
    return pictures.count(shots[name], colour, box, tolerance)

checks = [
    ("the dry tree stays below its crown", count("dry", BARK, CROWN, 12) < 50),
    ("the rained tree has grown up into it", count("tree", BARK, CROWN, 12) > 500),
    ("the shoots lie flat before the rain", count("dry", LEAF, BED, 30) < 50),
    ("the tree's rain leaves the garden dry", count("tree", LEAF, BED, 30) < 50),
    ("the shoots stand up after it", count("grown", LEAF, BED, 30) > 300),
    ("the dot shows as it is drawn", count("raining", RAIN, DOT, 16) > 20),
    ("the dot has faded away", count("grown", RAIN, DOT, 16) == 0),
    ("the lantern hangs before its rain", count("hung", LANTERN, HUNG, 16) > 1500),
    ("the lantern has fallen onto the ledge", count("last", LANTERN, FALLEN, 16) > 1500),
    ("and nothing is left hanging", count("last", LANTERN, HUNG, 16) == 0),
]
failed = [what for what, ok in checks if not ok]
if failed:
    sys.exit("level_four_rain: " + "; ".join(failed))
PY
echo "level_four_rain: the tree grew, the shoots rose, the dot faded and the lantern fell; pictures in $work"
