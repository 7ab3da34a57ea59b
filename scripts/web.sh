#!/usr/bin/env bash
# The browser edition: installs the toolchain (Debian's emscripten), builds the game for the
# browser and the discs, and serves them on http://127.0.0.1:PORT/ (default 8070).
#   scripts/web.sh [--build-only | --test] [--port N]
# --test runs the browser test (headless Chromium) against the built site instead of serving.
# TARNEK_NATIVE_BUILD: the native build folder whose disc builder makes the discs (build/play).
set -euo pipefail
cd "$(dirname "$0")/.."
port=8070
serve=1
test=0
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) serve=0 ;;
    --test) serve=0; test=1 ;;
    --port) port=$2; shift ;;
    *) echo "usage: scripts/web.sh [--build-only | --test] [--port N]" >&2; exit 2 ;;
  esac
  shift
done

need=()
packages=(emscripten node-acorn)
[ "$test" -eq 0 ] || packages+=(chromium chromium-driver)
for p in "${packages[@]}"; do dpkg -s "$p" >/dev/null 2>&1 || need+=("$p"); done
if [ ${#need[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get install -y "${need[@]}"
fi
export NODE_PATH=/usr/share/nodejs

native=${TARNEK_NATIVE_BUILD:-build/play}
if [ ! -x "$native/discbuild" ]; then
  scripts/install-deps.sh play
  cmake --preset play >/dev/null
  cmake --build --preset play --target discbuild tarnek
fi
"$native/discbuild" "$native/play" >/dev/null

cmake --preset web >/dev/null
cmake --build --preset web --target tarnek

# The site: the page and the program, the discs and the built game folder beside them, and
# the list of their files (names and sizes; the page fetches each when the game opens it).
site=build/web/web
rm -f "$site/play"
ln -s "$(cd "$native/play" && pwd)" "$site/play"
mkdir -p "$site/scripts"
python3 - "$site" <<'EOF'
import json, os, sys
site = sys.argv[1]
files = []
for top in ("play/discs/disc1", "play/discs/disc2", "play/game"):
    for folder, _, names in os.walk(os.path.join(site, top), followlinks=True):
        for n in sorted(names):
            path = os.path.join(folder, n)
            if n.upper().endswith(".EXE"):
                continue  # the DOS program the browser does not need
            files.append([os.path.relpath(path, site), os.path.getsize(path)])
wasm = os.path.getsize(os.path.join(site, "tarnek.wasm"))
with open(os.path.join(site, "files.json"), "w") as f:
    json.dump({"wasmBytes": wasm, "files": files}, f)
print(f"web: {len(files)} files, tarnek.wasm {wasm // 1024} KB")
EOF

if [ "$test" -eq 1 ]; then
  exec python3 tests/web/browser_test.py "$native" "$site" build/web/test-frames
fi
[ "$serve" -eq 1 ] || exit 0
echo "web: open http://127.0.0.1:$port/ (Ctrl-C stops the server)"
exec python3 scripts/web-serve.py "$site" "$port"
