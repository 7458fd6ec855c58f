"""A small client of Chromium's DevTools protocol over its WebSocket, with a
static file server and the browser's start-up: what the page tests need,
in the standard library only. Everything listens on 127.0.0.1 only."""
import base64
import functools
import http.server
import json
import os
import queue
import shutil
import socket
import struct
import subprocess
import tempfile
import threading
import time
import urllib.request


class TestFailure(Exception):
    pass


# --- the page's folder over HTTP ------------------------------------------

class _Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".webmanifest": "application/manifest+json", ".js": "text/javascript"}

    def log_message(self, *args):
        pass

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


def serve(folder, port=0):
    """Serves `folder` on 127.0.0.1; returns (server, port)."""
    handler = functools.partial(_Handler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, server.server_address[1]


# --- WebSocket (client side of RFC 6455, enough for DevTools) -------------

class WebSocket:
    def __init__(self, url):
        assert url.startswith("ws://")
        hostport, _, path = url[5:].partition("/")
        host, _, port = hostport.partition(":")
        self.sock = socket.create_connection((host, int(port or 80)), timeout=60)
        key = base64.b64encode(os.urandom(16)).decode()
        req = ("GET /%s HTTP/1.1\r\nHost: %s\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
               "Sec-WebSocket-Key: %s\r\nSec-WebSocket-Version: 13\r\n\r\n" % (path, hostport, key))
        self.sock.sendall(req.encode())
        head = b""
        while b"\r\n\r\n" not in head:
            chunk = self.sock.recv(4096)
            if not chunk:
                raise TestFailure("DevTools closed the connection during the handshake")
            head += chunk
        head, _, self.buf = head.partition(b"\r\n\r\n")
        if b" 101 " not in head.split(b"\r\n")[0]:
            raise TestFailure("DevTools refused the WebSocket: %r" % head[:200])
        self.sock.settimeout(None)

    def send(self, text):
        data = text.encode()
        mask = os.urandom(4)
        n = len(data)
        if n < 126:
            header = struct.pack("!BB", 0x81, 0x80 | n)
        elif n < 1 << 16:
            header = struct.pack("!BBH", 0x81, 0x80 | 126, n)
        else:
            header = struct.pack("!BBQ", 0x81, 0x80 | 127, n)
        masked = bytes(b ^ mask[i % 4] for i, b in enumerate(data))
        self.sock.sendall(header + mask + masked)

    def _read(self, n):
        while len(self.buf) < n:
            chunk = self.sock.recv(1 << 16)
            if not chunk:
                raise EOFError
            self.buf += chunk
        out, self.buf = self.buf[:n], self.buf[n:]
        return out

    def recv(self):
        """The next text message (fragments joined); EOFError when closed."""
        parts = []
        while True:
            b0, b1 = self._read(2)
            n = b1 & 0x7F
            if n == 126:
                n = struct.unpack("!H", self._read(2))[0]
            elif n == 127:
                n = struct.unpack("!Q", self._read(8))[0]
            payload = self._read(n)
            op = b0 & 0x0F
            if op == 8:
                raise EOFError
            if op in (9, 10):
                continue
            parts.append(payload)
            if b0 & 0x80:
                return b"".join(parts).decode("utf-8", "replace")

    def close(self):
        try:
            self.sock.close()
        except OSError:
            pass


# --- DevTools sessions -----------------------------------------------------

class Page:
    """One page target: commands, their answers, and the events seen."""

    def __init__(self, ws_url):
        self.ws = WebSocket(ws_url)
        self.next_id = 0
        self.answers = {}
        self.lock = threading.Condition()
        self.console = []  # (kind, text) in order
        self.exceptions = []
        self.events = queue.Queue()
        threading.Thread(target=self._reader, daemon=True).start()

    def _reader(self):
        try:
            while True:
                msg = json.loads(self.ws.recv())
                if "id" in msg:
                    with self.lock:
                        self.answers[msg["id"]] = msg
                        self.lock.notify_all()
                    continue
                method, params = msg.get("method"), msg.get("params", {})
                with self.lock:
                    if method == "Runtime.consoleAPICalled":
                        text = " ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", []))
                        self.console.append((params.get("type"), text))
                    elif method == "Runtime.exceptionThrown":
                        d = params.get("exceptionDetails", {})
                        self.exceptions.append(d.get("exception", {}).get("description") or d.get("text"))
                    self.lock.notify_all()
                self.events.put((method, params))
        except (EOFError, OSError, ValueError):
            with self.lock:
                self.answers[-1] = None
                self.lock.notify_all()

    def call(self, method, timeout=60, **params):
        with self.lock:
            self.next_id += 1
            mid = self.next_id
        self.ws.send(json.dumps({"id": mid, "method": method, "params": params}))
        deadline = time.monotonic() + timeout
        with self.lock:
            while mid not in self.answers:
                if -1 in self.answers:
                    raise TestFailure("the browser went away during %s" % method)
                left = deadline - time.monotonic()
                if left <= 0:
                    raise TestFailure("no answer to %s in %d s" % (method, timeout))
                self.lock.wait(left)
            msg = self.answers.pop(mid)
        if "error" in msg:
            raise TestFailure("%s failed: %s" % (method, msg["error"]))
        return msg.get("result", {})

    def evaluate(self, expression, timeout=60):
        r = self.call("Runtime.evaluate", timeout=timeout, expression=expression, returnByValue=True,
                      awaitPromise=True)
        if "exceptionDetails" in r:
            raise TestFailure("%s threw: %s" % (expression, r["exceptionDetails"].get("text")))
        return r.get("result", {}).get("value")

    def wait_for(self, what, condition, timeout):
        """Polls `condition()` (under no lock) until true; fails naming `what`."""
        deadline = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                raise TestFailure("waited %d s for %s" % (timeout, what))
            time.sleep(0.05)

    def console_count(self, needle):
        with self.lock:
            return sum(1 for _, t in self.console if needle in t)

    def wait_console(self, needle, timeout=120, at_least=1):
        return self.wait_for("the console line %r" % needle, lambda: self.console_count(needle) >= at_least, timeout)

    def close(self):
        self.ws.close()


# --- the browser -----------------------------------------------------------

def find_chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


class Browser:
    """Headless Chromium with a fresh profile, DevTools on 127.0.0.1."""

    def __init__(self, chromium=None, extra=(), launcher=()):
        """`launcher` goes before the browser's command (e.g. taskset)."""
        self.profile = tempfile.mkdtemp(prefix="doctor-web-")
        args = [chromium or find_chromium(), "--headless=new", "--remote-debugging-address=127.0.0.1",
                "--remote-debugging-port=0", "--user-data-dir=" + self.profile, "--no-first-run",
                "--no-default-browser-check", "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--disable-quic", "--disable-extensions", "--mute-audio",
                "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
                "--disable-features=Translate,MediaRouter", *extra, "about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        args = [*launcher, *args]
        self.log = open(os.path.join(self.profile, "chromium.log"), "w")
        self.proc = subprocess.Popen(args, stdout=self.log, stderr=subprocess.STDOUT)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + 60
        while not (os.path.exists(port_file) and open(port_file).read().count("\n") >= 1):
            if self.proc.poll() is not None or time.monotonic() > deadline:
                raise TestFailure("Chromium did not start (see %s)" % self.log.name)
            time.sleep(0.05)
        self.port = int(open(port_file).read().split("\n")[0])

    def page(self):
        with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % self.port, timeout=30) as r:
            targets = json.load(r)
        for t in targets:
            if t.get("type") == "page":
                return Page(t["webSocketDebuggerUrl"])
        raise TestFailure("Chromium has no page")

    def close(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)
