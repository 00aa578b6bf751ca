"""The Plumora Mod Creator window driven through the accessibility tree, as a screen reader user
would: a damaged archive's message box read, an archive's entries read from the list, the menu
bar and the status line read, and Save pressed and its dialog answered, after which the new
archive holds the same entries and the status line says so; and the program started in Russian,
its window's translations found in its module, the captions as written.

    run_under_atspi.sh accessibility_end_to_end.py BUNDLESMITH SKIN.bmp FONT.bmp
"""
import os
import pathlib
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "window_common" / "testing"))
import atspi_driver as driver  # noqa: E402

CAPTION = "Plumora Mod Creator"


def listing(program, archive):
    return subprocess.run([program, "list", str(archive)], check=True, capture_output=True,
                          text=True).stdout


def damaged_archive_is_named(program, folder):
    damaged = folder / "damaged.dat"
    damaged.write_bytes(b"PlumoFile\x05")
    process = driver.start(program, str(damaged))
    try:
        app = driver.application("bundlesmith")
        box = driver.window(app, CAPTION, roles=("alert", "dialog"))
        said = " ".join(driver.texts(box))
        if "damaged.dat" not in said:
            driver.fail("the message box says %r, which names no archive" % said)
        driver.press(driver.control(box, "push button", "OK"))
    finally:
        process.terminate()
        process.wait(timeout=30)


def entries_are_read_and_saved(program, folder, sources):
    archive = folder / "mod.dat"
    subprocess.run([program, "pack", str(archive), *sources], check=True)
    saved = folder / "again.dat"
    process = driver.start(program, str(archive))
    try:
        app = driver.application("bundlesmith")
        form = driver.window(app, CAPTION, roles=("frame", "filler"))
        files = driver.control(form, "list", "Files")
        shown = [item.name for item in files]
        for source in sources:
            name = pathlib.Path(source).name
            if not any(name in item and "mod.dat" in item for item in shown):
                driver.fail("the list shows %r, not %s from mod.dat" % (shown, name))
        titles = driver.menu_titles(form)
        if titles != ["File", "Edit", "Archive", "Help"]:
            driver.fail("the menu bar reads %r" % titles)
        said = driver.status_text(form)
        if not said.startswith("%d of 255 entries, " % len(sources)):
            driver.fail("the status line says %r, not the count of entries" % said)
        driver.press(driver.control(form, "push button", "Save"))
        dialog = driver.window(app, "Save As", roles=("dialog",))
        name_box = next((node for node in driver.descendants(dialog)
                         if node.getRoleName() == "text" and
                         "EditableText" in node.get_interfaces()), None)
        if name_box is None:
            driver.fail("the save dialog has no box for the file name")
        driver.set_text(name_box, str(saved))
        driver.press(driver.control(dialog, "push button", "Save"))
        driver.wait_for("the saved archive", lambda: True if saved.exists() else None)
        driver.wait_for("a whole archive", lambda: True if listing(program, saved) ==
                        listing(program, archive) else None)
        said = driver.status_text(form)
        if not said.startswith("Saved again.dat: %d entries, " % len(sources)):
            driver.fail("after the save the status line says %r" % said)
    finally:
        process.terminate()
        process.wait(timeout=30)


def window_speaks_the_chosen_language(program):
    process = subprocess.Popen([program], env=dict(os.environ, PLUMORA_LANGUAGE="ru"))
    try:
        app = driver.application("bundlesmith")
        form = driver.window(app, CAPTION, roles=("frame", "filler"))
        titles = driver.menu_titles(form)
        if titles != ["Файл", "Правка", "Архив", "Справка"]:
            driver.fail("in Russian the menu bar reads %r" % titles)
        add = driver.control(form, "push button", "Add")
        if add.description != "Добавляет файлы в конец списка":
            driver.fail("in Russian Add is described as %r" % add.description)
    finally:
        process.terminate()
        process.wait(timeout=30)


def main(program, *sources):
    folder = pathlib.Path(tempfile.mkdtemp(prefix="bundlesmith-atspi-"))
    # What the window remembers (recent archives, folders) stays in the run's own folder.
    os.environ["XDG_CONFIG_HOME"] = str(folder / "config")
    damaged_archive_is_named(program, folder)
    entries_are_read_and_saved(program, folder, sources)
    window_speaks_the_chosen_language(program)
    print("bundlesmith window through AT-SPI: ok")


if __name__ == "__main__":
    main(*sys.argv[1:])
