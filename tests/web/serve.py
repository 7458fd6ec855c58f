#!/usr/bin/env python3
"""Serves the browser build's folder on 127.0.0.1 until stopped (Ctrl-C).
Usage: serve.py FOLDER [PORT]   (PORT 0 or none: any free port)"""
import os
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    folder = os.path.abspath(sys.argv[1])
    if not os.path.isfile(os.path.join(folder, "index.html")):
        print("serve: no index.html in %s (scripts/web.sh builds it)" % folder, file=sys.stderr)
        return 1
    server, port = cdp.serve(folder, int(sys.argv[2]) if len(sys.argv) > 2 else 0)
    print("The game is at http://127.0.0.1:%d/ (Ctrl-C stops it)" % port, flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
