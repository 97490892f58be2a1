#!/bin/sh
# level_seven_nests.sh PROGRAM ROAD_DEMO NESTS_DEMO WORK_DIR
# A returning player's data folder with the seventh chapter open and the egg pencil. NESTS_DEMO plays
# "Level 7": an egg drawn over the carrier bird's nest hatches the bird; the figure steps onto the
# feather and the bird carries it over the gap; an egg over the dragon nest past the gap hatches a
# dragon that flies to its point by the goblin king. The hatched bird, the carry and the last frame
# are written as pictures and their colours checked.
program=$1
road=$2
nests=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
sh "$(dirname "$0")/returning_player.sh" "$program" "$road" "$work/seed" 3 || exit 1
python3 "$(dirname "$0")/set_progress.py" "$work/seed/prefs.json" levelsUnlocked=7 lastLevel=7 || exit 1
# Each picture from a run of the demo cut at its frame, on a fresh copy of the save.
shot() {
  awk -v F="$1" '$2 == "end" || ($1 ~ /^[0-9]+$/ && $1 + 0 >= F) { next } { print } END { print F " end" }' "$nests" \
    >"$work/$2.demo"
  rm -rf "$work/data_$2"
  cp -R "$work/seed" "$work/data_$2"
  "$program" --replay "$work/$2.demo" --data-dir "$work/data_$2" --screenshot "$work/$2.png" >"$work/$2.log" 2>&1 ||
    { cat "$work/$2.log"; exit 1; }
  grep -q "Active scene: Level 7" "$work/$2.log" || { cat "$work/$2.log"; echo "level_seven_nests: no Level 7"; exit 1; }
}
shot 1700 hatched || exit 1
shot 2400 carried || exit 1
grep -q "Bird picked up the player" "$work/carried.log" ||
  { cat "$work/carried.log"; echo "level_seven_nests: the bird never picked the figure up"; exit 1; }
"$program" --replay "$nests" --data-dir "$work/seed" --screenshot "$work/level_seven_nests.png" >"$work/run.log" 2>&1 ||
  { cat "$work/run.log"; exit 1; }
for line in "Active scene: Level 7" "Bird picked up the player" "Bird set the player down" \
  "BlueDragon reached DragonAttack1, 1 attacking" "Screenshot written to"; do
  grep -q "$line" "$work/run.log" || { cat "$work/run.log"; echo "level_seven_nests: no \"$line\""; exit 1; }
done
test "$(grep -c "Bird picked up the player" "$work/run.log")" -eq 1 ||
  { cat "$work/run.log"; echo "level_seven_nests: the bird carried the figure more than once"; exit 1; }
python3 - "$work" "$(dirname "$0")" <<'PY' || exit 1
import os, sys

sys.path.insert(0, sys.argv[2])
import pictures
from pictures import pixels

work = sys.argv[1]
BIRD, DRAGON = (250, 217, 89), (115, 166, 230)
hatched = pixels(os.path.join(work, "hatched.png"))
carried = pixels(os.path.join(work, "carried.png"))
last = pixels(os.path.join(work, "level_seven_nests.png"))
checks = [
    ("a yellow bird sits above its nest", pictures.count(hatched, BIRD, (880, 220, 960, 290), 30), 600),
    ("the bird flies above the figure", pictures.count(carried, BIRD, (640, 400, 740, 490), 30), 600),
    ("a blue dragon is at its point by the king", pictures.count(last, DRAGON, (880, 140, 1010, 240), 30), 600),
]
failed = [f"{what}: {got} pixels, wanted {wanted}" for what, got, wanted in checks if got < wanted]
if failed:
    sys.exit("level_seven_nests: " + "; ".join(failed))
PY
echo "level_seven_nests: the bird hatched and carried the figure over the gap, a dragon reached the king; pictures in $work"
