#!/bin/sh
# level_three_cart.sh PROGRAM ROAD_DEMO CART_DEMO WORK_DIR
# A returning player's data folder without the wire pencil and the third chapter open (the book opens
# on page 3). CART_DEMO plays "Level 3": the wire pencil taken, the launcher wired, the drill rock
# broken and the button pressed; the cart runs the curves and the switch and bores through the wall;
# the plunger, wired to the dynamite, blows the rock fall away. The cart in a curve, the cart at the
# wall and the last frame are written as pictures; the log must tell each step in its order.
program=$1
road=$2
cart=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
sh "$(dirname "$0")/returning_player.sh" "$program" "$road" "$work/seed" || exit 1
python3 "$(dirname "$0")/set_progress.py" "$work/seed/prefs.json" levelsUnlocked=3 lastLevel=3 || exit 1
fail() { cat "$work/$2.log"; echo "level_three_cart: $1"; exit 1; }
# Each picture from a run of the demo cut at its frame, on a fresh copy of the save.
shot() {
  awk -v F="$1" '$2 == "end" || ($1 ~ /^[0-9]+$/ && $1 + 0 >= F) { next } { print } END { print F " end" }' "$cart" \
    >"$work/$2.demo"
  rm -rf "$work/data_$2"
  cp -R "$work/seed" "$work/data_$2"
  "$program" --replay "$work/$2.demo" --data-dir "$work/data_$2" --screenshot "$work/$2.png" >"$work/$2.log" 2>&1 ||
    fail "the run cut at $1 failed" "$2"
  grep -q "Active scene: Level 3" "$work/$2.log" || fail "no Level 3" "$2"
}
shot 2475 curve || exit 1
grep -q "Launch Button launched Drill Cart" "$work/curve.log" || fail "the button did not launch the cart" curve
grep -q "broke through" "$work/curve.log" && fail "the wall broke before the cart ran the curves" curve
shot 2650 wall || exit 1
"$program" --replay "$cart" --data-dir "$work/seed" --screenshot "$work/level_three_cart.png" >"$work/run.log" 2>&1 ||
  fail "the run failed" run
grep -q "Active scene: Level 3" "$work/run.log" || fail "no Level 3" run
steps=$(grep -E "launched Drill Cart|the drill broke through Wall|Dynamite 1 blew up" "$work/run.log" | tr '\n' '|')
test "$steps" = "Launch Button launched Drill Cart|Drill Zone: the drill broke through Wall|Dynamite 1 blew up|" ||
  fail "launch, wall and blast not each once in that order: $steps" run
python3 - "$work/seed/prefs.json" <<'PY' || exit 1
import json, sys
progress = json.loads(json.load(open(sys.argv[1]))["strings"]["saveData"])
if 2 not in progress["collectedPencils"]:
    sys.exit("level_three_cart: the wire pencil was not saved as found")
PY
echo "level_three_cart: the launcher wired, the cart through the curves and the wall, the rock fall blown; pictures in $work"
