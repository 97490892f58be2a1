#!/bin/sh
# level_three_ride.sh PROGRAM ROAD_DEMO RIDE_DEMO WORK_DIR
# A returning player's data folder with the third chapter open (the book opens on page 3). RIDE_DEMO
# plays "Level 3" through the mine as level_three_cart.demo does, then on past the rock fall: down
# the wired elevator to the lower gallery, once round the lift line and off again where it was
# boarded, past the plate the crate lowered the bridge with, through the teleporter to the far
# gallery and down the waterfall slide to the pool, back across the pool to the final elevator, up
# it into the pipe ride and down the pipe to the page fragments. A picture is kept of each stage;
# the log must tell each ride in its order, and the save read back must have the fourth chapter open.
program=$1
road=$2
ride=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
sh "$(dirname "$0")/returning_player.sh" "$program" "$road" "$work/seed" || exit 1
python3 "$(dirname "$0")/set_progress.py" "$work/seed/prefs.json" levelsUnlocked=3 lastLevel=3 || exit 1
fail() { cat "$work/$2.log"; echo "level_three_ride: $1"; exit 1; }
# Each picture from a run of the demo cut at its frame, on a fresh copy of the save.
shot() {
  awk -v F="$1" '$2 == "end" || ($1 ~ /^[0-9]+$/ && $1 + 0 >= F) { next } { print } END { print F " end" }' "$ride" \
    >"$work/$2.demo"
  rm -rf "$work/data_$2"
  cp -R "$work/seed" "$work/data_$2"
  "$program" --replay "$work/$2.demo" --data-dir "$work/data_$2" --screenshot "$work/$2.png" >"$work/$2.log" 2>&1 ||
    fail "the run cut at $1 failed" "$2"
  grep -q "Active scene: Level 3" "$work/$2.log" || fail "no Level 3" "$2"
}
shot 4700 elevator || exit 1
grep -q "Elevator took the player down" "$work/elevator.log" || fail "the elevator did not take the figure down" elevator
shot 5600 lift || exit 1
grep -q "took the player on" "$work/lift.log" || fail "no lift cart took the figure on" lift
shot 6200 loop || exit 1
shot 7500 teleporter || exit 1
grep -q "Teleporter carried the player" "$work/teleporter.log" || fail "the teleporter did not carry the figure" teleporter
shot 8400 pool || exit 1
grep -q "slides down the fall" "$work/pool.log" || fail "the figure did not slide down to the pool" pool
shot 9200 final_elevator || exit 1
grep -q "Final Elevator took the player up" "$work/final_elevator.log" || fail "the final elevator did not take the figure up" final_elevator
shot 9800 pipe || exit 1
grep -q "dropped the player into the pipe" "$work/pipe.log" || fail "the last ride did not drop the figure into the pipe" pipe
"$program" --replay "$ride" --data-dir "$work/seed" --screenshot "$work/level_three_ride.png" >"$work/run.log" 2>&1 ||
  fail "the run failed" run
grep -q "Active scene: Level 3" "$work/run.log" || fail "no Level 3" run
grep -q "Player died\|Death menu" "$work/run.log" && fail "the figure died" run
steps=$(grep -E "blew up|Elevator took the player|took the player on|handed the player round|let the player off|Bridge lowered|Teleporter carried|slides down the fall|into the pipe|pages picked up" "$work/run.log" |
  sed 's/^Cart [A-Z] //; s/ to Cart [A-Z]$//' | uniq | tr '\n' '|')
want="Bridge lowered|Dynamite 1 blew up|Elevator took the player down|took the player on|let the player off|took the player on|handed the player round|let the player off|Teleporter carried the player to Exit|Slide Point: the player slides down the fall|Final Elevator took the player up|Final Elevator: the last ride dropped the player into the pipe|Page Fragments: chapter 3's pages picked up|"
test "$steps" = "$want" || fail "the rides not each in their order: $steps" run
python3 - "$work/seed/prefs.json" <<'PY' || fail "the page fragments were not saved" run
import json, sys
with open(sys.argv[1]) as f:
    progress = json.loads(json.load(f)["strings"]["saveData"])
if progress.get("levelsUnlocked") != 4 or progress.get("lastLevel") != 4:
    sys.exit("level_three_ride: levels unlocked %r, last level %r, not the fourth page"
             % (progress.get("levelsUnlocked"), progress.get("lastLevel")))
PY
echo "level_three_ride: down the elevator, round the lift line, past the bridge, through the teleporter, down the slide, up the final elevator and down the pipe to the pages; pictures in $work"
