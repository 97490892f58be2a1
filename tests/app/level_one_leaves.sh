#!/bin/sh
# level_one_leaves.sh PROGRAM ROAD_DEMO LEAVES_DEMO WORK_DIR
# A returning player's data folder without the leaf pencil. LEAVES_DEMO plays "Level 1": the figure
# takes the leaf pencil, leaves drawn on the first dead tree's trunk stay, leaves on the second tree's
# crown wilt away, and a stroke across both trees stays. The crown's leaves before and after wilting,
# and the last frame, are written as pictures and checked.
program=$1
road=$2
leaves=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
sh "$(dirname "$0")/returning_player.sh" "$program" "$road" "$work/seed" || exit 1
shot() {
  awk -v F="$1" '$2 == "end" || ($1 ~ /^[0-9]+$/ && $1 + 0 >= F) { next } { print } END { print F " end" }' "$leaves" \
    >"$work/$2.demo"
  rm -rf "$work/data_$2"
  cp -R "$work/seed" "$work/data_$2"
  "$program" --replay "$work/$2.demo" --data-dir "$work/data_$2" --screenshot "$work/$2.png" >"$work/$2.log" 2>&1 ||
    { cat "$work/$2.log"; exit 1; }
  grep -q "Active scene: Level 1" "$work/$2.log" || { cat "$work/$2.log"; echo "level_one_leaves: no Level 1"; exit 1; }
}
shot 1800 crown || exit 1
shot 2200 last || exit 1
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

def count(px, colour, box, tolerance=40):
    x0, y0, x1, y1 = box
    return sum(1 for y in range(y0, y1) for x in range(x0, x1)
               if all(abs(p - q) <= tolerance for p, q in zip(px(x, y), colour)))

work = sys.argv[1]
LEAF = (136, 200, 18)
TRUNK, CROWN = (720, 270, 775, 345), (805, 150, 895, 195)
crown = pixels(os.path.join(work, "crown.png"))
last = pixels(os.path.join(work, "last.png"))
checks = [
    ("leaves on the first tree's trunk", count(last, LEAF, TRUNK) >= 300),
    ("leaves on the second tree's crown before wilting", count(crown, LEAF, CROWN) >= 300),
    ("the crown's leaves wilted away", count(last, LEAF, CROWN) < 30),
    ("the stroke across both trees stays", count(last, LEAF, (690, 205, 910, 245)) >= 600),
]
failed = [what for what, ok in checks if not ok]
if failed:
    sys.exit("level_one_leaves: " + "; ".join(failed))
PY
echo "level_one_leaves: trunk leaves stay, crown leaves wilt, the stroke across both trees stays; pictures in $work"
