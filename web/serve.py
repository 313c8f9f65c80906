#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1 with the two headers that let a page use threads
(cross-origin isolation), which python's plain http.server does not send.

Usage: serve.py DIR [PORT [TEST_DIR]]  (PORT 0 picks a free one; the address is printed when
ready). With TEST_DIR, addresses under /test/ are its files: what the browser test serves the
game's picture downloads."""
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".js": "text/javascript", ".data": "application/octet-stream"}

    test_dir = None

    def translate_path(self, path):
        if self.test_dir and path.startswith("/test/"):
            return os.path.join(self.test_dir, os.path.basename(path.split("?", 1)[0]))
        return super().translate_path(path)

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    Handler.test_dir = sys.argv[3] if len(sys.argv) > 3 else None
    handler = functools.partial(Handler, directory=sys.argv[1])
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"Forno is served at http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
