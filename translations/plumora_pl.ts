<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>DroppedFileText</name>
    <message>
        <location filename="../compiler_window/dropped_file_script.cpp" line="+42"/>
        <source>It is a folder</source>
        <translation>To jest folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Larger than %1 MiB, more than the window takes</source>
        <translation>Większy niż %1 MiB, więcej, niż okno przyjmuje</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not UTF-8 text: byte %1 starts no UTF-8 character</source>
        <translation>To nie jest tekst UTF-8: bajt %1 nie zaczyna żadnego znaku UTF-8</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Byte %1: %2</source>
        <translation>Bajt %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Its script would be larger than %1 MiB, more than the window takes</source>
        <translation>Jego skrypt byłby większy niż %1 MiB, więcej, niż okno przyjmuje</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not a script</source>
        <translation>To nie jest skrypt</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <location filename="../mod_creator_window/file_dialog.cpp" line="+38"/>
        <source>Open archive</source>
        <translation>Otwórz archiwum</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+12"/>
        <source>Mod archives (*.dat)</source>
        <translation>Archiwa modów (*.dat)</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+12"/>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unpack into folder</source>
        <translation>Rozpakuj do folderu</translation>
    </message>
</context>
<context>
    <name>HelpMenuText</name>
    <message>
        <location filename="../window_common/help_menu.cpp" line="+46"/>
        <location line="+1"/>
        <location line="+4"/>
        <source>Keyboard shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Action</source>
        <translation>Czynność</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show &amp;notices</source>
        <translation>Pokaż &amp;informacje</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Skróty klawiszowe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;About %1</source>
        <translation>&amp;O programie %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 %2
%3

Built with Qt %4, running on Qt %5.</source>
        <translation>%1 %2
%3

Zbudowano z Qt %4, działa na Qt %5.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Qt is available under the GNU LGPL version 3.</source>
        <translation>Qt jest dostępne na licencji GNU LGPL w wersji 3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qt is available under the GNU LGPL version 3. The licences and notices of what is shipped with the program are in %1.</source>
        <translation>Qt jest dostępne na licencji GNU LGPL w wersji 3. Licencje i informacje o tym, co jest dostarczane z programem, znajdują się w %1.</translation>
    </message>
</context>
<context>
    <name>JobProgress</name>
    <message>
        <location filename="../window_common/job_progress.cpp" line="+24"/>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
</context>
<context>
    <name>ListItem</name>
    <message>
        <location filename="../mod_creator_window/list_items.cpp" line="+36"/>
        <source>%1  (from %2)</source>
        <translation>%1  (z %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, from the file %2</source>
        <translation>%1, z pliku %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1  (in %2)</source>
        <translation>%1  (w %2)</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 bytes, entry %2 of %3</source>
        <translation>
            <numerusform>%1 bajt, pozycja %2 z %3</numerusform>
            <numerusform>%1 bajty, pozycja %2 z %3</numerusform>
            <numerusform>%1 bajtów, pozycja %2 z %3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, in the archive %2</source>
        <translation>%1, w archiwum %2</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1  (edited)</source>
        <translation>%1  (zmieniony)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, edited</source>
        <translation>%1, zmieniony</translation>
    </message>
</context>
<context>
    <name>NameClashQuestionText</name>
    <message numerus="yes">
        <location filename="../mod_creator_window/name_clash_question.cpp" line="+27"/>
        <source>and %n more</source>
        <translation>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The list already has an entry of this name:</source>
        <translation>Lista ma już pozycję o tej nazwie:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The list already has entries of these names:</source>
        <translation>Lista ma już pozycje o tych nazwach:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace them in place with the new files?</source>
        <translation>Zastąpić je na miejscu nowymi plikami?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replace listed entries?</source>
        <translation>Zastąpić pozycje listy?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Replace in place</source>
        <translation>&amp;Zastąp na miejscu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add anyway</source>
        <translation>&amp;Dodaj mimo to</translation>
    </message>
</context>
<context>
    <name>PreviewText</name>
    <message>
        <location filename="../mod_creator_window/preview_content.cpp" line="+39"/>
        <source>First %1 of %2 shown</source>
        <translation>Pokazano pierwsze %1 z %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>lines longer than %1 characters broken</source>
        <translation>wiersze dłuższe niż %1 znaków złamane</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: empty, nothing to show</source>
        <translation>%1: pusty, nic do pokazania</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2 image, %3 × %4 pixels, %5 bits per pixel (%6)</source>
        <translation>%1: obraz %2, %3 × %4 pikseli, %5 bitów na piksel (%6)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: too large to preview; the preview decodes images of at most %2 and %3 pixels a side</source>
        <translation>%1: za duży na podgląd; podgląd dekoduje obrazy o boku co najwyżej %2 i %3 pikseli</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: not a readable image: %2</source>
        <translation>%1: nieczytelny obraz: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: text, UTF-8 (%2)</source>
        <translation>%1: tekst, UTF-8 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: text, Windows-1252 (%2)</source>
        <translation>%1: tekst, Windows-1252 (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: data, shown as bytes (%2)</source>
        <translation>%1: dane, pokazane jako bajty (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: not a readable WAV file: %2; shown as bytes</source>
        <translation>%1: nieczytelny plik WAV: %2; pokazany jako bajty</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stereo</source>
        <translation>stereo</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 channels</source>
        <translation>
            <numerusform>%1 kanał</numerusform>
            <numerusform>%1 kanały</numerusform>
            <numerusform>%1 kanałów</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 seconds</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>length unknown</source>
        <translation>długość nieznana</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: WAV sound, %2, %3, %4 Hz, %5 bits, %6 (%7)</source>
        <translation>%1: dźwięk WAV, %2, %3, %4 Hz, %5 bitów, %6 (%7)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Format: %1
Channels: %2 (%3)
Sample rate: %4 Hz
Bits per sample: %5
Length: %6</source>
        <translation>Format: %1
Kanały: %2 (%3)
Częstotliwość próbkowania: %4 Hz
Bity na próbkę: %5
Długość: %6</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it does not begin with a RIFF WAVE header</source>
        <translation>nie zaczyna się nagłówkiem RIFF WAVE</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>its fmt chunk holds %n byte(s), fewer than 16</source>
        <translation>
            <numerusform>jego blok fmt ma %n bajt, mniej niż 16</numerusform>
            <numerusform>jego blok fmt ma %n bajty, mniej niż 16</numerusform>
            <numerusform>jego blok fmt ma %n bajtów, mniej niż 16</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no fmt chunk in its first %1</source>
        <translation>brak bloku fmt w pierwszych %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its fmt chunk gives no channels</source>
        <translation>jego blok fmt nie podaje kanałów</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its fmt chunk gives a sample rate of 0</source>
        <translation>jego blok fmt podaje częstotliwość próbkowania 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PCM</source>
        <translation>PCM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Microsoft ADPCM</source>
        <translation>Microsoft ADPCM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IEEE float</source>
        <translation>zmiennoprzecinkowy IEEE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A-law</source>
        <translation>A-law</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>µ-law</source>
        <translation>µ-law</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IMA ADPCM</source>
        <translation>IMA ADPCM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GSM 6.10</source>
        <translation>GSM 6.10</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MPEG</source>
        <translation>MPEG</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MPEG Layer 3</source>
        <translation>MPEG Layer 3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>extensible</source>
        <translation>rozszerzalny</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>format 0x%1</source>
        <translation>format 0x%1</translation>
    </message>
</context>
<context>
    <name>ProblemWords</name>
    <message numerus="yes">
        <location filename="../compiler_window/problem_text.cpp" line="+19"/>
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n błąd</numerusform>
            <numerusform>%n błędy</numerusform>
            <numerusform>%n błędów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n ostrzeżenie</numerusform>
            <numerusform>%n ostrzeżenia</numerusform>
            <numerusform>%n ostrzeżeń</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This line is ignored: its keyword &quot;%1&quot; is not a command.</source>
        <translation>Ten wiersz jest pomijany: jego słowo kluczowe „%1” nie jest poleceniem.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This line is ignored: it begins with a blank, so its keyword is empty, which is not a command.</source>
        <translation>Ten wiersz jest pomijany: zaczyna się od spacji, więc jego słowo kluczowe jest puste, a to nie jest polecenie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This line is ignored: the blanks outside its brackets make it no label.</source>
        <translation>Ten wiersz jest pomijany: spacje poza nawiasami sprawiają, że nie jest etykietą.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This line is ignored: the blanks beside its &quot;}&quot; make it no closing line, so it closes no frame.</source>
        <translation>Ten wiersz jest pomijany: spacje obok „}” sprawiają, że nie jest wierszem zamykającym, więc nie zamyka żadnej klatki.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This line is ignored.</source>
        <translation>Ten wiersz jest pomijany.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Line %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Correct the keyword: %1</source>
        <translation>Popraw słowo kluczowe: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Correct the label: %1</source>
        <translation>Popraw etykietę: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove the blanks at the start: %1</source>
        <translation>Usuń spacje na początku: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove the blanks around the label: %1</source>
        <translation>Usuń spacje wokół etykiety: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove the blanks beside the brace: %1</source>
        <translation>Usuń spacje obok nawiasu: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Part the parameters as the compiler reads them: %1</source>
        <translation>Rozdziel parametry tak, jak czyta je kompilator: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No problems</source>
        <translation>Brak problemów</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>QMenu</name>
    <message>
        <location filename="../compiler_window/text_box_menu.cpp" line="+15"/>
        <source>Script menu</source>
        <translation>Menu skryptu</translation>
    </message>
</context>
<context>
    <name>QPlainTextEdit</name>
    <message>
        <location filename="../compiler_window/text_box_edit_actions.cpp" line="+38"/>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select &amp;all</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
</context>
<context>
    <name>ReplaceQuestion</name>
    <message>
        <location filename="../mod_creator_window/replace_question.cpp" line="+35"/>
        <source>Existing file: %1, modified %2</source>
        <translation>Istniejący plik: %1, zmieniony %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Existing file: modified %1</source>
        <translation>Istniejący plik: zmieniony %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Existing file: size and date unknown</source>
        <translation>Istniejący plik: rozmiar i data nieznane</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Entry of %1: %2, archive modified %3</source>
        <translation>Pozycja z %1: %2, archiwum zmienione %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 już istnieje. Zastąpić?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replace file</source>
        <translation>Zastąp plik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Replace</source>
        <translation>&amp;Zastąp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace &amp;all</source>
        <translation>Zastąp &amp;wszystkie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Skip</source>
        <translation>&amp;Pomiń</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;kip all</source>
        <translation>P&amp;omiń wszystkie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep &amp;both</source>
        <translation>Zachowaj &amp;oba</translation>
    </message>
</context>
<context>
    <name>ScriptFileDialogText</name>
    <message>
        <location filename="../compiler_window/script_file_dialog.cpp" line="+18"/>
        <source>Plumora files (*.txt *.chr)</source>
        <translation>Pliki Plumora (*.txt *.chr)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scripts (*.txt)</source>
        <translation>Skrypty (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Character files (*.chr)</source>
        <translation>Pliki postaci (*.chr)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Open script or character file</source>
        <translation>Otwórz skrypt lub plik postaci</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save script as</source>
        <translation>Zapisz skrypt jako</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save character file as</source>
        <translation>Zapisz plik postaci jako</translation>
    </message>
</context>
<context>
    <name>SizeText</name>
    <message>
        <location filename="../window_common/size_text.cpp" line="+22"/>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 PB</source>
        <translation>%1 PB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 EB</source>
        <translation>%1 EB</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%1 byte(s)</source>
        <translation>
            <numerusform>%1 bajt</numerusform>
            <numerusform>%1 bajty</numerusform>
            <numerusform>%1 bajtów</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>UnsavedListQuestionText</name>
    <message>
        <location filename="../mod_creator_window/unsaved_list_question.cpp" line="+25"/>
        <source>The list has changes that no archive holds. Save them first?</source>
        <translation>Lista ma zmiany, których nie ma żadne archiwum. Najpierw je zapisać?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the list?</source>
        <translation>Zapisać listę?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save...</source>
        <translation>&amp;Zapisz...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do&amp;n&apos;t save</source>
        <translation>&amp;Nie zapisuj</translation>
    </message>
</context>
<context>
    <name>UnsavedScriptQuestionText</name>
    <message>
        <location filename="../compiler_window/unsaved_script_question.cpp" line="+24"/>
        <source>the new script</source>
        <translation>nowy skrypt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save changes to %1?</source>
        <translation>Zapisać zmiany w %1?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save the script?</source>
        <translation>Zapisać skrypt?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do&amp;n&apos;t save</source>
        <translation>&amp;Nie zapisuj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>WindowFrame</name>
    <message>
        <location filename="../window_common/window_frame.cpp" line="+95"/>
        <source>Menu bar</source>
        <translation>Pasek menu</translation>
    </message>
</context>
<context>
    <name>compiler_window::EditorTools</name>
    <message>
        <location filename="../compiler_window/editor_tools.cpp" line="+46"/>
        <source>&amp;Find...</source>
        <translation>&amp;Znajdź...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rep&amp;lace...</source>
        <translation>Z&amp;astąp...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find ne&amp;xt</source>
        <translation>Znajdź następn&amp;y</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find previ&amp;ous</source>
        <translation>Znajdź poprzedn&amp;i</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Co&amp;mplete</source>
        <translation>&amp;Uzupełnij</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show param&amp;eters</source>
        <translation>Pokaż param&amp;etry</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Fold</source>
        <translation>&amp;Zwiń</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Unfold</source>
        <translation>&amp;Rozwiń</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Outline...</source>
        <translation>&amp;Konspekt...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go to &amp;line...</source>
        <translation>Przejdź do &amp;wiersza...</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Go</source>
        <translation>Przej&amp;dź</translation>
    </message>
</context>
<context>
    <name>compiler_window::FindBar</name>
    <message>
        <location filename="../compiler_window/find_bar.cpp" line="+56"/>
        <source>Find and replace</source>
        <translation>Znajdź i zastąp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finds text in the script and replaces it</source>
        <translation>Znajduje tekst w skrypcie i go zastępuje</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Znajdź:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The text to find; Enter finds the next, Shift+Enter the previous</source>
        <translation>Tekst do znalezienia; Enter znajduje następny, Shift+Enter poprzedni</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Re&amp;place with:</source>
        <translation>Zas&amp;tąp przez:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace with</source>
        <translation>Zastąp przez</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The text that replaces each match; Enter replaces one</source>
        <translation>Tekst, który zastępuje każde trafienie; Enter zastępuje jedno</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Previo&amp;us</source>
        <translation>Poprze&amp;dni</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Previous match</source>
        <translation>Poprzednie trafienie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selects the match before the caret (Shift+F3)</source>
        <translation>Zaznacza trafienie przed kursorem (Shift+F3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ne&amp;xt</source>
        <translation>Nas&amp;tępny</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Next match</source>
        <translation>Następne trafienie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Selects the match after the caret (F3)</source>
        <translation>Zaznacza trafienie za kursorem (F3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Replace</source>
        <translation>&amp;Zastąp</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replaces the selected match and selects the next</source>
        <translation>Zastępuje zaznaczone trafienie i zaznacza następne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace &amp;all</source>
        <translation>Zastąp &amp;wszystkie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replace all</source>
        <translation>Zastąp wszystkie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replaces every match in the script, as one step to undo</source>
        <translation>Zastępuje każde trafienie w skrypcie, jako jeden krok do cofnięcia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Match case</source>
        <translation>&amp;Uwzględniaj wielkość liter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Match case</source>
        <translation>Uwzględniaj wielkość liter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Finds only the letter case typed; keywords and labels ignore case, so it is off at first</source>
        <translation>Znajduje tylko wpisaną wielkość liter; słowa kluczowe i etykiety jej nie rozróżniają, więc na początku jest wyłączone</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Whole words</source>
        <translation>&amp;Całe wyrazy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Whole words</source>
        <translation>Całe wyrazy</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Finds the text only where no letter, digit or _ stands right before or after it</source>
        <translation>Znajduje tekst tylko tam, gdzie tuż przed nim ani po nim nie stoi litera, cyfra ani _</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close find bar</source>
        <translation>Zamknij pasek wyszukiwania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closes the bar and returns to the script (Escape)</source>
        <translation>Zamyka pasek i wraca do skryptu (Escape)</translation>
    </message>
    <message>
        <location line="+151"/>
        <location line="+58"/>
        <source>&quot;%1&quot; is not in the script.</source>
        <translation>„%1” nie występuje w skrypcie.</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>Found &quot;%1&quot; on line %2.</source>
        <translation>Znaleziono „%1” w wierszu %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Found &quot;%1&quot; on line %2, going on from the top.</source>
        <translation>Znaleziono „%1” w wierszu %2, dalej od początku.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Found &quot;%1&quot; on line %2, going on from the bottom.</source>
        <translation>Znaleziono „%1” w wierszu %2, dalej od końca.</translation>
    </message>
    <message numerus="yes">
        <location line="+50"/>
        <source>Replaced %n match(es) of &quot;%1&quot;.</source>
        <translation>
            <numerusform>Zastąpiono %n trafienie „%1”.</numerusform>
            <numerusform>Zastąpiono %n trafienia „%1”.</numerusform>
            <numerusform>Zastąpiono %n trafień „%1”.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>compiler_window::FoldMargin</name>
    <message>
        <location filename="../compiler_window/fold_margin.cpp" line="+37"/>
        <source>Folding</source>
        <translation>Zwijanie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A marker where each section and frame starts: a click folds or unfolds it, as Ctrl+Shift+[ and Ctrl+Shift+] do on the caret&apos;s line</source>
        <translation>Znacznik tam, gdzie zaczyna się każda sekcja i klatka: kliknięcie zwija ją lub rozwija, jak Ctrl+Shift+[ i Ctrl+Shift+] w wierszu kursora</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Unfold lines %1 to %2</source>
        <translation>Rozwiń wiersze od %1 do %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fold lines %1 to %2</source>
        <translation>Zwiń wiersze od %1 do %2</translation>
    </message>
</context>
<context>
    <name>compiler_window::Form1</name>
    <message>
        <location filename="../compiler_window/form1.cpp" line="+84"/>
        <source>Script</source>
        <translation>Skrypt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The character script: labels and commands, one per line</source>
        <translation>Skrypt postaci: etykiety i polecenia, po jednym w wierszu</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compiles the script and writes the character file %1</source>
        <translation>Kompiluje skrypt i zapisuje plik postaci %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save character file</source>
        <translation>&amp;Zapisz plik postaci</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save c&amp;haracter file as...</source>
        <translation>Zapisz plik postaci &amp;jako...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save scr&amp;ipt</source>
        <translation>Zapisz skr&amp;ypt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save script &amp;as...</source>
        <translation>Zapisz skrypt j&amp;ako...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open &amp;recent</source>
        <translation>Ostatnio otwie&amp;rane</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Compiles character scripts into the character files that Plumora reads.</source>
        <translation>Kompiluje skrypty postaci do plików postaci, które czyta Plumora.</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+32"/>
        <location line="+86"/>
        <source>Nothing written: cannot write file %1: %2.</source>
        <translation>Nic nie zapisano: nie można zapisać pliku %1: %2.</translation>
    </message>
    <message>
        <location line="-113"/>
        <location line="+31"/>
        <location line="+86"/>
        <source>Cannot write file %1:
%2.</source>
        <translation>Nie można zapisać pliku %1:
%2.</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>Save character file as... (Ctrl+Alt+S) writes the character file to a place of your choice.</source>
        <translation>Zapisz plik postaci jako... (Ctrl+Alt+S) zapisuje plik postaci w wybranym miejscu.</translation>
    </message>
    <message numerus="yes">
        <location line="+37"/>
        <source>Saved %1 (%2 bytes)</source>
        <translation>
            <numerusform>Zapisano %1 (%2 bajt)</numerusform>
            <numerusform>Zapisano %1 (%2 bajty)</numerusform>
            <numerusform>Zapisano %1 (%2 bajtów)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Nothing opened: cannot read file %1: %2.</source>
        <translation>Nic nie otwarto: nie można odczytać pliku %1: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot read file %1:
%2.</source>
        <translation>Nie można odczytać pliku %1:
%2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Opened %1</source>
        <translation>Otwarto %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: no such file; it is taken off the recent files.</source>
        <translation>%1: nie ma takiego pliku; usunięto go z ostatnio otwieranych plików.</translation>
    </message>
</context>
<context>
    <name>compiler_window::GoToLineDialog</name>
    <message>
        <location filename="../compiler_window/go_to_line_dialog.cpp" line="+32"/>
        <source>&quot;%1&quot; is not a line number: type a whole number from 1 to %2.</source>
        <translation>„%1” nie jest numerem wiersza: wpisz liczbę całkowitą od 1 do %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>There is no line %1: the script has only line 1.</source>
        <translation>Nie ma wiersza %1: skrypt ma tylko wiersz 1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is no line %1: the script has lines 1 to %2.</source>
        <translation>Nie ma wiersza %1: skrypt ma wiersze od 1 do %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+1"/>
        <source>Go to line</source>
        <translation>Przejdź do wiersza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puts the caret at the start of a line chosen by its number</source>
        <translation>Ustawia kursor na początku wiersza wybranego po numerze</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Line number, 1 to %1:</source>
        <translation>&amp;Numer wiersza, od 1 do %1:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Line number</source>
        <translation>Numer wiersza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A number from 1 to %1</source>
        <translation>Liczba od 1 do %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Go</source>
        <translation>Przej&amp;dź</translation>
    </message>
</context>
<context>
    <name>compiler_window::LineNumberMargin</name>
    <message>
        <location filename="../compiler_window/line_number_margin.cpp" line="+31"/>
        <source>Line numbers</source>
        <translation>Numery wierszy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The number of each line of the script, as messages name them</source>
        <translation>Numer każdego wiersza skryptu, tak jak podają go komunikaty</translation>
    </message>
</context>
<context>
    <name>compiler_window::OutlineDialog</name>
    <message>
        <location filename="../compiler_window/outline_dialog.cpp" line="+37"/>
        <location line="+1"/>
        <source>Outline</source>
        <translation>Konspekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The labels and frames of the script, with their lines</source>
        <translation>Etykiety i klatki skryptu, z ich wierszami</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtr:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lists only the labels and frames whose line holds this text, or whose number starts with it; Up and Down choose, Enter goes there</source>
        <translation>Pokazuje tylko etykiety i klatki, których wiersz zawiera ten tekst lub których numer od niego się zaczyna; Góra i Dół wybierają, Enter tam przechodzi</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Labels and frames</source>
        <translation>Etykiety i klatki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter or a double click goes to the chosen line</source>
        <translation>Enter lub dwukrotne kliknięcie przechodzi do wybranego wiersza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line</source>
        <translation>Wiersz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Label or frame</source>
        <translation>Etykieta lub klatka</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Go</source>
        <translation>Przej&amp;dź</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Reading the script...</source>
        <translation>Czytanie skryptu...</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The script has no labels and no frames.</source>
        <translation>Skrypt nie ma etykiet ani klatek.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No label or frame holds &quot;%1&quot;.</source>
        <translation>Żadna etykieta ani klatka nie zawiera „%1”.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The first %n labels and frames of the script.</source>
        <translation>
            <numerusform>Pierwsza %n etykieta lub klatka skryptu.</numerusform>
            <numerusform>Pierwsze %n etykiety i klatki skryptu.</numerusform>
            <numerusform>Pierwszych %n etykiet i klatek skryptu.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>compiler_window::ParameterHint</name>
    <message>
        <location filename="../compiler_window/parameter_hint.cpp" line="+24"/>
        <source>one number</source>
        <translation>jedna liczba</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>two numbers</source>
        <translation>dwie liczby</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>three numbers</source>
        <translation>trzy liczby</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>four numbers</source>
        <translation>cztery liczby</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>five numbers</source>
        <translation>pięć liczb</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 numbers</source>
        <translation>%1 liczb</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 to %2</source>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2, %3, then {; the frame runs to the next line that holds only }</source>
        <translation>%1: %2, %3, potem {; klatka sięga do następnego wiersza, który zawiera tylko }</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; commas are ignored</source>
        <translation>; przecinki są pomijane</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What the parameters of the caret&apos;s command are</source>
        <translation>Jakie parametry ma polecenie przy kursorze</translation>
    </message>
</context>
<context>
    <name>compiler_window::ProblemListModel</name>
    <message>
        <location filename="../compiler_window/problems_panel.cpp" line="+55"/>
        <source>Error on line %1: %2</source>
        <translation>Błąd w wierszu %1: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Warning on line %1: %2</source>
        <translation>Ostrzeżenie w wierszu %1: %2</translation>
    </message>
</context>
<context>
    <name>compiler_window::ProblemsPanel</name>
    <message>
        <location line="+15"/>
        <location line="+1"/>
        <location line="+44"/>
        <source>Problems</source>
        <translation>Problemy</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Every problem of the script, with its line</source>
        <translation>Każdy problem skryptu, z jego wierszem</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pro&amp;blems</source>
        <translation>Pro&amp;blemy</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Opens the problems list</source>
        <translation>Otwiera listę problemów</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>How many errors and warnings the script has</source>
        <translation>Ile błędów i ostrzeżeń ma skrypt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Every problem of the script, with its line; Enter goes to the line</source>
        <translation>Każdy problem skryptu, z jego wierszem; Enter przechodzi do wiersza</translation>
    </message>
</context>
<context>
    <name>compiler_window::QuickFixMenu</name>
    <message>
        <location filename="../compiler_window/quick_fix_menu.cpp" line="+21"/>
        <source>&amp;Quick fix...</source>
        <translation>&amp;Szybka poprawka...</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+29"/>
        <source>Quick fixes</source>
        <translation>Szybkie poprawki</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>&amp;Quick fix</source>
        <translation>&amp;Szybka poprawka</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>No quick fix for this line.</source>
        <translation>Brak szybkiej poprawki dla tego wiersza.</translation>
    </message>
</context>
<context>
    <name>compiler_window::ScriptCompleter</name>
    <message>
        <location filename="../compiler_window/script_completer.cpp" line="+77"/>
        <source>Completions</source>
        <translation>Uzupełnienia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words that fit here; Enter or Tab takes one, Escape closes the list</source>
        <translation>Słowa, które tu pasują; Enter lub Tab wybiera jedno, Escape zamyka listę</translation>
    </message>
</context>
<context>
    <name>compiler_window::ScriptEditor</name>
    <message>
        <location filename="../compiler_window/script_editor.cpp" line="+71"/>
        <source>&amp;Go to error</source>
        <translation>Prze&amp;jdź do błędu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Next problem</source>
        <translation>&amp;Następny problem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre&amp;vious problem</source>
        <translation>Poprze&amp;dni problem</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>No error found in the script.</source>
        <translation>Nie znaleziono błędu w skrypcie.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+8"/>
        <source>No problem found in the script.</source>
        <translation>Nie znaleziono problemu w skrypcie.</translation>
    </message>
</context>
<context>
    <name>mod_creator_window::Form1</name>
    <message numerus="yes">
        <location filename="../mod_creator_window/form1.cpp" line="+69"/>
        <source>%1 skipped</source>
        <translation>
            <numerusform>%1 pominięta</numerusform>
            <numerusform>%1 pominięte</numerusform>
            <numerusform>%1 pominiętych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 kept beside an existing file</source>
        <translation>
            <numerusform>%1 zachowana obok istniejącego pliku</numerusform>
            <numerusform>%1 zachowane obok istniejących plików</numerusform>
            <numerusform>%1 zachowanych obok istniejących plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Unpacked %1 entries into %2</source>
        <translation>
            <numerusform>Rozpakowano %1 pozycję do %2</numerusform>
            <numerusform>Rozpakowano %1 pozycje do %2</numerusform>
            <numerusform>Rozpakowano %1 pozycji do %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Adds files to the end of the list</source>
        <translation>Dodaje pliki na końcu listy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Removes the selected entries from the list</source>
        <translation>Usuwa zaznaczone pozycje z listy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Packs the listed files and entries into a mod archive</source>
        <translation>Pakuje pliki i pozycje z listy do archiwum moda</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The files and archive entries to pack, in the order they are stored</source>
        <translation>Pliki i pozycje archiwów do spakowania, w kolejności zapisu</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>&amp;Add...</source>
        <translation>&amp;Dodaj...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open archive...</source>
        <translation>&amp;Otwórz archiwum...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save...</source>
        <translation>&amp;Zapisz...</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+538"/>
        <source>Save &amp;to archive</source>
        <translation>Zapisz do &amp;archiwum</translation>
    </message>
    <message>
        <location line="-537"/>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move &amp;up</source>
        <translation>Przesuń w &amp;górę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move &amp;down</source>
        <translation>Przesuń w dó&amp;ł</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select a&amp;ll</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace &amp;with file...</source>
        <translation>Zastąp &amp;plikiem...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ed&amp;it...</source>
        <translation>&amp;Edytuj...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unpack &amp;selected...</source>
        <translation>Rozpakuj &amp;zaznaczone...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unpack &amp;all...</source>
        <translation>Rozpakuj wszys&amp;tko...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Test archive</source>
        <translation>&amp;Sprawdź archiwum</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Files menu</source>
        <translation>Menu plików</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open &amp;recent</source>
        <translation>Ostatnio otwie&amp;rane</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Archive</source>
        <translation>&amp;Archiwum</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Packs files into a mod archive for Plumora, and unpacks such archives.</source>
        <translation>Pakuje pliki do archiwum moda dla Plumory i rozpakowuje takie archiwa.</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>%1: no such file; it is taken off the recent archives.</source>
        <translation>%1: nie ma takiego pliku; usunięto go z ostatnio otwieranych archiwów.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Nothing listed: %1</source>
        <translation>Nic nie wyświetlono: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Opening %1</source>
        <translation>Otwieranie %1</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Saving %1</source>
        <translation>Zapisywanie %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Nothing written: %1</source>
        <translation>Nic nie zapisano: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>Saved %1: %2 entries, %3</source>
        <translation>
            <numerusform>Zapisano %1: %2 pozycja, %3</numerusform>
            <numerusform>Zapisano %1: %2 pozycje, %3</numerusform>
            <numerusform>Zapisano %1: %2 pozycji, %3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Unpacking %1</source>
        <translation>Rozpakowywanie %1</translation>
    </message>
    <message>
        <location line="+59"/>
        <location filename="../mod_creator_window/form1_replace_in_place.cpp" line="+121"/>
        <source>Copying %1</source>
        <translation>Kopiowanie %1</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Save &amp;to %1</source>
        <translation>Zapisz &amp;do %1</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%1 of %2 entries, %3</source>
        <translation>
            <numerusform>%1 z %2 pozycji, %3</numerusform>
            <numerusform>%1 z %2 pozycji, %3</numerusform>
            <numerusform>%1 z %2 pozycji, %3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (%1 too many)</source>
        <translation> (o %1 za dużo)</translation>
    </message>
    <message>
        <location filename="../mod_creator_window/form1_replace_in_place.cpp" line="+24"/>
        <source>%1: no program opens this kind of file; open it with a program of your choice.</source>
        <translation>%1: żaden program nie otwiera tego rodzaju plików; otwórz go wybranym programem.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Editing %1: Save packs its changes</source>
        <translation>Edycja %1: Zapisz pakuje zmiany</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 changed: Save packs it</source>
        <translation>Zmieniono %1: Zapisz go pakuje</translation>
    </message>
    <message>
        <location filename="../mod_creator_window/form1_test_archive.cpp" line="+28"/>
        <source>%1 is damaged</source>
        <translation>%1 jest uszkodzone</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 is sound: %2 entries, %3</source>
        <translation>
            <numerusform>%1 jest nieuszkodzone: %2 pozycja, %3</numerusform>
            <numerusform>%1 jest nieuszkodzone: %2 pozycje, %3</numerusform>
            <numerusform>%1 jest nieuszkodzone: %2 pozycji, %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%1 archives tested: %2 sound, %3 damaged</source>
        <translation>
            <numerusform>Sprawdzono %1 archiwum: %2 całe, %3 uszkodzone</numerusform>
            <numerusform>Sprawdzono %1 archiwa: %2 całe, %3 uszkodzone</numerusform>
            <numerusform>Sprawdzono %1 archiwów: %2 całe, %3 uszkodzone</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Testing %1</source>
        <translation>Sprawdzanie %1</translation>
    </message>
</context>
<context>
    <name>mod_creator_window::ListPreview</name>
    <message>
        <location filename="../mod_creator_window/list_preview.cpp" line="+32"/>
        <source>&amp;Preview</source>
        <translation>Podglą&amp;d</translation>
    </message>
</context>
<context>
    <name>mod_creator_window::PreviewWindow</name>
    <message>
        <location filename="../mod_creator_window/preview_window.cpp" line="+47"/>
        <location line="+1"/>
        <location line="+28"/>
        <location line="+78"/>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>What the chosen file or entry holds</source>
        <translation>Co zawiera wybrany plik lub pozycja</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>What is previewed</source>
        <translation>Co jest w podglądzie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Fit</source>
        <translation>&amp;Dopasuj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit</source>
        <translation>Dopasuj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows the whole picture in the window instead of at its size</source>
        <translation>Pokazuje cały obraz w oknie zamiast w jego rozmiarze</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Nothing to show</source>
        <translation>Nic do pokazania</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>The picture, at its size unless Fit is on</source>
        <translation>Obraz w jego rozmiarze, chyba że Dopasuj jest włączone</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The text, read-only</source>
        <translation>Tekst, tylko do odczytu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bytes</source>
        <translation>Bajty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset, 16 bytes in hex, and the same bytes as ASCII, a line each</source>
        <translation>Przesunięcie, 16 bajtów szesnastkowo i te same bajty jako ASCII, po jednym wierszu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The sound&apos;s format</source>
        <translation>Format dźwięku</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>How much of the file the preview shows</source>
        <translation>Jaką część pliku pokazuje podgląd</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1: reading...</source>
        <translation>%1: czytanie...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>Nothing is chosen in the list</source>
        <translation>Nic nie wybrano na liście</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 - Preview</source>
        <translation>%1 - Podgląd</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>All of it shown</source>
        <translation>Pokazano całość</translation>
    </message>
</context>
<context>
    <name>window_common::StatusLine</name>
    <message>
        <location filename="../window_common/status_line.cpp" line="+9"/>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
</context>
</TS>
