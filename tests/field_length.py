# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints how many characters the program's field NAME holds, as a screen reader reads it.

The field is the first text in the program's accessibility tree whose name starts with NAME;
the program (vellorin3) must be running with Qt's AT-SPI bridge on. Ends with status 1 when
the program or the field is not found within half a minute.
Usage: field_length.py NAME
"""

import sys
import time

import pyatspi


def find(node, name):
    if node.getRole() == pyatspi.ROLE_TEXT and (node.name or "").startswith(name):
        return node
    for child in node:
        found = find(child, name) if child is not None else None
        if found:
            return found
    return None


def program_field(name):
    """The program's field NAME…, waited for up to half a minute; None where there is none."""
    for _ in range(300):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "vellorin3":
                field = find(app, name)
                if field:
                    return field
        time.sleep(0.1)
    return None


def main():
    name = sys.argv[1]
    field = program_field(name)
    if field is None:
        print(f"field_length: no field named {name}…", file=sys.stderr)
        return 1
    print(field.queryText().characterCount)
    return 0


if __name__ == "__main__":
    sys.exit(main())
