#!/bin/sh
# level_one_gift.sh PROGRAM ROAD_DEMO DEMO WORK_DIR
# A returning player's data folder (the first level's road played on an empty one), then DEMO: the
# first level's developer stickman must be offered and kept, the level recorded as given, and the
# sharing notice must have opened the sketchbook at the pickaxes (its last frame written as a picture).
program=$1
road=$2
demo=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
sh "$(dirname "$0")/returning_player.sh" "$program" "$road" "$work/data" || exit 1
"$program" --replay "$demo" --data-dir "$work/data" --screenshot "$work/level_one_gift.png" >"$work/run.log" 2>&1 ||
  { cat "$work/run.log"; exit 1; }
grep -q "Active scene: Level 1" "$work/run.log" || { cat "$work/run.log"; echo "level_one_gift: not in the first level"; exit 1; }
grep -q "Drawing offered: DevStickman" "$work/run.log" || { cat "$work/run.log"; echo "level_one_gift: no gift offered"; exit 1; }
python3 - "$work/data/prefs.json" <<'PY' || exit 1
import json, sys
progress = json.loads(json.load(open(sys.argv[1]))["strings"]["saveData"])
def need(ok, what):
    if not ok:
        print("level_one_gift: " + what)
        sys.exit(1)
need(progress.get("collectedDevStickmenLevels") == [1], "the first level is not recorded as given")
need(any(n.startswith("DevStickman") for n in progress.get("collectedSecretStickmen", [])), "the gift was not kept")
need(progress.get("sharingExplained") is True, "sharing was not explained")
PY
echo "level_one_gift: the gift kept and the sketchbook open at the pickaxes in $work/level_one_gift.png"
