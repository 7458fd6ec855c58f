#!/usr/bin/env python3
"""One game, one behaviour on both targets: the level scripts played by the
scenario runner compiled to WebAssembly (under node) end as they do with
the native runner (the same verdict, commands, expectations and failures),
and the recorded-stick replay gives the same transform hash.

Usage: node_check.py WEB_BUILD NATIVE_BUILD
(NATIVE_BUILD: build/default, built by scripts/test.sh; without it the
scenarios must pass and the hash is only printed)."""
import concurrent.futures
import glob
import os
import re
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
NODE = ["node", "--no-experimental-fetch"]
SUMMARY = re.compile(r"^(.*\.scn): (passed|FAILED)(.*)$", re.M)
HASH = re.compile(r"transform hash of the recorded stick: ([0-9a-f]+)")


def run(cmd, timeout=900):
    p = subprocess.run(cmd, cwd=ROOT, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=timeout)
    return p.returncode, p.stdout


def verdict(output, scn):
    """The runner's line about `scn`, and the failure lines before it."""
    for m in SUMMARY.finditer(output):
        if m.group(1) == scn:
            return m.group(2) + m.group(3)
    return "no verdict: " + output.strip()[-400:]


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    web, native = os.path.abspath(argv[1]), os.path.abspath(argv[2])
    web_doctor = os.path.join(web, "doctor.js")
    native_doctor = os.path.join(native, "doctor")
    have_native = os.access(native_doctor, os.X_OK)
    scripts = sorted(glob.glob(os.path.join(ROOT, "tests", "scenarios", "*.scn")))
    assets = os.path.join(ROOT, "assets")
    workers = max(1, min(os.cpu_count() or 1, 6))
    failed = 0
    t0 = time.monotonic()

    def both(scn):
        wasm = verdict(run(NODE + [web_doctor, "run", "--assets", assets, scn])[1], scn)
        ref = verdict(run([native_doctor, "run", "--assets", assets, scn])[1], scn) if have_native else None
        return scn, wasm, ref

    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        for scn, wasm, ref in pool.map(both, scripts):
            name = os.path.relpath(scn, ROOT)
            if ref is not None and wasm != ref:
                failed += 1
                print("node_check: %s differs\n  wasm:   %s\n  native: %s" % (name, wasm, ref))
            elif not wasm.startswith("passed"):
                failed += 1
                print("node_check: %s: %s" % (name, wasm))
    print("node_check: %d level scripts under node, %s (%.0f s)" %
          (len(scripts), "as native" if have_native and not failed else "%d differ or fail" % failed if failed
           else "all passed", time.monotonic() - t0))

    # The recorded stick, both targets.
    replay = os.path.join(web, "test_web_character.js")
    rc, out = run(NODE + [replay, "--gtest_filter=Replay.*"])
    wasm_hash = HASH.search(out)
    if rc != 0 or not wasm_hash:
        print("node_check: the replay under node failed:\n" + out[-2000:])
        return 1
    native_test = os.path.join(native, "tests", "test_platform_character")
    if os.access(native_test, os.X_OK):
        rc, out = run([native_test, "--gtest_filter=Replay.*"])
        native_hash = HASH.search(out)
        if rc != 0 or not native_hash:
            print("node_check: the native replay failed:\n" + out[-2000:])
            return 1
        if native_hash.group(1) != wasm_hash.group(1):
            print("node_check: the recorded stick's transform hash differs: wasm %s, native %s" %
                  (wasm_hash.group(1), native_hash.group(1)))
            return 1
        print("node_check: the recorded stick's transform hash is %s on both targets" % wasm_hash.group(1))
    else:
        print("node_check: the recorded stick's transform hash under node is %s (no native build to compare)" %
              wasm_hash.group(1))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
