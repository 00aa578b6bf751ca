"""The Posewright window driven through the accessibility tree, as a screen reader user would:
the script typed into the text box named Script, Save pressed, the message box read, a good
script saved to the character file, and the menu bar and the status line read.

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
        titles = driver.menu_titles(form)
        if titles != ["File", "Edit", "View", "Go", "Help"]:
            driver.fail("the menu bar reads %r" % titles)
    finally:
        process.terminate()
        process.wait(timeout=30)
    print("posewright window through AT-SPI: ok")


if __name__ == "__main__":
    main(*sys.argv[1:5])
