#!/usr/bin/python3
"""Lists what a screen reader reaches of a running program over the accessibility bus: one
line per object on screen, "role<TAB>name<TAB>focusable<TAB>description", for the program
with the given process id, written to the given file."""
import sys

import pyatspi


def walk(obj, out):
    states = obj.getState()
    if not states.contains(pyatspi.STATE_SHOWING):
        return
    out.append("%s\t%s\t%d\t%s" % (obj.getRoleName(), obj.name.replace("\n", " "),
                                   states.contains(pyatspi.STATE_FOCUSABLE),
                                   (obj.description or "").replace("\n", " ")))
    for child in obj:
        if child is not None:
            walk(child, out)


def main():
    pid = int(sys.argv[1])
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            out = []
            for window in app:
                walk(window, out)
            with open(sys.argv[2], "w", encoding="utf-8") as listing:
                listing.write("\n".join(out) + "\n")
            return 0
    print("no application with process id %d on the accessibility bus" % pid, file=sys.stderr)
    return 1


sys.exit(main())
