<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DroppedFileText</name>
    <message>
        <location filename="../compiler_window/dropped_file_script.cpp" line="+42"/>
        <source>It is a folder</source>
        <translation>C’est un dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Larger than %1 MiB, more than the window takes</source>
        <translation>Plus de %1 Mio, plus que la fenêtre n’en prend</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not UTF-8 text: byte %1 starts no UTF-8 character</source>
        <translation>Pas un texte UTF-8 : l’octet %1 ne commence aucun caractère UTF-8</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Byte %1: %2</source>
        <translation>Octet %1 : %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Its script would be larger than %1 MiB, more than the window takes</source>
        <translation>Son script dépasserait %1 Mio, plus que la fenêtre n’en prend</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not a script</source>
        <translation>Pas un script</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <location filename="../mod_creator_window/file_dialog.cpp" line="+38"/>
        <source>Open archive</source>
        <translation>Ouvrir une archive</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+12"/>
        <source>Mod archives (*.dat)</source>
        <translation>Archives de mod (*.dat)</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+12"/>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unpack into folder</source>
        <translation>Décompresser dans le dossier</translation>
    </message>
</context>
<context>
    <name>HelpMenuText</name>
    <message>
        <location filename="../window_common/help_menu.cpp" line="+46"/>
        <location line="+1"/>
        <location line="+4"/>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show &amp;notices</source>
        <translation>Afficher les &amp;mentions</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;About %1</source>
        <translation>À &amp;propos de %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 %2
%3

Built with Qt %4, running on Qt %5.</source>
        <translation>%1 %2
%3

Construit avec Qt %4, exécuté sur Qt %5.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Qt is available under the GNU LGPL version 3.</source>
        <translation>Qt est disponible sous la licence GNU LGPL version 3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qt is available under the GNU LGPL version 3. The licences and notices of what is shipped with the program are in %1.</source>
        <translation>Qt est disponible sous la licence GNU LGPL version 3. Les licences et mentions de ce qui est livré avec le programme se trouvent dans %1.</translation>
    </message>
</context>
<context>
    <name>JobProgress</name>
    <message>
        <location filename="../window_common/job_progress.cpp" line="+24"/>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>ListItem</name>
    <message>
        <location filename="../mod_creator_window/list_items.cpp" line="+36"/>
        <source>%1  (from %2)</source>
        <translation>%1  (de %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, from the file %2</source>
        <translation>%1, du fichier %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1  (in %2)</source>
        <translation>%1  (dans %2)</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 bytes, entry %2 of %3</source>
        <translation>
            <numerusform>%1 octet, entrée %2 de %3</numerusform>
            <numerusform>%1 octets, entrée %2 de %3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, in the archive %2</source>
        <translation>%1, dans l’archive %2</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1  (edited)</source>
        <translation>%1  (modifié)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, edited</source>
        <translation>%1, modifié</translation>
    </message>
</context>
<context>
    <name>NameClashQuestionText</name>
    <message numerus="yes">
        <location filename="../mod_creator_window/name_clash_question.cpp" line="+27"/>
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The list already has an entry of this name:</source>
        <translation>La liste a déjà une entrée de ce nom :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The list already has entries of these names:</source>
        <translation>La liste a déjà des entrées de ces noms :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace them in place with the new files?</source>
        <translation>Les remplacer sur place par les nouveaux fichiers ?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replace listed entries?</source>
        <translation>Remplacer les entrées de la liste ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Replace in place</source>
        <translation>&amp;Remplacer sur place</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add anyway</source>
        <translation>&amp;Ajouter quand même</translation>
    </message>
</context>
<context>
    <name>PreviewText</name>
    <message>
        <location filename="../mod_creator_window/preview_content.cpp" line="+39"/>
        <source>First %1 of %2 shown</source>
        <translation>Les %1 premiers de %2 sont affichés</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>lines longer than %1 characters broken</source>
        <translation>lignes de plus de %1 caractères coupées</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: empty, nothing to show</source>
        <translation>%1 : vide, rien à afficher</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2 image, %3 × %4 pixels, %5 bits per pixel (%6)</source>
        <translation>%1 : image %2, %3 × %4 pixels, %5 bits par pixel (%6)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: too large to preview; the preview decodes images of at most %2 and %3 pixels a side</source>
        <translation>%1 : trop grand pour l’aperçu ; l’aperçu décode les images d’au plus %2 et %3 pixels de côté</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: not a readable image: %2</source>
        <translation>%1 : pas une image lisible : %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: text, UTF-8 (%2)</source>
        <translation>%1 : texte, UTF-8 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: text, Windows-1252 (%2)</source>
        <translation>%1 : texte, Windows-1252 (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: data, shown as bytes (%2)</source>
        <translation>%1 : données, affichées en octets (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: not a readable WAV file: %2; shown as bytes</source>
        <translation>%1 : pas un fichier WAV lisible : %2 ; affiché en octets</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stereo</source>
        <translation>stéréo</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 channels</source>
        <translation>
            <numerusform>%1 canal</numerusform>
            <numerusform>%1 canaux</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>length unknown</source>
        <translation>durée inconnue</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: WAV sound, %2, %3, %4 Hz, %5 bits, %6 (%7)</source>
        <translation>%1 : son WAV, %2, %3, %4 Hz, %5 bits, %6 (%7)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Format: %1
Channels: %2 (%3)
Sample rate: %4 Hz
Bits per sample: %5
Length: %6</source>
        <translation>Format : %1
Canaux : %2 (%3)
Fréquence d’échantillonnage : %4 Hz
Bits par échantillon : %5
Durée : %6</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it does not begin with a RIFF WAVE header</source>
        <translation>il ne commence pas par un en-tête RIFF WAVE</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>its fmt chunk holds %n byte(s), fewer than 16</source>
        <translation>
            <numerusform>son bloc fmt contient %n octet, moins de 16</numerusform>
            <numerusform>son bloc fmt contient %n octets, moins de 16</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no fmt chunk in its first %1</source>
        <translation>aucun bloc fmt dans ses premiers %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its fmt chunk gives no channels</source>
        <translation>son bloc fmt n’indique aucun canal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its fmt chunk gives a sample rate of 0</source>
        <translation>son bloc fmt indique une fréquence d’échantillonnage de 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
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
        <translation>virgule flottante IEEE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A-law</source>
        <translation>loi A</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>µ-law</source>
        <translation>loi µ</translation>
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
        <translation>extensible</translation>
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
            <numerusform>%n erreur</numerusform>
            <numerusform>%n erreurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n avertissement</numerusform>
            <numerusform>%n avertissements</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This line is ignored: its keyword &quot;%1&quot; is not a command.</source>
        <translation>Cette ligne est ignorée : son mot-clé « %1 » n’est pas une commande.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This line is ignored: it begins with a blank, so its keyword is empty, which is not a command.</source>
        <translation>Cette ligne est ignorée : elle commence par une espace, son mot-clé est donc vide, ce qui n’est pas une commande.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This line is ignored: the blanks outside its brackets make it no label.</source>
        <translation>Cette ligne est ignorée : les espaces hors de ses crochets en font autre chose qu’une étiquette.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This line is ignored: the blanks beside its &quot;}&quot; make it no closing line, so it closes no frame.</source>
        <translation>Cette ligne est ignorée : les espaces autour de son « } » en font autre chose qu’une ligne de fermeture, elle ne ferme donc aucun cadre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This line is ignored.</source>
        <translation>Cette ligne est ignorée.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Correct the keyword: %1</source>
        <translation>Corriger le mot-clé : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Correct the label: %1</source>
        <translation>Corriger l’étiquette : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove the blanks at the start: %1</source>
        <translation>Supprimer les espaces du début : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove the blanks around the label: %1</source>
        <translation>Supprimer les espaces autour de l’étiquette : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove the blanks beside the brace: %1</source>
        <translation>Supprimer les espaces autour de l’accolade : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Part the parameters as the compiler reads them: %1</source>
        <translation>Séparer les paramètres comme le compilateur les lit : %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No problems</source>
        <translation>Aucun problème</translation>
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
        <translation>Menu du script</translation>
    </message>
</context>
<context>
    <name>QPlainTextEdit</name>
    <message>
        <location filename="../compiler_window/text_box_edit_actions.cpp" line="+38"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select &amp;all</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>ReplaceQuestion</name>
    <message>
        <location filename="../mod_creator_window/replace_question.cpp" line="+35"/>
        <source>Existing file: %1, modified %2</source>
        <translation>Fichier existant : %1, modifié le %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Existing file: modified %1</source>
        <translation>Fichier existant : modifié le %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Existing file: size and date unknown</source>
        <translation>Fichier existant : taille et date inconnues</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Entry of %1: %2, archive modified %3</source>
        <translation>Entrée de %1 : %2, archive modifiée le %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replace file</source>
        <translation>Remplacer le fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace &amp;all</source>
        <translation>Remplacer &amp;tout</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Skip</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;kip all</source>
        <translation>I&amp;gnorer tout</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep &amp;both</source>
        <translation>Garder les &amp;deux</translation>
    </message>
</context>
<context>
    <name>ScriptFileDialogText</name>
    <message>
        <location filename="../compiler_window/script_file_dialog.cpp" line="+18"/>
        <source>Plumora files (*.txt *.chr)</source>
        <translation>Fichiers Plumora (*.txt *.chr)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scripts (*.txt)</source>
        <translation>Scripts (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Character files (*.chr)</source>
        <translation>Fichiers de personnage (*.chr)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Open script or character file</source>
        <translation>Ouvrir un script ou un fichier de personnage</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save script as</source>
        <translation>Enregistrer le script sous</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save character file as</source>
        <translation>Enregistrer le fichier de personnage sous</translation>
    </message>
</context>
<context>
    <name>SizeText</name>
    <message>
        <location filename="../window_common/size_text.cpp" line="+22"/>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 TB</source>
        <translation>%1 To</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 PB</source>
        <translation>%1 Po</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 EB</source>
        <translation>%1 Eo</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%1 byte(s)</source>
        <translation>
            <numerusform>%1 octet</numerusform>
            <numerusform>%1 octets</numerusform>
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
        <translation>La liste a des modifications qu’aucune archive ne contient. Les enregistrer d’abord ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the list?</source>
        <translation>Enregistrer la liste ?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do&amp;n&apos;t save</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
</context>
<context>
    <name>UnsavedScriptQuestionText</name>
    <message>
        <location filename="../compiler_window/unsaved_script_question.cpp" line="+24"/>
        <source>the new script</source>
        <translation>le nouveau script</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save the script?</source>
        <translation>Enregistrer le script ?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do&amp;n&apos;t save</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>WindowFrame</name>
    <message>
        <location filename="../window_common/window_frame.cpp" line="+95"/>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
</context>
<context>
    <name>compiler_window::EditorTools</name>
    <message>
        <location filename="../compiler_window/editor_tools.cpp" line="+46"/>
        <source>&amp;Find...</source>
        <translation>Rec&amp;hercher...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rep&amp;lace...</source>
        <translation>Remp&amp;lacer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find ne&amp;xt</source>
        <translation>Rechercher le sui&amp;vant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find previ&amp;ous</source>
        <translation>Rechercher le précé&amp;dent</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Co&amp;mplete</source>
        <translation>Co&amp;mpléter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show param&amp;eters</source>
        <translation>A&amp;fficher les paramètres</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Fold</source>
        <translation>&amp;Replier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Unfold</source>
        <translation>&amp;Déplier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Outline...</source>
        <translation>&amp;Plan...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go to &amp;line...</source>
        <translation>Aller à la &amp;ligne...</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Go</source>
        <translation>A&amp;ller</translation>
    </message>
</context>
<context>
    <name>compiler_window::FindBar</name>
    <message>
        <location filename="../compiler_window/find_bar.cpp" line="+56"/>
        <source>Find and replace</source>
        <translation>Rechercher et remplacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finds text in the script and replaces it</source>
        <translation>Recherche du texte dans le script et le remplace</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Fi&amp;nd:</source>
        <translation>Re&amp;chercher :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The text to find; Enter finds the next, Shift+Enter the previous</source>
        <translation>Le texte à rechercher ; Entrée trouve le suivant, Maj+Entrée le précédent</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Re&amp;place with:</source>
        <translation>Rem&amp;placer par :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace with</source>
        <translation>Remplacer par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The text that replaces each match; Enter replaces one</source>
        <translation>Le texte qui remplace chaque occurrence ; Entrée en remplace une</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Previo&amp;us</source>
        <translation>Précéd&amp;ent</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Previous match</source>
        <translation>Occurrence précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selects the match before the caret (Shift+F3)</source>
        <translation>Sélectionne l’occurrence avant le curseur (Maj+F3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ne&amp;xt</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Next match</source>
        <translation>Occurrence suivante</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Selects the match after the caret (F3)</source>
        <translation>Sélectionne l’occurrence après le curseur (F3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replaces the selected match and selects the next</source>
        <translation>Remplace l’occurrence sélectionnée et sélectionne la suivante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace &amp;all</source>
        <translation>Remplacer &amp;tout</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replace all</source>
        <translation>Remplacer tout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replaces every match in the script, as one step to undo</source>
        <translation>Remplace chaque occurrence du script, en une seule étape à annuler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Match case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Match case</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Finds only the letter case typed; keywords and labels ignore case, so it is off at first</source>
        <translation>Ne trouve que la casse saisie ; les mots-clés et étiquettes ignorent la casse, c’est donc désactivé au départ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Whole words</source>
        <translation>&amp;Mots entiers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Whole words</source>
        <translation>Mots entiers</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Finds the text only where no letter, digit or _ stands right before or after it</source>
        <translation>Ne trouve le texte que là où aucune lettre, aucun chiffre ni _ ne le précède ou ne le suit directement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close find bar</source>
        <translation>Fermer la barre de recherche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closes the bar and returns to the script (Escape)</source>
        <translation>Ferme la barre et revient au script (Échap)</translation>
    </message>
    <message>
        <location line="+151"/>
        <location line="+58"/>
        <source>&quot;%1&quot; is not in the script.</source>
        <translation>« %1 » n’est pas dans le script.</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>Found &quot;%1&quot; on line %2.</source>
        <translation>« %1 » trouvé à la ligne %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Found &quot;%1&quot; on line %2, going on from the top.</source>
        <translation>« %1 » trouvé à la ligne %2, en reprenant depuis le haut.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Found &quot;%1&quot; on line %2, going on from the bottom.</source>
        <translation>« %1 » trouvé à la ligne %2, en reprenant depuis le bas.</translation>
    </message>
    <message numerus="yes">
        <location line="+50"/>
        <source>Replaced %n match(es) of &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n occurrence de « %1 » remplacée.</numerusform>
            <numerusform>%n occurrences de « %1 » remplacées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>compiler_window::FoldMargin</name>
    <message>
        <location filename="../compiler_window/fold_margin.cpp" line="+37"/>
        <source>Folding</source>
        <translation>Repli</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A marker where each section and frame starts: a click folds or unfolds it, as Ctrl+Shift+[ and Ctrl+Shift+] do on the caret&apos;s line</source>
        <translation>Un repère au début de chaque section et de chaque cadre : un clic le replie ou le déplie, comme Ctrl+Maj+[ et Ctrl+Maj+] sur la ligne du curseur</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Unfold lines %1 to %2</source>
        <translation>Déplier les lignes %1 à %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fold lines %1 to %2</source>
        <translation>Replier les lignes %1 à %2</translation>
    </message>
</context>
<context>
    <name>compiler_window::Form1</name>
    <message>
        <location filename="../compiler_window/form1.cpp" line="+84"/>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The character script: labels and commands, one per line</source>
        <translation>Le script du personnage : étiquettes et commandes, une par ligne</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compiles the script and writes the character file %1</source>
        <translation>Compile le script et écrit le fichier de personnage %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save character file</source>
        <translation>&amp;Enregistrer le fichier de personnage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save c&amp;haracter file as...</source>
        <translation>Enregistrer le fichier de personnage &amp;sous...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save scr&amp;ipt</source>
        <translation>Enregistrer le scr&amp;ipt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save script &amp;as...</source>
        <translation>Enregistrer le script so&amp;us...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open &amp;recent</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Compiles character scripts into the character files that Plumora reads.</source>
        <translation>Compile les scripts de personnage en fichiers de personnage que Plumora lit.</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+32"/>
        <location line="+86"/>
        <source>Nothing written: cannot write file %1: %2.</source>
        <translation>Rien n’a été écrit : impossible d’écrire le fichier %1 : %2.</translation>
    </message>
    <message>
        <location line="-113"/>
        <location line="+31"/>
        <location line="+86"/>
        <source>Cannot write file %1:
%2.</source>
        <translation>Impossible d’écrire le fichier %1 :
%2.</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>Save character file as... (Ctrl+Alt+S) writes the character file to a place of your choice.</source>
        <translation>Enregistrer le fichier de personnage sous... (Ctrl+Alt+S) écrit le fichier de personnage à l’endroit de votre choix.</translation>
    </message>
    <message numerus="yes">
        <location line="+37"/>
        <source>Saved %1 (%2 bytes)</source>
        <translation>
            <numerusform>%1 enregistré (%2 octet)</numerusform>
            <numerusform>%1 enregistré (%2 octets)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Nothing opened: cannot read file %1: %2.</source>
        <translation>Rien n’a été ouvert : impossible de lire le fichier %1 : %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot read file %1:
%2.</source>
        <translation>Impossible de lire le fichier %1 :
%2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Opened %1</source>
        <translation>%1 ouvert</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: no such file; it is taken off the recent files.</source>
        <translation>%1 : fichier introuvable ; il est retiré des fichiers récents.</translation>
    </message>
</context>
<context>
    <name>compiler_window::GoToLineDialog</name>
    <message>
        <location filename="../compiler_window/go_to_line_dialog.cpp" line="+32"/>
        <source>&quot;%1&quot; is not a line number: type a whole number from 1 to %2.</source>
        <translation>« %1 » n’est pas un numéro de ligne : tapez un nombre entier de 1 à %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>There is no line %1: the script has only line 1.</source>
        <translation>Il n’y a pas de ligne %1 : le script n’a que la ligne 1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is no line %1: the script has lines 1 to %2.</source>
        <translation>Il n’y a pas de ligne %1 : le script a les lignes 1 à %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+1"/>
        <source>Go to line</source>
        <translation>Aller à la ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puts the caret at the start of a line chosen by its number</source>
        <translation>Place le curseur au début d’une ligne choisie par son numéro</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Line number, 1 to %1:</source>
        <translation>&amp;Numéro de ligne, de 1 à %1 :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Line number</source>
        <translation>Numéro de ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A number from 1 to %1</source>
        <translation>Un nombre de 1 à %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Go</source>
        <translation>A&amp;ller</translation>
    </message>
</context>
<context>
    <name>compiler_window::LineNumberMargin</name>
    <message>
        <location filename="../compiler_window/line_number_margin.cpp" line="+31"/>
        <source>Line numbers</source>
        <translation>Numéros de ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The number of each line of the script, as messages name them</source>
        <translation>Le numéro de chaque ligne du script, tel que les messages le nomment</translation>
    </message>
</context>
<context>
    <name>compiler_window::OutlineDialog</name>
    <message>
        <location filename="../compiler_window/outline_dialog.cpp" line="+37"/>
        <location line="+1"/>
        <source>Outline</source>
        <translation>Plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The labels and frames of the script, with their lines</source>
        <translation>Les étiquettes et cadres du script, avec leurs lignes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtre :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lists only the labels and frames whose line holds this text, or whose number starts with it; Up and Down choose, Enter goes there</source>
        <translation>N’affiche que les étiquettes et cadres dont la ligne contient ce texte ou dont le numéro commence ainsi ; Haut et Bas choisissent, Entrée y va</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Labels and frames</source>
        <translation>Étiquettes et cadres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter or a double click goes to the chosen line</source>
        <translation>Entrée ou un double-clic va à la ligne choisie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Label or frame</source>
        <translation>Étiquette ou cadre</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Go</source>
        <translation>A&amp;ller</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Reading the script...</source>
        <translation>Lecture du script...</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The script has no labels and no frames.</source>
        <translation>Le script n’a ni étiquette ni cadre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No label or frame holds &quot;%1&quot;.</source>
        <translation>Aucune étiquette ni aucun cadre ne contient « %1 ».</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The first %n labels and frames of the script.</source>
        <translation>
            <numerusform>La première étiquette ou le premier cadre du script (%n).</numerusform>
            <numerusform>Les %n premiers étiquettes et cadres du script.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>compiler_window::ParameterHint</name>
    <message>
        <location filename="../compiler_window/parameter_hint.cpp" line="+24"/>
        <source>one number</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>two numbers</source>
        <translation>deux nombres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>three numbers</source>
        <translation>trois nombres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>four numbers</source>
        <translation>quatre nombres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>five numbers</source>
        <translation>cinq nombres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 numbers</source>
        <translation>%1 nombres</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2, %3, then {; the frame runs to the next line that holds only }</source>
        <translation>%1 : %2, %3, puis { ; le cadre va jusqu’à la prochaine ligne qui ne contient que }</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2, %3</source>
        <translation>%1 : %2, %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; commas are ignored</source>
        <translation> ; les virgules sont ignorées</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What the parameters of the caret&apos;s command are</source>
        <translation>Les paramètres de la commande sous le curseur</translation>
    </message>
</context>
<context>
    <name>compiler_window::ProblemListModel</name>
    <message>
        <location filename="../compiler_window/problems_panel.cpp" line="+55"/>
        <source>Error on line %1: %2</source>
        <translation>Erreur à la ligne %1 : %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Warning on line %1: %2</source>
        <translation>Avertissement à la ligne %1 : %2</translation>
    </message>
</context>
<context>
    <name>compiler_window::ProblemsPanel</name>
    <message>
        <location line="+15"/>
        <location line="+1"/>
        <location line="+44"/>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Every problem of the script, with its line</source>
        <translation>Chaque problème du script, avec sa ligne</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pro&amp;blems</source>
        <translation>Pro&amp;blèmes</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Opens the problems list</source>
        <translation>Ouvre la liste des problèmes</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>How many errors and warnings the script has</source>
        <translation>Combien d’erreurs et d’avertissements le script a</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Every problem of the script, with its line; Enter goes to the line</source>
        <translation>Chaque problème du script, avec sa ligne ; Entrée va à la ligne</translation>
    </message>
</context>
<context>
    <name>compiler_window::QuickFixMenu</name>
    <message>
        <location filename="../compiler_window/quick_fix_menu.cpp" line="+21"/>
        <source>&amp;Quick fix...</source>
        <translation>Correction rap&amp;ide...</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+29"/>
        <source>Quick fixes</source>
        <translation>Corrections rapides</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>&amp;Quick fix</source>
        <translation>Correction rap&amp;ide</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>No quick fix for this line.</source>
        <translation>Aucune correction rapide pour cette ligne.</translation>
    </message>
</context>
<context>
    <name>compiler_window::ScriptCompleter</name>
    <message>
        <location filename="../compiler_window/script_completer.cpp" line="+77"/>
        <source>Completions</source>
        <translation>Complétions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words that fit here; Enter or Tab takes one, Escape closes the list</source>
        <translation>Mots qui conviennent ici ; Entrée ou Tab en prend un, Échap ferme la liste</translation>
    </message>
</context>
<context>
    <name>compiler_window::ScriptEditor</name>
    <message>
        <location filename="../compiler_window/script_editor.cpp" line="+71"/>
        <source>&amp;Go to error</source>
        <translation>Aller à l’&amp;erreur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Next problem</source>
        <translation>Problème &amp;suivant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre&amp;vious problem</source>
        <translation>Problème &amp;précédent</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>No error found in the script.</source>
        <translation>Aucune erreur trouvée dans le script.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+8"/>
        <source>No problem found in the script.</source>
        <translation>Aucun problème trouvé dans le script.</translation>
    </message>
</context>
<context>
    <name>mod_creator_window::Form1</name>
    <message numerus="yes">
        <location filename="../mod_creator_window/form1.cpp" line="+69"/>
        <source>%1 skipped</source>
        <translation>
            <numerusform>%1 ignoré</numerusform>
            <numerusform>%1 ignorés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 kept beside an existing file</source>
        <translation>
            <numerusform>%1 gardé à côté d’un fichier existant</numerusform>
            <numerusform>%1 gardés à côté d’un fichier existant</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Unpacked %1 entries into %2</source>
        <translation>
            <numerusform>%1 entrée décompressée dans %2</numerusform>
            <numerusform>%1 entrées décompressées dans %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Adds files to the end of the list</source>
        <translation>Ajoute des fichiers à la fin de la liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Removes the selected entries from the list</source>
        <translation>Retire les entrées sélectionnées de la liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Packs the listed files and entries into a mod archive</source>
        <translation>Empaquette les fichiers et entrées de la liste dans une archive de mod</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The files and archive entries to pack, in the order they are stored</source>
        <translation>Les fichiers et entrées d’archive à empaqueter, dans l’ordre où ils sont stockés</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open archive...</source>
        <translation>&amp;Ouvrir une archive...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+538"/>
        <source>Save &amp;to archive</source>
        <translation>Enregistrer dans l’&amp;archive</translation>
    </message>
    <message>
        <location line="-537"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move &amp;up</source>
        <translation>Monter (&amp;haut)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move &amp;down</source>
        <translation>Descendre (&amp;bas)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select a&amp;ll</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace &amp;with file...</source>
        <translation>Rem&amp;placer par un fichier...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ed&amp;it...</source>
        <translation>Mod&amp;ifier...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unpack &amp;selected...</source>
        <translation>Décompresser la &amp;sélection...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unpack &amp;all...</source>
        <translation>Décompresser &amp;tout...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Test archive</source>
        <translation>T&amp;ester l’archive</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Files menu</source>
        <translation>Menu des fichiers</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open &amp;recent</source>
        <translation>Archives &amp;récentes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Archive</source>
        <translation>A&amp;rchive</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Packs files into a mod archive for Plumora, and unpacks such archives.</source>
        <translation>Empaquette des fichiers dans une archive de mod pour Plumora et décompresse de telles archives.</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>%1: no such file; it is taken off the recent archives.</source>
        <translation>%1 : fichier introuvable ; il est retiré des archives récentes.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Nothing listed: %1</source>
        <translation>Rien dans la liste : %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Opening %1</source>
        <translation>Ouverture de %1</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Saving %1</source>
        <translation>Enregistrement de %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Nothing written: %1</source>
        <translation>Rien n’a été écrit : %1</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>Saved %1: %2 entries, %3</source>
        <translation>
            <numerusform>%1 enregistré : %2 entrée, %3</numerusform>
            <numerusform>%1 enregistré : %2 entrées, %3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Unpacking %1</source>
        <translation>Décompression de %1</translation>
    </message>
    <message>
        <location line="+59"/>
        <location filename="../mod_creator_window/form1_replace_in_place.cpp" line="+121"/>
        <source>Copying %1</source>
        <translation>Copie de %1</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Save &amp;to %1</source>
        <translation>Enregistrer dans %1 (&amp;t)</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%1 of %2 entries, %3</source>
        <translation>
            <numerusform>%1 sur %2 entrée, %3</numerusform>
            <numerusform>%1 sur %2 entrées, %3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (%1 too many)</source>
        <translation> (%1 de trop)</translation>
    </message>
    <message>
        <location filename="../mod_creator_window/form1_replace_in_place.cpp" line="+24"/>
        <source>%1: no program opens this kind of file; open it with a program of your choice.</source>
        <translation>%1 : aucun programme n’ouvre ce type de fichier ; ouvrez-le avec un programme de votre choix.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Editing %1: Save packs its changes</source>
        <translation>Modification de %1 : Enregistrer empaquette ses changements</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 changed: Save packs it</source>
        <translation>%1 modifié : Enregistrer l’empaquette</translation>
    </message>
    <message>
        <location filename="../mod_creator_window/form1_test_archive.cpp" line="+28"/>
        <source>%1 is damaged</source>
        <translation>%1 est endommagée</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 is sound: %2 entries, %3</source>
        <translation>
            <numerusform>%1 est intacte : %2 entrée, %3</numerusform>
            <numerusform>%1 est intacte : %2 entrées, %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%1 archives tested: %2 sound, %3 damaged</source>
        <translation>
            <numerusform>%1 archive testée : %2 intacte, %3 endommagée</numerusform>
            <numerusform>%1 archives testées : %2 intactes, %3 endommagées</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Testing %1</source>
        <translation>Test de %1</translation>
    </message>
</context>
<context>
    <name>mod_creator_window::ListPreview</name>
    <message>
        <location filename="../mod_creator_window/list_preview.cpp" line="+32"/>
        <source>&amp;Preview</source>
        <translation>&amp;Aperçu</translation>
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
        <translation>Aperçu</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>What the chosen file or entry holds</source>
        <translation>Ce que contient le fichier ou l’entrée choisi</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>What is previewed</source>
        <translation>Ce qui est prévisualisé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Fit</source>
        <translation>A&amp;juster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows the whole picture in the window instead of at its size</source>
        <translation>Affiche l’image entière dans la fenêtre au lieu de sa taille réelle</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Nothing to show</source>
        <translation>Rien à afficher</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>The picture, at its size unless Fit is on</source>
        <translation>L’image, à sa taille sauf si Ajuster est activé</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The text, read-only</source>
        <translation>Le texte, en lecture seule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bytes</source>
        <translation>Octets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset, 16 bytes in hex, and the same bytes as ASCII, a line each</source>
        <translation>Décalage, 16 octets en hexadécimal et les mêmes octets en ASCII, une ligne chacun</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The sound&apos;s format</source>
        <translation>Le format du son</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>How much of the file the preview shows</source>
        <translation>Quelle part du fichier l’aperçu montre</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1: reading...</source>
        <translation>%1 : lecture...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>Nothing is chosen in the list</source>
        <translation>Rien n’est choisi dans la liste</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 - Preview</source>
        <translation>%1 - Aperçu</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>All of it shown</source>
        <translation>Tout est affiché</translation>
    </message>
</context>
<context>
    <name>window_common::StatusLine</name>
    <message>
        <location filename="../window_common/status_line.cpp" line="+9"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
</TS>
