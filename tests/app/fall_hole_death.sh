#!/bin/sh
# fall_hole_death.sh PROGRAM DEMO WORK_DIR
# Plays DEMO headless on an empty data folder twice: cut short while the death menu is up, its frame
# written as a picture, and to its end, where Continue has brought the figure back at the flag.
program=$1
demo=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
"$program" --replay "$demo" --frames 4722 --data-dir "$work/menu" --screenshot "$work/death_menu.png" \
  >"$work/menu.log" 2>&1 || { cat "$work/menu.log"; exit 1; }
grep -q "Death menu: DeathGeneric" "$work/menu.log" || { cat "$work/menu.log"; echo "fall_hole_death: no death menu"; exit 1; }
grep -q "Respawned at checkpoint" "$work/menu.log" && { echo "fall_hole_death: respawned before Continue"; exit 1; }
"$program" --replay "$demo" --data-dir "$work/continue" --screenshot "$work/after_continue.png" \
  >"$work/continue.log" 2>&1 || { cat "$work/continue.log"; exit 1; }
grep -q "Respawned at checkpoint Checkpoint" "$work/continue.log" ||
  { cat "$work/continue.log"; echo "fall_hole_death: Continue did not respawn the figure at the flag"; exit 1; }
grep -q "Active scene: Level 1" "$work/continue.log" || { echo "fall_hole_death: not in the first level"; exit 1; }
echo "fall_hole_death: the death menu in $work/death_menu.png, the figure back at the flag in $work/after_continue.png"
