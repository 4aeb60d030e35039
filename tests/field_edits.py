# SPDX-License-Identifier: GPL-3.0-or-later

"""Edits field A of the running program through AT-SPI, as dictation and on-screen keyboards do.

Each call of the field's EditableText interface (and its Text interface to read it back) goes
over the accessibility bus to the program, which must be running (vellorin3, Qt's AT-SPI bridge
on). Each edit goes in as a paste does: the first line of the text, or nothing where the field
would grow past its longest text, 250 000 characters. Prints each case; ends with status 1 at
the first one that fails, or when the field is not found within half a minute.
Usage: field_edits.py
"""

import os
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from field_length import program_field  # noqa: E402

LONGEST = 250000


def shown(text):
    return repr(text) if len(text) <= 20 else f"{len(text)} characters"


def main():
    field = program_field("A,")
    if field is None:
        print("field_edits: no field A in the program's accessibility tree", file=sys.stderr)
        return 1
    edit = field.queryEditableText()
    text = field.queryText()
    digits = "7" * (LONGEST + 50000)
    # (what, the call, the field's text after it), in turn on the same field.
    cases = [
        ("setTextContents of two lines keeps the first",
         lambda: edit.setTextContents("12\n34"), "12"),
        ("setTextContents of a line and its CR LF",
         lambda: edit.setTextContents("12\r\n"), "12"),
        ("insertText of two lines keeps the first",
         lambda: edit.insertText(2, "5\r6", 3), "125"),
        ("deleteText", lambda: edit.deleteText(0, 1), "25"),
        ("setTextContents of 300 000 digits is refused whole",
         lambda: edit.setTextContents(digits), "25"),
        ("insertText past the longest text is refused whole",
         lambda: edit.insertText(1, digits[:LONGEST - 1], LONGEST - 1), "25"),
        ("setTextContents of the longest text goes in whole",
         lambda: edit.setTextContents(digits[:LONGEST]), digits[:LONGEST]),
    ]
    for what, call, expected in cases:
        call()
        now = None
        for _ in range(100):  # the call has returned; the reading may lag on a busy machine
            now = text.getText(0, -1)
            if now == expected:
                break
            time.sleep(0.1)
        if now != expected:
            print(f"field_edits: {what}: field A holds {shown(now)}, expected {shown(expected)}")
            return 1
        print(f"field_edits: {what}: {shown(now)}")
    return 0


sys.exit(main())
