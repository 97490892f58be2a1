#!/bin/sh
# expansion_loading.sh PROGRAM ROAD_DEMO DEMO WORK_DIR
# A returning player who has begun the expansion: on the title screen DEMO opens the expansion's side
# and its Continue; the loading screen fetches the manifest and the core scene from the bundle the
# build packed beside the program, and the core and its first room are reached. With the bundle address at an empty
# folder the same taps meet the failure screen ("SORRY"), retry it, and go back to the title screen.
program=$1
road=$2
demo=$3
work=$4
rm -rf "$work"
mkdir -p "$work/empty"
sh "$(dirname "$0")/returning_player.sh" "$program" "$road" "$work/data" || exit 1
python3 - "$work/data/prefs.json" <<'PY' || exit 1
import json, sys
path = sys.argv[1]
with open(path) as f:
    prefs = json.load(f)
entries = prefs["strings"]
record = json.loads(entries.get("dlc001Data", "{}"))
record["completedPuzzles"] = ["DLCIntro"]
entries["dlc001Data"] = json.dumps(record)
with open(path, "w") as f:
    json.dump(prefs, f)
PY
cp -R "$work/data" "$work/data_failing"
"$program" --replay "$demo" --data-dir "$work/data" --screenshot "$work/expansion_core.png" \
  >"$work/core.log" 2>&1 || { cat "$work/core.log"; exit 1; }
grep -q "Active scene: Room0" "$work/core.log" ||
  { cat "$work/core.log"; echo "expansion_loading: the expansion's first room was not reached"; exit 1; }
OLVEX_BUNDLES_URL="$work/empty" "$program" --replay "$demo" --data-dir "$work/data_failing" \
  --screenshot "$work/expansion_back.png" >"$work/failing.log" 2>&1 || { cat "$work/failing.log"; exit 1; }
[ "$(grep -c "cannot read $work/empty/Linux" "$work/failing.log")" -ge 2 ] ||
  { cat "$work/failing.log"; echo "expansion_loading: the failure was not met twice (first try and retry)"; exit 1; }
grep -q "Active scene: TitleScreen" "$work/failing.log" ||
  { cat "$work/failing.log"; echo "expansion_loading: Back did not return to the title screen"; exit 1; }
echo "expansion_loading: the core in $work/expansion_core.png; the failure, retry and back in $work/failing.log"
