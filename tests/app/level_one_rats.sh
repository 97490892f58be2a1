#!/bin/sh
# level_one_rats.sh PROGRAM ROAD_DEMO SWORD_DEMO LEVEL_DEMO WORK_DIR
# A returning player's data folder with a sword drawn and in hand: the first level's road played on an
# empty one, the sword pencil found, and SWORD_DEMO (see sketchbook_sword.sh) drawing the sword.
# LEVEL_DEMO then plays the first level: a rat bites the figure (a heart lost) and the sword kills it.
# The bite, the kill and the last frame are kept as pictures.
program=$1
road=$2
sword=$3
level_demo=$4
work=$5
rm -rf "$work"
mkdir -p "$work"
sh "$(dirname "$0")/returning_player.sh" "$program" "$road" "$work/seed" 7 || exit 1
"$program" --replay "$sword" --data-dir "$work/seed" --quiet >"$work/sword.log" 2>&1 ||
  { cat "$work/sword.log"; exit 1; }
# Each picture from a run of the demo cut at its frame, on a fresh copy of the save.
shot() {
  awk -v F="$1" '$2 == "end" || ($1 ~ /^[0-9]+$/ && $1 + 0 >= F) { next } { print } END { print F " end" }' \
    "$level_demo" >"$work/$2.demo"
  rm -rf "$work/data_$2"
  cp -R "$work/seed" "$work/data_$2"
  "$program" --replay "$work/$2.demo" --data-dir "$work/data_$2" --screenshot "$work/$2.png" >"$work/$2.log" 2>&1 ||
    { cat "$work/$2.log"; exit 1; }
}
shot 1140 bite || exit 1
grep -q "Player hurt: 2 of 3 hearts left" "$work/bite.log" ||
  { cat "$work/bite.log"; echo "level_one_rats: the rat's lunge took no heart"; exit 1; }
grep -q "Ink Rat died" "$work/bite.log" && { echo "level_one_rats: a rat died before the sword"; exit 1; }
shot 1745 kill || exit 1
"$program" --replay "$level_demo" --data-dir "$work/seed" --screenshot "$work/level_one_rats.png" \
  >"$work/level.log" 2>&1 || { cat "$work/level.log"; exit 1; }
grep -q "Active scene: Level 1" "$work/level.log" ||
  { cat "$work/level.log"; echo "level_one_rats: the first level was not reached"; exit 1; }
grep -q "Player hurt: 2 of 3 hearts left" "$work/level.log" ||
  { cat "$work/level.log"; echo "level_one_rats: the figure was never bitten"; exit 1; }
test "$(grep -c "Ink Rat died" "$work/level.log")" -eq 1 ||
  { cat "$work/level.log"; echo "level_one_rats: the sword did not kill exactly one rat"; exit 1; }
grep -q "Player died\|Death menu" "$work/level.log" &&
  { cat "$work/level.log"; echo "level_one_rats: the figure died"; exit 1; }
grep -q "Screenshot written to" "$work/level.log" ||
  { cat "$work/level.log"; echo "level_one_rats: no picture of the last frame"; exit 1; }
echo "level_one_rats: bitten by a rat, the rat killed with the sword; pictures in $work"
