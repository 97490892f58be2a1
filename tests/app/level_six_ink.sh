#!/bin/sh
# level_six_ink.sh PROGRAM ROAD_DEMO INK_DEMO WORK_DIR
# A returning player's data folder with the sixth chapter open. INK_DEMO opens "Level 6" from page 6
# of the book and walks the figure along the ink stretch: a rat rises from its puddle, tendrils close
# the way behind, the cloth tears and lets the spiders out, the shooter's balls burst into spike rings
# around the figure, a fountain drips its trail, and the figure ends in the rising flood. The demo is
# replayed three times: cut where a ring is mid-rise round the figure, cut before the figure steps
# into the flood, and whole; each last frame is written as a picture.
program=$1
road=$2
demo=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
sh "$(dirname "$0")/returning_player.sh" "$program" "$road" "$work/seed" || exit 1
python3 "$(dirname "$0")/set_progress.py" "$work/seed/prefs.json" levelsUnlocked=6 lastLevel=6 || exit 1
# The demo cut at frame N: its touches before N, then its end there.
cut() {
  awk -v n="$1" '$1 ~ /^[0-9]+$/ && $1 + 0 >= n { next } { print }' "$demo" >"$work/cut_$1.demo"
  echo "$1 end" >>"$work/cut_$1.demo"
}
run() {
  rm -rf "$work/data_$1"
  cp -r "$work/seed" "$work/data_$1"
  "$program" --replay "$2" --data-dir "$work/data_$1" --screenshot "$work/level_six_ink_$1.png" >"$work/$1.log" 2>&1 ||
    { cat "$work/$1.log"; exit 1; }
  grep -q "Active scene: Level 6" "$work/$1.log" || { cat "$work/$1.log"; echo "level_six_ink: no Level 6"; exit 1; }
}
cut 1380
cut 2040
run ring "$work/cut_1380.demo"
run before_flood "$work/cut_2040.demo"
run whole "$demo"
if grep -q "Death menu" "$work/whole.log"; then cat "$work/whole.log"; echo "level_six_ink: the figure died"; exit 1; fi
before=$(grep -c "Player hurt" "$work/before_flood.log")
after=$(grep -c "Player hurt" "$work/whole.log")
[ "$before" -ge 1 ] || { cat "$work/before_flood.log"; echo "level_six_ink: no ring hurt the figure"; exit 1; }
[ "$after" -gt "$before" ] || { cat "$work/whole.log"; echo "level_six_ink: the flood hurt no one"; exit 1; }
python3 - "$work" "$(dirname "$0")" <<'PY' || exit 1
import os, sys

sys.path.insert(0, sys.argv[2])
import pictures
from pictures import pixels

ring = pixels(os.path.join(sys.argv[1], "level_six_ink_ring.png"))
WET_INK = (72, 64, 105)
spikes = pictures.count(ring, WET_INK, (700, 300, 800, 470), 40)
if spikes < 1500:
    sys.exit(f"level_six_ink: {spikes} pixels of wet ink beside the figure, wanted a ring of spikes mid-rise")
last = pixels(os.path.join(sys.argv[1], "level_six_ink_whole.png"))
HEART = (217, 51, 64)
hearts = [pictures.count(last, HEART, (36 + 46 * i, 30, 84 + 46 * i, 75), 30) for i in range(3)]
if not (hearts[0] > 100 and hearts[2] < 50):
    sys.exit(f"level_six_ink: the heart bar shows {hearts} red pixels per heart, wanted hearts lost and one kept")
PY
echo "level_six_ink: a ring and the flood hurt the figure; pictures in $work"
