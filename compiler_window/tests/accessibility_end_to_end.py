"""The Posewright window driven through the accessibility tree, as a screen reader user would:
the script typed into the text box named Script, Save pressed, the message box read, a good
script saved to the character file, the menu bar and the status line read; then the problems
list opened from the status line and read, Enter on its row taking the caret to the line, and a
quick fix applied there by its key.

    run_under_atspi.sh accessibility_end_to_end.py POSEWRIGHT MISTAKE.txt GOOD.txt GOOD.chr
"""
import os
import pathlib
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "window_common" / "testing"))
import atspi_driver as driver  # noqa: E402


def script_text(path):
    return pathlib.Path(path).read_text(encoding="utf-8")


def text_of(text_box):
    text = text_box.queryText()
    return text.getText(0, text.characterCount)


# X key symbols of the keys that press_key types.
KEY_SYMBOLS = {"Return": 0xFF0D, "period": 0x2E}
CONTROL_MASK = 1 << 2


def press_key(key, control=False):
    """A key, with Ctrl held or not, typed into the window that has the focus, as the keyboard
    would."""
    import pyatspi
    if control:
        pyatspi.Registry.generateKeyboardEvent(CONTROL_MASK, None, pyatspi.KEY_LOCKMODIFIERS)
    try:
        pyatspi.Registry.generateKeyboardEvent(KEY_SYMBOLS[key], None, pyatspi.KEY_SYM)
    finally:
        if control:
            pyatspi.Registry.generateKeyboardEvent(CONTROL_MASK, None, pyatspi.KEY_UNLOCKMODIFIERS)


def main(program, mistake, good, good_chr):
    prefix = tempfile.mkdtemp(prefix="posewright-atspi-")
    os.environ["WINEPREFIX"] = prefix
    # What the window remembers (recent files, folders) stays in the run's own folder.
    os.environ["XDG_CONFIG_HOME"] = os.path.join(prefix, "config")
    character_file = pathlib.Path(prefix, "drive_c", "char.chr")
    character_file.parent.mkdir(parents=True)
    process = driver.start(program)
    try:
        app = driver.application("posewright")
        form = driver.window(app, "Form1")
        script = driver.control(form, "text", "Script")
        save = driver.control(form, "push button", "Save")
        for control in (script, save):
            if not control.description:
                driver.fail("%r has no accessible description" % control.name)

        driver.set_text(script, script_text(mistake))
        driver.press(save)
        box = driver.window(app, "Posewright", roles=("alert", "dialog"))
        said = " ".join(driver.texts(box))
        if "Line: " not in said:
            driver.fail("the message box says %r, which names no line" % said)
        if character_file.exists():
            driver.fail("a refused script wrote the character file")
        driver.press(driver.control(box, "push button", "OK"))

        driver.set_text(script, script_text(good))
        driver.press(save)
        expected = pathlib.Path(good_chr).read_bytes()
        driver.wait_for("the character file written",
                        lambda: True if character_file.exists() and
                        character_file.read_bytes() == expected else None)
        said = driver.status_text(form)
        # The window names the file as the game does, and where it lies on this system.
        if not (said.startswith("Saved C:\\char.chr (%s)" % character_file) and
                said.endswith("(%d bytes)" % len(expected))):
            driver.fail("after the save the status line says %r" % said)
        # A misspelt keyword: the status line counts it, and its button opens the problems list.
        driver.set_text(script, "[normal]\nsetrec 0, 0, 64, 96, 1\ndrawrect 1\n")
        driver.press(driver.control(form, "push button", "1 warning"))
        problems = driver.window(app, "Problems", roles=("frame", "window", "dialog", "filler"))
        rows = driver.control(problems, "list", "Problems")
        expected = 'Warning on line 2: This line is ignored: its keyword "setrec" is not a command.'
        driver.wait_for("the problem in the list", lambda: True if [
            item.name for item in driver.descendants(rows) if item.getRoleName() == "list item"
        ] == [expected] else None)
        # The list has the keys: Enter takes the caret to the line in the script, and Ctrl+.
        # there offers its fixes, the first of which Enter takes.
        press_key("Return")
        driver.wait_for("the caret on line 2", lambda: True if
                        script.queryText().caretOffset == len("[normal]\n") else None)
        press_key("period", control=True)
        time.sleep(0.5)  # the menu opens a moment after the key
        press_key("Return")
        fixed = "[normal]\nsetrect 0, 0, 64, 96, 1\ndrawrect 1\n"
        driver.wait_for("the fixed line", lambda: True if text_of(script) == fixed
                        else None)
        driver.control(form, "push button", "No problems")

        titles = driver.menu_titles(form)
        if titles != ["File", "Edit", "View", "Go", "Help"]:
            driver.fail("the menu bar reads %r" % titles)
    finally:
        process.terminate()
        process.wait(timeout=30)
    print("posewright window through AT-SPI: ok")


if __name__ == "__main__":
    main(*sys.argv[1:5])
