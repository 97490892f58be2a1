#!/bin/sh
# sharing_gallery.sh PROGRAM GALLERY ROAD_DEMO SHARE_DEMO KEEP_DEMO WORK_DIR
# A drawing shared from one player's game reaches another's by its link, through the local gallery
# server. The server starts on a free port of 127.0.0.1. In data folder A (a returning player whose
# figure is named "Pencil Pete") SHARE_DEMO opens the sketchbook in the first level and sends the
# figure to a friend: the server must then hold one drawing, whose page carries its olvex2:// link.
# In data folder B (another returning player) the game starts with that link and KEEP_DEMO keeps the
# drawing it offers: B's save must hold it. The share panel and the offer are kept as pictures.
program=$1
gallery=$2
road=$3
share=$4
keep=$5
work=$6
rm -rf "$work"
mkdir -p "$work"
fail() { echo "sharing_gallery: $1"; exit 1; }

"$gallery" --port 0 --db "$work/gallery.sqlite" >"$work/gallery.out" 2>"$work/gallery.log" &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null' EXIT
port=""
for _ in $(seq 1 100); do
  port=$(sed -n 's/.*(port \([0-9]*\)).*/\1/p' "$work/gallery.out")
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { cat "$work/gallery.log"; fail "the gallery server did not start"; }
OLVEX_DRAWING_API_URL="http://127.0.0.1:$port/api/"
export OLVEX_DRAWING_API_URL

# A: share the figure.
sh "$(dirname "$0")/returning_player.sh" "$program" "$road" "$work/A" || exit 1
python3 - "$work/A/prefs.json" <<'PY' || exit 1
import json, sys
path = sys.argv[1]
with open(path) as f:
    prefs = json.load(f)
entries = prefs["strings"]
drawings = json.loads(entries["drawingSaveData"])
drawings["stickmen"]["0"]["name"] = "Pencil Pete"
entries["drawingSaveData"] = json.dumps(drawings)
progress = json.loads(entries["saveData"])
progress["sharingExplained"] = True
entries["saveData"] = json.dumps(progress)
with open(path, "w") as f:
    json.dump(prefs, f)
PY
cp -R "$work/A" "$work/A_panel"
# The demo up to the moment the share panel is up, for its picture.
awk '$2 == "end" || ($1 ~ /^[0-9]+$/ && $1 + 0 > 1900) { next } { print } END { print "1900 end" }' "$share" \
  >"$work/panel.demo"
"$program" --replay "$work/panel.demo" --data-dir "$work/A_panel" --screenshot "$work/share_panel.png" \
  >"$work/panel.log" 2>&1 || { cat "$work/panel.log"; exit 1; }
"$program" --replay "$share" --data-dir "$work/A" >"$work/share.log" 2>&1 || { cat "$work/share.log"; exit 1; }
grep -q "Error Sharing" "$work/share.log" && { cat "$work/share.log"; fail "the share failed"; }
grep -q '"action":"shareDrawing"' "$work/A/analytics.jsonl" || fail "the share was not reported"
"$gallery" --list --db "$work/gallery.sqlite" >"$work/ids" || fail "the server's drawings cannot be listed"
[ "$(wc -l <"$work/ids")" -eq 2 ] || { cat "$work/ids"; fail "the two shares did not store two drawings"; }
id=$(tail -n 1 "$work/ids")
python3 - "http://127.0.0.1:$port/d/$id" "$id" <<'PY' || fail "the link's page does not offer the game's link"
import sys, urllib.request
page = urllib.request.urlopen(sys.argv[1], timeout=10).read().decode()
assert "olvex2://" + sys.argv[2] in page and "Pencil Pete" in page, page
PY

# B: start with the link, keep what is offered.
sh "$(dirname "$0")/returning_player.sh" "$program" "$road" "$work/B" || exit 1
cp -R "$work/B" "$work/B_offer"
printf 'olvex-demo 1\n0 screen 1280 720\n590 end\n' >"$work/offer.demo"
"$program" --link "olvex2://$id" --replay "$work/offer.demo" --data-dir "$work/B_offer" \
  --screenshot "$work/offer.png" >"$work/offer.log" 2>&1 || { cat "$work/offer.log"; exit 1; }
"$program" --link "olvex2://$id" --replay "$keep" --data-dir "$work/B" >"$work/keep.log" 2>&1 ||
  { cat "$work/keep.log"; exit 1; }
grep -q "Drawing offered: Pencil Pete" "$work/keep.log" || { cat "$work/keep.log"; fail "the drawing was not offered"; }
python3 - "$work/B/prefs.json" <<'PY' || fail "B's save does not hold the drawing"
import json, sys
with open(sys.argv[1]) as f:
    entries = json.load(f)["strings"]
stickmen = json.loads(entries["drawingSaveData"])["stickmen"]
assert any(d.get("name") == "Pencil Pete" for d in stickmen.values()), stickmen
PY
# C: a new player on Android, whose host hands the link over; the attribution package's stand-in notes
# its calls beside the analytics events.
"$program" --platform android --link "olvex2://$id" --headless --frames 240 --data-dir "$work/C" \
  >"$work/android.log" 2>&1 || { cat "$work/android.log"; exit 1; }
grep -q "URL opened: olvex2://$id" "$work/android.log" || { cat "$work/android.log"; fail "Android's link was not taken"; }
grep -q "Error Opening Drawing" "$work/android.log" && { cat "$work/android.log"; fail "Android's fetch failed"; }
grep -q '"call":"MeasureSession"' "$work/C/attribution.jsonl" || fail "the attribution calls were not noted"
[ -s "$work/C/analytics.jsonl" ] || fail "no analytics beside them"
echo "sharing_gallery: shared from A as $id, kept in B ($work/share_panel.png, $work/offer.png)"
