#!/usr/bin/python3
"""Reads what a screen reader reads of one running program, over AT-SPI.

  atspi-probe.py tree PID
      Prints the program's accessible tree as one JSON object: each node with its
      role, name, text (the Text interface's, or null), states, screen extents
      [x, y, width, height] and children.

  atspi-probe.py focus PID KEY...
      Listens for focus events, then presses each KEY (xdotool names) in turn and
      waits for the focus event it causes. Prints a JSON list: for each key the
      [role, name] of the object the focus moved to, or null when none came.

Needs python3-gi and gir1.2-atspi-2.0, the accessibility bus of the session bus in
DBUS_SESSION_BUS_ADDRESS, and the program started with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1. Exits 2 when the program is not on the bus.
"""
import json
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Each wait ends on a hang only: a busy machine can take seconds.
WAIT_S = 30
MAX_DEPTH = 40


def application(pid):
    until = time.monotonic() + WAIT_S
    while time.monotonic() < until:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except GLib.Error:
                continue
        time.sleep(0.1)
    return None


def states(node):
    names = []
    state_set = node.get_state_set()
    for state in state_set.get_states():
        names.append(state.value_nick)
    return names


def describe(node, depth=0):
    out = {"role": node.get_role_name(), "name": node.get_name(), "text": None, "states": states(node),
           "extents": None, "children": []}
    interfaces = node.get_interfaces()
    if "Text" in interfaces:
        out["text"] = Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))
    if "Component" in interfaces:
        box = Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)
        out["extents"] = [box.x, box.y, box.width, box.height]
    if depth < MAX_DEPTH:
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            if child is not None:
                out["children"].append(describe(child, depth + 1))
    return out


def focus(app, keys):
    heard = []

    def on_event(event):
        if event.type.startswith("object:state-changed:focused") and event.detail1 != 1:
            return
        try:
            heard.append([event.source.get_role_name(), event.source.get_name()])
        except GLib.Error:
            heard.append(["?", "?"])

    listener = Atspi.EventListener.new(on_event)
    listener.register("object:state-changed:focused")
    # A call answered by the program after the registration: the program has heard of
    # the listener by then (the bus delivers the registry's notice first).
    app.get_name()
    context = GLib.MainContext.default()
    results = []
    for key in keys:
        while context.iteration(False):
            pass
        heard.clear()
        subprocess.run(["xdotool", "key", key], check=True)
        until = time.monotonic() + WAIT_S
        while not heard and time.monotonic() < until:
            if not context.iteration(False):
                time.sleep(0.02)
        results.append(heard[-1] if heard else None)
    listener.deregister("object:state-changed:focused")
    return results


def main(argv):
    if len(argv) < 3 or argv[1] not in ("tree", "focus"):
        print(__doc__, file=sys.stderr)
        return 1
    Atspi.init()
    app = application(int(argv[2]))
    if app is None:
        print("atspi-probe: no program with process id %s on the accessibility bus" % argv[2], file=sys.stderr)
        return 2
    if argv[1] == "tree":
        print(json.dumps(describe(app)))
    else:
        print(json.dumps(focus(app, argv[3:])))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
