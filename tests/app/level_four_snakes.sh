#!/bin/sh
# level_four_snakes.sh PROGRAM ROAD_DEMO SNAKES_DEMO WORK_DIR
# A returning player's data folder with the fourth chapter open. SNAKES_DEMO plays "Level 4": the
# figure takes the egg pencil, an egg is drawn on the grass before a snake, the snake races to it
# and swallows it, and sleeps where it ate. The drawn egg, the snake at the egg, the swallow and the
# last frame are written as pictures and their colours checked.
program=$1
road=$2
snakes=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
sh "$(dirname "$0")/returning_player.sh" "$program" "$road" "$work/seed" || exit 1
python3 "$(dirname "$0")/set_progress.py" "$work/seed/prefs.json" levelsUnlocked=4 lastLevel=4 || exit 1
# Each picture from a run of the demo cut at its frame, on a fresh copy of the save.
shot() {
  awk -v F="$1" '$2 == "end" || ($1 ~ /^[0-9]+$/ && $1 + 0 >= F) { next } { print } END { print F " end" }' "$snakes" \
    >"$work/$2.demo"
  rm -rf "$work/data_$2"
  cp -R "$work/seed" "$work/data_$2"
  "$program" --replay "$work/$2.demo" --data-dir "$work/data_$2" --screenshot "$work/$2.png" >"$work/$2.log" 2>&1 ||
    { cat "$work/$2.log"; exit 1; }
  grep -q "Active scene: Level 4" "$work/$2.log" || { cat "$work/$2.log"; echo "level_four_snakes: no Level 4"; exit 1; }
}
shot 2330 drawn || exit 1
shot 2420 reached || exit 1
shot 2460 swallow || exit 1
"$program" --replay "$snakes" --data-dir "$work/seed" --screenshot "$work/level_four_snakes.png" >"$work/run.log" 2>&1 ||
  { cat "$work/run.log"; exit 1; }
grep -q "Active scene: Level 4" "$work/run.log" || { cat "$work/run.log"; echo "level_four_snakes: no Level 4"; exit 1; }
python3 - "$work" "$(dirname "$0")" <<'PY' || exit 1
import os, sys

sys.path.insert(0, sys.argv[2])
import pictures
from pictures import pixels

work = sys.argv[1]
SHELL, SNAKE = (243, 242, 227), (140, 173, 92)
EGG, BY_EGG = (950, 410, 1070, 475), (1060, 450, 1200, 485)
drawn = pixels(os.path.join(work, "drawn.png"))
reached = pixels(os.path.join(work, "reached.png"))
swallow = pixels(os.path.join(work, "swallow.png"))
last = pixels(os.path.join(work, "level_four_snakes.png"))
checks = [
    ("the egg lies on the grass", pictures.count(drawn, SHELL, EGG, 12), 2000),
    ("no snake beside it yet", 1000 - pictures.count(drawn, SNAKE, BY_EGG, 40), 990),
    ("the snake raced to the egg", pictures.count(reached, SNAKE, BY_EGG, 40), 400),
    ("the egg is being drawn into its mouth", 3000 - pictures.count(swallow, SHELL, EGG, 12), 2000),
    ("the egg is gone", 3000 - pictures.count(last, SHELL, EGG, 12), 2990),
    ("the snake sleeps where it ate", pictures.count(last, SNAKE, BY_EGG, 40), 400),
]
failed = [f"{what}: {got} pixels, wanted {wanted}" for what, got, wanted in checks if got < wanted]
if failed:
    sys.exit("level_four_snakes: " + "; ".join(failed))
PY
echo "level_four_snakes: the egg was chased and swallowed and the snake sleeps; pictures in $work"
