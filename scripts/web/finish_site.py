"""Finishes the browser build's folder after each build: the page with the sizes of its downloads
and the names of its sounds,
the service worker named after this build's files, and precompressed copies to serve.

    finish_site.py --site DIR --page index.html --worker sw.js

The page and worker are written from their templates in app/web. The worker's version is a hash of
every file it keeps, so a new build replaces the old cache whole. Each compressible file gets a
.br (brotli) and a .gz beside it, which scripts/web/serve.py (and the nginx set-up in
docs/operating.md) send with Content-Encoding.
"""
import argparse
import glob
import gzip
import hashlib
import json
import os
import sys

import brotli

DOWNLOADS = ["index.wasm", "index.data"]
KEPT = ["index.html", "index.js", "index.wasm", "index.data", "manifest.webmanifest", "favicon.ico"]
KEPT_GLOBS = ["icons/*.png", "sounds/*.ogg"]
COMPRESSED = ["index.html", "index.js", "index.wasm", "index.data", "sw.js",
              "manifest.webmanifest", "favicon.ico", "bare/index.html", "bare/index.js",
              "bare/index.wasm"]


def write_whole(path, data):
    with open(path + ".part", "wb") as out:
        out.write(data)
    os.replace(path + ".part", path)


def write_if_changed(path, data):
    if os.path.exists(path) and open(path, "rb").read() == data:
        return
    write_whole(path, data)


def precompress(site, name):
    source = os.path.join(site, name)
    if not os.path.exists(source):
        return
    data = None
    for ending, pack in ((".br", lambda d: brotli.compress(d, quality=11)),
                         (".gz", lambda d: gzip.compress(d, 9, mtime=0))):
        target = source + ending
        if os.path.exists(target) and os.path.getmtime(target) >= os.path.getmtime(source):
            continue
        if data is None:
            data = open(source, "rb").read()
        write_whole(target, pack(data))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--page", required=True)
    parser.add_argument("--worker", required=True)
    options = parser.parse_args()
    site = options.site

    facts = {name: os.path.getsize(os.path.join(site, name)) for name in DOWNLOADS}
    facts["sounds"] = sorted(os.path.splitext(os.path.basename(path))[0]
                             for path in glob.glob(os.path.join(site, "sounds", "*.ogg")))
    page = open(options.page, encoding="utf-8").read()
    page = page.replace("/*TOPTEN_SITE*/{}", json.dumps(facts, sort_keys=True))
    write_if_changed(os.path.join(site, "index.html"), page.encode("utf-8"))

    kept = list(KEPT)
    for pattern in KEPT_GLOBS:
        kept += sorted(os.path.relpath(path, site) for path in glob.glob(os.path.join(site, pattern)))
    digest = hashlib.sha256()
    for name in kept:
        digest.update(name.encode("utf-8") + b"\0")
        digest.update(open(os.path.join(site, name), "rb").read())
    worker = open(options.worker, encoding="utf-8").read()
    worker = worker.replace("__TOPTEN_VERSION__", digest.hexdigest()[:16])
    worker = worker.replace("__TOPTEN_FILES__", json.dumps(["./"] + kept))
    write_if_changed(os.path.join(site, "sw.js"), worker.encode("utf-8"))

    for name in COMPRESSED:
        precompress(site, name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
