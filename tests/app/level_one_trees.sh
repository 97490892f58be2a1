#!/bin/sh
# level_one_trees.sh PROGRAM ROAD_DEMO TREES_DEMO WORK_DIR
# A returning player's data folder. TREES_DEMO plays "Level 1": the figure takes the leaf pencil and
# draws leaves on each of the five dead trees; each glow is counted, the farmer comes to his tree and
# waters it once it glows, and the fifth glow offers the tree gift. The first glow and the last frame
# are written as pictures, and the ground must have warmed between them.
program=$1
road=$2
trees=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
sh "$(dirname "$0")/returning_player.sh" "$program" "$road" "$work/seed" || exit 1
shot() {
  awk -v F="$1" '$2 == "end" || ($1 ~ /^[0-9]+$/ && $1 + 0 >= F) { next } { print } END { print F " end" }' "$trees" \
    >"$work/$2.demo"
  rm -rf "$work/data_$2"
  cp -R "$work/seed" "$work/data_$2"
  "$program" --replay "$work/$2.demo" --data-dir "$work/data_$2" --screenshot "$work/$2.png" >"$work/$2.log" 2>&1 ||
    { cat "$work/$2.log"; exit 1; }
  grep -q "Active scene: Level 1" "$work/$2.log" || { cat "$work/$2.log"; echo "level_one_trees: no Level 1"; exit 1; }
}
shot 1700 first_glow || exit 1
shot 4500 all_five || exit 1
log=$work/all_five.log
counted=$(grep -o "Trees glowing: [0-9] of [0-9]" "$log" | sed 's/Trees glowing: //' | tr '\n' ',')
[ "$counted" = "1 of 5,2 of 5,3 of 5,4 of 5,5 of 5," ] ||
  { cat "$log"; echo "level_one_trees: the glows counted \"$counted\""; exit 1; }
test "$(grep -c "Drawing offered: Leaf Friend" "$log")" -eq 1 ||
  { cat "$log"; echo "level_one_trees: the fifth glow did not offer the tree gift once"; exit 1; }
grep -q "Cutscene started: Farmer Comes" "$log" || { cat "$log"; echo "level_one_trees: the farmer never came"; exit 1; }
test "$(grep -c "The farmer waters his tree" "$log")" -eq 1 ||
  { cat "$log"; echo "level_one_trees: the farmer did not water his tree once"; exit 1; }
python3 - "$work" "$(dirname "$0")" <<'PY' || exit 1
import os, sys

sys.path.insert(0, sys.argv[2])
from pictures import pixels

work = sys.argv[1]


def brightness(path, box=(250, 500, 550, 540)):
    px = pixels(os.path.join(work, path))
    x0, y0, x1, y1 = box
    values = [sum(px(x, y)) for y in range(y0, y1, 4) for x in range(x0, x1, 8)]
    return sum(values) / len(values)


before, after = brightness("first_glow.png"), brightness("all_five.png")
if after <= before + 30:
    sys.exit("level_one_trees: the ground did not warm (%.0f before, %.0f after)" % (before, after))
PY
echo "level_one_trees: five trees glow, the farmer waters his, the gift is offered; pictures in $work"
