"""What the accessibility end-to-end drivers share: start the program, find its controls by
role and name in the AT-SPI tree, act on them as assistive technology does."""
import subprocess
import sys
import time

import pyatspi

TIMEOUT_SECONDS = 30


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find):
    deadline = time.monotonic() + TIMEOUT_SECONDS
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    fail("not found within %d s: %s" % (TIMEOUT_SECONDS, what))


def start(program, *arguments):
    return subprocess.Popen([program, *arguments])


def application(name):
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        return None
    return wait_for("the application " + name, find)


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def control(root, role, name):
    """The control of that role and accessible name below root (a window or the application)."""
    def find():
        for node in descendants(root):
            if node.getRoleName() == role and node.name == name:
                return node
        return None
    return wait_for("%s %r" % (role, name), find)


def window(app, name, roles=("frame", "filler", "dialog", "alert")):
    def find():
        for node in app:
            if node is not None and node.getRoleName() in roles and node.name == name:
                return node
        return None
    return wait_for("a window %r" % name, find)


def texts(node):
    """Every label's text below node, as a screen reader reads a message box."""
    return [child.name for child in descendants(node) if child.getRoleName() == "label"]


def press(button):
    actions = button.queryAction()
    for index in range(actions.nActions):
        if actions.getName(index).lower() in ("press", "click"):
            actions.doAction(index)
            return
    fail("%r offers no press action" % button.name)


def set_text(text_box, text):
    text_box.queryEditableText().setTextContents(text)


def menu_titles(window):
    """The titles of the window's menu bar, as a screen reader reads them, access keys aside."""
    bar = wait_for("a menu bar", lambda: next(
        (node for node in descendants(window) if node.getRoleName() == "menu bar"), None))
    return [child.name.replace("&", "") for child in bar if child is not None]


def status_text(window, expected=None):
    """What the window's status line says; with `expected`, once it says that."""
    def find():
        for node in descendants(window):
            if node.getRoleName() == "status bar":
                said = " ".join(texts(node))
                if expected is None or said == expected:
                    return said
        return None
    return wait_for("the status line" + ("" if expected is None else " saying %r" % expected),
                    find)
