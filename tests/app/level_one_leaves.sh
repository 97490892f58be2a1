#!/bin/sh
# level_one_leaves.sh PROGRAM ROAD_DEMO LEAVES_DEMO WORK_DIR
# A returning player's data folder without the leaf pencil. LEAVES_DEMO plays "Level 1": the figure
# takes the leaf pencil, leaves drawn on the first dead tree's trunk stay, leaves on the second tree's
# crown wilt away, and a stroke across both trees stays. The crown's leaves before and after wilting,
# and the last frame, are written as pictures and checked.
program=$1
road=$2
leaves=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
sh "$(dirname "$0")/returning_player.sh" "$program" "$road" "$work/seed" || exit 1
shot() {
  awk -v F="$1" '$2 == "end" || ($1 ~ /^[0-9]+$/ && $1 + 0 >= F) { next } { print } END { print F " end" }' "$leaves" \
    >"$work/$2.demo"
  rm -rf "$work/data_$2"
  cp -R "$work/seed" "$work/data_$2"
  "$program" --replay "$work/$2.demo" --data-dir "$work/data_$2" --screenshot "$work/$2.png" >"$work/$2.log" 2>&1 ||
    { cat "$work/$2.log"; exit 1; }
  grep -q "Active scene: Level 1" "$work/$2.log" || { cat "$work/$2.log"; echo "level_one_leaves: no Level 1"; exit 1; }
}
shot 1800 crown || exit 1
shot 2200 last || exit 1
python3 - "$work" "$(dirname "$0")" <<'PY' || exit 1
import os, sys

sys.path.insert(0, sys.argv[2])
import pictures
from pictures import pixels


def count(px, colour, box, tolerance=40):
    return pictures.count(px, colour, box, tolerance)

work = sys.argv[1]
LEAF = (136, 200, 18)
TRUNK, CROWN = (720, 270, 775, 345), (805, 150, 895, 195)
crown = pixels(os.path.join(work, "crown.png"))
last = pixels(os.path.join(work, "last.png"))
checks = [
    ("leaves on the first tree's trunk", count(last, LEAF, TRUNK) >= 300),
    ("leaves on the second tree's crown before wilting", count(crown, LEAF, CROWN) >= 300),
    ("the crown's leaves wilted away", count(last, LEAF, CROWN) < 30),
    ("the stroke across both trees stays", count(last, LEAF, (690, 205, 910, 245)) >= 600),
]
failed = [what for what, ok in checks if not ok]
if failed:
    sys.exit("level_one_leaves: " + "; ".join(failed))
PY
echo "level_one_leaves: trunk leaves stay, crown leaves wilt, the stroke across both trees stays; pictures in $work"
