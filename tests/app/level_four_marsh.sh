#!/bin/sh
# level_four_marsh.sh PROGRAM ROAD_DEMO MARSH_DEMO WORK_DIR
# A returning player's data folder with the fourth chapter open. MARSH_DEMO plays "Level 4": the
# figure walks through an ink puddle, which hurts it, while bubbles rise in the marsh pool. The last
# frame is written as a picture and the heart bar checked: a heart lost, two kept.
program=$1
road=$2
marsh=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
sh "$(dirname "$0")/returning_player.sh" "$program" "$road" "$work/seed" || exit 1
python3 - "$work/seed/prefs.json" <<'PY' || exit 1
import json, sys
path = sys.argv[1]
with open(path) as f:
    prefs = json.load(f)
progress = json.loads(prefs["strings"]["saveData"])
progress.update(levelsUnlocked=4, lastLevel=4)
prefs["strings"]["saveData"] = json.dumps(progress)
with open(path, "w") as f:
    json.dump(prefs, f)
PY
"$program" --replay "$marsh" --data-dir "$work/seed" --screenshot "$work/level_four_marsh.png" >"$work/run.log" 2>&1 ||
  { cat "$work/run.log"; exit 1; }
grep -q "Active scene: Level 4" "$work/run.log" || { cat "$work/run.log"; echo "level_four_marsh: no Level 4"; exit 1; }
python3 - "$work" <<'PY' || exit 1
import os, struct, sys, zlib

def pixels(path):
    data = open(path, "rb").read()
    pos, idat, width, height, kind = 8, b"", 0, 0, 0
    while pos < len(data):
        (n,) = struct.unpack(">I", data[pos:pos + 4])
        tag, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + n]
        pos += 12 + n
        if tag == b"IHDR":
            width, height, _, kind = struct.unpack(">IIBB", body[:10])
        elif tag == b"IDAT":
            idat += body
    bpp = {2: 3, 6: 4}[kind]
    raw, stride, rows, prev, i = zlib.decompress(idat), width * bpp, [], bytearray(width * bpp), 0
    for _ in range(height):
        f, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b, c = prev[x], (prev[x - bpp] if x >= bpp else 0)
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return lambda x, y: tuple(rows[y][x * bpp:x * bpp + 3])

def count(px, colour, box, tolerance=30):
    x0, y0, x1, y1 = box
    return sum(1 for y in range(y0, y1) for x in range(x0, x1)
               if all(abs(p - q) <= tolerance for p, q in zip(px(x, y), colour)))

last = pixels(os.path.join(sys.argv[1], "level_four_marsh.png"))
HEART = (217, 51, 64)
full = [count(last, HEART, (36 + 46 * i, 30, 84 + 46 * i, 75)) for i in range(3)]
if not (full[0] > 200 and full[1] > 200 and full[2] < 50):
    sys.exit(f"level_four_marsh: the heart bar shows {full} red pixels per heart, wanted two full and one lost")
PY
echo "level_four_marsh: the ink puddle took a heart; picture in $work"
