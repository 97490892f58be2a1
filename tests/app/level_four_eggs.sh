#!/bin/sh
# level_four_eggs.sh PROGRAM ROAD_DEMO EGGS_DEMO WORK_DIR
# A returning player's data folder with the fourth chapter open (the book opens on page 4). EGGS_DEMO
# plays "Level 4": the figure walks to the egg pencil and takes it; an egg drawn over the nest shakes,
# splits and leaves a chick in the nest; an egg on the mud rots; two eggs drawn as one drawing become
# two eggs. The shake, the split, the rot, the two eggs and the last frame are written as pictures and
# their colours checked.
program=$1
road=$2
eggs=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
sh "$(dirname "$0")/returning_player.sh" "$program" "$road" "$work/seed" || exit 1
python3 "$(dirname "$0")/set_progress.py" "$work/seed/prefs.json" levelsUnlocked=4 lastLevel=4 || exit 1
# Each picture from a run of the demo cut at its frame, on a fresh copy of the save.
shot() {
  awk -v F="$1" '$2 == "end" || ($1 ~ /^[0-9]+$/ && $1 + 0 >= F) { next } { print } END { print F " end" }' "$eggs" \
    >"$work/$2.demo"
  rm -rf "$work/data_$2"
  cp -R "$work/seed" "$work/data_$2"
  "$program" --replay "$work/$2.demo" --data-dir "$work/data_$2" --screenshot "$work/$2.png" >"$work/$2.log" 2>&1 ||
    { cat "$work/$2.log"; exit 1; }
  grep -q "Active scene: Level 4" "$work/$2.log" || { cat "$work/$2.log"; echo "level_four_eggs: no Level 4"; exit 1; }
}
shot 1511 shake || exit 1
shot 1680 split || exit 1
shot 2090 rot || exit 1
shot 2440 two || exit 1
"$program" --replay "$eggs" --data-dir "$work/seed" --screenshot "$work/level_four_eggs.png" >"$work/run.log" 2>&1 ||
  { cat "$work/run.log"; exit 1; }
grep -q "Active scene: Level 4" "$work/run.log" || { cat "$work/run.log"; echo "level_four_eggs: no Level 4"; exit 1; }
python3 - "$work" "$(dirname "$0")" <<'PY' || exit 1
import os, sys

sys.path.insert(0, sys.argv[2])
import pictures
from pictures import pixels


def count(px, colour, box, tolerance=24):
    return pictures.count(px, colour, box, tolerance)

work = sys.argv[1]
SHELL, CHICK, ROT, ORANGE = (243, 242, 227), (250, 217, 89), (40, 90, 40), (225, 106, 35)
shake = pixels(os.path.join(work, "shake.png"))
split = pixels(os.path.join(work, "split.png"))
rot = pixels(os.path.join(work, "rot.png"))
two = pixels(os.path.join(work, "two.png"))
last = pixels(os.path.join(work, "level_four_eggs.png"))
checks = [
    ("the egg in the nest is filled white", count(shake, SHELL, (840, 310, 950, 420), 12), 3000),
    # Where the top lands depends on the side its impulse draws from the world's random source, which
    # the marsh's other objects draw from too: the box takes in either side in front of the nest.
    ("its top flies off toward the camera", count(split, SHELL, (480, 470, 900, 600), 12), 2000),
    ("a chick sits in the nest", count(split, CHICK, (840, 380, 960, 470), 30), 300),
    ("the egg on the mud rots green", count(rot, ROT, (1040, 360, 1160, 480), 40), 800),
    ("the first of two eggs in one drawing", count(two, SHELL, (260, 400, 345, 500), 12), 1500),
    ("the second of two eggs in one drawing", count(two, SHELL, (390, 400, 475, 500), 12), 1500),
    ("the chick stays in its nest", count(last, CHICK, (840, 380, 960, 470), 30), 300),
    ("the rotten eggs are gone", 4000 - count(last, ORANGE, (250, 380, 500, 520), 30), 3990),
]
failed = [f"{what}: {got} pixels, wanted {wanted}" for what, got, wanted in checks if got < wanted]
if failed:
    sys.exit("level_four_eggs: " + "; ".join(failed))
PY
echo "level_four_eggs: the egg shook, split and left a chick, one rotted, two came from one drawing; pictures in $work"
