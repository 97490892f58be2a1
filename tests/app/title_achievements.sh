#!/bin/sh
# title_achievements.sh PROGRAM ROAD_DEMO TITLE_DEMO WORK_DIR
# As the phone (--platform android): the first level's road on an empty data folder, then a start on
# the title screen, which signs in to the game service by itself; TITLE_DEMO taps the star, which opens
# the service's achievements screen. The game service's stand-in keeps the sign-in in its file.
program=$1
road=$2
title=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
"$program" --platform android --quiet --replay "$road" --data-dir "$work/data" >"$work/road.log" 2>&1 ||
  { cat "$work/road.log"; exit 1; }
"$program" --platform android --replay "$title" --data-dir "$work/data" --screenshot "$work/title.png" \
  >"$work/title.log" 2>&1 || { cat "$work/title.log"; exit 1; }
grep -q "Active scene: TitleScreen" "$work/title.log" || { cat "$work/title.log"; echo "title_achievements: no title screen"; exit 1; }
grep -q "Game services: signed in" "$work/title.log" || { cat "$work/title.log"; echo "title_achievements: no sign-in"; exit 1; }
grep -q "Game services: achievements screen" "$work/title.log" ||
  { cat "$work/title.log"; echo "title_achievements: the star did not open the achievements screen"; exit 1; }
grep -Eq '"signedIn": true' "$work/data/game-services.json" ||
  { echo "title_achievements: game-services.json does not hold the sign-in"; exit 1; }
[ -s "$work/data/notifications.json" ] || { echo "title_achievements: no reminder was kept"; exit 1; }
echo "title_achievements: signed in, the achievements screen opened, the title in $work/title.png"
