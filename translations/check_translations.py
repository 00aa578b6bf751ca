#!/usr/bin/env python3
"""Checks the shipped .ts files, as lupdate left them and a translator finished them:
   check_translations.py [--lupdate LUPDATE SOURCES_LIST ROOT] plumora_en.ts plumora_LANGUAGE.ts...

A language is whole when no message is unfinished, vanished (its text is gone from the sources)
or obsolete, each plural message has as many forms as the language has, and each translation
keeps its source's placeholders (%1, %n) and, where the source has one, an access key (&).
English holds the plural messages alone. With --lupdate, the files are also current: lupdate
run over the sources (SOURCES_LIST names them, one a line, included from ROOT) into a copy of the first language's
file finds no text that it lacks and none that the sources no longer have, so that a tr() added
without `update_translations` is found here and not by a user. Prints each fault and exits 1
where there is any.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

# The number of plural forms that lrelease gives each language (Qt's numerus rules).
PLURAL_FORMS = {"en": 2, "de": 2, "es": 2, "fr": 2, "pt_BR": 2, "pl": 3, "ru": 3, "zh_CN": 1}
PLACEHOLDER = re.compile(r"%(?:L?\d+|L?n)")


def HasAccessKey(text):
    return "&" in text.replace("&&", "")


def Faults(path):
    faults = []
    root = ElementTree.parse(path).getroot()
    language = root.get("language")
    name = os.path.basename(path)
    if language not in PLURAL_FORMS:
        return [f"{name}: language {language!r} is not one the programs ship"]
    forms = PLURAL_FORMS[language]
    messages = 0
    for context in root.iter("context"):
        context_name = context.findtext("name")
        for message in context.iter("message"):
            messages += 1
            source = message.findtext("source") or ""
            where = f"{name}: {context_name}: {source!r}"
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("unfinished", "vanished", "obsolete"):
                faults.append(f"{where} is {kind}")
                continue
            if message.get("numerus") == "yes":
                texts = [form.text or "" for form in translation.findall("numerusform")]
                if len(texts) != forms:
                    faults.append(f"{where} has {len(texts)} plural forms, {language} has {forms}")
            else:
                texts = [translation.text or ""]
            for text in texts:
                if not text.strip():
                    faults.append(f"{where} has an empty translation")
                missing = set(PLACEHOLDER.findall(source)) - set(PLACEHOLDER.findall(text))
                if missing:
                    faults.append(f"{where}: {text!r} lacks {', '.join(sorted(missing))}")
                if HasAccessKey(source) and not HasAccessKey(text):
                    faults.append(f"{where}: {text!r} has no access key")
    if messages == 0:
        faults.append(f"{name} holds no message")
    return faults


def StaleFaults(lupdate, sources_list, root, path):
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, os.path.basename(path))
        shutil.copyfile(path, copy)
        # The include folder lets lupdate see the classes' namespaces, which name the contexts.
        run = subprocess.run([lupdate, "-silent", "-locations", "none", "-I", root,
                              "@" + sources_list, "-ts", copy], capture_output=True, text=True)
        if run.returncode != 0:
            return [f"lupdate failed: {run.stderr.strip()}"]
        return [f"{fault} after lupdate: run the update_translations target" for fault in
                Faults(copy)]


def main(arguments):
    paths = arguments
    faults = []
    if arguments[:1] == ["--lupdate"]:
        lupdate, sources_list, root, *paths = arguments[1:]
        faults += StaleFaults(lupdate, sources_list, root, paths[1])
    faults += [fault for path in paths for fault in Faults(path)]
    for fault in faults:
        print(fault)
    print(f"{len(paths)} translation files checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
