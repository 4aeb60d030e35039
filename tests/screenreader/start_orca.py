# SPDX-License-Identifier: GPL-3.0-or-later

"""Starts Orca as its launcher (/usr/bin/orca) does, blind to any other Orca.

The launcher names its process "orca" and refuses to start while `pgrep -u UID -x orca` finds
another process of that name for the user (a user's own screen reader, another test's): the
test would fail wherever anyone runs Orca. This runs the launcher's own main() with that check
finding nothing and the process keeping its interpreter's name, so that the test's Orca, in a
session of its own, neither sees nor is seen by any other; its options are the launcher's.
A test that waits for Orca in vain sends it SIGUSR1: every thread's stack goes to stderr, so
that what Orca was waiting on is in the test's report.
Usage: start_orca.py [ORCA'S OPTION...]
"""

import faulthandler
import importlib.machinery
import importlib.util
import signal
import sys

faulthandler.register(signal.SIGUSR1, all_threads=True)

LAUNCHER = "/usr/bin/orca"

loader = importlib.machinery.SourceFileLoader("orca_launcher", LAUNCHER)
launcher = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(launcher)
for name in ("otherOrcas", "setProcessName", "main"):
    if not hasattr(launcher, name):
        sys.exit(f"start_orca: {LAUNCHER} has no {name}(): another Orca than this one knows")
launcher.otherOrcas = lambda: []
launcher.setProcessName = lambda name: False
sys.argv[0] = LAUNCHER
sys.exit(launcher.main())
