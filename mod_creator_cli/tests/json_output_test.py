#!/usr/bin/env python3
"""The JSON of `bundlesmith list --json` and `bundlesmith diff --json`, read by Python's own parser.

    json_output_test.py BUNDLESMITH

Each output must be valid UTF-8 and one JSON document that json.loads accepts as it stands (it
refuses raw control characters in strings); the values are then checked, names decoded as a
script would see them.
"""
import hashlib
import json
import os
import subprocess
import sys
import tempfile
import unittest

BUNDLESMITH = ""


def archive_bytes(entries):
    """A mod archive of (name as Windows-1252 bytes, content) entries, each in one chunk."""
    data = b"PlumoFile" + bytes([len(entries)])
    for name, content in entries:
        assert 1 <= len(content) <= 256
        data += bytes([len(name)]) + name + bytes([len(content) - 1]) + content + b"\x00"
    return data


class JsonOutputTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.work = self.folder.name

    def tearDown(self):
        self.folder.cleanup()

    def write(self, name, content):
        path = os.path.join(os.fsencode(self.work), name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as file:
            file.write(content)

    def run_json(self, *arguments, status=0):
        done = subprocess.run([BUNDLESMITH, *arguments], cwd=self.work, capture_output=True)
        self.assertEqual(done.returncode, status, done.stderr)
        self.assertEqual(done.stderr, b"")
        self.assertTrue(done.stdout.endswith(b"\n"))
        self.assertEqual(done.stdout.count(b"\n"), 1, "one line")
        return json.loads(done.stdout.decode("utf-8"))

    # Names that would break a line or a terminal, and Windows-1252 letters, come back as the
    # characters they are.
    def test_list_gives_each_entry_with_its_name_decoded(self):
        names = [b"two\nlines", b"\x1b]0;title\x07", b'say "hi"', b"caf\xe9 \x80", b"c1 \x9d",
                 b"del\x7f"]
        self.write(b"m.dat", archive_bytes([(name, b"x" * (index + 1))
                                            for index, name in enumerate(names)]))
        listed = self.run_json("list", "--json", "m.dat")
        self.assertEqual(listed, {
            "archive": "m.dat",
            "entries": [
                {"name": "two\nlines", "size": 1, "position": 1},
                {"name": "\x1b]0;title\x07", "size": 2, "position": 2},
                {"name": 'say "hi"', "size": 3, "position": 3},
                {"name": "caf\u00e9 \u20ac", "size": 4, "position": 4},
                {"name": "c1 \x9d", "size": 5, "position": 5},
                {"name": "del\x7f", "size": 6, "position": 6},
            ],
        })

    def test_list_of_no_entries_is_an_empty_list(self):
        self.write(b"empty.dat", b"PlumoFile\x00")
        self.assertEqual(self.run_json("list", "--json", "empty.dat"),
                         {"archive": "empty.dat", "entries": []})

    def test_diff_of_equal_mods_says_so(self):
        self.write(b"m.dat", archive_bytes([(b"b.txt", b"b"), (b"a.txt", b"a")]))
        self.write(b"mod/a.txt", b"a")
        self.write(b"mod/b.txt", b"b")
        compared = self.run_json("diff", "--json", "m.dat", "mod")
        self.assertEqual(compared, {
            "equal": True,
            "a": {"path": "m.dat", "form": "archive"},
            "b": {"path": "mod", "form": "folder"},
            "differences": [],
        })

    # Every kind, positions only where an archive gives them, the content's SHA-256, and a
    # folder's names: one that is not UTF-8, whose byte becomes U+FFFD, one with a tab.
    def test_diff_gives_every_difference_with_both_entries(self):
        self.write(b"old.dat", archive_bytes([(b"skin.bmp", b"skin"), (b"Font.bmp", b"font"),
                                              (b"gone.txt", b"gone")]))
        self.write(b"new.dat", archive_bytes([(b"font.bmp", b"font"), (b"skin.bmp", b"skin!"),
                                              (b"new one.txt", b"n")]))
        self.write(b"mod/bad\xff.txt", b"bad")
        self.write(b"mod/gone.txt", b"gone")
        self.write(b"mod/tab\there", b"t")

        def entry(name, content, position):
            return {"name": name, "size": len(content), "position": position,
                    "sha256": hashlib.sha256(content).hexdigest()}

        compared = self.run_json("diff", "old.dat", "new.dat", "--json", status=1)
        self.assertEqual(compared["equal"], False)
        self.assertEqual(compared["differences"], [
            {"kind": "removed", "a": entry("gone.txt", b"gone", 3), "b": None},
            {"kind": "added", "a": None, "b": entry("new one.txt", b"n", 3)},
            {"kind": "changed", "a": entry("skin.bmp", b"skin", 1),
             "b": entry("skin.bmp", b"skin!", 2)},
            {"kind": "renamed", "a": entry("Font.bmp", b"font", 2),
             "b": entry("font.bmp", b"font", 1)},
        ])

        against_folder = self.run_json("diff", "--json", "mod", "old.dat", status=1)
        self.assertEqual(against_folder["a"], {"path": "mod", "form": "folder"})
        self.assertEqual(against_folder["differences"][:2], [
            {"kind": "removed", "a": entry("bad\ufffd.txt", b"bad", None), "b": None},
            {"kind": "removed", "a": entry("tab\there", b"t", None), "b": None},
        ])
        self.assertEqual([d["kind"] for d in against_folder["differences"]],
                         ["removed", "removed", "added", "added"])


if __name__ == "__main__":
    BUNDLESMITH = sys.argv.pop(1)
    unittest.main()
