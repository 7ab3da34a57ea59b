#!/bin/sh
# Writes the seed streams of the CMP decoder's fuzz target: small pictures of several kinds
# encoded by cmptool. Usage: make_fuzz_seeds.sh CMPTOOL OUTDIR
set -eu
tool=$1
out=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"
python3 - "$tmp" <<'PY'
import random, sys
d = sys.argv[1]
r = random.Random(7)
def put(name, data):
    open(f"{d}/{name}", "wb").write(bytes(data))
put("noise", [r.randrange(256) for _ in range(3000)])
put("run", [9] * 6000)
put("runs", [v for _ in range(200) for v in [r.randrange(16)] * r.randrange(1, 60)])
put("gradient", [(x // 3 + y) & 255 for y in range(40) for x in range(160)])
put("pairs", [b for a in range(64) for b in (a, (a * 5) & 255)] * 8)
put("tiny", [1, 2, 1, 2, 1])
put("fulltable", [r.randrange(256) for _ in range(6000)])
put("widths", [(i * 37) & 255 for i in range(2600)] + [(i * 11) & 255 for i in range(1200)])
PY
for f in "$tmp"/*; do
    "$tool" encode "$f" "$out/$(basename "$f").cmp" > /dev/null
done
