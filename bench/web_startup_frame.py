#!/usr/bin/env python3
"""The page against the desktop build on the same machine in one run:
from navigation to the first drawn consent screen in headless Chromium
beside the desktop `doctor play` start, and the check-up level's frame
(level 1, the busiest 3D level: the doctor walking, Mia following) drawn
in Chromium at 1280x720 beside the desktop's drawn frame of the same
level at the same size (bench_gameplay_bench's BM_CheckUpLevelDrawnGl).

  python3 bench/web_startup_frame.py [--cores 9-11] [--runs 5]

Needs build/web (scripts/web.sh --no-serve) and build/default with its
benches. Everything runs on the cores given, GL on as many threads
(Chromium's WebGL is SwiftShader, Mesa's llvmpipe for the desktop: both
draw on the CPU here).
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
import browser_test as bt  # noqa: E402
import cdp  # noqa: E402


def page_first_frame(base, cores):
    browser = cdp.Browser(launcher=("taskset", "-c", cores))
    try:
        g = bt.Game(browser, base + "/index.html")
        g.open()
        g.page.wait_console("doctor: first frame drawn", bt.WAIT)
        with g.page.lock:
            line = [t for _, t in g.page.console if t.startswith("doctor: first frame drawn")][0]
        return float(line.split()[4])
    finally:
        browser.close()


def desktop_start(cores):
    """Seconds from starting `doctor play` to its consent scene loaded."""
    with tempfile.TemporaryDirectory() as data:
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        cmd = ["taskset", "-c", cores, os.path.join(ROOT, "build/default/doctor"), "play", "--verbose",
               "--data-dir", data, "--assets", os.path.join(ROOT, "assets")]
        start = time.monotonic()
        proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, env=env, cwd=ROOT)
        try:
            for line in proc.stdout:
                if 'Scene "Consent" loaded' in line:
                    return time.monotonic() - start
            raise SystemExit("web_startup_frame: doctor play ended without loading Consent")
        finally:
            proc.kill()
            proc.wait()


def page_level_frame(base, cores, seconds):
    browser = cdp.Browser(launcher=("taskset", "-c", cores))
    try:
        g = bt.Game(browser, base + "/index.html?verbose")
        g.page.call("Emulation.setDeviceMetricsOverride", width=640, height=360, deviceScaleFactor=2, mobile=True,
                    screenOrientation={"type": "landscapePrimary", "angle": 90})
        g.open()
        g.page.wait_console("doctor: first frame drawn", bt.WAIT)
        g.tap("/Canvas/TermsPanel/Box/No")
        g.tap("/Canvas/MainMenuPanel/PlayButton")
        g.tap("/Canvas/LevelSelectionPanel/Levels/Level1")
        g.page.wait_console('Scene "Gameplay" loaded', bt.WAIT)
        g.tap("/Canvas/Objective/Box/Ok")
        g.tap("/Canvas/Objective/Box/Ok")
        sx, sy = g.where("/Canvas/Stick")
        g.down(1, sx, sy)
        g.move(1, sx + 10, sy - 40)
        g.frames(30)
        g.probe("doctor_frame_times", "")
        t0 = time.monotonic()
        time.sleep(seconds)
        frames, step, draw = g.probe("doctor_frame_times", "").split(",")
        elapsed = time.monotonic() - t0
        n = int(frames)
        size = g.page.evaluate("[document.getElementById('canvas').width, document.getElementById('canvas').height]")
        return 1000 * elapsed / n, float(step) / n, float(draw) / n, size
    finally:
        browser.close()


def desktop_level_frame(cores, threads):
    env = dict(os.environ, LP_NUM_THREADS=str(threads))
    out = subprocess.run(["taskset", "-c", cores, os.path.join(ROOT, "build/default/bench/bench_gameplay_bench"),
                          "--benchmark_filter=^BM_CheckUpLevelDrawnGl/", "--benchmark_repetitions=5",
                          "--benchmark_report_aggregates_only=true"], capture_output=True, text=True, env=env,
                         check=True).stdout
    m = re.search(r"BM_CheckUpLevelDrawnGl/\S*_median\s+([\d.]+) ms", out)
    if not m:
        raise SystemExit("web_startup_frame: no median in\n" + out)
    return float(m.group(1))


def count_cores(spec):
    n = 0
    for part in spec.split(","):
        lo, _, hi = part.partition("-")
        n += int(hi or lo) - int(lo) + 1
    return n


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--cores", default="9-11")
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--seconds", type=float, default=5)
    a = ap.parse_args()
    server, port = cdp.serve(os.path.join(ROOT, "build/web"))
    base = "http://127.0.0.1:%d" % port
    try:
        firsts = [page_first_frame(base, a.cores) for _ in range(a.runs)]
        starts = [1000 * desktop_start(a.cores) for _ in range(a.runs)]
        print("navigation to the first drawn consent screen, Chromium: median %.0f ms (%s)"
              % (statistics.median(firsts), ", ".join("%.0f" % v for v in firsts)))
        print("desktop doctor play to its consent scene loaded: median %.0f ms (%s)"
              % (statistics.median(starts), ", ".join("%.0f" % v for v in starts)))
        frame, step, draw, size = page_level_frame(base, a.cores, a.seconds)
        print("check-up level in Chromium at %dx%d: %.1f ms a frame (engine step %.2f ms, drawing calls %.2f ms)"
              % (size[0], size[1], frame, step, draw))
        desk = desktop_level_frame(a.cores, count_cores(a.cores))
        print("check-up level drawn on the desktop (llvmpipe) at 1280x720: %.2f ms a frame; Chromium %.1fx"
              % (desk, frame / desk))
    finally:
        server.shutdown()


if __name__ == "__main__":
    main()
