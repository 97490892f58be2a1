#!/bin/sh
# level_five_frogs.sh PROGRAM ROAD_DEMO FROGS_DEMO WORK_DIR
# A returning player's data folder with the fifth chapter last played. FROGS_DEMO opens "Level 5"
# from page 5 of the book and walks the figure toward the first frog on its lily pad: the frog warns
# and whips its tongue out at the figure and back. The demo is replayed cut where the tongue is out
# and whole; each last frame is written as a picture.
program=$1
road=$2
demo=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
sh "$(dirname "$0")/returning_player.sh" "$program" "$road" "$work/seed" || exit 1
python3 "$(dirname "$0")/set_progress.py" "$work/seed/prefs.json" levelsUnlocked=6 lastLevel=5 || exit 1
cut() {
  awk -v n="$1" '$1 ~ /^[0-9]+$/ && $1 + 0 >= n { next } { print }' "$demo" >"$work/cut_$1.demo"
  echo "$1 end" >>"$work/cut_$1.demo"
}
run() {
  rm -rf "$work/data_$1"
  cp -r "$work/seed" "$work/data_$1"
  "$program" --replay "$2" --data-dir "$work/data_$1" --screenshot "$work/level_five_frogs_$1.png" >"$work/$1.log" 2>&1 ||
    { cat "$work/$1.log"; exit 1; }
  grep -q "Active scene: Level 5" "$work/$1.log" || { cat "$work/$1.log"; echo "level_five_frogs: no Level 5"; exit 1; }
}
cut 1030
run tongue "$work/cut_1030.demo"
run whole "$demo"
grep -q "Player hurt" "$work/tongue.log" || { cat "$work/tongue.log"; echo "level_five_frogs: the tongue hurt no one"; exit 1; }
python3 - "$work" "$(dirname "$0")" <<'PY' || exit 1
import os, sys

sys.path.insert(0, sys.argv[2])
import pictures
from pictures import pixels

TONGUE = (230, 115, 128)
out = pictures.count(pixels(os.path.join(sys.argv[1], "level_five_frogs_tongue.png")), TONGUE, (620, 270, 800, 380), 30)
back = pictures.count(pixels(os.path.join(sys.argv[1], "level_five_frogs_whole.png")), TONGUE, (620, 270, 800, 380), 30)
if out < 800:
    sys.exit(f"level_five_frogs: {out} pixels of tongue between the frog and the figure, wanted it whipped out")
if back > 200:
    sys.exit(f"level_five_frogs: {back} pixels of tongue at the end, wanted it back in the frog's mouth")
PY
echo "level_five_frogs: the frog's tongue hit the figure and went back; pictures in $work"
