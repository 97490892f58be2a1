#!/bin/sh
# first_level_cutscene.sh PROGRAM ROAD_DEMO WORK_DIR
# The first level's cutscene in the program, from the road demo (an empty save, a figure drawn, the
# first rock broken) with a tap on the ground beyond the rock that walks the figure into the cutscene:
#  1. ended while the figure speaks, the last frame is written (cutscene.png);
#  2. run on, the cutscene plays to its end and is saved as seen;
#  3. on that save the program starts on the title screen; Continue and two taps around the first rock
#     bring the figure to the cutscene once more, where the skip button shows and is pressed: the
#     cutscene is over well before it could have played through (skipped.png).
program=$1
road=$2
work=$3
rm -rf "$work"
mkdir -p "$work"

walk_on="3812 touch-began 0 1150 450
3814 touch-ended 0 1150 450"
# The road without its end line, then `lines`, ending at `end`.
demo() { # demo FILE END LINES
  { sed '$d' "$road"; printf '%s\n' "$3"; echo "$2 end"; } >"$1"
}
run() { # run NAME DEMO DATA
  "$program" --replay "$2" --data-dir "$3" --screenshot "$work/$1.png" >"$work/$1.log" 2>&1 ||
    { cat "$work/$1.log"; exit 1; }
}
fail() { echo "first_level_cutscene: $1"; cat "$work/$2.log"; exit 1; }

demo "$work/speaking.demo" 3942 "$walk_on"
run cutscene "$work/speaking.demo" "$work/data_speaking"
grep -q "Cutscene started: Another Rock" "$work/cutscene.log" || fail "the cutscene did not start" cutscene
grep -q "Cutscene finished" "$work/cutscene.log" && fail "the cutscene ended before the figure spoke" cutscene

demo "$work/through.demo" 4512 "$walk_on"
run through "$work/through.demo" "$work/data"
grep -q "Cutscene finished: Another Rock" "$work/through.log" || fail "the cutscene did not play to its end" through
grep -q 'cutscenesSeen[^]]*Another Rock' "$work/data/prefs.json" || fail "the cutscene was not saved as seen" through

# On that save the program starts on the title screen: its Continue, then the way around the first rock.
cat >"$work/skip.demo" <<'TAPS'
olvex-demo 1
0 screen 1280 720
240 touch-began 0 640 185
242 touch-ended 0 640 185
647 touch-began 0 1200 560
649 touch-ended 0 1200 560
797 touch-began 0 1200 560
799 touch-ended 0 1200 560
947 touch-began 0 1150 50
949 touch-ended 0 1150 50
1037 end
TAPS
run skipped "$work/skip.demo" "$work/data"
grep -q "Cutscene started: Another Rock" "$work/skipped.log" || fail "the cutscene did not start again" skipped
# Played through it lasts over five seconds; skipped, it is over within a second and a half.
grep -q "Cutscene finished: Another Rock" "$work/skipped.log" || fail "the skip did not end the cutscene" skipped
echo "first_level_cutscene: played through, saved as seen and skipped the second time; pictures in $work"
