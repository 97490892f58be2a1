#!/bin/sh
# intro_coaching.sh PROGRAM DEMO WORK_DIR
# A new player on an empty data folder draws the figure and the friend, then stands still: the figure
# asks to be walked; one tap walks it a few steps, away from the blue pencil, and it waits there. The
# pencil's reminders follow in their order, and after the last one the consolation figure is offered.
# The frame with the first bubble and the last frame are written as pictures.
program=$1
demo=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
awk '$2 == "end" || ($1 ~ /^[0-9]+$/ && $1 + 0 >= 2460) { next } { print } END { print "2460 end" }' "$demo" \
  >"$work/touch.demo"
"$program" --replay "$work/touch.demo" --data-dir "$work/touch" --screenshot "$work/touch_screen.png" \
  >"$work/touch.log" 2>&1 || { cat "$work/touch.log"; exit 1; }
grep -q "Coaching: IntroTouchScreen" "$work/touch.log" ||
  { cat "$work/touch.log"; echo "intro_coaching: a figure that stood still was not asked to walk"; exit 1; }
"$program" --replay "$demo" --data-dir "$work/data" --screenshot "$work/intro_coaching.png" >"$work/run.log" 2>&1 ||
  { cat "$work/run.log"; exit 1; }
said=$(grep -o "Coaching: [A-Za-z]*" "$work/run.log" | sed 's/Coaching: //' | tr '\n' ' ')
expected="IntroTouchScreen BluePencil BluePencilDraw WalkBluePencil LetsGo LetsGo SeriouslyDude FineTakeThis "
[ "$said" = "$expected" ] || { cat "$work/run.log"; echo "intro_coaching: said \"$said\", not \"$expected\""; exit 1; }
grep -q "Drawing offered: Derp" "$work/run.log" ||
  { cat "$work/run.log"; echo "intro_coaching: no consolation figure after the last reminder"; exit 1; }
grep -q "Active scene: Intro" "$work/run.log" || { echo "intro_coaching: not in the intro"; exit 1; }
echo "intro_coaching: asked to walk, reminded in order and offered the consolation figure; pictures in $work"
