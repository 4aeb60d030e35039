# SPDX-License-Identifier: GPL-3.0-or-later
"""Debian's Firefox ESR driven through WebDriver BiDi, the protocol its remote agent speaks,
with no geckodriver: the few calls the browser test makes, under the names Selenium gives them.

Firefox is started headless with a new profile; it prints the address of its BiDi endpoint on
its standard error. Every command waits for its own answer; events that arrive meanwhile (the
console's lines) are kept for whoever asks.
"""

import base64
import json
import os
import re
import shutil
import signal
import subprocess
import tempfile
import threading
import time

import websocket

START_LIMIT = 120  # seconds for Firefox to start on a busy machine
ANSWER_LIMIT = 90  # seconds for any one command


class BiDiError(Exception):
    pass


class ScriptError(BiDiError):
    pass


class Firefox:
    """A headless Firefox ESR with a private profile in LANGUAGE (and any further preferences,
    PREFS), and one tab of its own (in the
    tab Firefox opens itself, the document never has the focus and Enter on a button does
    nothing). quit() ends Firefox and everything it started."""

    def __init__(self, language, width=480, height=360, prefs=None):
        self.profile = tempfile.mkdtemp(prefix="vellorin3-firefox-")
        with open(os.path.join(self.profile, "user.js"), "w", encoding="utf-8") as f:
            for name, value in (("intl.accept_languages", language),
                                ("intl.locale.requested", language),
                                ("browser.shell.checkDefaultBrowser", False),
                                ("datareporting.policy.dataSubmissionEnabled", False),
                                ("toolkit.telemetry.reportingpolicy.firstRun", False),
                                ("browser.aboutwelcome.enabled", False),
                                ("app.update.disabledForTesting", True),
                                # Clipboard writes from a script that no click started.
                                ("dom.events.testing.asyncClipboard", True),
                                *(prefs or {}).items()):
                f.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        self.process = subprocess.Popen(
            ["/usr/bin/firefox-esr", "--headless", "--no-remote", "--profile", self.profile,
             "--remote-debugging-port=0", "about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
            start_new_session=True, env={**os.environ, "MOZ_CRASHREPORTER_DISABLE": "1"})
        self.socket = None
        self.next_id = 0
        self.events = []
        try:
            address = self._endpoint()
            # Firefox refuses a connection that names an origin.
            self.socket = websocket.create_connection(address + "/session", suppress_origin=True,
                                                      timeout=ANSWER_LIMIT)
            self.command("session.new", {"capabilities": {}})
            self.command("session.subscribe", {"events": ["log.entryAdded"]})
            self.context = self.command("browsingContext.create", {"type": "tab"})["context"]
            self.command("browsingContext.setViewport", {
                "context": self.context, "viewport": {"width": width, "height": height}})
        except BaseException:
            self.quit()
            raise

    def _endpoint(self):
        found = {}

        def read():
            for line in self.process.stderr:
                match = re.search(rb"WebDriver BiDi listening on (ws://\S+)", line)
                if match and "address" not in found:
                    found["address"] = match.group(1).decode()
            # The pipe is read to its end, so that Firefox never blocks on a full one.

        threading.Thread(target=read, daemon=True).start()
        deadline = time.monotonic() + START_LIMIT
        while "address" not in found:
            if time.monotonic() > deadline or self.process.poll() is not None:
                raise BiDiError("Firefox did not open its WebDriver BiDi endpoint")
            time.sleep(0.05)
        return found["address"]

    def command(self, method, params):
        """Sends one command and returns its result; raises BiDiError on its error."""
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        deadline = time.monotonic() + ANSWER_LIMIT
        while time.monotonic() < deadline:
            message = json.loads(self.socket.recv())
            if message.get("type") == "event":
                self.events.append(message)
                continue
            if message.get("id") != self.next_id:
                continue
            if message.get("type") == "error":
                raise BiDiError(f"{method}: {message.get('error')}: {message.get('message')}")
            return message["result"]
        raise BiDiError(f"{method}: no answer in {ANSWER_LIMIT} s")

    def quit(self):
        if self.socket:
            try:
                self.command("session.end", {})
            except Exception:
                pass
            self.socket.close()
            self.socket = None
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except (ProcessLookupError, PermissionError):
            pass
        self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


def _local_value(value):
    if value is None:
        return {"type": "null"}
    if isinstance(value, bool):
        return {"type": "boolean", "value": value}
    if isinstance(value, (int, float)):
        return {"type": "number", "value": value}
    if isinstance(value, str):
        return {"type": "string", "value": value}
    if isinstance(value, (list, tuple)):
        return {"type": "array", "value": [_local_value(v) for v in value]}
    raise TypeError(f"no script value for {value!r}")


def _python_value(remote):
    kind, value = remote["type"], remote.get("value")
    if kind in ("undefined", "null"):
        return None
    if kind in ("string", "boolean"):
        return value
    if kind == "number":
        return value if not isinstance(value, str) else float(value.replace("Infinity", "inf"))
    if kind in ("array", "set"):
        return [_python_value(v) for v in value]
    if kind == "object":
        return {key if isinstance(key, str) else str(_python_value(key)): _python_value(v)
                for key, v in value}
    if kind == "node":
        return {"sharedId": remote["sharedId"]}
    return remote


class Driver:
    """The calls of Selenium's driver that the browser test uses, over one Firefox tab."""

    def __init__(self, firefox):
        self.firefox = firefox
        self.context = firefox.context

    def get(self, url):
        self.firefox.command("browsingContext.navigate",
                             {"context": self.context, "url": url, "wait": "complete"})

    def refresh(self):
        self.firefox.command("browsingContext.reload", {"context": self.context,
                                                         "wait": "complete"})

    def call(self, function, *args, await_promise=False):
        """Calls a function written in the page's script with ARGS; returns what it returns."""
        result = self.firefox.command("script.callFunction", {
            "functionDeclaration": function, "awaitPromise": await_promise,
            "target": {"context": self.context}, "arguments": [_local_value(a) for a in args],
            "resultOwnership": "none", "userActivation": True})
        if result["type"] == "exception":
            details = result["exceptionDetails"]
            raise ScriptError(details.get("text", "") + "\n" + str(details.get("stackTrace", "")))
        return _python_value(result["result"])

    def execute_script(self, script, *args):
        return self.call("function() {\n" + script + "\n}", *args)

    def execute_async_script(self, script, *args):
        """The script ends by calling its last argument, as Selenium's asynchronous scripts do."""
        return self.call("function(...args) { return new Promise((done) => {\n"
                         "(function() {\n" + script + "\n}).apply(this, [...args, done]); }); }",
                         *args, await_promise=True)

    @property
    def title(self):
        return self.execute_script("return document.title")

    @property
    def current_url(self):
        return self.execute_script("return location.href")

    def keys(self, actions):
        """Performs key actions: ('down', key) and ('up', key), in order."""
        self.firefox.command("input.performActions", {"context": self.context, "actions": [{
            "type": "key", "id": "keyboard",
            "actions": [{"type": "keyDown" if kind == "down" else "keyUp", "value": key}
                        for kind, key in actions]}]})

    def click(self, element_id):
        """A left click in the middle of the element with this id."""
        element = self.execute_script("return document.getElementById(arguments[0])", element_id)
        self.firefox.command("input.performActions", {"context": self.context, "actions": [{
            "type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
            "actions": [{"type": "pointerMove", "x": 0, "y": 0,
                         "origin": {"type": "element", "element": element}},
                        {"type": "pointerDown", "button": 0},
                        {"type": "pointerUp", "button": 0}]}]})

    def set_window_size(self, width, height):
        """The tab's viewport (a headless Firefox has no window of its own to size)."""
        self.firefox.command("browsingContext.setViewport", {
            "context": self.context, "viewport": {"width": width, "height": height}})

    def get_screenshot_as_png(self):
        data = self.firefox.command("browsingContext.captureScreenshot",
                                    {"context": self.context})["data"]
        return base64.b64decode(data)
