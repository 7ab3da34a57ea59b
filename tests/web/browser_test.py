#!/usr/bin/env python3
"""The browser edition in headless Chromium, driven over WebDriver (chromium-driver).

  browser_test.py NATIVE_BUILD SITE OUT

1. The demo of one hole (seed 7) plays to its board: the page's console shows the board and
   the frames of the shot screen and of the board are the native headless program's pixels
   for the same seed and script.
2. A new player made through the menus is still in the roster after a reload.
3. The frame rate and the game's share of the time during a real-time replay of the demo.
The browser's frames are kept in OUT as PNG files.
"""
import base64
import json
import os
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time
import urllib.request
import zlib

DEMO_ARGS = "demo=1&holes=1&golfers=1&seed=7"
MARKS = "18000 mark shot\n46000 mark board\n"
# Title, other formats, player menu, new player "Anna", save, back to the main menu, quit.
NEW_PLAYER = """2600 click 320 200
5100 click 320 236
6600 click 420 324
8100 click 327 156
9600 key LShift down
9700 key A
10000 key LShift up
10200 key N
10500 key N
10800 key A
11100 key Enter
11600 click 320 372
13100 click 40 372
14600 click 40 372
16100 click 40 372
17600 click 68 372
"""
RUN_SECONDS = 120
SPEED_SECONDS = 8
MIN_FPS = 60  # the game's pace is 70 frames a second


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_port(port, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        with socket.socket() as s:
            if s.connect_ex(("127.0.0.1", port)) == 0:
                return
        time.sleep(0.1)
    raise RuntimeError(f"nothing listens on port {port}")


class Browser:
    """The few WebDriver commands the test needs."""

    def __init__(self, port, profile):
        self.base = f"http://127.0.0.1:{port}"
        caps = {"capabilities": {"alwaysMatch": {
            "browserName": "chrome",
            "goog:chromeOptions": {
                "binary": "/usr/bin/chromium",
                "args": ["--headless=new", "--no-sandbox", "--disable-gpu",
                         "--window-size=1280,960", f"--user-data-dir={profile}",
                         "--autoplay-policy=no-user-gesture-required"],
            }}}}
        self.session = self.call("POST", "/session", caps)["sessionId"]

    def call(self, method, path, body=None):
        data = json.dumps(body).encode() if body is not None else None
        req = urllib.request.Request(self.base + path, data=data, method=method,
                                     headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(req, timeout=RUN_SECONDS) as r:
            return json.loads(r.read())["value"]

    def go(self, url):
        self.call("POST", f"/session/{self.session}/url", {"url": url})

    def js(self, script, *args):
        return self.call("POST", f"/session/{self.session}/execute/sync",
                         {"script": script, "args": list(args)})

    def wait_exit(self):
        end = time.time() + RUN_SECONDS
        while time.time() < end:
            # Ended, and the game folder written through to the browser's storage.
            code = self.js("return window.tarnek && !window.tarnek.syncing ?"
                           " window.tarnek.exitCode : null")
            if code is not None:
                return code
            time.sleep(0.25)
        raise RuntimeError("the game did not end: " + "\n".join(self.output()))

    def output(self):
        return self.js("return window.tarnek ? window.tarnek.output : []")

    def frame(self, name):
        return self.js("""
            const f = window.tarnek.frames[arguments[0]];
            if (!f) return null;
            const text = (bytes) => { let s = ''; for (const b of bytes) s += String.fromCharCode(b);
                                      return btoa(s); };
            return {w: f.width, h: f.height, pixels: text(f.pixels), dac: text(f.dac)};""", name)

    def quit(self):
        self.call("DELETE", f"/session/{self.session}")


def read_indexed_png(path):
    """Indexes and RGB palette of an 8-bit indexed PNG (the headless backend's frames)."""
    data = open(path, "rb").read()
    at, idat, plte = 8, b"", b""
    while at < len(data):
        n, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + n]
        if kind == b"IHDR":
            w, h = struct.unpack(">II", body[:8])
        elif kind == b"PLTE":
            plte = body
        elif kind == b"IDAT":
            idat += body
        at += 12 + n
    raw, rows, prev = zlib.decompress(idat), [], bytearray(w)
    for y in range(h):
        line = raw[y * (w + 1):(y + 1) * (w + 1)]
        kind, cur = line[0], bytearray(line[1:])
        for x in range(w):
            a = cur[x - 1] if x else 0
            b, c = prev[x], prev[x - 1] if x else 0
            if kind == 1:
                cur[x] = (cur[x] + a) & 255
            elif kind == 2:
                cur[x] = (cur[x] + b) & 255
            elif kind == 3:
                cur[x] = (cur[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                cur[x] = (cur[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(cur))
        prev = cur
    return w, h, b"".join(rows), plte


def write_indexed_png(path, w, h, pixels, rgb):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(
            ">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + pixels[y * w:(y + 1) * w] for y in range(h))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 3, 0, 0, 0))
                + chunk(b"PLTE", rgb) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def dac_to_rgb(dac):
    return bytes(((c & 63) << 2) | ((c & 63) >> 4) for c in dac)


failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def native_frames(native, game, script, frames):
    subprocess.run([os.path.join(native, "tarnek"), "--headless", "--discs",
                    os.path.join(native, "play", "game"), "--game-folder", game,
                    "--script", script, "--frames", frames] + ["--demo", "--holes", "1",
                   "--golfers", "1", "--seed", "7"], check=True, stdout=subprocess.DEVNULL)


def main():
    native, site, out = (os.path.abspath(a) for a in sys.argv[1:4])
    os.makedirs(out, exist_ok=True)
    work = tempfile.mkdtemp(prefix="web-test-")
    procs = []
    try:
        os.makedirs(os.path.join(site, "scripts"), exist_ok=True)
        for name, text in (("marks.script", MARKS), ("new-player.script", NEW_PLAYER)):
            with open(os.path.join(site, "scripts", name), "w") as f:
                f.write(text)
        native_frames(native, os.path.join(work, "game"), os.path.join(site, "scripts",
                      "marks.script"), os.path.join(work, "frames"))

        here = os.path.dirname(os.path.abspath(__file__))
        web_port, driver_port = free_port(), free_port()
        serve = os.path.join(here, "..", "..", "scripts", "web-serve.py")
        procs.append(subprocess.Popen([sys.executable, serve, site, str(web_port)]))
        procs.append(subprocess.Popen(["chromedriver", f"--port={driver_port}"],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_port(web_port)
        wait_port(driver_port)
        browser = Browser(driver_port, os.path.join(work, "profile"))
        page = f"http://127.0.0.1:{web_port}/"
        try:
            # 1. The demo to its board, the same pixels as headless.
            started = time.time()
            browser.go(f"{page}?{DEMO_ARGS}&script=marks.script")
            code = browser.wait_exit()
            text = "\n".join(browser.output())
            check(code == 0, f"the demo ends with exit code 0 (got {code})")
            check("Demo round of 1 holes, par 4" in text and "A. Varnholt" in text,
                  "the board is on the page's console:\n" + text)
            print(f"     the demo of one hole took {time.time() - started:.1f} s in the browser")
            for name in ("shot", "board"):
                f = browser.frame(name)
                check(f is not None, f"the page kept the frame '{name}'")
                if not f:
                    continue
                pixels, dac = base64.b64decode(f["pixels"]), base64.b64decode(f["dac"])
                write_indexed_png(os.path.join(out, name + ".png"), f["w"], f["h"], pixels,
                                  dac_to_rgb(dac))
                w, h, want, plte = read_indexed_png(os.path.join(work, "frames", name + ".png"))
                check((f["w"], f["h"]) == (w, h) == (640, 400), f"{name}: 640 x 400")
                check(pixels == want, f"{name}: the browser's pixels are the headless ones")
                check(dac_to_rgb(dac) == plte, f"{name}: and so are its colours")

            # 2. A new player through the menus, still there after a reload.
            browser.go(f"{page}?script=new-player.script")
            browser.wait_exit()
            browser.go(f"{page}?list-players=")
            browser.wait_exit()
            listed = "\n".join(browser.output())
            check(" Anna " in listed, "the new player is listed after a reload:\n" + listed)

            # 3. Speed: the demo in real time for a few seconds.
            browser.go(f"{page}?{DEMO_ARGS}")
            time.sleep(SPEED_SECONDS)
            stats = browser.js("return window.tarnek.stats")
            print(f"     real time: {stats}")
            check(stats is not None and stats["fps"] >= MIN_FPS,
                  f"the page holds the game's pace (at least {MIN_FPS} frames a second)")
        finally:
            browser.quit()
    finally:
        for p in procs:
            p.terminate()
            p.wait()
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        print(f"{len(failures)} checks failed")
        sys.exit(1)


if __name__ == "__main__":
    main()
