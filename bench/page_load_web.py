#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page-load benchmark's driver (bench/page-load-web.sh runs it).

Serves the site and the plain page on 127.0.0.1, each on a free port, gzip-compressed, and
measures both in the same run, alternating: Lighthouse's mobile preset (a simulated slow 4G and
a CPU 4× slower) and desktop preset, RUNS runs of each page in each (the four categories'
scores, first and largest contentful paint); then LOADS cold loads of each on a slow phone
emulated through Chromium's DevTools protocol (360 × 640 pixels, touch, CPU 6× slower, 400 ms
latency, 400 kbit/s each way), every load in a new browser with a new private profile: first
paint, largest paint, the load event and the program ready (the window's class `ready`), from
the start of the navigation, and the bytes the page downloaded compressed by then. Prints the
medians, the ratios to the plain page's, and every audit that Lighthouse did not pass in full.
Everything it starts (servers, browsers, drivers, profiles) it stops or removes."""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from site_server import Site  # noqa: E402 (found through the path above)
from startup_web import CHROMIUM, FLAGS, fresh_chromium  # noqa: E402 (beside this script)

CATEGORIES = ["performance", "accessibility", "best-practices", "seo"]
PRESETS = {"mobile": [], "desktop": ["--preset=desktop"]}
PATIENCE = 300  # seconds for one load on the slow phone, on a busy machine
SLOW_PHONE = {"latency": 400, "throughput": 400 * 1000 / 8, "cpu": 6, "width": 360,
              "height": 640}

# Run in the page before its own scripts: the moment an element first has the class `ready`
# (both pages mark their window so once it takes keys and converts).
WATCH_READY = """
(() => {
  const seen = () => {
    if (window.benchReady === undefined && document.querySelector('.ready'))
      window.benchReady = performance.now();
  };
  new MutationObserver(seen).observe(document, { subtree: true, attributes: true,
                                                 attributeFilter: ['class'], childList: true });
  window.benchLargestPaint = 0;
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) window.benchLargestPaint = entry.startTime;
  }).observe({ type: 'largest-contentful-paint', buffered: true });
})();
"""


def lighthouse(script, url, preset):
    """One Lighthouse run: {category: score}, first and largest contentful paint (ms), the
    audits of the four categories that it did not pass in full, and the layout shift."""
    out = tempfile.mkdtemp(prefix="vellorin-lighthouse-")
    try:
        report = os.path.join(out, "report.json")
        subprocess.run(["node", script, url, "--quiet", "--output=json",
                        f"--output-path={report}", f"--only-categories={','.join(CATEGORIES)}",
                        f"--chrome-flags={' '.join(FLAGS)}", *PRESETS[preset]],
                       check=True, timeout=PATIENCE, env={**os.environ, "CHROME_PATH": CHROMIUM},
                       stdout=subprocess.DEVNULL)
        with open(report, encoding="utf-8") as f:
            result = json.load(f)
    finally:
        shutil.rmtree(out, ignore_errors=True)
    audits = result["audits"]
    scores = {name: result["categories"][name]["score"] for name in CATEGORIES}
    failed = sorted({ref["id"] for name in CATEGORIES for ref in result["categories"][name]["auditRefs"]
                     if ref.get("weight", 0) > 0 and (audits[ref["id"]].get("score") or 0) < 1
                     and audits[ref["id"]].get("scoreDisplayMode") not in ("notApplicable",
                                                                            "manual",
                                                                            "informative")})
    return (scores, audits["first-contentful-paint"]["numericValue"],
            audits["largest-contentful-paint"]["numericValue"], failed,
            audits["cumulative-layout-shift"]["numericValue"])


def slow_phone_load(url):
    """One cold load on the slow phone: (first paint, largest paint, load event, ready, bytes)."""
    with fresh_chromium() as driver:
        cdp = driver.execute_cdp_cmd
        cdp("Emulation.setDeviceMetricsOverride", {"width": SLOW_PHONE["width"],
                                                   "height": SLOW_PHONE["height"],
                                                   "deviceScaleFactor": 3, "mobile": True})
        cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        cdp("Emulation.setCPUThrottlingRate", {"rate": SLOW_PHONE["cpu"]})
        cdp("Network.enable", {})
        cdp("Network.setCacheDisabled", {"cacheDisabled": True})
        cdp("Network.emulateNetworkConditions", {
            "offline": False, "latency": SLOW_PHONE["latency"],
            "downloadThroughput": SLOW_PHONE["throughput"],
            "uploadThroughput": SLOW_PHONE["throughput"]})
        cdp("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH_READY})
        driver.get(url)
        deadline = time.monotonic() + PATIENCE
        while True:
            figures = driver.execute_script("""
                const navigation = performance.getEntriesByType('navigation')[0];
                const paint = performance.getEntriesByName('first-contentful-paint')[0];
                if (window.benchReady === undefined || !navigation || !navigation.loadEventEnd)
                  return null;
                const bytes = [navigation, ...performance.getEntriesByType('resource')]
                  .filter((entry) => entry.responseEnd <= benchReady)
                  .reduce((sum, entry) => sum + entry.encodedBodySize, 0);
                if (!paint || !benchLargestPaint) return null;
                return [paint.startTime, benchLargestPaint,
                        navigation.loadEventEnd, benchReady, bytes];""")
            if figures is not None:
                return figures
            if time.monotonic() > deadline:
                raise TimeoutError(f"{url} was not ready on the slow phone")
            time.sleep(0.1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", required=True)
    parser.add_argument("--minimal", required=True)
    parser.add_argument("--lighthouse", required=True, help="Lighthouse's cli/index.js")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--loads", type=int, default=5)
    args = parser.parse_args()
    pages = {"plain page": args.minimal, "web edition": args.site}
    servers = {name: Site(root, compress=True) for name, root in pages.items()}
    runs = {(preset, name): [] for preset in PRESETS for name in pages}
    loads = {name: [] for name in pages}
    try:
        urls = {name: f"{site.url}index.html" for name, site in servers.items()}
        for preset in PRESETS:
            for _ in range(args.runs):
                for name in pages:
                    runs[preset, name].append(lighthouse(args.lighthouse, urls[name], preset))
        for name in pages:  # the file cache warm for both
            slow_phone_load(urls[name])
        for _ in range(args.loads):
            for name in pages:
                loads[name].append(slow_phone_load(urls[name]))
    finally:
        for site in servers.values():
            site.stop()

    median = lambda values: statistics.median(values)
    print(f"Lighthouse {args.runs} runs of each page in each preset, medians (ms)")
    print(f"{'':20} {'perf':>5} {'a11y':>5} {'best':>5} {'seo':>5} {'first paint':>12} "
          f"{'largest paint':>14} {'shift':>6}")
    for preset in PRESETS:
        for name in pages:
            results = runs[preset, name]
            scores = [round(100 * min(r[0][c] for r in results)) for c in CATEGORIES]
            print(f"{preset + ' ' + name:20} " + " ".join(f"{s:5d}" for s in scores) +
                  f" {median(r[1] for r in results):12.0f} {median(r[2] for r in results):14.0f}"
                  f" {max(r[4] for r in results):6.3f}")
        base, ours = runs[preset, "plain page"], runs[preset, "web edition"]
        print(f"{preset + ' ratio':20} {'':23} "
              f"{median(r[1] for r in ours) / median(r[1] for r in base):12.2f} "
              f"{median(r[2] for r in ours) / median(r[2] for r in base):14.2f}")
        for name in pages:
            failed = sorted({audit for r in runs[preset, name] for audit in r[3]})
            if failed:
                print(f"  {preset} {name}: not passed in full: {', '.join(failed)}")
    print("(scores: the lowest of the runs; shift: the largest)")
    print(f"\nslow phone (360 × 640, touch, CPU 6×, 400 ms, 400 kbit/s), {args.loads} cold loads "
          "each, medians (ms)")
    print(f"{'':20} {'first paint':>12} {'largest paint':>14} {'load event':>11} {'ready':>8} "
          f"{'bytes by ready':>15}")
    medians = {name: [median(load[i] for load in results) for i in range(5)]
               for name, results in loads.items()}
    for name, (first, largest, load, ready, size) in medians.items():
        print(f"{name:20} {first:12.0f} {largest:14.0f} {load:11.0f} {ready:8.0f} {size:15.0f}")
    base, ours = medians["plain page"], medians["web edition"]
    print(f"{'ratio':20} " + " ".join(f"{o / b:{w}.2f}" for o, b, w in
                                       zip(ours, base, (12, 14, 11, 8, 15))))


if __name__ == "__main__":
    main()
