#!/bin/sh
# level_one_collect.sh PROGRAM ROAD_DEMO LEVEL_DEMO WORK_DIR
# A returning player's data folder (see returning_player.sh) with only the first chapter's page
# unlocked. LEVEL_DEMO walks the first level to the heart crystal, a puzzle piece and the page
# fragments, and Continue on the chapter's drop-down must open the book; the save read back must hold
# the crystal, the piece and the second page. The drop-down's frame and the last one are kept.
program=$1
road=$2
level_demo=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
sh "$(dirname "$0")/returning_player.sh" "$program" "$road" "$work/data" || exit 1
python3 "$(dirname "$0")/set_progress.py" "$work/data/prefs.json" lastLevel=1 levelsUnlocked=1 || exit 1
cp -r "$work/data" "$work/drop_down_data"
"$program" --replay "$level_demo" --frames 2700 --data-dir "$work/drop_down_data" \
  --screenshot "$work/chapter_complete.png" >"$work/drop_down.log" 2>&1 || { cat "$work/drop_down.log"; exit 1; }
"$program" --replay "$level_demo" --data-dir "$work/data" --screenshot "$work/level_select.png" \
  >"$work/level.log" 2>&1 || { cat "$work/level.log"; exit 1; }
grep -q "Active scene: Level 1" "$work/drop_down.log" ||
  { cat "$work/drop_down.log"; echo "level_one_collect: Start on the book's first page did not reach the first level"; exit 1; }
grep -q "Achievement Earned: FirstHeartContainer" "$work/level.log" &&
  grep -q "Achievement Earned: FirstPuzzlePiece" "$work/level.log" ||
  { cat "$work/level.log"; echo "level_one_collect: the heart crystal or the puzzle piece was not taken"; exit 1; }
grep -q "Active scene: LevelSelect" "$work/level.log" ||
  { cat "$work/level.log"; echo "level_one_collect: Continue on the chapter's drop-down did not open the book"; exit 1; }
python3 - "$work/data/prefs.json" <<'PY' || exit 1
import json, sys
with open(sys.argv[1]) as f:
    progress = json.loads(json.load(f)["strings"]["saveData"])
problems = []
if progress.get("collectedHeartCrystals") != [1]:
    problems.append("heart crystals %r, not the first level's" % progress.get("collectedHeartCrystals"))
if 1 not in progress.get("collectedPuzzlePieces", []):
    problems.append("puzzle pieces %r, without the second" % progress.get("collectedPuzzlePieces"))
if progress.get("levelsUnlocked") != 2 or progress.get("lastLevel") != 2:
    problems.append("levels unlocked %r, last level %r, not the second page"
                    % (progress.get("levelsUnlocked"), progress.get("lastLevel")))
if problems:
    print("level_one_collect: the save read back has " + "; ".join(problems))
    sys.exit(1)
PY
echo "level_one_collect: crystal, piece and page taken and saved; the drop-down in $work/chapter_complete.png, the book in $work/level_select.png"
