#!/bin/sh
# returning_start.sh PROGRAM ROAD_DEMO WORK_DIR
# Two runs on one data folder, as a returning player meets the game: the first level's road played on
# an empty one (the intro's figure and friend drawn, on into the first level), then a second start of
# the program. It must open the title screen (its frame kept as a picture), not the intro's canvas,
# with the saved figure and friend as they were; its Continue must lead into the first level.
program=$1
road=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
fail() { echo "returning_start: $1"; [ -n "$2" ] && cat "$work/$2.log"; exit 1; }
figures() { # the saved figures, without the time of the last save
  python3 - "$work/data/prefs.json" <<'PY'
import json, sys
with open(sys.argv[1]) as f:
    entries = json.load(f)["strings"]
drawings = json.loads(entries["drawingSaveData"])
progress = json.loads(entries["saveData"])
print(len(drawings["stickmen"]), len(drawings["friends"]), progress["introComplete"])
print(json.dumps(drawings["stickmen"], sort_keys=True))
print(json.dumps(drawings["friends"], sort_keys=True))
PY
}
"$program" --replay "$road" --data-dir "$work/data" >"$work/first.log" 2>&1 || fail "the first run failed" first
grep -q "Active scene: Level 1" "$work/first.log" || fail "the first run did not reach the first level" first
figures >"$work/figures_first.txt" || exit 1
[ "$(head -1 "$work/figures_first.txt")" = "1 1 True" ] ||
  fail "after the intro the save holds (stickmen friends introComplete): $(head -1 "$work/figures_first.txt")"

"$program" --headless --seconds 3 --data-dir "$work/data" --screenshot "$work/title_start.png" \
  >"$work/second.log" 2>&1 || fail "the second start failed" second
grep -q "Active scene: TitleScreen" "$work/second.log" || fail "the second start did not open the title screen" second
figures >"$work/figures_second.txt" || exit 1
cmp -s "$work/figures_first.txt" "$work/figures_second.txt" || fail "the saved figures changed on the second start"

cat >"$work/continue.demo" <<'DEMO'
olvex-demo 1
0 screen 1280 720
240 touch-began 0 640 185
242 touch-ended 0 640 185
500 end
DEMO
"$program" --replay "$work/continue.demo" --data-dir "$work/data" >"$work/continue.log" 2>&1 ||
  fail "the run with Continue failed" continue
grep -q "Active scene: Level 1" "$work/continue.log" || fail "Continue did not lead into the first level" continue
echo "returning_start: the second start opened the title screen ($work/title_start.png), the figures kept, Continue into the first level"
