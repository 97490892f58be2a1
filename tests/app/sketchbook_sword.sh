#!/bin/sh
# sketchbook_sword.sh PROGRAM ROAD_DEMO SWORD_DEMO WORK_DIR
# A returning player's data folder with the sword pencil found: the first level's road played on an
# empty one (the intro done with a figure and a friend drawn, a pickaxe drawn), then two chapters
# unlocked, the sketchbook and the sword pencil found. SWORD_DEMO opens the sketchbook in the first
# level, draws a sword into the sword tab's first empty slot, names it and closes the book: the sword
# must be saved there under its name and be the tool in hand. The book's page with the sword (cut
# from the same demo) and the last frame (the figure holding it) are written as pictures.
program=$1
road=$2
sword=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
sh "$(dirname "$0")/returning_player.sh" "$program" "$road" "$work/data" 7 || exit 1
cp -R "$work/data" "$work/data_page"
# The demo up to the moment the book shows the new sword, for its picture.
awk '$2 == "end" || ($1 ~ /^[0-9]+$/ && $1 + 0 > 1810) { next } { print } END { print "1810 end" }' "$sword" \
  >"$work/page.demo"
"$program" --replay "$work/page.demo" --data-dir "$work/data_page" --screenshot "$work/sketchbook_sword_page.png" \
  >"$work/page.log" 2>&1 || { cat "$work/page.log"; exit 1; }
"$program" --replay "$sword" --data-dir "$work/data" --screenshot "$work/sketchbook_sword_held.png" \
  >"$work/sword.log" 2>&1 || { cat "$work/sword.log"; exit 1; }
grep -q "Active scene: Level 1" "$work/sword.log" ||
  { cat "$work/sword.log"; echo "sketchbook_sword: the first level was not reached"; exit 1; }
python3 - "$work/data/prefs.json" <<'PY' || exit 1
import json, sys
with open(sys.argv[1]) as f:
    entries = json.load(f)["strings"]
swords = json.loads(entries["drawingSaveData"])["swords"]
progress = json.loads(entries["saveData"])
if swords.get("0", {}).get("name") != "Blade":
    sys.exit("sketchbook_sword: no sword named Blade in the first slot: %s" % sorted(swords))
if progress["selectedSword"] != 0 or progress["selectedTool"] != 2:
    sys.exit("sketchbook_sword: the sword is not the selected tool (%s)" % progress["selectedTool"])
PY
echo "sketchbook_sword: a sword named Blade in slot 0 and in hand; pictures in $work"
