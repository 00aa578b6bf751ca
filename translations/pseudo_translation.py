#!/usr/bin/env python3
"""Writes a pseudo-translation of a .ts file's source texts, for the window tests:
   pseudo_translation.py SOURCE.ts OUTPUT.ts

Each text becomes "[~ TEXT ~~~ ~]", 40 % longer than TEXT (at least the six characters of the
markers), so that a text a window shows without the markers was never translated, and one whose
closing "~]" cannot be seen was cut off. Placeholders, access keys and line breaks stay as they
are; a file dialog's filter keeps its patterns outside the markers, where the dialog reads them.
"""
import math
import re
import sys
import xml.etree.ElementTree as ElementTree

FILTER = re.compile(r"^(.*) (\([^()]*\*[^()]*\))$", re.DOTALL)


def Pseudo(text):
    filter_match = FILTER.match(text)
    if filter_match:
        return Pseudo(filter_match.group(1)) + " " + filter_match.group(2)
    padding = max(1, math.ceil(len(text) * 0.4) - len("[~  ~]"))
    return "[~ " + text + " " + "~" * padding + " ~]"


def main(source_path, output_path):
    tree = ElementTree.parse(source_path)
    root = tree.getroot()
    # English's plural rules: the two forms.
    root.set("language", "en")
    for message in root.iter("message"):
        translation = message.find("translation")
        if translation.get("type") in ("vanished", "obsolete"):
            continue
        translation.attrib.pop("type", None)
        text = Pseudo(message.find("source").text or "")
        for form in list(translation):
            translation.remove(form)
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                ElementTree.SubElement(translation, "numerusform").text = text
        else:
            translation.text = text
    with open(output_path, "wb") as output:
        output.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(output, encoding="utf-8")


if __name__ == "__main__":
    main(*sys.argv[1:])
