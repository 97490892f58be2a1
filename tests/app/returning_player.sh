#!/bin/sh
# returning_player.sh PROGRAM ROAD_DEMO DATA_DIR [PENCIL...]
# A returning player's data folder: the first level's road played on an empty one (the intro done
# with a figure and a friend drawn, a pickaxe drawn), then what a later save holds besides: two
# chapters unlocked with the sketchbook found, and the pencils of the drawing kinds given (numbers).
program=$1
road=$2
data=$3
shift 3
"$program" --replay "$road" --data-dir "$data" --quiet >"$data.road.log" 2>&1 ||
  { cat "$data.road.log"; exit 1; }
python3 - "$data/prefs.json" "$@" <<'PY' || exit 1
import json, sys
path = sys.argv[1]
with open(path) as f:
    prefs = json.load(f)
entries = prefs["strings"]
progress = json.loads(entries["saveData"])
progress["collectedPencils"].extend(int(pencil) for pencil in sys.argv[2:])
progress.update(levelsUnlocked=2, sketchbookCollected=True)
entries["saveData"] = json.dumps(progress)
with open(path, "w") as f:
    json.dump(prefs, f)
PY
