<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ListItem</name>
    <message numerus="yes">
        <source>%1 bytes, entry %2 of %3</source>
        <translation>
            <numerusform>%1 byte, entry %2 of %3</numerusform>
            <numerusform>%1 bytes, entry %2 of %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameClashQuestionText</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewText</name>
    <message numerus="yes">
        <source>its fmt chunk holds %n byte(s), fewer than 16</source>
        <translation>
            <numerusform>its fmt chunk holds %n byte, fewer than 16</numerusform>
            <numerusform>its fmt chunk holds %n bytes, fewer than 16</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channels</source>
        <translation>
            <numerusform>%1 channel</numerusform>
            <numerusform>%1 channels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProblemWords</name>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SizeText</name>
    <message numerus="yes">
        <source>%1 byte(s)</source>
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>compiler_window::FindBar</name>
    <message numerus="yes">
        <source>Replaced %n match(es) of &quot;%1&quot;.</source>
        <translation>
            <numerusform>Replaced %n match of &quot;%1&quot;.</numerusform>
            <numerusform>Replaced %n matches of &quot;%1&quot;.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>compiler_window::Form1</name>
    <message numerus="yes">
        <source>Saved %1 (%2 bytes)</source>
        <translation>
            <numerusform>Saved %1 (%2 byte)</numerusform>
            <numerusform>Saved %1 (%2 bytes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>compiler_window::OutlineDialog</name>
    <message numerus="yes">
        <source>The first %n labels and frames of the script.</source>
        <translation>
            <numerusform>The first %n label or frame of the script.</numerusform>
            <numerusform>The first %n labels and frames of the script.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>mod_creator_window::Form1</name>
    <message numerus="yes">
        <source>%1 skipped</source>
        <translation>
            <numerusform>%1 skipped</numerusform>
            <numerusform>%1 skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kept beside an existing file</source>
        <translation>
            <numerusform>%1 kept beside an existing file</numerusform>
            <numerusform>%1 kept beside an existing file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unpacked %1 entries into %2</source>
        <translation>
            <numerusform>Unpacked %1 entry into %2</numerusform>
            <numerusform>Unpacked %1 entries into %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %1: %2 entries, %3</source>
        <translation>
            <numerusform>Saved %1: %2 entry, %3</numerusform>
            <numerusform>Saved %1: %2 entries, %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 entries, %3</source>
        <translation>
            <numerusform>%1 of %2 entries, %3</numerusform>
            <numerusform>%1 of %2 entries, %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is sound: %2 entries, %3</source>
        <translation>
            <numerusform>%1 is sound: %2 entry, %3</numerusform>
            <numerusform>%1 is sound: %2 entries, %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 archives tested: %2 sound, %3 damaged</source>
        <translation>
            <numerusform>%1 archive tested: %2 sound, %3 damaged</numerusform>
            <numerusform>%1 archives tested: %2 sound, %3 damaged</numerusform>
        </translation>
    </message>
</context>
</TS>
