#!/usr/bin/env python3
"""The per-frame pass of the desktop build beside the browser build's, in
one run on one machine: bench_frame_bench natively, under node and in
headless Chromium, each case in a program (or page) of its own, as the
game has one engine loop hot. Prints each case's medians and the ratios.

  python3 bench/web_side_by_side.py [--cores 9-11] [--repetitions 5] [--size 10000]

Needs build/default (the native benches) and build/web built with
DOCTOR_BUILD_BENCH=ON and Google Benchmark among its libraries (docs/web.md,
"Figures"). The native program and node run on the first core given;
Chromium, whose page needs its browser and GPU processes beside it, on all
of them.
"""
import argparse
import os
import re
import subprocess
import sys
import urllib.parse

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
import cdp  # noqa: E402

CASES = ("EngineNoWrites", "BareNoWrites", "EngineWrites", "BareWrites")
MEDIAN = re.compile(r"^(\w+)/\d+_median\s+([\d.]+) us")


def medians(lines):
    out = {}
    for line in lines:
        m = MEDIAN.match(line.strip())
        if m:
            out[m.group(1)] = float(m.group(2))
    return out


def bench_args(case, size, reps):
    return ["--benchmark_filter=^%s/%d$" % (case, size), "--benchmark_repetitions=%d" % reps,
            "--benchmark_report_aggregates_only=true"]


def run_program(cmd, core):
    r = subprocess.run(["taskset", "-c", core] + cmd, capture_output=True, text=True, check=True)
    return r.stdout.splitlines()


def run_page(folder, js, args, cores):
    server, port = cdp.serve(folder)
    browser = cdp.Browser(launcher=("taskset", "-c", cores))
    try:
        page = browser.page()
        page.call("Runtime.enable")
        query = urllib.parse.urlencode([("js", js)] + [("arg", a) for a in args])
        page.call("Page.navigate", url="http://127.0.0.1:%d/web_bench.html?%s" % (port, query))
        page.wait_console("bench exited", timeout=900)
        if page.exceptions:
            raise cdp.TestFailure("the page threw: %s" % page.exceptions[0])
        with page.lock:
            return [t for _, t in page.console]
    finally:
        browser.close()
        server.shutdown()


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--cores", default="9-11")
    ap.add_argument("--repetitions", type=int, default=5)
    ap.add_argument("--size", type=int, default=10000)
    ap.add_argument("--native", default=os.path.join(ROOT, "build/default/bench/bench_frame_bench"))
    ap.add_argument("--web", default=os.path.join(ROOT, "build/web/bench"))
    a = ap.parse_args()
    first = a.cores.split(",")[0].split("-")[0]
    js = "bench_frame_bench.js"
    for need in (a.native, os.path.join(a.web, js), os.path.join(a.web, "web_bench.html")):
        if not os.path.exists(need):
            sys.exit("web_side_by_side: %s is missing (see docs/web.md, \"Figures\")" % need)
    rows = []
    for case in CASES:
        args = bench_args(case, a.size, a.repetitions)
        native = medians(run_program([a.native] + args, first)).get(case)
        node = medians(run_program(["node", "--no-experimental-fetch", os.path.join(a.web, js)] + args, first)).get(case)
        page = medians(run_page(a.web, js, args, a.cores)).get(case)
        if None in (native, node, page):
            sys.exit("web_side_by_side: no median for %s (native %s, node %s, Chromium %s)" % (case, native, node, page))
        rows.append((case, native, node, page))
    print("%-16s %10s %10s %10s %8s %8s" % ("case/%d" % a.size, "native us", "node us", "Chromium", "node x", "page x"))
    for case, native, node, page in rows:
        print("%-16s %10.1f %10.1f %10.1f %7.2fx %7.2fx" % (case, native, node, page, node / native, page / native))


if __name__ == "__main__":
    main()
