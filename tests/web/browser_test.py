#!/usr/bin/env python3
"""The game's page in headless Chromium, played by real touch events
through the DevTools protocol, on a phone-sized screen held sideways.

  play   consent by a tap, the main menu (its log line and a screenshot
         that is not blank), a reload that finds the answer remembered,
         level 1 started from the menu, the doctor walked with one finger
         on the stick while another taps the next objective; no uncaught
         error.
  levels the sea (the shark's keys, the diver walked by the stick) and the
         tooth clinic (the browser's back action asks whether to leave, the
         first treatment's plaque scraped off) from the main menu.
  street the street's robot driven by a thumb on the pedal, from the level
         selection (its level unlocked in the settings the page keeps).
  audio  the page's sound is held until the first tap and runs after it.
  offline  after one visit the page plays with its server gone (the
         service worker's copy).
  nowebgl  a browser that gives the page no WebGL 2: the loading screen
         says so.

Usage: browser_test.py BUILD_DIR [play|levels|audio|offline]...   (BUILD_DIR: build/web)
Exit 0 when every case passes, 77 when there is no Chromium."""
import os
import struct
import sys
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

sys.stdout.reconfigure(line_buffering=True)

WIDTH, HEIGHT, RATIO = 844, 390, 2  # a phone in landscape, CSS pixels
WAIT = 180  # seconds for anything the game does: its WebGL runs on the CPU here


def png_pixels(data):
    """(width, height, rows of RGB(A) bytes) of an 8-bit PNG."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, idat, width = 8, b"", 0
    while at < len(data):
        n, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + n]
        if kind == b"IHDR":
            width, height, depth, color = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and color in (2, 6), "unexpected PNG format"
            bpp = 3 if color == 2 else 4
        elif kind == b"IDAT":
            idat += body
        at += 12 + n
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, bpp, rows


def distinct_colours(png):
    width, height, bpp, rows = png_pixels(png)
    seen = set()
    for y in range(0, height, 7):
        row = rows[y]
        for x in range(0, width, 7):
            seen.add(row[x * bpp:x * bpp + 3])
    return len(seen)


class Game:
    """The page and the touches on it."""

    def __init__(self, browser, url):
        self.page = browser.page()
        self.url = url
        p = self.page
        p.call("Runtime.enable")
        p.call("Page.enable")
        p.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT, deviceScaleFactor=RATIO, mobile=True,
               screenOrientation={"type": "landscapePrimary", "angle": 90})
        p.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.fingers = {}

    def open(self):
        self.page.call("Page.navigate", url=self.url)

    def probe(self, fn, arg):
        return self.page.evaluate("window.Module && Module.ccall ? Module.ccall(%r, 'string', ['string'], [%r]) : ''"
                                  % (fn, arg))

    def scene(self):
        return self.page.evaluate("window.Module && Module.ccall ? Module.ccall('doctor_scene', 'string', [], []) : ''")

    def where(self, path, timeout=WAIT):
        """The CSS point of an object once it is on screen."""
        at = self.page.wait_for(path + " on screen", lambda: self.probe("doctor_locate", path), timeout)
        x, y = (float(v) for v in at.split(","))
        return x, y

    def _touch(self, kind):
        points = [{"x": x, "y": y, "id": i, "radiusX": 4, "radiusY": 4, "force": 1}
                  for i, (x, y) in sorted(self.fingers.items())]
        self.page.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def down(self, finger, x, y):
        self.fingers[finger] = (x, y)
        self._touch("touchStart")

    def move(self, finger, x, y, steps=8):
        x0, y0 = self.fingers[finger]
        for i in range(1, steps + 1):
            self.fingers[finger] = (x0 + (x - x0) * i / steps, y0 + (y - y0) * i / steps)
            self._touch("touchMove")
            self.frames(1)

    def up(self, finger):
        # The protocol's touchEnd lifts the fingers it lists: the one let go
        # (listing those still down would lift them instead).
        x, y = self.fingers.pop(finger)
        self.page.call("Input.dispatchTouchEvent", type="touchEnd",
                       touchPoints=[{"x": x, "y": y, "id": finger, "radiusX": 4, "radiusY": 4, "force": 1}])

    def tap(self, path):
        x, y = self.where(path)
        finger = max(self.fingers, default=0) + 1
        self.down(finger, x, y)
        self.frames(2)
        self.up(finger)
        self.frames(2)

    def back(self):
        """The browser's back action, as its back button does it."""
        h = self.page.call("Page.getNavigationHistory")
        if h["currentIndex"] < 1:
            raise cdp.TestFailure("the page has no history entry of its own to go back from")
        self.page.call("Page.navigateToHistoryEntry", entryId=h["entries"][h["currentIndex"] - 1]["id"])

    def to_main_menu(self):
        """Opens the page and answers consent with "No" (it answers at once)."""
        self.open()
        self.page.wait_console("doctor: first frame drawn", WAIT)
        self.tap("/Canvas/TermsPanel/Box/No")
        self.page.wait_console('Scene "MainMenu" loaded', WAIT)

    def frames(self, n):
        """Waits until the page has drawn `n` more frames."""
        self.page.evaluate("new Promise(r => { let n = %d; const f = () => (--n <= 0 ? r(1) : "
                           "requestAnimationFrame(f)); requestAnimationFrame(f); })" % n, timeout=WAIT)

    def errors(self):
        with self.page.lock:
            return list(self.page.exceptions) + [t for k, t in self.page.console if k == "error"]


def case_play(browser, base):
    g = Game(browser, base + "/index.html?verbose")
    p = g.page
    g.open()
    p.wait_console('Scene "Consent" loaded', WAIT)
    p.wait_console("doctor: first frame drawn", WAIT)
    with p.lock:
        first = [t for _, t in p.console if t.startswith("doctor: first frame drawn")][0]
    print("play: " + first)
    # "No" answers at once ("Yes" asks a grown-up first).
    g.tap("/Canvas/TermsPanel/Box/No")
    p.wait_console("User consent: False", WAIT)
    p.wait_console('Scene "MainMenu" loaded', WAIT)
    g.where("/Canvas/MainMenuPanel/PlayButton")
    g.frames(10)
    shot = p.call("Page.captureScreenshot", format="png")["data"]
    import base64
    colours = distinct_colours(base64.b64decode(shot))
    if colours < 16:
        raise cdp.TestFailure("the main menu's screenshot is blank (%d colours)" % colours)
    print("play: consent answered by a tap, main menu drawn (%d colours in its screenshot)" % colours)

    # Turned upright and back: the canvas follows, at the device's pixel ratio.
    size = "[document.getElementById('canvas').width, document.getElementById('canvas').height]"
    for w, h, angle, kind in ((HEIGHT, WIDTH, 0, "portraitPrimary"), (WIDTH, HEIGHT, 90, "landscapePrimary")):
        p.call("Emulation.setDeviceMetricsOverride", width=w, height=h, deviceScaleFactor=RATIO, mobile=True,
               screenOrientation={"type": kind, "angle": angle})
        p.wait_for("the canvas at %dx%d" % (w * RATIO, h * RATIO), lambda: p.evaluate(size) == [w * RATIO, h * RATIO],
                   WAIT)
    print("play: the canvas followed the phone turned upright and back")

    # A reload finds the answer in the browser's storage: the menu comes
    # with no tap (the question would wait for one).
    menus = p.console_count('Scene "MainMenu" loaded')
    p.call("Page.reload")
    p.wait_console('Scene "MainMenu" loaded', WAIT, at_least=menus + 1)
    print("play: after a reload the consent answer was remembered")

    g.tap("/Canvas/MainMenuPanel/PlayButton")
    g.tap("/Canvas/LevelSelectionPanel/Levels/Level1")
    p.wait_console('Scene "Gameplay" loaded', WAIT)
    g.tap("/Canvas/Objective/Box/Ok")
    # One thumb on the stick pushes the doctor forward, then a tap on
    # the next objective's button.
    start = g.probe("doctor_position", "/Doctor")
    sx, sy = g.where("/Canvas/Stick")
    g.down(1, sx, sy)
    g.frames(2)
    g.move(1, sx, sy - 40)
    moved = lambda: g.probe("doctor_position", "/Doctor") != start  # noqa: E731
    p.wait_for("the doctor to walk", moved, WAIT)
    # A second finger taps the next objective's OK while the first still
    # holds the stick.
    g.tap("/Canvas/Objective/Box/Ok")
    end = g.probe("doctor_position", "/Doctor")
    g.up(1)
    # The tap went through: the game goes on, the classroom's goal lit.
    p.wait_for("the classroom's goal to light up",
               lambda: g.probe("doctor_active", "/Levels/Level1/Classroom/Marker") == "1", WAIT)
    print("play: level 1 started; the doctor walked from %s to %s, Ok tapped by a second finger" % (start, end))
    errors = g.errors()
    if errors:
        raise cdp.TestFailure("errors in the page: " + " | ".join(errors[:5]))
    g.page.close()


def case_levels(browser, base):
    """The sea and the tooth clinic from the main menu by touch, and the
    browser's back action as the game's back key."""
    g = Game(browser, base + "/index.html?verbose")
    p = g.page
    g.to_main_menu()

    # The sea: the shark rests and swims again at its number keys, the
    # stick walks the diver down the beach, Menu goes back.
    g.tap("/Canvas/MainMenuPanel/SeaButton")
    p.wait_console('Scene "Sea" loaded', WAIT)
    for key, mood in (("Key1", "Idle"), ("Key2", "Swim")):
        g.tap("/Canvas/Keys/" + key)
        p.wait_for("the shark's mood " + mood, lambda: g.probe("doctor_active", "/Canvas/Mood/" + mood) == "1", WAIT)
    start = g.probe("doctor_position", "/Sea/Diver")
    sx, sy = g.where("/Canvas/Stick")
    g.down(1, sx, sy)
    g.frames(2)
    g.move(1, sx, sy - 40)
    p.wait_for("the diver to walk", lambda: g.probe("doctor_position", "/Sea/Diver") != start, WAIT)
    g.up(1)
    print("sea: the shark rested and swam at its keys; the diver walked from %s to %s" %
          (start, g.probe("doctor_position", "/Sea/Diver")))
    menus = p.console_count('Scene "MainMenu" loaded')
    g.tap("/Canvas/MenuButton")
    p.wait_console('Scene "MainMenu" loaded', WAIT, at_least=menus + 1)

    # The tooth clinic: the browser's back action asks whether to leave
    # (the game's back key), "No" stays; the first treatment's plaque
    # scraped off by one finger.
    g.tap("/Canvas/MainMenuPanel/ClinicButton")
    p.wait_console('Scene "Home" loaded', WAIT)
    g.where("/Canvas/PlayButton")
    g.back()
    g.where("/Canvas/ExitPanel/Box/No")
    g.tap("/Canvas/ExitPanel/Box/No")
    p.wait_for("the exit question to close", lambda: g.probe("doctor_active", "/Canvas/ExitPanel") == "0", WAIT)
    print("clinic: the browser's back action asked whether to leave; No stayed")
    g.tap("/Canvas/PlayButton")
    g.tap("/Canvas/Levels/Level1")
    p.wait_console('Scene "Hospital" loaded', WAIT)
    g.tap("/Canvas/ObjectivePanel/OkBtn")
    p.wait_for("the objective to close", lambda: g.probe("doctor_active", "/Canvas/ObjectivePanel") == "0", WAIT)
    step = "/Canvas/Level1/PlaqueStep/"
    spots = [g.where(step + "Spots/Spot%d" % i) for i in range(1, 5)]
    g.down(1, *g.where(step + "Scraper"))
    g.frames(2)
    for x, y in spots:
        g.move(1, x, y)
        g.frames(4)
    g.up(1)
    p.wait_for("the plaque to be scraped off",
               lambda: all(g.probe("doctor_locate", step + "Spots/Spot%d" % i) == "" for i in range(1, 5)), WAIT)
    g.where("/Canvas/ObjectivePanel/OkBtn")
    print("clinic: the first treatment's plaque scraped off by touch, the next objective shown")
    # The spoken lines (Ogg Vorbis in the page) were decoded, none silent.
    with p.lock:
        silent = [t for _, t in p.console if "stays silent" in t]
    if silent:
        raise cdp.TestFailure("spoken lines without a voice: " + " | ".join(silent[:3]))
    errors = g.errors()
    if errors:
        raise cdp.TestFailure("errors in the page: " + " | ".join(errors[:5]))
    g.page.close()


# The settings file as the page keeps it in IndexedDB (emscripten's IDBFS:
# a database named by the folder, one record per file): `change` is a
# JavaScript statement on the parsed settings `s`; 0 (nothing changed) while
# the page has not written the file back yet. A setup step, as a level
# script's "prefs" lines are; the game reads it at the next load.
def change_kept_settings(page, change):
    return page.evaluate("""new Promise((done, fail) => {
      const open = indexedDB.open("/data");
      open.onerror = () => fail("no settings database");
      open.onsuccess = () => {
        const store = open.result.transaction("FILE_DATA", "readwrite").objectStore("FILE_DATA");
        const get = store.get("/data/settings.json");
        get.onsuccess = () => {
          const rec = get.result;
          if (!rec) return done(0);  // not written back yet
          const s = JSON.parse(new TextDecoder().decode(rec.contents));
          %s;
          rec.contents = new TextEncoder().encode(JSON.stringify(s));
          rec.timestamp = new Date();
          const put = store.put(rec, "/data/settings.json");
          put.onsuccess = () => done(1);
          put.onerror = () => fail("the settings file was not written");
        };
      };
    })""" % change)


def case_street(browser, base):
    """The street: its robot driven by a thumb on the pedal, from the level
    selection (its level unlocked in the kept settings, as a level script's
    "prefs" line unlocks it)."""
    g = Game(browser, base + "/index.html?verbose")
    p = g.page
    g.to_main_menu()
    p.wait_for("the settings kept in the browser",
               lambda: change_kept_settings(p, "s.ints.UnlockedLevels = 6"), WAIT)
    menus = p.console_count('Scene "MainMenu" loaded')
    p.call("Page.reload")
    p.wait_console('Scene "MainMenu" loaded', WAIT, at_least=menus + 1)
    g.tap("/Canvas/MainMenuPanel/PlayButton")
    g.tap("/Canvas/LevelSelectionPanel/Levels/Level6")
    p.wait_console('Scene "Gameplay" loaded', WAIT)
    g.tap("/Canvas/Objective/Box/Ok")
    g.where("/Canvas/DriveControls/Forward")  # after the second objective
    g.tap("/Canvas/Objective/Box/Ok")
    robot = "/Levels/ParkingLevel/RobotCar"
    start = g.probe("doctor_position", robot)
    g.down(1, *g.where("/Canvas/DriveControls/Forward"))
    p.wait_for("the robot to drive", lambda: g.probe("doctor_position", robot) != start, WAIT)
    g.frames(20)
    g.up(1)
    print("street: the pedal held by a thumb drove the robot from %s to %s" % (start, g.probe("doctor_position", robot)))
    errors = g.errors()
    if errors:
        raise cdp.TestFailure("errors in the page: " + " | ".join(errors[:5]))
    g.page.close()


def case_audio(browser, base):
    g = Game(browser, base + "/index.html")
    p = g.page
    g.open()
    p.wait_console("doctor: first frame drawn", WAIT)
    state = "(Module.SDL2 && Module.SDL2.audioContext) ? Module.SDL2.audioContext.state : 'none'"
    before = p.evaluate(state)
    if before != "suspended":
        # The browser runs with the phones' rule: no sound before a gesture.
        raise cdp.TestFailure("the page's audio is %r before any tap (expected suspended)" % before)
    g.tap("/Canvas/TermsPanel/Box/No")
    p.wait_for("the audio to run after the first tap", lambda: p.evaluate(state) == "running", WAIT)
    print("audio: %s before the first tap, running after it" % before)
    errors = g.errors()
    if errors:
        raise cdp.TestFailure("errors in the page: " + " | ".join(errors[:5]))
    g.page.close()


def case_offline(browser, base, server):
    g = Game(browser, base + "/index.html?verbose")
    p = g.page
    g.open()
    p.wait_console("doctor: first frame drawn", WAIT)
    # The service worker has the whole build once it is active.
    p.evaluate("navigator.serviceWorker.ready.then(() => 1)", timeout=WAIT)
    p.wait_for("the offline copy", lambda: p.evaluate(
        "caches.keys().then(k => Promise.all(k.map(n => caches.open(n).then(c => c.keys()))))"
        ".then(l => l.flat().some(r => r.url.endsWith('/game.data')))"), WAIT)
    server.shutdown()
    server.server_close()
    frames = p.console_count("doctor: first frame drawn")
    p.call("Page.reload")
    p.wait_console("doctor: first frame drawn", WAIT, at_least=frames + 1)
    p.wait_console('Scene "Consent" loaded', WAIT, at_least=2)
    print("offline: with the server gone, the page came back from its offline copy")
    errors = [e for e in g.errors() if "Failed to fetch" not in e and "net::" not in e]
    if errors:
        raise cdp.TestFailure("errors in the page: " + " | ".join(errors[:5]))
    g.page.close()


def case_nowebgl(browser, base):
    # A browser that gives the page no WebGL 2 context: the loading screen
    # says so (and does not wait on for ever).
    g = Game(browser, base + "/index.html")
    p = g.page
    g.open()
    what = ("(l => l ? l.className + ':' + document.getElementById('what').textContent : '')"
            "(document.getElementById('loading'))")
    said = lambda: (lambda t: t if t.startswith("failed:") else "")(p.evaluate(what) or "")  # noqa: E731
    shown = p.wait_for("the loading screen to say why", said, WAIT)
    if "WebGL 2" not in shown:
        raise cdp.TestFailure("the loading screen says %r" % shown)
    print("nowebgl: the loading screen says %r" % shown.split(":", 1)[1])
    g.page.close()


CASES = {"play": (case_play, ()), "levels": (case_levels, ()), "street": (case_street, ()), "audio": (case_audio, ("--autoplay-policy=document-user-activation-required",)),
         "offline": (case_offline, ()), "nowebgl": (case_nowebgl, ("--disable-webgl2",))}


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    folder = os.path.abspath(argv[1])
    names = argv[2:] or list(CASES)
    if not os.path.isfile(os.path.join(folder, "game.wasm")):
        print("browser_test: no game.wasm in %s (scripts/web.sh --no-serve builds it)" % folder)
        return 1
    chromium = cdp.find_chromium()
    if not chromium:
        print("browser_test: no Chromium here; skipped")
        return 77
    failed = 0
    for name in names:
        fn, flags = CASES[name]
        t0 = time.monotonic()
        # A server for each case: the offline case stops its own.
        server, port = cdp.serve(folder)
        base = "http://127.0.0.1:%d" % port
        browser = cdp.Browser(chromium, flags)
        try:
            if name == "offline":
                fn(browser, base, server)
            else:
                fn(browser, base)
            print("browser_test %s: passed (%.1f s)" % (name, time.monotonic() - t0))
        except cdp.TestFailure as e:
            failed += 1
            print("browser_test %s: FAILED: %s" % (name, e))
            with open(browser.log.name) as f:
                tail = f.read()[-2000:]
            if tail.strip():
                print("  chromium's last words:\n" + tail)
        finally:
            browser.close()
            server.shutdown()
            server.server_close()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
