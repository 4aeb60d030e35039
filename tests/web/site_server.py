#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The site's folder served on 127.0.0.1, at a free port, as a web server would serve it.

Imported, Site(root) serves from a thread of the caller's process until stop(); Site(root,
hold_wasm=True) holds every request for the WebAssembly back until release_wasm(); Site(root,
observe=True) puts page_checks.js into every page it serves, as the page's first script, its
hash added to the page's policy (a site's service worker then finds its page changed, and keeps
nothing); Site(root, compress=True) sends every file gzip-compressed to a browser that takes it,
as a web server set up for speed does. Run as
`site_server.py ROOT [SECONDS]`, its WebAssembly SECONDS late, it writes the site's address on a
line of its own and serves until it is killed (for a test written in the shell).
"""

import base64
import functools
import gzip
import hashlib
import http.server
import os
import re
import sys
import threading
import time


def observed(page_path):
    """The page at page_path with page_checks.js inline as its first script, right after its
    Content-Security-Policy, whose script-src gains that script's hash and nothing else."""
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "page_checks.js"),
              "rb") as f:
        checks = f.read()
    with open(page_path, "rb") as f:
        page = f.read()
    digest = base64.b64encode(hashlib.sha256(checks).digest())
    meta = re.search(rb'<meta http-equiv="Content-Security-Policy" content="([^"]*)">', page)
    if not meta:
        raise RuntimeError(f"{page_path} has no Content-Security-Policy")
    policy = re.sub(rb"(script-src[^;]*)", lambda m: m.group(1) + b" 'sha256-" + digest + b"'",
                    meta.group(1), count=1)
    tag = b'<meta http-equiv="Content-Security-Policy" content="' + policy + b'">'
    return page[:meta.start()] + tag + b"<script>" + checks + b"</script>" + page[meta.end():]


class QuietServer(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that leaves a page while it loads drops its connections: no fault here.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
    }

    # Seconds that the program's WebAssembly takes to arrive, as on a slow network.
    wasm_delay = 0
    # Set, where the WebAssembly is held back, once it may go.
    wasm_gate = None

    # Whether each page served gets page_checks.js first; whether files go compressed.
    observe = False
    compress = False

    def do_GET(self):
        path = self.path.split("?")[0]
        if path.endswith(".wasm"):
            if self.wasm_delay:
                time.sleep(self.wasm_delay)
            if self.wasm_gate:
                self.wasm_gate.wait(timeout=600)
        file = self.translate_path(path)
        if os.path.isdir(file):
            file = os.path.join(file, "index.html")
        if self.observe and file.endswith(".html") and os.path.isfile(file):
            self.answer(observed(file), "text/html; charset=utf-8")
        elif self.compress and os.path.isfile(file):
            with open(file, "rb") as f:
                self.answer(f.read(), self.guess_type(file))
        else:
            super().do_GET()

    def answer(self, body, content_type):
        """Sends body, compressed where the server compresses and the browser takes it."""
        self.send_response(200)
        self.send_header("Content-Type", content_type)
        if self.compress and "gzip" in self.headers.get("Accept-Encoding", ""):
            body = gzip.compress(body, 9)
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


class Site:
    """The site's folder on 127.0.0.1, a free port, served from a thread of this process."""

    def __init__(self, root, hold_wasm=False, observe=False, compress=False):
        self.root = root
        self.gate = threading.Event()
        if not hold_wasm:
            self.gate.set()
        held = type("HeldHandler", (QuietHandler,), {"wasm_gate": self.gate, "observe": observe,
                                                    "compress": compress})
        handler = functools.partial(held, directory=root)
        self.server = QuietServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def release_wasm(self):
        self.gate.set()

    def stop(self):
        self.gate.set()
        if self.server:
            self.server.shutdown()
            self.server.server_close()
            self.server = None


if __name__ == "__main__":
    if len(sys.argv) > 2:
        QuietHandler.wasm_delay = float(sys.argv[2])
    site = Site(sys.argv[1])
    print(site.url, flush=True)
    site.thread.join()
