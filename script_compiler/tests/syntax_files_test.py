"""The editors' syntax definitions that the build wrote: each file well formed, naming exactly the
commands and labels of the compiler's tables (as the writer prints them), and its expressions
reading sample lines as the compiler does.

    syntax_files_test.py SYNTAX_FOLDER WRITER
"""
import json
import pathlib
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def expect_equal(what, found, expected):
    if found != expected:
        fail("%s: %r, expected %r" % (what, found, expected))


def tables(writer):
    printed = subprocess.run([writer, "--tables"], check=True, capture_output=True,
                             text=True).stdout.splitlines()
    commands = [line.split(" ", 1)[1] for line in printed if line.startswith("command ")]
    labels = [line.split(" ", 1)[1] for line in printed if line.startswith("label ")]
    if not commands or not labels or len(commands) + len(labels) != len(printed):
        fail("the writer printed %r" % printed)
    return commands, labels


def alternatives(expression, before, after):
    """The names between `before` and `after` in a generated expression, parted by |."""
    start = expression.index(before) + len(before)
    return expression[start:expression.index(after, start)].split("|")


# Lines and what the compiler makes of them: a label, another name in brackets (an error), a
# command, a closing line, or a line it skips.
SAMPLE_LINES = [
    ("[normal]", "label"),
    ("[DIE]", "label"),
    ("[nosuch]", "unknown label"),
    ("[normal ]", "unknown label"),
    (" [normal]", "ignored"),
    ("[normal] ", "ignored"),
    ("setrect 0, 0, 64, 96, 1", "command"),
    ("Move 1 2 3 4 5", "command"),
    ("drawrect", "command"),
    ("setrec 1", "ignored"),
    ("drawrect\t1", "ignored"),
    ("setrect,1,2,3,4,5", "ignored"),
    (" drawrect 1", "ignored"),
    ("}", "closing"),
    ("} ", "ignored"),
]


def kind_of(line, label, unknown_label, closing, command):
    for kind, expression in (("label", label), ("unknown label", unknown_label),
                             ("closing", closing), ("command", command)):
        if re.match(expression, line):
            return kind
    return "ignored"


def check_kate(path, commands, labels):
    root = ElementTree.parse(path).getroot()
    expect_equal("Kate: the root", root.tag, "language")
    highlighting = root.find("highlighting")
    listed = [item.text for item in highlighting.find("list[@name='commands']")]
    expect_equal("Kate: the commands", listed, commands)
    lists = {element.get("name") for element in highlighting.iter("list")}
    contexts = {element.get("name") for element in highlighting.iter("context")}
    attributes = {element.get("name") for element in highlighting.iter("itemData")}
    rules = [rule for context in highlighting.iter("context") for rule in context]
    for context in highlighting.iter("context"):
        if context.get("attribute") not in attributes:
            fail("Kate: context %s has no attribute" % context.get("name"))
    for rule in rules:
        if rule.get("attribute") not in attributes:
            fail("Kate: %s names the attribute %r" % (rule.tag, rule.get("attribute")))
        target = rule.get("context", "#stay")
        if not target.startswith("#") and target not in contexts:
            fail("Kate: %s goes to the context %r" % (rule.tag, target))
        if rule.tag == "keyword" and rule.get("String") not in lists:
            fail("Kate: a keyword rule names the list %r" % rule.get("String"))
        if rule.tag == "RegExpr":
            re.compile(rule.get("String"))
    by_attribute = {rule.get("attribute"): rule.get("String") for rule in rules
                    if rule.tag == "RegExpr" and rule.get("column") == "0"}
    expect_equal("Kate: the labels", alternatives(by_attribute["Label"], "(?:", ")"), labels)
    # The keyword rule ends a command at a blank only, as the compiler does.
    keywords = root.find("general/keywords")
    weak = keywords.get("weakDeliminator")
    for separator in ("\t", ","):
        if separator not in weak:
            fail("Kate: %r ends a keyword" % separator)
    command = "^(?i:%s)(?= |$)" % "|".join(listed)
    for line, kind in SAMPLE_LINES:
        expect_equal("Kate: %r" % line,
                     kind_of(line, "(?i)" + by_attribute["Label"], by_attribute["Unknown Label"],
                             by_attribute["Brace"], command), kind)


def check_notepad(path, commands, labels):
    root = ElementTree.parse(path).getroot()
    expect_equal("Notepad++: the root", root.tag, "NotepadPlus")
    language = root.find("UserLang")
    if language is None or language.get("udlVersion") != "2.1":
        fail("Notepad++: no UserLang of version 2.1")
    lists = {}
    for element in language.find("KeywordLists"):
        if element.get("name") in lists:
            fail("Notepad++: the list %r twice" % element.get("name"))
        lists[element.get("name")] = (element.text or "").split()
    expect_equal("Notepad++: the commands", lists["Keywords1"], commands)
    expect_equal("Notepad++: the labels", lists["Keywords2"], ["[%s]" % label for label in labels])
    styles = [style.get("name") for style in language.find("Styles")]
    for number in range(1, 9):
        if "KEYWORDS%d" % number not in styles or "Keywords%d" % number not in lists:
            fail("Notepad++: keyword list %d or its style is missing" % number)


def check_textmate(path, commands, labels):
    grammar = json.loads(path.read_text(encoding="utf-8"))
    expect_equal("TextMate: the scope", grammar["scopeName"], "source.posewright")
    repository = grammar["repository"]
    for pattern in grammar["patterns"]:
        if pattern["include"][1:] not in repository:
            fail("TextMate: %r is not in the repository" % pattern["include"])

    def expressions(node):
        for key, value in node.items():
            if key in ("match", "begin", "end"):
                yield value
            elif isinstance(value, dict):
                yield from expressions(value)
            elif isinstance(value, list):
                for item in value:
                    yield from expressions(item)

    for expression in expressions(grammar):
        re.compile(expression)
    command = repository["command"]["begin"]
    expect_equal("TextMate: the commands", alternatives(command, "(?i:(", "))"), commands)
    label = repository["label"]["match"]
    expect_equal("TextMate: the labels", alternatives(label, "(?i:", ")"), labels)
    for line, kind in SAMPLE_LINES:
        expect_equal("TextMate: %r" % line,
                     kind_of(line, label, repository["unknown-label"]["match"],
                             repository["closing"]["match"], command), kind)


def main(folder, writer):
    commands, labels = tables(writer)
    folder = pathlib.Path(folder)
    check_kate(folder / "posewright.xml", commands, labels)
    check_notepad(folder / "posewright-notepad++.xml", commands, labels)
    check_textmate(folder / "posewright.tmLanguage.json", commands, labels)
    print("syntax files: %d commands and %d labels in each of three files" %
          (len(commands), len(labels)))


if __name__ == "__main__":
    main(*sys.argv[1:3])
