#!/bin/sh
# level_two_woods.sh PROGRAM ROAD_DEMO LEVEL_DEMO WORK_DIR
# A returning player's data folder (see returning_player.sh) whose level-select book opens at its
# second page. LEVEL_DEMO reaches the second level through the book, fells its signpost, breaks its
# snake skull and takes the heart crystal it spits out, opens its toy chest for the puzzle piece
# inside, cuts the fences, breaks the plank barrier, strikes the miner's wall beside him, and walks
# over the breaking floor to the page fragments. The save must then hold the second level's heart
# crystal and its second puzzle piece with the third chapter open, and the log must say that all
# three fences fell, the barrier broke, the wall gave way to the player's strike while the miner
# chopped and the floor gave way under the figure; the last frame is kept as a picture.
program=$1
road=$2
level_demo=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
sh "$(dirname "$0")/returning_player.sh" "$program" "$road" "$work/data" || exit 1
python3 - "$work/data/prefs.json" <<'PY' || exit 1
import json, sys
path = sys.argv[1]
with open(path) as f:
    prefs = json.load(f)
progress = json.loads(prefs["strings"]["saveData"])
progress["lastLevel"] = 2
prefs["strings"]["saveData"] = json.dumps(progress)
with open(path, "w") as f:
    json.dump(prefs, f)
PY
"$program" --replay "$level_demo" --data-dir "$work/data" --screenshot "$work/level_two_woods.png" \
  >"$work/level.log" 2>&1 || { cat "$work/level.log"; exit 1; }
grep -q "Active scene: Level 2" "$work/level.log" ||
  { cat "$work/level.log"; echo "level_two_woods: the second level was not reached"; exit 1; }
python3 - "$work/data/prefs.json" <<'PY' || { cat "$work/level.log"; exit 1; }
import json, sys
with open(sys.argv[1]) as f:
    progress = json.loads(json.load(f)["strings"]["saveData"])
crystals = progress.get("collectedHeartCrystals", [])
pieces = progress.get("collectedPuzzlePieces", [])
# Level 2's crystal, and the piece "Level2x2", by their numbers in the save.
if 2 not in crystals:
    sys.exit("level_two_woods: the skull's heart crystal is not in the save: %s" % crystals)
if 3 not in pieces:
    sys.exit("level_two_woods: the toy chest's puzzle piece is not in the save: %s" % pieces)
# The page fragments at the chapter's end open the third chapter.
if progress.get("levelsUnlocked", 0) < 3:
    sys.exit("level_two_woods: the page fragments did not open the third chapter: %s"
             % progress.get("levelsUnlocked"))
PY
for line in "Fence 1 falls" "Fence 2 falls" "Fence 3 falls" "Barrier is broken" \
  "Miner Wall gives way to a strike beside the chopping miner" "Breaking Floor gives way under Player"; do
  grep -q "$line" "$work/level.log" ||
    { cat "$work/level.log"; echo "level_two_woods: the log never says \"$line\""; exit 1; }
done
echo "level_two_woods: the crystal and the piece saved, the fences, barrier, wall and floor broken, the third chapter open; the last frame in $work/level_two_woods.png"
