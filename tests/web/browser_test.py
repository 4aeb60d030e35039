#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web edition in a real browser, used as its users use it.

Serves the built site on 127.0.0.1 (a free port, a server of this test's own) and opens it with a
private profile in one of three engines: Debian's headless Chromium (through chromedriver), its
Firefox ESR (headless, through WebDriver BiDi) or WebKitGTK, Safari's engine (its MiniBrowser on
an X server, through WebKitWebDriver). Types key by key and checks what the page shows, where the
keyboard is and what the error box says; then reloads the page with the server gone (the service
worker's copy) and opens the page once more under English, where the decimal separator is a
point. In Chromium it also checks what the accessibility tree names, the page on a phone and at
other text sizes, the copy opened from disk and an update, through Chromium's DevTools protocol.
Whatever it starts it stops, on every way out; a hard time-out ends a run that hangs.

Usage: browser_test.py [--engine chromium|firefox|webkit] SITE_DIR
       (webkit needs an X server; VELLORIN_SCREENSHOTS=DIR also writes the page's screenshots)
"""

import hashlib
import math
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait
from selenium.webdriver.webkitgtk.service import Service as WebKitService

import firefox_bidi
from site_server import Site

TIME_LIMIT = 900  # seconds for the whole test: far beyond a run on a busy machine
WAIT = 90  # seconds for any one state to come about

failures = []


def check(what, actual, expected):
    if actual != expected:
        failures.append(f"{what}: got {actual!r}, expected {expected!r}")
        print(f"FAIL {what}: got {actual!r}, expected {expected!r}", flush=True)
    else:
        print(f"ok   {what}", flush=True)


# ---------------------------------------------------------------- the browser


def end_session(driver):
    """Ends a WebDriver session, if there is one, whatever state its browser is in."""
    if driver:
        try:
            driver.quit()
        except Exception:
            pass


class Chromium:
    """Debian's Chromium, headless, with a new profile, a given language and any further
    preferences (a user's font sizes), through its own chromedriver; quit() ends both and every
    process they started."""

    engine = "chromium"

    def __init__(self, language, prefs=None):
        self.profile = tempfile.mkdtemp(prefix="vellorin3-browser-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                         "--disable-background-networking", "--disable-component-update",
                         "--disable-sync", "--no-first-run", "--disable-dev-shm-usage",
                         f"--user-data-dir={self.profile}", f"--lang={language}",
                         "--window-size=480,360"):
            options.add_argument(argument)
        options.add_experimental_option("prefs",
                                        {"intl.accept_languages": language, **(prefs or {})})
        self.service = Service("/usr/bin/chromedriver", popen_kw={"start_new_session": True},
                               log_path=os.devnull)
        self.driver = None
        try:
            self.driver = webdriver.Chrome(service=self.service, options=options)
        except BaseException:
            self.quit()
            raise

    def quit(self):
        end_session(self.driver)
        self.driver = None
        process = getattr(self.service, "process", None)
        if process:
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except (ProcessLookupError, PermissionError):
                pass
            process.wait()
        # The browser's helpers, found by the profile that only this run uses.
        for pid in processes_using(self.profile):
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + WAIT
        while processes_using(self.profile) and time.monotonic() < deadline:
            time.sleep(0.1)
        left = processes_using(self.profile)
        if left:
            failures.append(f"processes left running: {left}")
        shutil.rmtree(self.profile, ignore_errors=True)


class Firefox:
    """Debian's Firefox ESR, headless, with a new profile and a given language, through its own
    WebDriver BiDi endpoint; quit() ends it and every process it started."""

    engine = "firefox"

    def __init__(self, language, prefs=None):
        self.firefox = firefox_bidi.Firefox(language, prefs=prefs)
        self.driver = firefox_bidi.Driver(self.firefox)

    def quit(self):
        self.firefox.quit()


class WebKit:
    """WebKitGTK's MiniBrowser on the X server in DISPLAY, through WebKitWebDriver. Its language
    is its process's locale: ru-RU runs it under ru_RU.UTF-8, C under C.UTF-8. quit() ends both;
    the test runs in a private session that stops whatever is left."""

    engine = "webkit"
    LOCALES = {"ru-RU": "ru_RU.UTF-8", "en-US": "en_US.UTF-8", "C": "C.UTF-8"}

    def __init__(self, language):
        options = webdriver.WebKitGTKOptions()
        options.binary_location = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
        options.add_argument("--automation")
        saved = {name: os.environ.get(name) for name in ("LANG", "LC_ALL", "LANGUAGE")}
        os.environ.update(LANG=self.LOCALES[language], LC_ALL=self.LOCALES[language])
        os.environ.pop("LANGUAGE", None)
        self.service = None
        self.driver = None
        try:
            try:
                self.start(options)
            except WebDriverException as failure:
                # WebKitGTK's web process runs in a bubblewrap sandbox, which needs user
                # namespaces; a machine without them (some containers) gets the browser without it.
                print(f"note: WebKitGTK did not start ({failure.msg}); again without its sandbox",
                      flush=True)
                self.quit()
                os.environ["WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS"] = "1"
                self.start(options)
        finally:
            for name, value in saved.items():
                if value is None:
                    os.environ.pop(name, None)
                else:
                    os.environ[name] = value
        self.driver.set_window_size(480, 360)

    def start(self, options):
        """WebKitWebDriver as a service of our own, and a session through it: Selenium 4.8's
        (Debian 12) and 4.24's (Debian 13) WebKitGTK drivers take different arguments (a path,
        a service object), their service and their remote session the same ones."""
        self.service = WebKitService("/usr/bin/WebKitWebDriver", log_path=os.devnull)
        self.service.start()
        self.driver = webdriver.Remote(command_executor=self.service.service_url, options=options)

    def quit(self):
        end_session(self.driver)
        self.driver = None
        if self.service:
            self.service.stop()
            self.service = None


ENGINES = {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}


def start_window_manager():
    """openbox on the X server in DISPLAY, as a user's desktop has one: it gives the browser's
    window the keyboard. Ends with the test's private session."""
    subprocess.Popen(["openbox", "--sm-disable"], stdin=subprocess.DEVNULL,
                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        probe = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                               capture_output=True, text=True)
        if "window id" in probe.stdout:
            return
        time.sleep(0.05)
    raise RuntimeError("openbox did not start")


def processes_using(profile):
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/cmdline", "rb") as f:
                if profile.encode() in f.read():
                    found.append(int(entry))
        except OSError:
            pass
    return found


class Page:
    """The page in a browser, as a user reaches it: the keyboard goes where the focus is."""

    def __init__(self, browser):
        self.driver = browser.driver
        self.engine = browser.engine
        # Chromium's DevTools protocol: the accessibility tree, devices, media, permissions.
        self.devtools = browser.engine == "chromium"

    def open(self, url):
        self.driver.get(url)
        self.wait_for("the window is ready",
                      lambda: self.js("return document.getElementById('Form1')"
                                      ".classList.contains('ready')"))

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def wait_for(self, what, condition):
        try:
            WebDriverWait(self.driver, WAIT, poll_frequency=0.05).until(lambda _: condition())
        except Exception:
            failures.append(f"never came about: {what}")
            print(f"FAIL never came about: {what}", flush=True)
            return False
        return True

    def type(self, *keys):
        """Types each key into whatever has the focus, one key at a time."""
        for key in keys:
            for character in key:
                if self.engine == "firefox":
                    self.driver.keys([("down", character), ("up", character)])
                else:
                    ActionChains(self.driver).send_keys(character).perform()

    def type_at_once(self, *keys):
        """Types the keys in one sequence of actions, as fast as the browser's driver delivers
        them, where type() sends each key in a call of its own."""
        if self.engine == "firefox":
            self.driver.keys([(kind, character) for key in keys for character in key
                              for kind in ("down", "up")])
        else:
            ActionChains(self.driver).send_keys(*keys).perform()

    def chord(self, modifier, key):
        if self.engine == "firefox":
            self.driver.keys([("down", modifier), ("down", key), ("up", key), ("up", modifier)])
        else:
            ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def click(self, element_id):
        if self.engine == "firefox":
            self.driver.click(element_id)
        else:
            self.driver.find_element(By.ID, element_id).click()

    def value(self, element_id):
        return self.js("return document.getElementById(arguments[0]).value", element_id)

    def focused(self):
        return self.js("return document.activeElement && document.activeElement.id")

    def announced(self):
        """The announcement as it is heard: every other one is spelt with a no-break space, which
        a screen reader says as a space."""
        return self.js("return document.getElementById('Announcer').textContent"
                       ".replaceAll('\\u00a0', ' ')")

    def set_field(self, element_id, keys):
        """Selects the whole text of a field, deletes it with Backspace and types keys."""
        self.js("const field = document.getElementById(arguments[0]); field.focus(); field.select()",
                element_id)
        self.type(Keys.BACKSPACE, keys)

    def type_decimals(self, keys):
        """Clicks into the decimals box, selects its whole text with Ctrl+A and types keys."""
        self.click("ComboBox1")
        self.chord(Keys.CONTROL, "a")
        self.type(keys)

    def error_box(self):
        return self.js("""const box = document.getElementById('ErrorBox');
            return box.open ? [document.getElementById('ErrorBoxTitle').textContent,
                               document.getElementById('ErrorBoxText').textContent] : null""")

    def paste(self, text):
        """Puts text on the clipboard and pastes it with Shift+Insert."""
        if self.engine == "webkit":
            # WebKitGTK lets no script write the clipboard that no click started: the text is
            # put on the X server's clipboard, as another program would.
            subprocess.run(["xclip", "-selection", "clipboard"], input=text.encode(),
                           check=True, timeout=WAIT, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
            # xclip takes the clipboard from a process of its own, after it returns.
            self.wait_for("the clipboard holds the text", lambda: subprocess.run(
                ["xclip", "-out", "-selection", "clipboard"], capture_output=True,
                timeout=WAIT).stdout == text.encode())
        else:
            self.driver.execute_async_script(
                "navigator.clipboard.writeText(arguments[0]).then(arguments[1], arguments[1])",
                text)
        self.clipboard_chord(Keys.SHIFT, Keys.INSERT)

    X_KEYS = {(Keys.SHIFT, Keys.INSERT): "shift+Insert", (Keys.CONTROL, "v"): "ctrl+v"}

    def clipboard_chord(self, modifier, key):
        """A clipboard's key chord. WebKitGTK pastes only on a key that comes from the X server,
        not on one its driver makes: there the chord is pressed with xdotool into the focused
        window, and this returns once the page has seen both keys released (a paste is done
        by then: it happens as the key goes down)."""
        if self.engine != "webkit":
            self.chord(modifier, key)
            return
        released = self.js("""if (window.keysReleased === undefined) {
                                  window.keysReleased = 0;
                                  addEventListener('keyup', () => window.keysReleased++, true);
                              }
                              return window.keysReleased""")
        subprocess.run(["xdotool", "key", self.X_KEYS[(modifier, key)]], check=True,
                       timeout=WAIT)
        self.wait_for("the chord's keys released",
                      lambda: self.js("return window.keysReleased") >= released + 2)

    def ax_nodes(self):
        """The accessibility tree's nodes that a screen reader meets: (role, name, description,
        node) for each node that is not ignored."""
        tree = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        value = lambda node, key: (node.get(key) or {}).get("value", "")
        return [(value(n, "role"), value(n, "name"), value(n, "description"), n)
                for n in tree if not n.get("ignored")], {n["nodeId"]: n for n in tree}


def reading_order(page):
    """The roles of the accessibility tree's nodes in the order a screen reader reads the page
    (depth first from the page's root), the ignored ones passed over."""
    _, by_id = page.ax_nodes()
    roles, stack = [], [next(iter(by_id))]  # the tree comes root first
    while stack:
        node = by_id.get(stack.pop())
        if node is None:
            continue
        if not node.get("ignored"):
            roles.append((node.get("role") or {}).get("value", ""))
        stack.extend(reversed(node.get("childIds", [])))
    return roles


# ---------------------------------------------------------------- the walks

# The controls as a screen reader meets them, in each direction: role, name, description.
CONTROLS = {
    "exponential to algebraic": [
        ("RootWebArea", "Vellorin 3", ""),
        ("group", "Направление перевода", ""),
        ("radio", "с показательной в алгебраическую", ""),
        ("radio", "с алгебраической в показательную", ""),
        ("textbox", "Результаты перевода", "Число в другой форме записи; Ctrl+C копирует его"),
        ("button", "Перевести", "Перевести число в другую форму записи"),
        ("combobox", "Количество знаков после запятой", ""),
        ("textbox", "A, модуль", "Модуль числа в показательной форме"),
        ("textbox", "B, угол в градусах",
         "Угол в градусах; Enter переводит в алгебраическую форму"),
        ("image", "Формула: A умножить на e в степени jB равно альфа плюс j бета",
         "Какое число вводится в каждое поле"),
    ],
    "algebraic to exponential": [
        ("textbox", "A, действительная часть", "Действительная часть числа в алгебраической форме"),
        ("textbox", "B, мнимая часть", "Мнимая часть; Enter переводит в показательную форму"),
        ("image", "Формула: A плюс jB равно альфа умножить на e в степени j фи",
         "Какое число вводится в каждое поле"),
    ],
}


def check_controls(page, direction):
    nodes, _ = page.ax_nodes()
    present = {(role, name, description) for role, name, description, _ in nodes}
    for control in CONTROLS[direction]:
        check(f"screen readers meet {control[0]} «{control[1]}» ({direction})",
              control in present, True)
    images = [name for role, name, _, _ in nodes if role == "image"]
    check(f"one formula picture is shown to screen readers ({direction})", len(images), 1)


def check_live_region(page, text):
    nodes, by_id = page.ax_nodes()

    def polite(node):
        while node:
            if any(p["name"] == "live" and p["value"]["value"] == "polite"
                   for p in node.get("properties", [])):
                return True
            node = by_id.get(node.get("parentId"))
        return False

    spoken = [name.replace("\xa0", " ") for role, name, _, node in nodes
              if role == "StaticText" and polite(node)]
    check(f"the polite live region says «{text}»", text in spoken, True)


def walk_russian(page):
    check("the page's title", page.driver.title, "Vellorin 3")
    check("the page's language", page.js("return document.documentElement.lang"), "ru")
    check("the keyboard starts in field A", page.focused(), "NumEdit1")
    items, start = program_list("DecimalsItems"), program_number("DecimalsStartItem")
    check("the decimals box starts at its start item", page.value("ComboBox1"), items[start])
    if page.devtools:
        check_controls(page, "exponential to algebraic")

    # Tab goes through the controls in the window's tab cycle, from field A; so does a screen
    # reader's reading of the page.
    order = [page.focused()]
    for _ in range(5):
        page.type(Keys.TAB)
        order.append(page.focused())
    check("the tab order", order,
          ["NumEdit1", "NumEdit2", "RadioGroup1Item0", "Edit3", "Button1", "ComboBox1"])
    if page.devtools:
        check("the page's reading order", [role for role in reading_order(page) if role in (
            "textbox", "image", "group", "radio", "button", "combobox")], [
            "textbox", "textbox", "image", "group", "radio", "radio", "textbox", "button",
            "combobox"])

    # 3 Enter 4 Enter in the algebraic-to-exponential direction.
    page.click("RadioGroup1Item1")
    check("a new direction gives field A the keyboard", page.focused(), "NumEdit1")
    check("a new direction is announced", page.announced(),
          "Направление перевода: с алгебраической в показательную")
    check("the new direction's formula is shown",
          page.js("return [Image1.hasAttribute('hidden'), Image2.hasAttribute('hidden')]"),
          [True, False])
    if page.devtools:
        check_controls(page, "algebraic to exponential")
    page.type("3", Keys.ENTER)
    check("Enter in field A moves to field B", page.focused(), "NumEdit2")
    page.type("4", Keys.ENTER)
    check("3 Enter 4 Enter", page.value("Edit3"), "5,0000 e^ j 53,1301")
    check("after a conversion the keyboard is back in field A", page.focused(), "NumEdit1")
    check("a conversion is announced", page.announced(), "Результат: 5,0000 e^ j 53,1301")
    if page.devtools:
        check_live_region(page, "Результат: 5,0000 e^ j 53,1301")
    screenshots(page)
    # The keyboard into the direction group, and a direction change by an arrow: the fields are
    # new elements by then, which a screen reader reads afresh, with what they held; the keys
    # still reach them.
    page.js("window.fieldsBefore = [NumEdit1, NumEdit2]; NumEdit2.focus()")
    page.type(Keys.TAB, Keys.ARROW_UP)
    check("a direction change by an arrow gives field A the keyboard", page.focused(), "NumEdit1")
    check("the fields are new elements to screen readers", page.js(
        "return fieldsBefore.map((field, i) => field !== [NumEdit1, NumEdit2][i])"), [True, True])
    check("a direction change keeps the fields' text",
          [page.value(i) for i in ("NumEdit1", "NumEdit2", "Edit3")],
          ["3", "4", "5,0000 e^ j 53,1301"])
    page.type(Keys.END, "5")
    check("after a direction change field A takes keys", page.value("NumEdit1"), "35")
    page.type(Keys.BACKSPACE)
    page.click("RadioGroup1Item1")

    # Esc clears both fields and the result.
    page.type(Keys.ESCAPE)
    check("Esc clears both fields and the result",
          [page.value(i) for i in ("NumEdit1", "NumEdit2", "Edit3")], ["", "", ""])
    check("Esc is announced", page.announced(), "Поля очищены")

    # 2 and 30 by the button, in the other direction.
    page.click("RadioGroup1Item0")
    page.type("2", Keys.ENTER, "30")
    page.click("Button1")
    check("2 and 30 by the button", page.value("Edit3"), "1,7321 +j 1,0000")
    check("after the button the keyboard is in field A", page.focused(), "NumEdit1")

    # The decimals count: typed, picked from the list, stepped by an arrow in the closed box.
    page.type_decimals("2")
    check("a typed decimals count converts", page.value("Edit3"), "1,73 +j 1,00")
    check("after a typed count the keyboard stays in the box", page.focused(), "ComboBox1")
    page.chord(Keys.CONTROL, "a")
    page.type("1", "0")
    check("a count of two digits is typed whole and converts",
          [page.value("ComboBox1"), page.value("Edit3")], ["10", "1,7320508076 +j 1,0000000000"])
    check("no digit of the count reaches field A", page.value("NumEdit1"), "2")
    check("the keyboard is still in the box", page.focused(), "ComboBox1")
    page.chord(Keys.CONTROL, "a")
    page.type("2")
    page.click("ComboBox1")
    page.chord(Keys.ALT, Keys.ARROW_DOWN)
    check("Alt+Down opens the list", page.js(
        "return [ComboBox1.getAttribute('aria-expanded'), ComboBox1List.hidden]"), ["true", False])
    check("the list offers the decimals items", page.js(
        "return [...ComboBox1List.children].map((item) => item.textContent)"), items)
    # The open list highlights the typed count where it offers it (else the item last chosen);
    # each arrow moves the highlight one item, stopping at the last.
    at = items.index("2") if "2" in items else start
    page.type(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ARROW_DOWN)
    check("arrows in the open list only move the highlight",
          [page.value("ComboBox1"), page.value("Edit3")], ["2", root_of_three(2)])
    page.type(Keys.ARROW_DOWN, Keys.ENTER)
    at = min(at + 4, len(items) - 1)
    check("a picked decimals count converts", page.value("Edit3"), root_of_three(int(items[at])))
    check("the pick is in the box, the list closed", [page.value("ComboBox1"), page.js(
        "return ComboBox1List.hidden")], [items[at], True])
    check("after a pick the keyboard is in field A", page.focused(), "NumEdit1")
    page.click("ComboBox1")
    page.type(Keys.ARROW_UP)
    at = max(at - 1, 0)
    check("an arrow in the closed box steps the count and converts",
          [page.value("ComboBox1"), page.value("Edit3")], [items[at], root_of_three(int(items[at]))])
    check("after an arrow in the closed box the keyboard stays there", page.focused(),
          "ComboBox1")
    page.type(Keys.ARROW_UP)
    at = max(at - 1, 0)
    check("a second arrow steps on in the box",
          [page.value("ComboBox1"), page.value("Edit3"), page.value("NumEdit1")],
          [items[at], root_of_three(int(items[at])), "2"])

    walk_error_boxes(page)
    walk_filter(page)
    walk_paste(page)
    walk_language_change(page)


# Each failure ends its handler at the error box, titled with the application's title; closed
# by Enter or by Esc, it gives the keyboard back to the control that had it.
ERROR_BOXES = [
    # what, how it is caused, text, closing key, where the keyboard goes back to
    ("a decimals text that is not an integer", "decimals x",
     "\"x\" — не целое число.", Keys.ENTER, "ComboBox1"),
    ("a number beyond single precision, by Enter in field B", "overflow by Enter",
     "Число \"" + "9" * 40 + "\" не умещается в диапазон одинарной точности.", Keys.ESCAPE,
     "NumEdit2"),
    ("a number beyond single precision, by the button", "overflow by the button",
     "Число \"" + "9" * 40 + "\" не умещается в диапазон одинарной точности.", Keys.ENTER,
     "Button1"),
    ("5000 pasted nines, past every range", "nines pasted",
     "Число \"" + "9" * 40 + "…\" не умещается в диапазон одинарной точности.", Keys.ENTER,
     "NumEdit2"),
]


def walk_error_boxes(page):
    for what, cause, text, closing, back_to in ERROR_BOXES:
        page.set_field("NumEdit1", "1")
        page.set_field("NumEdit2", "1")
        page.type_decimals("4")
        before = page.value("Edit3")
        if cause == "decimals x":
            page.type_decimals("x")
        elif cause == "overflow by Enter":
            page.set_field("NumEdit1", "9" * 40)
            page.js("NumEdit2.focus()")
            page.type(Keys.ENTER)
        elif cause == "nines pasted":
            page.set_field("NumEdit1", "")
            page.paste("9" * 5000)
            page.js("NumEdit2.focus()")
            page.type(Keys.ENTER)
        else:
            page.set_field("NumEdit1", "9" * 40)
            page.click("Button1")
        check(f"the error box for {what}", page.error_box(), ["vellorin3", text])
        check(f"the error box for {what} has the keyboard on «OK»", page.js(
            "return [document.activeElement.id, document.activeElement.textContent]"),
            ["ErrorBoxOk", "OK"])
        if cause == "overflow by the button":
            screenshot(page, "web-error.png")
            check_focus_ring(page, "«OK»", "ErrorBoxOk")
        if page.devtools:
            nodes, by_id = page.ax_nodes()
            met = {n[:3] for n in nodes}
            # «OK»'s way up to the dialog: an application between (the keys are the box's).
            ok = next((n[3] for n in nodes if n[:2] == ("button", "OK")), None)
            up = []
            while ok and ok.get("parentId") in by_id and "dialog" not in up:
                ok = by_id[ok["parentId"]]
                up.append((ok.get("role") or {}).get("value", ""))
            check(f"screen readers meet the error box for {what}: a dialog, an application in "
                  "it, «OK» described by the title and the text",
                  [("dialog", "vellorin3", "") in met, "application" in up,
                   ("button", "OK", f"vellorin3 {text}") in met], [True, True, True])
        page.type(closing)
        check(f"the error box for {what} closes by {'Enter' if closing == Keys.ENTER else 'Esc'}",
              page.error_box(), None)
        check(f"after the error box for {what} the keyboard is back in {back_to}",
              page.focused(), back_to)
        check(f"the error box for {what} left the result as it was", page.value("Edit3"), before)
        if cause == "nines pasted":
            check("field A keeps the 5000 nines", page.value("NumEdit1"), "9" * 5000)
    walk_error_box_closed_by_browser(page)
    page.set_field("NumEdit1", "")
    page.type_decimals("4")


# A box the browser closes by itself (a phone's back gesture) gives the keyboard back too; its
# close event comes a task later, and by then a busy browser may already have handled the user's
# next click: the keyboard stays where that put it.
def walk_error_box_closed_by_browser(page):
    page.set_field("NumEdit1", "1")
    for what, after_closing, back_to in [
            ("gives the keyboard back", "", "ComboBox1"),
            ("leaves the keyboard where the next click put it", "NumEdit1.focus();", "NumEdit1")]:
        page.type_decimals("x")
        # Answers once the page has heard the close event: its own listener comes first.
        page.driver.execute_async_script(
            "ErrorBox.addEventListener('close', () => setTimeout(arguments[0]), { once: true });"
            f"ErrorBox.close(); {after_closing}")
        check(f"an error box the browser closes {what}",
              [page.error_box(), page.focused()], [None, back_to])
        page.type_decimals("4")


# The keyboard types only what can make up a number: name, keys, what field A then holds.
FILTER = [
    ("letters, Cyrillic, blanks and e refused", ["a", "Z", "я", " ", "e", "1"], "1"),
    ("a minus sign only into an empty field", ["-", "5", "-"], "-5"),
    ("one decimal separator", ["1", ",", "2", ",", "3"], "1,23"),
    ("the point is no separator under ru", ["1", ".", "5"], "15"),
    ("Ctrl+A types a control character, refused", ["1", "2", (Keys.CONTROL, "a"), "3"], "123"),
    ("Ctrl+Backspace types DEL, refused", ["1", "2", (Keys.CONTROL, Keys.BACKSPACE)], "12"),
    ("Backspace edits", ["1", "2", Keys.BACKSPACE], "1"),
    ("the keypad's decimal key types the separator in force", ["1", Keys.DECIMAL, "5"], "1,5"),
]


def walk_filter(page):
    for what, keys, expected in FILTER:
        page.set_field("NumEdit1", "")
        for key in keys:
            if isinstance(key, tuple):
                page.chord(*key)
            else:
                page.type(key)
        check(f"keystroke filter: {what}", page.value("NumEdit1"), expected)


# What is pasted is not filtered: the paste rule keeps the first line; a text that is no number
# is taken, and reads as 0 (the field cleared) at the next conversion.
PASTES = [
    # what, pasted, field A after the paste, field A and the result after the button
    ("a point under ru is taken, then cleared", "12.5", "12.5", ["", "0,0000 +j 0,0000"]),
    ("letters are taken, then cleared", "abc", "abc", ["", "0,0000 +j 0,0000"]),
    ("several lines keep the first", "7\n8", "7", ["7", "7,0000 +j 0,0000"]),
    ("a line break with CR keeps the first line", "2,5\r\n9", "2,5", ["2,5", "2,5000 +j 0,0000"]),
]


def walk_paste(page):
    if page.devtools:
        origin = page.driver.current_url.split("/index")[0].rstrip("/")
        page.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": origin, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    for what, pasted, taken, converted in PASTES:
        page.set_field("NumEdit2", "0")
        page.set_field("NumEdit1", "")
        page.paste(pasted)
        check(f"paste: {what}: the field takes it", page.value("NumEdit1"), taken)
        page.click("Button1")
        check(f"paste: {what}: at the next conversion",
              [page.value("NumEdit1"), page.value("Edit3")], converted)
    # The longest text a field holds, as on the desktop: a paste past it is refused whole (never
    # cut to another number), one of exactly that length is taken, and typing stops there.
    page.set_field("NumEdit1", "12")
    page.paste("7" * 250001)
    check("paste: 250 001 digits are refused whole", page.value("NumEdit1"), "12")
    page.js("NumEdit1.select()")
    page.paste("7" * 250000)
    check("paste: 250 000 digits over the selection are taken whole",
          page.js("return NumEdit1.value.length"), 250000)
    page.type("8")
    check("typing stops at 250 000 characters", page.js("return NumEdit1.value.length"), 250000)
    page.js("NumEdit1.setSelectionRange(0, 1)")
    page.type("8")
    check("a digit typed over a selected one goes in", page.js("return NumEdit1.value[0]"), "8")
    # A drop obeys the paste rule. (Selenium cannot drag text from outside the page: the drop is
    # the event a browser gives the field, with the dragged text.)
    page.set_field("NumEdit1", "")
    page.js("""const data = new DataTransfer();
               data.setData('text/plain', '4,5\\n6');
               NumEdit1.dispatchEvent(new DragEvent('drop', {dataTransfer: data, bubbles: true,
                                                             cancelable: true}));""")
    check("a drop keeps the first line", page.value("NumEdit1"), "4,5")
    page.set_field("NumEdit1", "12")
    page.js("""const data = new DataTransfer();
               data.setData('text/plain', '7'.repeat(250001));
               NumEdit1.dispatchEvent(new DragEvent('drop', {dataTransfer: data, bubbles: true,
                                                             cancelable: true}));""")
    check("a drop of 250 001 digits is refused whole", page.value("NumEdit1"), "12")
    walk_ways_in(page)
    page.set_field("NumEdit1", "")
    page.clipboard_chord(Keys.CONTROL, "v")
    check("Ctrl+V types a control character, refused: nothing pasted", page.value("NumEdit1"), "")


# What else inserts text into a field, as the field's input events say, each obeying the paste
# rule and the length rule: what, the event's inputType. Chromium sends text of several characters
# at once as an input method commits it (DevTools' Input.insertText, trusted); no driver of the
# three engines makes a phone keyboard's replacement or a drop's input (WebDriver's actions drag
# no text), and there the test gives the field the event a browser gives it, with the text.
WAYS_IN = [
    ("text of several characters at once (an input method's, dictation's)", "insertText"),
    ("a phone keyboard's replacement of a word", "insertReplacementText"),
    ("a drop's input", "insertFromDrop"),
    ("a paste's input", "insertFromPaste"),
]


def insert_text(page, input_type, text):
    """Gives field A's text text as input of input_type does: trusted where the engine's driver
    can (Chromium's input method commit), else as the event the browser gives the field."""
    if page.devtools and input_type == "insertText":
        page.driver.execute_cdp_cmd("Input.insertText", {"text": text})
        return
    # In a text field (not an editable element) the event carries the text as its data.
    page.js("""const [inputType, data] = arguments;
               NumEdit1.dispatchEvent(new InputEvent('beforeinput', {inputType, data,
                                                                     bubbles: true,
                                                                     cancelable: true}));""",
            input_type, text)


def walk_ways_in(page):
    for what, input_type in WAYS_IN:
        page.set_field("NumEdit1", "")
        insert_text(page, input_type, "12\n34")
        check(f"{what}: keeps the first line",
              page.value("NumEdit1"), "12")
        insert_text(page, input_type, "a5")
        check(f"{what}: what follows is not filtered", page.value("NumEdit1"), "12a5")
        page.set_field("NumEdit1", "12")
        insert_text(page, input_type, "7" * 250001)
        check(f"{what}: 250 001 digits are refused whole", page.value("NumEdit1"), "12")
        page.js("NumEdit1.select()")
        insert_text(page, input_type, "7" * 250000)
        check(f"{what}: 250 000 digits over the selection are taken whole",
              page.js("return NumEdit1.value.length"), 250000)


def walk_language_change(page):
    """The browser's languages change while the page is open: the separator follows."""
    page.js("""Object.defineProperty(navigator, 'languages', {get: () => ['en-US', 'en']});
               window.dispatchEvent(new Event('languagechange'));""")
    page.set_field("NumEdit1", "1,.5")
    check("after the browser's language changed to English the separator is the point",
          page.value("NumEdit1"), "1.5")


# ---------------------------------------------------------------- phones, text sizes, focus

# WCAG's contrast ratio of two colours given as CSS computes them ("rgb(r, g, b)").
def contrast(first, second):
    def luminance(colour):
        channels = [int(c) / 255 for c in re.findall(r"[\d.]+", colour)[:3]]
        linear = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


# What a finger and a phone's browser need of every control: (what, element id or selector).
TAP_TARGETS = [
    ("field A", "#NumEdit1"),
    ("field B", "#NumEdit2"),
    ("the first direction", "#RadioGroup1 .item:nth-of-type(1)"),
    ("the second direction", "#RadioGroup1 .item:nth-of-type(2)"),
    ("the decimals box", "#ComboBox1Frame"),
    ("the decimals box's arrow", "#ComboBox1Button"),
    ("the result", "#Edit3"),
    ("the button", "#Button1"),
]
TYPED_INTO = ["NumEdit1", "NumEdit2", "ComboBox1", "Edit3"]

# The phone's screens, portrait and landscape, from the narrowest in use to a tablet.
PHONE_WIDTHS = [(320, 568), (360, 640), (390, 844), (412, 915), (480, 853), (568, 320),
                (640, 360), (768, 1024), (915, 412), (1024, 768)]
PHONE_SCREENSHOTS = {(360, 640): "web-phone.png", (412, 915): "web-phone-large.png",
                     (915, 412): "web-phone-landscape.png"}

IPHONE = ("Mozilla/5.0 (iPhone; CPU iPhone OS 18_1 like Mac OS X) AppleWebKit/605.1.15 "
          "(KHTML, like Gecko) Version/18.1 Mobile/15E148 Safari/604.1", "iPhone")
MAC = ("Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) "
       "Version/18.1 Safari/605.1.15", "MacIntel")
ANDROID = ("Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) "
           "Chrome/131.0.0.0 Mobile Safari/537.36", "Linux armv8l")
# Which keyboard the fields ask for: device, its browser's name for itself, touch, inputmode.
KEYBOARDS = [
    ("an Android phone", ANDROID, True, "decimal"),
    ("an iPhone", IPHONE, True, "text"),
    ("an iPad", MAC, True, "text"),
    ("a Mac", MAC, False, "decimal"),
]


def layout(page):
    """The layout in force, as the style sheet names it: 'desktop' or 'phone'."""
    return page.js("return getComputedStyle(document.getElementById('Form1'))"
                   ".getPropertyValue('--layout').trim()")


def emulate_phone(page, width, height):
    page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 3, "mobile": True})
    page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                {"enabled": True, "maxTouchPoints": 5})
    page.wait_for(f"a phone's screen of {width} × {height}",
                  lambda: [page.js("return innerWidth"), layout(page)] == [width, "phone"])


def end_phone(page):
    page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
    page.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    page.wait_for("the desktop's layout again", lambda: layout(page) == "desktop")


def tap(page, selector):
    """A finger's tap at the middle of an element."""
    x, y = page.js("""const r = document.querySelector(arguments[0]).getBoundingClientRect();
                      return [r.left + r.width / 2, r.top + r.height / 2]""", selector)
    for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
        page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind,
                                                                 "touchPoints": points})


def on_screen_keyboard(page, text):
    """What a phone's on-screen keyboard sends: text inserted where the focus is."""
    page.driver.execute_cdp_cmd("Input.insertText", {"text": text})


def target_sizes(page):
    """The smallest side of each tap target, and the font size of each field that is typed
    into."""
    sizes = page.js("""const side = (e) => {
            const r = e.getBoundingClientRect(); return Math.min(r.width, r.height); };
        const sizes = {};
        for (const [what, selector] of arguments[0])
            sizes[what] = side(document.querySelector(selector));
        return sizes""", TAP_TARGETS)
    fonts = page.js("return arguments[0].map((id) => parseFloat(getComputedStyle("
                    "document.getElementById(id)).fontSize))", TYPED_INTO)
    return sizes, fonts


def walk_phone(page):
    """The page on a phone's screen, with touch: fingers' targets, text a phone's browser does
    not zoom into, no sideways scroll at any width, a tap on the list, a minus typed."""
    page.type(Keys.ESCAPE)
    emulate_phone(page, 360, 640)
    tap(page, "#NumEdit1")
    check("a tap on field A gives it the keyboard", page.focused(), "NumEdit1")
    on_screen_keyboard(page, "10")
    tap(page, "#NumEdit2")
    on_screen_keyboard(page, "-30")
    tap(page, "#Button1")
    check("10 and −30 typed on a phone's keyboard, the button tapped",
          [page.value("NumEdit1"), page.value("NumEdit2"), page.value("Edit3")],
          ["10", "-30", "8,6603 -j 5,0000"])
    smallest, fonts_seen = {}, set()
    for width, height in PHONE_WIDTHS:
        emulate_phone(page, width, height)
        sizes, fonts = target_sizes(page)
        for what, side in sizes.items():
            smallest[what] = min(smallest.get(what, side), side)
        fonts_seen.update(fonts)
        check(f"at {width} × {height} nothing scrolls sideways",
              page.js("return document.documentElement.scrollWidth <= innerWidth"), True)
        if (width, height) in PHONE_SCREENSHOTS:
            screenshot(page, PHONE_SCREENSHOTS[width, height])
    print(f"     the smallest side of each tap target: {smallest}; fields' text {fonts_seen}")
    check("at every width every control is a finger's target, 44 × 44 at least",
          [what for what, side in smallest.items() if side < 44], [])
    check("at every width the fields' text is one size, 16 pixels at least",
          [len(fonts_seen), min(fonts_seen) >= 16], [1, True])

    emulate_phone(page, 360, 640)
    tap(page, "#ComboBox1Button")
    page.wait_for("the decimals list opens at a tap on its arrow",
                  lambda: page.js("return !ComboBox1List.hidden"))
    item_sides = page.js("return [...ComboBox1List.children].map((item) => {"
                         "const r = item.getBoundingClientRect(); return [r.width, r.height]; })")
    check("every item of the decimals list is a finger's target, 44 × 44 at least",
          [side for side in item_sides if min(side) < 44], [])
    tap(page, "#ComboBox1Item1")
    check("a tap on the list's «2» picks it and converts",
          [page.value("ComboBox1"), page.value("Edit3")], ["2", "8,66 -j 5,00"])

    # The error box on the narrowest phone: on the screen whole, its «OK» a finger's target.
    emulate_phone(page, 320, 568)
    tap(page, "#NumEdit1")
    on_screen_keyboard(page, "9" * 40)
    tap(page, "#Button1")
    page.wait_for("the error box on a phone", lambda: page.error_box() is not None)
    check("on a phone the error box fits the screen and its «OK» is a finger's target", page.js(
        """const box = ErrorBox.getBoundingClientRect(), ok = ErrorBoxOk.getBoundingClientRect();
        return [box.left >= 0 && box.right <= innerWidth, Math.min(ok.width, ok.height) >= 44]"""),
          [True, True])
    tap(page, "#ErrorBoxOk")
    check("a tap on «OK» closes the error box", page.error_box(), None)
    end_phone(page)

    # The fields' keyboard: the decimal keypad where it has a minus, a keyboard with a number
    # row on iPhones and iPads, whose keypad has none. (An iPad names itself a Mac.)
    original = page.js("return [navigator.userAgent, navigator.platform]")
    for device, (agent, platform), touch, mode in KEYBOARDS:
        page.driver.execute_cdp_cmd("Emulation.setUserAgentOverride",
                                    {"userAgent": agent, "platform": platform})
        page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                    {"enabled": touch, "maxTouchPoints": 5})
        page.open(page.driver.current_url)
        check(f"the keyboard {device} offers in the fields",
              page.js("return [NumEdit1.inputMode, NumEdit2.inputMode]"), [mode, mode])
    page.driver.execute_cdp_cmd("Emulation.setUserAgentOverride",
                                {"userAgent": original[0], "platform": original[1]})
    page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
    page.open(page.driver.current_url)


def layout_faults(page):
    """What is clipped, overlaps or lies outside the window or the screen: each control's box
    and each caption's text, as drawn."""
    return page.js("""
        const box = (id) => document.getElementById(id).getBoundingClientRect();
        const text = (id) => {
            const range = document.createRange();
            range.selectNodeContents(document.getElementById(id));
            return range.getBoundingClientRect();
        };
        const image = Image1.hasAttribute('hidden') ? 'Image2' : 'Image1';
        // A radio button drawn by its caption (the desktop's: the button is its row's
        // target, unseen) is part of the caption's box.
        const drawnRadio = (id) => getComputedStyle(document.getElementById(id)).appearance
            === 'none' ? [] : [[id === 'RadioGroup1Item0' ? 'the first radio button'
                                : 'the second radio button', box(id)]];
        const caption = (id) => {
            const words = text(id);
            if (drawnRadio(id.replace('Caption', '')).length) return words;
            // The button drawn before the caption's text, centred on its line.
            const line = box(id), mark = getComputedStyle(document.getElementById(id), '::before');
            const width = parseFloat(mark.width), height = parseFloat(mark.height);
            const top = line.top + (line.height - height) / 2;
            return {left: line.left, right: Math.max(line.left + width, words.right),
                    top: Math.min(top, words.top), bottom: Math.max(top + height, words.bottom)};
        };
        const parts = [
            ['A', text('Label1')], ['field A', box('NumEdit1')],
            ['B', text('Label2')], ['field B', box('NumEdit2')], ['the formula', box(image)],
            ['the direction', text('RadioGroup1Caption')],
            ...drawnRadio('RadioGroup1Item0'),
            ['the first direction', caption('RadioGroup1Item0Caption')],
            ...drawnRadio('RadioGroup1Item1'),
            ['the second direction', caption('RadioGroup1Item1Caption')],
            ['the decimals caption', text('Label4')], ['the decimals box', box('ComboBox1Frame')],
            ['the result caption', text('Label3')], ['the result', box('Edit3')],
            ['the button', box('Button1')]];
        const faults = [];
        const overlap = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 &&
                                  a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
        const inside = (a, b) => a.left >= b.left - 0.5 && a.right <= b.right + 0.5 &&
                                 a.top >= b.top - 0.5 && a.bottom <= b.bottom + 0.5;
        const form = box('Form1');
        const screen = {left: 0, top: 0, right: innerWidth, bottom: Infinity};
        parts.forEach(([what, r], i) => {
            if (!inside(r, form)) faults.push(what + ' leaves the window');
            for (const [other, s] of parts.slice(i + 1))
                if (overlap(r, s)) faults.push(what + ' overlaps ' + other);
        });
        if (!inside(form, screen)) faults.push('the window leaves the screen');
        if (!inside(text('Button1'), box('Button1'))) faults.push("the button's caption leaves it");
        for (const [what, id] of [['the result', 'Edit3'], ['the decimals box', 'ComboBox1'],
                                  ['field A', 'NumEdit1'], ['field B', 'NumEdit2']]) {
            const field = document.getElementById(id);
            if (field.scrollWidth > field.clientWidth) faults.push(what + ' is cut');
        }
        return faults;""")


# A user's own font sizes (Chromium's settings), and the desktop window's screenshot under each.
TEXT_SIZES = [
    ("a default font size of 24", {"webkit.webprefs.default_font_size": 24}, "web-font-24.png"),
    ("a minimum font size of 24", {"webkit.webprefs.minimum_font_size": 24}, None),
]


def walk_text_sizes(site):
    """The window follows the browser's font size; at a default or minimum size of 24 nothing
    is clipped or overlaps, on a desktop and on a phone."""
    for setting, prefs, picture in TEXT_SIZES:
        browser = Chromium("ru-RU", prefs)
        try:
            page = Page(browser)
            page.open(site.url + "index.html")
            page.type("3", Keys.ENTER, "4", Keys.ENTER)
            check(f"with {setting} the window converts", page.value("Edit3"), "2,9927 +j 0,2093")
            field_font = page.js("return parseFloat(getComputedStyle(NumEdit1).fontSize)")
            check(f"with {setting} the fields' text is larger than at the default",
                  field_font > 13, True)
            # Chromium applies a browser's font settings to its first page at any moment of its
            # load (after its first frame in some loads): the window is drawn once from the
            # next page on.
            server = Site(site.root, observe=True)
            try:
                check_drawn_once(page, server, f"with {setting}",
                                 "phone" if "minimum" in setting else "desktop")
            finally:
                server.stop()
            page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": 1024, "height": 600, "deviceScaleFactor": 1, "mobile": False})
            page.wait_for("a desktop's window", lambda: page.js("return innerWidth") == 1024)
            check(f"with {setting} on a desktop nothing is clipped or overlaps",
                  layout_faults(page), [])
            if picture:
                screenshot(page, picture)
            emulate_phone(page, 360, 640)
            check(f"with {setting} on a phone nothing is clipped or overlaps",
                  layout_faults(page), [])
        finally:
            browser.quit()


def check_drawn_once(page, server, what, expected_layout):
    """Each page of the site, loaded from a server that puts page_checks.js first in it: in the
    layout expected, no layout shift, no control moved between the first frame that drew it and
    the window ready, and nothing the page's policy refuses, through the load, a conversion and
    an error box."""
    for name in ("index.html", "vellorin3.html"):
        page.driver.get(server.url + name)
        page.wait_for(f"{name} loaded and ready, {what}",
                      lambda: page.js("return !!window.pageChecks && pageChecks.done"))
        check(f"{name}, {what}: the {expected_layout} layout from the first frame, no shift, no "
              "control moved", page.js("""return [
                  getComputedStyle(Form1).getPropertyValue('--layout').trim(),
                  pageChecks.shifts, pageChecks.moves]"""), [expected_layout, [], []])
        page.type("3", Keys.ENTER, "4", Keys.ENTER)
        converted = page.value("Edit3")
        page.type("9" * 40, Keys.ENTER, "1", Keys.ENTER)
        page.wait_for("the error box", lambda: page.error_box() is not None)
        page.type(Keys.ESCAPE)
        check(f"{name}, {what}: loaded, converted and showed the error box within its policy",
              [converted, page.js("return pageChecks.violations")], ["2,9927 +j 0,2093", []])
        page.type(Keys.ESCAPE)  # the fields cleared
        policy = page.js("""return document.querySelector(
            'meta[http-equiv="Content-Security-Policy"]').content""")
        directives = {d.split()[0]: d.split()[1:] for d in policy.split(";") if d.strip()}
        check(f"{name}: its policy runs no script but its own and WebAssembly, takes no style "
              "attribute, plug-in, <base> or form, and markup only through Trusted Types", [
                  [d for d in ("script-src", "style-src") if
                   {"'unsafe-inline'", "'unsafe-eval'", "'unsafe-hashes'", "*"} &
                   set(directives.get(d, ["*"]))],
                  directives.get("object-src"), directives.get("base-uri"),
                  directives.get("form-action"), directives.get("require-trusted-types-for")],
              [[], ["'none'"], ["'none'"], ["'none'"], ["'script'"]])
        check(f"{name}: markup written past the page's Trusted Types policy is refused, where the "
              "browser has Trusted Types", page.js("""if (!self.trustedTypes) return 'none';
                  try { document.createElement('div').innerHTML = '<b>x</b>'; return 'written'; }
                  catch (error) { return error.name; }"""),
              "TypeError" if page.js("return !!self.trustedTypes") else "none")


def walk_drawn_once(page, site_dir):
    """The window is drawn once, in its layout, and never breaches the page's policy: on a
    desktop's window, and on a phone (a touch screen in Chromium; in the other engines a window
    too narrow for the desktop's layout)."""
    server = Site(site_dir, observe=True)
    try:
        check_drawn_once(page, server, "on a desktop", "desktop")
        if page.devtools:
            page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": 360, "height": 640, "deviceScaleFactor": 3, "mobile": True})
            page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                        {"enabled": True, "maxTouchPoints": 5})
            check_drawn_once(page, server, "on a phone", "phone")
            page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
            page.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        else:
            page.driver.set_window_size(300, 600)
            width = page.js("return innerWidth")
            if width < 320:
                check_drawn_once(page, server, "in a narrow window", "phone")
            else:
                # WebKitGTK's MiniBrowser keeps its window 447 pixels wide at least.
                print(f"note: the window is {width} px wide at its narrowest: no phone's layout "
                      f"in {page.engine}", flush=True)
            page.driver.set_window_size(480, 360)
    finally:
        server.stop()


# A user's own font sizes in Firefox's settings, and the layout each gives.
FIREFOX_TEXT_SIZES = [
    ("a default font size of 24", {"font.size.variable.x-cyrillic": 24,
                                   "font.size.variable.x-western": 24}, "desktop", "24px"),
    ("a minimum font size of 24", {"font.minimum-size.x-cyrillic": 24,
                                   "font.minimum-size.x-western": 24}, "phone", "16px"),
]


def walk_firefox_text_sizes(site_dir):
    """At a default and a minimum font size of 24 in Firefox's settings the window is drawn
    once, in the layout for that size (where the smallest text is drawn larger than its box,
    the phone's)."""
    for setting, prefs, expected, root_size in FIREFOX_TEXT_SIZES:
        browser = Firefox("ru-RU", prefs)
        server = Site(site_dir, observe=True)
        try:
            page = Page(browser)
            check_drawn_once(page, server, f"with {setting}", expected)
            check(f"with {setting} the page's font size is the setting's",
                  page.js("return getComputedStyle(document.documentElement).fontSize"),
                  root_size)
        finally:
            server.stop()
            browser.quit()


def check_focus_ring(page, what, element_id):
    """The ring of the control with the keyboard: 2 pixels at least, 3:1 against the window."""
    ring, around = page.js("""const e = document.getElementById(arguments[0]);
        // The decimals box's frame, and a radio button's row where its caption draws it.
        const shown = e.id === 'ComboBox1' ? ComboBox1Frame
            : getComputedStyle(e).appearance === 'none' ? e.closest('label') : e;
        const style = getComputedStyle(shown);
        const within = e.closest('dialog') ? ErrorBoxButtons : Form1;
        return [[style.outlineStyle, parseFloat(style.outlineWidth), style.outlineColor],
                getComputedStyle(within).backgroundColor]""", element_id)
    style, width, colour = ring
    check(f"the keyboard's ring on {what} is seen (2 px, 3:1)",
          [style, width >= 2, contrast(colour, around) >= 3], ["solid", True, True])


def walk_direction_targets(page):
    """In the desktop's layout each direction's row is its radio button's target (the button
    covers it, unseen, and its caption draws it): 24 × 24 pixels at least, the two apart, each
    holding its caption, the button's mark and text."""
    rows = page.js("""return [0, 1].map((i) => {
        const side = (r) => [r.left, r.top, r.right, r.bottom];
        return [side(document.getElementById('RadioGroup1Item' + i).getBoundingClientRect()),
                side(document.getElementById('RadioGroup1Item' + i + 'Caption')
                     .getBoundingClientRect())]; })""")
    (first, first_caption), (second, second_caption) = rows
    inside = lambda a, b: (a[0] >= b[0] - 0.5 and a[1] >= b[1] - 0.5 and a[2] <= b[2] + 0.5
                           and a[3] <= b[3] + 0.5)
    check("in the desktop's layout each direction's target is 24 × 24 at least, apart from the "
          "other, and holds its caption", [
              [min(r[2] - r[0], r[3] - r[1]) >= 24 for r in (first, second)],
              first[3] <= second[1] + 0.5,
              [inside(first_caption, first), inside(second_caption, second)]],
          [[True, True], True, [True, True]])


def walk_direction_keys(page):
    """Keys typed at once after an arrow has changed the direction reach field A, in order, and
    the keyboard goes on from there as from field A."""
    page.js("RadioGroup1Item0.focus()")
    page.type_at_once(Keys.ARROW_DOWN, "1", "2", Keys.ENTER, "4", Keys.ENTER)
    page.wait_for("the conversion typed after the arrow", lambda: page.value("Edit3") != "")
    check("keys typed at once after an arrow on the direction go to field A, then B",
          [page.js("return RadioGroup1Item1.checked"), page.value("NumEdit1"),
           page.value("NumEdit2"), page.value("Edit3"), page.focused()],
          [True, "12", "4", "12,6491 e^ j 18,4349", "NumEdit1"])


def walk_focus_rings(page):
    page.js("NumEdit1.focus()")
    seen = []
    for _ in range(6):
        seen.append(page.focused())
        check_focus_ring(page, seen[-1], seen[-1])
        page.type(Keys.TAB)
    check("the rings were checked on every control", sorted(seen), sorted(
        ["NumEdit1", "NumEdit2", "RadioGroup1Item0", "Edit3", "Button1", "ComboBox1"]))


def walk_forced_colours(page):
    """Under forced colours (Windows' high contrast) the list's highlight, the arrow and every
    control's frame stand out from what surrounds them."""
    page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
        "features": [{"name": "forced-colors", "value": "active"}]})
    page.wait_for("forced colours", lambda: page.js(
        "return matchMedia('(forced-colors: active)').matches"))
    page.js("ComboBox1.focus()")
    page.chord(Keys.ALT, Keys.ARROW_DOWN)
    colours = page.js("""const colour = (e, p) => getComputedStyle(e)[p];
        const item = document.querySelector('#ComboBox1List [aria-selected="true"]');
        return {
            item: [colour(item, 'backgroundColor'), colour(item, 'color')],
            list: colour(ComboBox1List, 'backgroundColor'),
            arrow: [colour(ComboBox1Button.querySelector('svg'), 'fill'),
                    colour(ComboBox1Frame, 'backgroundColor')],
            frames: ['NumEdit1', 'NumEdit2', 'ComboBox1Frame', 'Edit3', 'Button1'].map(
                (id) => [id, colour(document.getElementById(id), 'borderTopColor')]),
            window: colour(Form1, 'backgroundColor')};""")
    check("under forced colours the list's highlight stands out, its text on it", [
        contrast(colours["item"][0], colours["list"]) >= 3,
        contrast(*colours["item"]) >= 4.5], [True, True])
    check("under forced colours the decimals box's arrow is seen",
          contrast(*colours["arrow"]) >= 3, True)
    check("under forced colours every control's frame is seen",
          [id for id, border in colours["frames"] if contrast(border, colours["window"]) < 3], [])
    screenshot(page, "web-forced-colours.png")
    page.type(Keys.ESCAPE)
    page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})


def screenshots(page):
    if not page.devtools:
        screenshot(page, "web-100.png")
        return
    for scale, file in ((1, "web-100.png"), (2, "web-200.png")):
        page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 440, "height": 240, "deviceScaleFactor": scale, "mobile": False})
        screenshot(page, file)
    page.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def screenshot(page, file):
    folder = os.environ.get("VELLORIN_SCREENSHOTS")
    if folder:
        time.sleep(0.5)  # a frame drawn at the new size; the picture only, nothing asserted
        if page.engine != "chromium":
            file = f"{page.engine}-{file}"
        with open(os.path.join(folder, file), "wb") as f:
            f.write(page.driver.get_screenshot_as_png())


def walk_early_keys(page, site_dir):
    """The window is drawn at once, with its texts, field A with the keyboard; what is typed
    before the program is ready, by keys or as a phone's keyboard sends it, is kept, and typed in
    order once it is: through the filter, an arrow and a deletion edit, a paste keeps its first
    line, Enter moves to field B and converts, the editing keys edit, Tab and Shift+Tab follow
    the tab cycle and Space presses the button."""
    server = Site(site_dir, hold_wasm=True)
    try:
        page.driver.get(server.url + "index.html")
        # Firefox gives an autofocus field the keyboard at its next rendering, which may come
        # after the load that get() waits for (a key typed meanwhile is kept all the same).
        page.wait_for("field A to take the keyboard",
                      lambda: page.js("return document.activeElement.id") == "NumEdit1")
        check("before the program is ready the window is drawn with its texts and field A has "
              "the keyboard", page.js("""return [Form1.classList.contains('ready'),
                  getComputedStyle(Form1).visibility, Label1.textContent, Button1.textContent,
                  NumEdit1.getAttribute('aria-label'), Image1.querySelector('text') !== null,
                  document.activeElement.id]"""),
              [False, "visible", program_text("LabelA"), program_text("Convert"), "A, модуль",
               True, "NumEdit1"])
        page.type("x")
        if page.devtools:
            # What a phone's keyboard sends: text with no key of its own.
            page.driver.execute_cdp_cmd("Input.insertText", {"text": "1"})
        else:
            page.type("1")
        page.type("2", Keys.ARROW_LEFT, "5", Keys.END, ",", "5", "-", Keys.ENTER, "9", "0")
        # A phone's keyboard deletes with no key of its own too.
        page.js("document.activeElement.dispatchEvent(new InputEvent('beforeinput', {"
                "inputType: 'deleteContentBackward', bubbles: true, cancelable: true}))")
        page.paste("7\n8")
        page.type(Keys.ENTER)
        # Then, back in field A (152,5): the editing keys make it 52; Tab and Shift+Tab go along
        # the tab cycle (B, A, B, the direction, the result), to the button, and Space presses
        # it.
        page.type(Keys.HOME, Keys.DELETE, Keys.END, Keys.BACKSPACE, Keys.BACKSPACE, Keys.TAB)
        if page.engine != "webkit":
            page.chord(Keys.SHIFT, Keys.TAB)
            page.type(Keys.TAB)
        # (In WebKitGTK neither its driver's Shift nor xdotool's reaches a Tab's key event.)
        page.type(Keys.TAB, Keys.TAB, Keys.TAB, " ")
        check("the keys are kept while the program loads",
              [page.value("NumEdit1"), page.value("NumEdit2"),
               page.js("return Form1.classList.contains('ready')")], ["", "", False])
        server.release_wasm()
        page.wait_for("the window is ready",
                      lambda: page.js("return Form1.classList.contains('ready')"))
        check("once the program is ready, the kept keys are typed in order",
              [page.value(i) for i in ("NumEdit1", "NumEdit2", "Edit3")] + [page.focused()],
              ["52", "97", "-6,3372 +j 51,6124", "NumEdit1"])
    finally:
        server.stop()


def walk_reload(page, site):
    """A reload starts the window afresh in the first direction, its formula and its fields'
    names with it, whichever direction the browser remembers (Firefox puts it back)."""
    page.open(site.url + "index.html")
    page.click("RadioGroup1Item1")
    page.driver.refresh()
    page.wait_for("the window is ready",
                  lambda: page.js("return Form1.classList.contains('ready')"))
    check("after a reload the window is in the first direction, with its formula and names",
          page.js("""return [RadioGroup1Item0.checked, Image1.hasAttribute('hidden'),
                             Image2.hasAttribute('hidden'), NumEdit1.getAttribute('aria-label')]"""),
          [True, False, True, "A, модуль"])
    page.type("3", Keys.ENTER, "4", Keys.ENTER)
    check("after a reload 3 Enter 4 Enter converts in the first direction", page.value("Edit3"),
          "2,9927 +j 0,2093")


def walk_self_contained(page, site):
    """Every file the page loaded came from the site; the browser finds it installable."""
    loaded = page.js("return performance.getEntriesByType('resource').map((e) => e.name)")
    foreign = [url for url in loaded if not url.startswith(site.url)]
    check("every file the page loads comes from the site", foreign, [])
    fetched = page.js("""return [window.VellorinCode instanceof Promise,
        performance.getEntriesByType('resource').filter((e) => e.name.includes('.wasm'))
            .map((e) => e.name)]""")
    check("the WebAssembly is fetched once, by the page's head", fetched,
          [True, [site.url + "vellorin3.wasm"]])
    page.wait_for("the service worker controls the page",
                  lambda: page.js("return !!navigator.serviceWorker.controller"))
    if page.devtools:
        manifest = page.driver.execute_cdp_cmd("Page.getAppManifest", {})
        check("the web app manifest parses", manifest.get("errors"), [])
        errors = page.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        check("the browser can install the page", errors.get("installabilityErrors"), [])


def walk_offline(page, site):
    """With the server gone the service worker's copy opens, and converts."""
    page.wait_for("the service worker controls the page",
                  lambda: page.js("return !!navigator.serviceWorker.controller"))
    site.stop()
    page.driver.refresh()
    page.wait_for("the window is ready offline",
                  lambda: page.js("return !!document.getElementById('Form1') &&"
                                  " Form1.classList.contains('ready')"))
    page.click("RadioGroup1Item1")
    page.type("3", Keys.ENTER, "4", Keys.ENTER)
    check("offline: 3 Enter 4 Enter", page.value("Edit3"), "5,0000 e^ j 53,1301")


def walk_english(page):
    page.type("2", ".", "5", ".", ",", Keys.ENTER, "30")
    check("under en-US the separator is the point", page.value("NumEdit1"), "2.5")
    page.click("Button1")
    check("under en-US the result line has the point", page.value("Edit3"), "2.1651 +j 1.2500")


def texts_header():
    """behaviour/Texts.h, read here independently of the build that copies its texts into the
    page."""
    header = os.path.join(os.path.dirname(__file__), "..", "..", "behaviour", "Texts.h")
    with open(header, encoding="utf-8") as f:
        return f.read()


def program_text(name):
    """texts::NAME of behaviour/Texts.h, its literals joined: what the page must say, read here
    independently of the build that copies it into the page."""
    found = re.search(r" " + name + r" =([^;]*);", texts_header())
    return "".join(re.findall(r'"([^"]*)"', found.group(1)))


def program_list(name):
    """The literals of texts::NAME of behaviour/Texts.h, a list: what the page must offer."""
    found = re.search(r" " + name + r"\[\] =([^;]*);", texts_header())
    return re.findall(r'"([^"]*)"', found.group(1))


def program_number(name):
    """texts::NAME of behaviour/Texts.h, an integer."""
    return int(re.search(r" " + name + r" = (-?[0-9]+);", texts_header()).group(1))


def root_of_three(decimals):
    """The result line for 2 at 30 degrees (√3 +j 1) to so many decimals, rounded half up: √3
    to far more digits than any count offers, from integer arithmetic."""
    scale = 10 ** 40
    root = math.isqrt(3 * scale * scale)  # √3 × 10^40, cut
    step = 10 ** (40 - decimals)
    digits = str((root + step // 2) // step).rjust(decimals + 1, "0")
    return digits[:-decimals] + "," + digits[-decimals:] + " +j 1," + "0" * decimals


def notice(page):
    """What the page says in place of the window, or None while the window shows."""
    return page.js("""const notice = document.getElementById('Unavailable');
        return notice && !notice.hidden && Form1.hidden ? notice.textContent : null""")


# Whether each engine lets the site's page, opened from disk, load its WebAssembly: Firefox does
# (from the page's own folder), the others say why they cannot.
SITE_FROM_DISK_CONVERTS = {"chromium": False, "firefox": True, "webkit": False}


def check_keys_left_alone(page, what):
    """Where the program cannot start, the keys act as the browser makes them (none is kept
    for a program that will never take it): Tab and a digit, neither prevented."""
    page.js("""window.keysLeftAlone = [];
               addEventListener('keydown', (e) => keysLeftAlone.push(!e.defaultPrevented));""")
    page.type(Keys.TAB, "5")
    check(f"{what} leaves the keys to the browser", page.js("return keysLeftAlone"),
          [True, True])


def walk_where_it_lands(page, site_dir):
    """A copy opened from disk, a failed load, a browser without JavaScript, a language tag the
    browser cannot format: the page converts, or says in Russian why it cannot."""
    site_url = "file://" + os.path.abspath(site_dir) + "/"
    if SITE_FROM_DISK_CONVERTS[page.engine]:
        page.open(site_url + "index.html")
        page.type("5", Keys.ENTER, "0", Keys.ENTER)
        check("the site's page from disk converts", page.value("Edit3"), "5,0000 +j 0,0000")
    else:
        page.driver.get(site_url + "index.html")
        page.wait_for("the site's page opened from disk says why it cannot start",
                      lambda: notice(page) is not None)
        check("the site's page from disk", notice(page), program_text("WebFromDisk"))

    page.open(site_url + "vellorin3.html")
    page.type("5", Keys.ENTER, "0", Keys.ENTER)
    check("the page of one file from disk converts", page.value("Edit3"), "5,0000 +j 0,0000")
    loaded = page.js("return performance.getEntriesByType('resource').map((e) => e.name)")
    check("the page of one file loads no other file", loaded, [])

    copy = tempfile.mkdtemp(prefix="vellorin3-site-")
    server = None
    try:
        shutil.copytree(site_dir, copy, dirs_exist_ok=True)
        os.remove(os.path.join(copy, "vellorin3.wasm"))
        server = Site(copy)
        page.driver.get(server.url + "index.html")
        page.wait_for("a page whose program did not load says so",
                      lambda: notice(page) is not None)
        check("the .wasm missing", notice(page), program_text("WebLoadFailed"))
        check_keys_left_alone(page, "a page whose program did not load")
        os.remove(os.path.join(copy, "page.js"))
        page.driver.get(server.url + "index.html")
        page.wait_for("a page whose own script did not load says so",
                      lambda: notice(page) is not None)
        check("page.js missing", notice(page), program_text("WebLoadFailed"))
        check_keys_left_alone(page, "a page whose own script did not load")

        if page.devtools:
            page.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
            page.driver.get(server.url + "index.html")
            text = page.driver.find_element(By.TAG_NAME, "body").text
            page.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled",
                                        {"value": False})
            check("JavaScript off: the page says so, and only that", text.strip(),
                  program_text("WebNoScript"))
    finally:
        if server:
            server.stop()
        shutil.rmtree(copy, ignore_errors=True)

    if page.devtools:
        # WebKitGTK under the C locale reports the language 'C', which no number format takes;
        # Chromium is made to report it too.
        script = page.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
            "source": "Object.defineProperty(navigator, 'languages', {get: () => ['C']});"})
        walk_language_c(page, site_url + "vellorin3.html")
        page.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                    {"identifier": script["identifier"]})


def walk_language_c(page, url):
    """Under the language 'C', which no number format takes, the page converts with the
    browser's own separator."""
    page.open(url)
    check("the browser reports the language 'C'", page.js("return navigator.languages"), ["C"])
    separator = page.js("return new Intl.NumberFormat().formatToParts(1.5)"
                        ".find((part) => part.type === 'decimal').value")
    page.type("2", separator, "5", Keys.ENTER, "0", Keys.ENTER)
    check("under the language 'C' the page converts, with the browser's own separator",
          page.value("Edit3"), f"2{separator}5000 +j 0{separator}0000")


def walk_update(page, site_dir):
    """A rebuild that changes two files reaches a returning visitor by the second load, whole,
    though the server dates every file years back (a browser then keeps them in its HTTP cache
    without asking); a rebuild that changes nothing makes no new version."""
    copy = tempfile.mkdtemp(prefix="vellorin3-site-")
    server = None
    try:
        shutil.copytree(site_dir, copy, dirs_exist_ok=True)
        old_date = time.mktime((2001, 1, 1, 0, 0, 0, 0, 1, -1))
        date_back = lambda: [os.utime(os.path.join(copy, name), (old_date, old_date))
                             for name in os.listdir(copy)]
        date_back()
        server = Site(copy)
        page.open(server.url + "index.html")
        page.wait_for("the service worker controls the page",
                      lambda: page.js("return !!navigator.serviceWorker.controller"))
        version = lambda: page.js("""return [document.documentElement.dataset.program ?? '',
                                             document.documentElement.dataset.build ?? '']""")
        caches = lambda: page.driver.execute_async_script(
            "caches.keys().then(arguments[0], () => arguments[0](null))")
        # The page registers the worker under an address named by the worker's content (the
        # first 8 bytes of its SHA-256): whether the copy's worker of now has taken over.
        def taken_over():
            with open(os.path.join(copy, "sw.js"), "rb") as f:
                name = "sw.js?" + hashlib.sha256(f.read()).hexdigest()[:16]
            return page.js("const c = navigator.serviceWorker.controller;"
                           "return !!c && c.scriptURL.endsWith(arguments[0])", name)
        check("before the rebuild", version(), ["", ""])
        first_caches = caches()

        rebuild(copy, {})
        page.driver.refresh()
        page.wait_for("the window is ready",
                      lambda: page.js("return Form1.classList.contains('ready')"))
        page.wait_for("the worker of now has taken over", taken_over)
        check("a rebuild that changes nothing makes no new version", caches(), first_caches)

        rebuild(copy, {"vellorin3.js": "\ndocument.documentElement.dataset.program = '2';\n",
                       "page.js": "\ndocument.documentElement.dataset.build = '2';\n"})
        date_back()
        loads = []
        for _ in range(3):
            page.driver.refresh()
            page.wait_for("the window is ready",
                          lambda: page.js("return Form1.classList.contains('ready')"))
            loads.append(version())
            # What a visitor's first load after the rebuild does while the page is open: the
            # new version is fetched, checked and takes over.
            page.wait_for("the worker of now has taken over", taken_over)
        check("every load after the rebuild is one version whole",
              [load for load in loads if load not in (["", ""], ["2", "2"])], [])
        check("the rebuild reaches the second load, and stays", loads[1:], [["2", "2"], ["2", "2"]])
        check("one cache left, the new version's",
              len(caches()) == 1 and caches() != first_caches, True)
        page.type("3", Keys.ENTER, "0", Keys.ENTER)
        check("the new version converts", page.value("Edit3"), "3,0000 +j 0,0000")
    finally:
        if server:
            server.stop()
        shutil.rmtree(copy, ignore_errors=True)


def rebuild(site, changes):
    """Appends to files of a copy of the site, then writes its service worker again as the build
    does (web/ServiceWorker.cmake), for the files the worker lists now."""
    for name, added in changes.items():
        with open(os.path.join(site, name), "a", encoding="utf-8") as f:
            f.write(added)
    with open(os.path.join(site, "sw.js"), encoding="utf-8") as f:
        worker = f.read()
    files = [name for name in re.findall(r"'([^']+)': '[0-9a-f]{64}'", worker) if name != "./"]
    source = os.path.join(os.path.dirname(__file__), "..", "..", "web")
    program = re.search(r"const cacheName = '(.*)-[0-9a-f]+';", worker).group(1)
    subprocess.run(["cmake", f"-DSITE={site}", f"-DFILES={','.join(files)}",
                    f"-DPROGRAM={program}", f"-DTEMPLATE={source}/sw.js.in",
                    "-P", f"{source}/ServiceWorker.cmake"], check=True, timeout=WAIT)


# ---------------------------------------------------------------- the run


def timed_out(*_):
    raise TimeoutError(f"the browser test ran past {TIME_LIMIT} s")


def main():
    arguments = sys.argv[1:]
    engine = "chromium"
    if arguments[:1] == ["--engine"]:
        engine = arguments[1]
        arguments = arguments[2:]
    if engine not in ENGINES or len(arguments) != 1:
        print("usage: browser_test.py [--engine chromium|firefox|webkit] SITE_DIR",
              file=sys.stderr)
        return 2
    site_dir = arguments[0]
    Browser = ENGINES[engine]
    signal.signal(signal.SIGALRM, timed_out)
    signal.signal(signal.SIGTERM, timed_out)
    signal.alarm(TIME_LIMIT)
    site = Site(site_dir)
    browsers = []

    def start(language):
        browsers.append(Browser(language))
        return Page(browsers[-1])

    try:
        if engine == "webkit":
            start_window_manager()
        page = start("ru-RU")
        walk_drawn_once(page, site_dir)
        page.open(site.url + "index.html")
        walk_russian(page)
        walk_self_contained(page, site)
        page.open(site.url + "index.html")
        walk_direction_targets(page)
        walk_direction_keys(page)
        page.open(site.url + "index.html")
        walk_focus_rings(page)
        if page.devtools:
            walk_forced_colours(page)
            walk_phone(page)
        english = start("en-US")
        english.open(site.url + "index.html")
        walk_english(english)
        # Its window closed, the first browser's has the keyboard again (WebKitGTK's pastes
        # are keys pressed in the focused window).
        browsers.pop().quit()
        if page.devtools:
            walk_text_sizes(site)
        if engine == "firefox":
            walk_firefox_text_sizes(site_dir)
        walk_reload(page, site)
        walk_offline(page, site)
        walk_early_keys(page, site_dir)
        walk_where_it_lands(page, site_dir)
        walk_update(page, site_dir)
        if engine == "webkit":
            # The language that WebKitGTK reports under the C locale, for real.
            walk_language_c(start("C"), "file://" + os.path.abspath(site_dir) +
                            "/vellorin3.html")
    except Exception:
        traceback.print_exc()
        failures.append("the walk broke off")
    finally:
        for browser in browsers:
            browser.quit()
        site.stop()
        signal.alarm(0)
    if failures:
        print(f"{len(failures)} failure(s)", flush=True)
        return 1
    print("all passed", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
