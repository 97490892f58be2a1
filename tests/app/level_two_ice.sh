#!/bin/sh
# level_two_ice.sh PROGRAM ROAD_DEMO ICE_DEMO WORK_DIR
# A returning player's data folder whose level-select book opens at its second page. ICE_DEMO plays
# "Level 2": the figure takes the ice pencil, draws a frost stroke over the dry ground and taps Done;
# then walks right past the cockroaches until the pool stops it, freezes a band across the pool and
# walks over it, freezes the waterfall, fades the thorn thicket and steams the ink puddle. A picture
# just after the first Done must show the blue frost where it was drawn, the last frame none of it;
# the pictures on the way show the pool's water, then its ice, then the figure past it; the log must
# tell each stage in its order.
program=$1
road=$2
ice=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
sh "$(dirname "$0")/returning_player.sh" "$program" "$road" "$work/seed" || exit 1
python3 "$(dirname "$0")/set_progress.py" "$work/seed/prefs.json" lastLevel=2 || exit 1
fail() { cat "$work/$2.log"; echo "level_two_ice: $1"; exit 1; }
# Each picture from a run of the demo cut at its frame, on a fresh copy of the save.
shot() {
  awk -v F="$1" '$2 == "end" || ($1 ~ /^[0-9]+$/ && $1 + 0 >= F) { next } { print } END { print F " end" }' "$ice" \
    >"$work/$2.demo"
  rm -rf "$work/data_$2"
  cp -R "$work/seed" "$work/data_$2"
  "$program" --replay "$work/$2.demo" --data-dir "$work/data_$2" --screenshot "$work/$2.png" >"$work/$2.log" 2>&1 ||
    fail "the run cut at $1 failed" "$2"
  grep -q "Active scene: Level 2" "$work/$2.log" || fail "no Level 2" "$2"
}
shot 1140 frost || exit 1
shot 2600 pool || exit 1
grep -q "Player stopped at the water's edge" "$work/pool.log" || fail "the pool did not stop the figure" pool
shot 2880 band || exit 1
shot 3400 across || exit 1
"$program" --replay "$ice" --data-dir "$work/seed" --screenshot "$work/level_two_ice.png" >"$work/run.log" 2>&1 ||
  fail "the run failed" run
grep -q "Active scene: Level 2" "$work/run.log" || fail "no Level 2" run
grep -q "Player died\|Death menu" "$work/run.log" && fail "the figure died" run
steps=$(grep -E "stopped at the water's edge|^Frost |the fall froze" "$work/run.log" | tr '\n' '|')
want="Player stopped at the water's edge|Frost froze a band of ice over the water|Frost iced Fall Bounds|Waterfall: the fall froze|Frost iced Thicket Look|Frost steams on the ink|"
test "$steps" = "$want" || fail "the stages not each in their order: $steps" run
python3 - "$work" "$(dirname "$0")" <<'PY' || exit 1
import os, sys

sys.path.insert(0, sys.argv[2])
import pictures
from pictures import pixels

work = sys.argv[1]
pic = lambda name: pixels(os.path.join(work, name + ".png"))
FROST, STROKE = (156, 217, 240), (380, 440, 820, 490)
WATER, ICE, THICKET = (145, 195, 232), (205, 228, 245), (140, 107, 128)
# The camera follows the figure: the pool lies right of it at the edge and left of it once across.
RIGHT, LEFT, BESIDE = (720, 450, 950, 700), (300, 450, 600, 700), (640, 430, 780, 620)
checks = [
    ("the frost stroke after Done", pictures.count(pic("frost"), FROST, STROKE, 40), 3000, None),
    ("the frost gone after its fade", pictures.count(pic("level_two_ice"), FROST, STROKE, 40), None, 200),
    ("the pool's water beside the stopped figure", pictures.count(pic("pool"), WATER, RIGHT, 20), 20000, None),
    ("the pool's ice after the band froze", pictures.count(pic("band"), ICE, RIGHT, 20), 20000, None),
    ("ice left of the figure once across", pictures.count(pic("across"), ICE, LEFT, 20), 20000, None),
    ("ice right of the figure once across", pictures.count(pic("across"), ICE, RIGHT, 20), None, 500),
    ("the thicket beside the figure once across", pictures.count(pic("across"), THICKET, BESIDE, 20), 3000, None),
    ("the thicket after its frost", pictures.count(pic("level_two_ice"), THICKET, BESIDE, 20), None, 300),
]
failed = []
for what, n, least, most in checks:
    if least is not None and n < least:
        failed.append(f"{what}: {n} pixels, wanted at least {least}")
    if most is not None and n > most:
        failed.append(f"{what}: {n} pixels, wanted at most {most}")
if failed:
    sys.exit("level_two_ice: " + "; ".join(failed))
PY
echo "level_two_ice: the ice pencil taken, the pool reached, a band frozen and walked over, the fall frozen, the thicket faded and the ink steamed; pictures in $work"
