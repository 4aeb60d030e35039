#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web start-up benchmark's driver (bench/startup-web.sh runs it).

Serves the site and the minimal page on 127.0.0.1, each on a free port, and loads them
alternately in headless Chromium, every load with a new private profile. For each load it
measures, from the start of the navigation: when field A takes a key (the window is drawn and
field A has the keyboard: a key typed then is not lost, and is checked to have landed in it),
and when the first result is shown after 3 Enter 4 Enter typed at that moment, in the first
direction; then, after a garbage collection, the
memory (the JavaScript heap in use plus every WebAssembly memory of the page). It prints the
medians and their ratios to the minimal page's, and the files' size compressed with gzip.
Everything it starts (servers, browsers, drivers, profiles) it stops or removes."""

import argparse
import contextlib
import gzip
import os
import shutil
import statistics
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from site_server import Site  # noqa: E402 (found through the path above)

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
# Chromium's own connections are refused by a machine with no network: its background ones off.
FLAGS = ["--headless=new", "--disable-gpu", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--no-first-run", "--lang=ru-RU"]
if hasattr(os, "geteuid") and os.geteuid() == 0:
    FLAGS.append("--no-sandbox")  # Chromium will not start as root with its sandbox
# Field A and the result line, named alike in both pages.
FIELD = "#NumEdit1"
RESULT = "#Edit3"
# A page that never gets there is given up after this long (a busy machine is slow, not stuck).
PATIENCE = 120


def until(what, check):
    """Polls check() until it returns something other than None, and returns that."""
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        value = check()
        if value is not None:
            return value
        time.sleep(0.005)
    raise TimeoutError(f"gave up waiting for {what}")


# Run in the page before its own scripts: keeps every WebAssembly memory the page instantiates
# with or exports, so that their size can be read after the first result.
KEEP_MEMORIES = """
(() => {
  const memories = window.benchWasmMemories = [];
  const keep = (value) => {
    if (value instanceof WebAssembly.Memory && !memories.includes(value)) memories.push(value);
  };
  const scan = (imports, result) => {
    for (const module of Object.values(imports || {})) Object.values(module || {}).forEach(keep);
    const instance = result.instance || result;
    Object.values(instance.exports || {}).forEach(keep);
    return result;
  };
  for (const name of ["instantiate", "instantiateStreaming"]) {
    const original = WebAssembly[name];
    if (original)
      WebAssembly[name] = function (source, imports) {
        return original.apply(this, arguments).then((result) => scan(imports, result));
      };
  }
})();
"""


@contextlib.contextmanager
def fresh_chromium():
    """Headless Chromium with a new private profile under Russian, through its chromedriver,
    which does not wait for a page to load; both ended and the profile removed on leaving."""
    profile = tempfile.mkdtemp(prefix="vellorin-bench-")
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for flag in FLAGS + [f"--user-data-dir={profile}"]:
        options.add_argument(flag)
    options.add_experimental_option("prefs", {"intl.accept_languages": "ru-RU,ru"})
    options.page_load_strategy = "none"
    driver = None
    try:
        driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        yield driver
    finally:
        if driver:
            driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def load(url):
    """One load of the page at url in a new browser: (ms to a key, ms to a result, bytes)."""
    with fresh_chromium() as driver:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": KEEP_MEMORIES})
        driver.get(url)

        # Field A drawn, with the keyboard (a page that gives it no focus is given it).
        key = until("field A to take a key", lambda: driver.execute_script(
            "const f = document.querySelector(arguments[0]);"
            "if (!f || getComputedStyle(f).visibility !== 'visible' || !f.offsetWidth)"
            "  return null;"
            "f.focus(); return document.activeElement === f ? performance.now() : null;", FIELD))
        ActionChains(driver).send_keys("3", Keys.ENTER, "4", Keys.ENTER).perform()
        result = until("the first result", lambda: driver.execute_script(
            "const r = document.querySelector(arguments[0]);"
            "return r && r.value ? performance.now() : null;", RESULT))
        landed = driver.execute_script("return document.querySelector(arguments[0]).value", FIELD)
        if landed != "3":
            raise RuntimeError(f"the key typed into field A was lost: it holds {landed!r}")
        driver.execute_cdp_cmd("HeapProfiler.collectGarbage", {})
        heap = driver.execute_cdp_cmd("Runtime.getHeapUsage", {})["usedSize"]
        wasm = driver.execute_script(
            "return window.benchWasmMemories.reduce((s, m) => s + m.buffer.byteLength, 0);")
        return key, result, heap + wasm


def gzipped(root):
    """The files a visit downloads, compressed: all but the page of one file, a download."""
    total = 0
    for folder, _, files in os.walk(root):
        for name in files:
            if name == "vellorin3.html":
                continue
            with open(os.path.join(folder, name), "rb") as f:
                total += len(gzip.compress(f.read(), 9))
    return total


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", required=True)
    parser.add_argument("--minimal", required=True)
    parser.add_argument("--runs", type=int, default=15)
    args = parser.parse_args()
    pages = {"minimal page": args.minimal, "web edition": args.site}
    servers = {name: Site(root) for name, root in pages.items()}
    try:
        urls = {name: f"{site.url}index.html" for name, site in servers.items()}
        for name in pages:  # warm the file cache for both
            load(urls[name])
        figures = {name: [] for name in pages}
        for _ in range(args.runs):
            for name in pages:
                figures[name].append(load(urls[name]))
    finally:
        for site in servers.values():
            site.stop()

    medians = {name: [statistics.median(run[i] for run in runs) for i in range(3)]
               for name, runs in figures.items()}
    sizes = {name: gzipped(root) for name, root in pages.items()}
    print(f"{'':16} {'key (ms)':>10} {'result (ms)':>12} {'memory (KiB)':>13} {'gzip (KiB)':>11}")
    for name, (key, result, memory) in medians.items():
        print(f"{name:16} {key:10.1f} {result:12.1f} {memory / 1024:13.0f} {sizes[name] / 1024:11.1f}")
    base, site = medians["minimal page"], medians["web edition"]
    print(f"{'ratio':16} {site[0] / base[0]:10.2f} {site[1] / base[1]:12.2f} "
          f"{site[2] / base[2]:13.2f} {sizes['web edition'] / sizes['minimal page']:11.1f}")
    print(f"runs: {args.runs} each, alternating, a new private profile for every load")


if __name__ == "__main__":
    main()
