<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>DroppedFileText</name>
    <message>
        <location filename="../compiler_window/dropped_file_script.cpp" line="+42"/>
        <source>It is a folder</source>
        <translation>É uma pasta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Larger than %1 MiB, more than the window takes</source>
        <translation>Maior que %1 MiB, mais do que a janela aceita</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not UTF-8 text: byte %1 starts no UTF-8 character</source>
        <translation>Não é texto UTF-8: o byte %1 não inicia nenhum caractere UTF-8</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Byte %1: %2</source>
        <translation>Byte %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Its script would be larger than %1 MiB, more than the window takes</source>
        <translation>Seu script passaria de %1 MiB, mais do que a janela aceita</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not a script</source>
        <translation>Não é um script</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <location filename="../mod_creator_window/file_dialog.cpp" line="+38"/>
        <source>Open archive</source>
        <translation>Abrir pacote</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+12"/>
        <source>Mod archives (*.dat)</source>
        <translation>Pacotes de mod (*.dat)</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+12"/>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unpack into folder</source>
        <translation>Extrair na pasta</translation>
    </message>
</context>
<context>
    <name>HelpMenuText</name>
    <message>
        <location filename="../window_common/help_menu.cpp" line="+46"/>
        <location line="+1"/>
        <location line="+4"/>
        <source>Keyboard shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show &amp;notices</source>
        <translation>Mostrar &amp;avisos</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Atalhos de teclado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;About %1</source>
        <translation>&amp;Sobre o %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 %2
%3

Built with Qt %4, running on Qt %5.</source>
        <translation>%1 %2
%3

Compilado com Qt %4, executando com Qt %5.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Qt is available under the GNU LGPL version 3.</source>
        <translation>O Qt está disponível sob a GNU LGPL versão 3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qt is available under the GNU LGPL version 3. The licences and notices of what is shipped with the program are in %1.</source>
        <translation>O Qt está disponível sob a GNU LGPL versão 3. As licenças e avisos do que acompanha o programa estão em %1.</translation>
    </message>
</context>
<context>
    <name>JobProgress</name>
    <message>
        <location filename="../window_common/job_progress.cpp" line="+24"/>
        <source>Progress</source>
        <translation>Progresso</translation>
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
        <translation>%1, do arquivo %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1  (in %2)</source>
        <translation>%1  (em %2)</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 bytes, entry %2 of %3</source>
        <translation>
            <numerusform>%1 byte, entrada %2 de %3</numerusform>
            <numerusform>%1 bytes, entrada %2 de %3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, in the archive %2</source>
        <translation>%1, no pacote %2</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1  (edited)</source>
        <translation>%1  (editado)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, edited</source>
        <translation>%1, editado</translation>
    </message>
</context>
<context>
    <name>NameClashQuestionText</name>
    <message numerus="yes">
        <location filename="../mod_creator_window/name_clash_question.cpp" line="+27"/>
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The list already has an entry of this name:</source>
        <translation>A lista já tem uma entrada com este nome:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The list already has entries of these names:</source>
        <translation>A lista já tem entradas com estes nomes:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace them in place with the new files?</source>
        <translation>Substituí-las no lugar pelos novos arquivos?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replace listed entries?</source>
        <translation>Substituir as entradas da lista?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Replace in place</source>
        <translation>&amp;Substituir no lugar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add anyway</source>
        <translation>&amp;Adicionar mesmo assim</translation>
    </message>
</context>
<context>
    <name>PreviewText</name>
    <message>
        <location filename="../mod_creator_window/preview_content.cpp" line="+39"/>
        <source>First %1 of %2 shown</source>
        <translation>Mostrando os primeiros %1 de %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>lines longer than %1 characters broken</source>
        <translation>linhas com mais de %1 caracteres quebradas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: empty, nothing to show</source>
        <translation>%1: vazio, nada a mostrar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2 image, %3 × %4 pixels, %5 bits per pixel (%6)</source>
        <translation>%1: imagem %2, %3 × %4 pixels, %5 bits por pixel (%6)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: too large to preview; the preview decodes images of at most %2 and %3 pixels a side</source>
        <translation>%1: grande demais para a prévia; a prévia decodifica imagens de no máximo %2 e %3 pixels de lado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: not a readable image: %2</source>
        <translation>%1: não é uma imagem legível: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: text, UTF-8 (%2)</source>
        <translation>%1: texto, UTF-8 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: text, Windows-1252 (%2)</source>
        <translation>%1: texto, Windows-1252 (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: data, shown as bytes (%2)</source>
        <translation>%1: dados, mostrados como bytes (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: not a readable WAV file: %2; shown as bytes</source>
        <translation>%1: não é um arquivo WAV legível: %2; mostrado como bytes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stereo</source>
        <translation>estéreo</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 channels</source>
        <translation>
            <numerusform>%1 canal</numerusform>
            <numerusform>%1 canais</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>length unknown</source>
        <translation>duração desconhecida</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: WAV sound, %2, %3, %4 Hz, %5 bits, %6 (%7)</source>
        <translation>%1: som WAV, %2, %3, %4 Hz, %5 bits, %6 (%7)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Format: %1
Channels: %2 (%3)
Sample rate: %4 Hz
Bits per sample: %5
Length: %6</source>
        <translation>Formato: %1
Canais: %2 (%3)
Taxa de amostragem: %4 Hz
Bits por amostra: %5
Duração: %6</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it does not begin with a RIFF WAVE header</source>
        <translation>não começa com um cabeçalho RIFF WAVE</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>its fmt chunk holds %n byte(s), fewer than 16</source>
        <translation>
            <numerusform>seu bloco fmt tem %n byte, menos de 16</numerusform>
            <numerusform>seu bloco fmt tem %n bytes, menos de 16</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no fmt chunk in its first %1</source>
        <translation>nenhum bloco fmt nos seus primeiros %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its fmt chunk gives no channels</source>
        <translation>seu bloco fmt não indica canais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its fmt chunk gives a sample rate of 0</source>
        <translation>seu bloco fmt indica uma taxa de amostragem de 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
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
        <translation>ponto flutuante IEEE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A-law</source>
        <translation>lei A</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>µ-law</source>
        <translation>lei µ</translation>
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
        <translation>extensível</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>format 0x%1</source>
        <translation>formato 0x%1</translation>
    </message>
</context>
<context>
    <name>ProblemWords</name>
    <message numerus="yes">
        <location filename="../compiler_window/problem_text.cpp" line="+19"/>
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n erro</numerusform>
            <numerusform>%n erros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n aviso</numerusform>
            <numerusform>%n avisos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This line is ignored: its keyword &quot;%1&quot; is not a command.</source>
        <translation>Esta linha é ignorada: sua palavra-chave &quot;%1&quot; não é um comando.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This line is ignored: it begins with a blank, so its keyword is empty, which is not a command.</source>
        <translation>Esta linha é ignorada: ela começa com um espaço, então sua palavra-chave é vazia, o que não é um comando.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This line is ignored: the blanks outside its brackets make it no label.</source>
        <translation>Esta linha é ignorada: os espaços fora dos colchetes fazem dela algo que não é um rótulo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This line is ignored: the blanks beside its &quot;}&quot; make it no closing line, so it closes no frame.</source>
        <translation>Esta linha é ignorada: os espaços ao lado do seu &quot;}&quot; fazem dela algo que não é uma linha de fechamento, então ela não fecha nenhum quadro.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This line is ignored.</source>
        <translation>Esta linha é ignorada.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Correct the keyword: %1</source>
        <translation>Corrigir a palavra-chave: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Correct the label: %1</source>
        <translation>Corrigir o rótulo: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove the blanks at the start: %1</source>
        <translation>Remover os espaços do início: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove the blanks around the label: %1</source>
        <translation>Remover os espaços em volta do rótulo: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove the blanks beside the brace: %1</source>
        <translation>Remover os espaços ao lado da chave: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Part the parameters as the compiler reads them: %1</source>
        <translation>Separar os parâmetros como o compilador os lê: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No problems</source>
        <translation>Nenhum problema</translation>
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
        <translation>Menu do script</translation>
    </message>
</context>
<context>
    <name>QPlainTextEdit</name>
    <message>
        <location filename="../compiler_window/text_box_edit_actions.cpp" line="+38"/>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>Re&amp;fazer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select &amp;all</source>
        <translation>Selecionar t&amp;udo</translation>
    </message>
</context>
<context>
    <name>ReplaceQuestion</name>
    <message>
        <location filename="../mod_creator_window/replace_question.cpp" line="+35"/>
        <source>Existing file: %1, modified %2</source>
        <translation>Arquivo existente: %1, modificado em %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Existing file: modified %1</source>
        <translation>Arquivo existente: modificado em %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Existing file: size and date unknown</source>
        <translation>Arquivo existente: tamanho e data desconhecidos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Entry of %1: %2, archive modified %3</source>
        <translation>Entrada de %1: %2, pacote modificado em %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 já existe. Substituir?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replace file</source>
        <translation>Substituir arquivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Replace</source>
        <translation>&amp;Substituir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace &amp;all</source>
        <translation>Substituir &amp;todos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Skip</source>
        <translation>&amp;Pular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;kip all</source>
        <translation>P&amp;ular todos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep &amp;both</source>
        <translation>Manter &amp;ambos</translation>
    </message>
</context>
<context>
    <name>ScriptFileDialogText</name>
    <message>
        <location filename="../compiler_window/script_file_dialog.cpp" line="+18"/>
        <source>Plumora files (*.txt *.chr)</source>
        <translation>Arquivos do Plumora (*.txt *.chr)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scripts (*.txt)</source>
        <translation>Scripts (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Character files (*.chr)</source>
        <translation>Arquivos de personagem (*.chr)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Open script or character file</source>
        <translation>Abrir script ou arquivo de personagem</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save script as</source>
        <translation>Salvar script como</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save character file as</source>
        <translation>Salvar arquivo de personagem como</translation>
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
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 bytes</numerusform>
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
        <translation>A lista tem alterações que nenhum pacote contém. Salvá-las primeiro?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the list?</source>
        <translation>Salvar a lista?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save...</source>
        <translation>&amp;Salvar...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do&amp;n&apos;t save</source>
        <translation>&amp;Não salvar</translation>
    </message>
</context>
<context>
    <name>UnsavedScriptQuestionText</name>
    <message>
        <location filename="../compiler_window/unsaved_script_question.cpp" line="+24"/>
        <source>the new script</source>
        <translation>o novo script</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save changes to %1?</source>
        <translation>Salvar as alterações em %1?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save the script?</source>
        <translation>Salvar o script?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do&amp;n&apos;t save</source>
        <translation>&amp;Não salvar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WindowFrame</name>
    <message>
        <location filename="../window_common/window_frame.cpp" line="+95"/>
        <source>Menu bar</source>
        <translation>Barra de menus</translation>
    </message>
</context>
<context>
    <name>compiler_window::EditorTools</name>
    <message>
        <location filename="../compiler_window/editor_tools.cpp" line="+46"/>
        <source>&amp;Find...</source>
        <translation>&amp;Localizar...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rep&amp;lace...</source>
        <translation>&amp;Substituir...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find ne&amp;xt</source>
        <translation>Localizar pró&amp;xima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find previ&amp;ous</source>
        <translation>Locali&amp;zar anterior</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Co&amp;mplete</source>
        <translation>Co&amp;mpletar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show param&amp;eters</source>
        <translation>Mostrar parâm&amp;etros</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Fold</source>
        <translation>&amp;Recolher</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Unfold</source>
        <translation>&amp;Expandir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Outline...</source>
        <translation>&amp;Estrutura...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go to &amp;line...</source>
        <translation>Ir para a &amp;linha...</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Go</source>
        <translation>&amp;Ir</translation>
    </message>
</context>
<context>
    <name>compiler_window::FindBar</name>
    <message>
        <location filename="../compiler_window/find_bar.cpp" line="+56"/>
        <source>Find and replace</source>
        <translation>Localizar e substituir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finds text in the script and replaces it</source>
        <translation>Localiza texto no script e o substitui</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Localizar:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The text to find; Enter finds the next, Shift+Enter the previous</source>
        <translation>O texto a localizar; Enter localiza a próxima, Shift+Enter a anterior</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Re&amp;place with:</source>
        <translation>Su&amp;bstituir por:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace with</source>
        <translation>Substituir por</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The text that replaces each match; Enter replaces one</source>
        <translation>O texto que substitui cada ocorrência; Enter substitui uma</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Previo&amp;us</source>
        <translation>Ante&amp;rior</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Previous match</source>
        <translation>Ocorrência anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selects the match before the caret (Shift+F3)</source>
        <translation>Seleciona a ocorrência antes do cursor (Shift+F3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ne&amp;xt</source>
        <translation>Pró&amp;xima</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Next match</source>
        <translation>Próxima ocorrência</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Selects the match after the caret (F3)</source>
        <translation>Seleciona a ocorrência depois do cursor (F3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Replace</source>
        <translation>&amp;Substituir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replaces the selected match and selects the next</source>
        <translation>Substitui a ocorrência selecionada e seleciona a próxima</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace &amp;all</source>
        <translation>Substituir &amp;todas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replace all</source>
        <translation>Substituir todas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replaces every match in the script, as one step to undo</source>
        <translation>Substitui cada ocorrência no script, como um único passo a desfazer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Match case</source>
        <translation>&amp;Diferenciar maiúsculas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Match case</source>
        <translation>Diferenciar maiúsculas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Finds only the letter case typed; keywords and labels ignore case, so it is off at first</source>
        <translation>Localiza só as maiúsculas e minúsculas digitadas; palavras-chave e rótulos não as diferenciam, por isso começa desligado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Whole words</source>
        <translation>Palavras &amp;inteiras</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Whole words</source>
        <translation>Palavras inteiras</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Finds the text only where no letter, digit or _ stands right before or after it</source>
        <translation>Localiza o texto só onde não há letra, dígito ou _ logo antes ou depois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close find bar</source>
        <translation>Fechar a barra de localização</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closes the bar and returns to the script (Escape)</source>
        <translation>Fecha a barra e volta ao script (Escape)</translation>
    </message>
    <message>
        <location line="+151"/>
        <location line="+58"/>
        <source>&quot;%1&quot; is not in the script.</source>
        <translation>&quot;%1&quot; não está no script.</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>Found &quot;%1&quot; on line %2.</source>
        <translation>&quot;%1&quot; encontrado na linha %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Found &quot;%1&quot; on line %2, going on from the top.</source>
        <translation>&quot;%1&quot; encontrado na linha %2, continuando do início.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Found &quot;%1&quot; on line %2, going on from the bottom.</source>
        <translation>&quot;%1&quot; encontrado na linha %2, continuando do fim.</translation>
    </message>
    <message numerus="yes">
        <location line="+50"/>
        <source>Replaced %n match(es) of &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n ocorrência de &quot;%1&quot; substituída.</numerusform>
            <numerusform>%n ocorrências de &quot;%1&quot; substituídas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>compiler_window::FoldMargin</name>
    <message>
        <location filename="../compiler_window/fold_margin.cpp" line="+37"/>
        <source>Folding</source>
        <translation>Recolhimento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A marker where each section and frame starts: a click folds or unfolds it, as Ctrl+Shift+[ and Ctrl+Shift+] do on the caret&apos;s line</source>
        <translation>Uma marca onde começa cada seção e cada quadro: um clique o recolhe ou expande, como Ctrl+Shift+[ e Ctrl+Shift+] na linha do cursor</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Unfold lines %1 to %2</source>
        <translation>Expandir as linhas %1 a %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fold lines %1 to %2</source>
        <translation>Recolher as linhas %1 a %2</translation>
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
        <translation>O script do personagem: rótulos e comandos, um por linha</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compiles the script and writes the character file %1</source>
        <translation>Compila o script e grava o arquivo de personagem %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save character file</source>
        <translation>&amp;Salvar arquivo de personagem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save c&amp;haracter file as...</source>
        <translation>Salvar arquivo de personagem &amp;como...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save scr&amp;ipt</source>
        <translation>Salvar scr&amp;ipt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save script &amp;as...</source>
        <translation>Salvar script c&amp;omo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open &amp;recent</source>
        <translation>Abrir rece&amp;nte</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Compiles character scripts into the character files that Plumora reads.</source>
        <translation>Compila scripts de personagem nos arquivos de personagem que o Plumora lê.</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+32"/>
        <location line="+86"/>
        <source>Nothing written: cannot write file %1: %2.</source>
        <translation>Nada foi gravado: não é possível gravar o arquivo %1: %2.</translation>
    </message>
    <message>
        <location line="-113"/>
        <location line="+31"/>
        <location line="+86"/>
        <source>Cannot write file %1:
%2.</source>
        <translation>Não é possível gravar o arquivo %1:
%2.</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>Save character file as... (Ctrl+Alt+S) writes the character file to a place of your choice.</source>
        <translation>Salvar arquivo de personagem como... (Ctrl+Alt+S) grava o arquivo de personagem no lugar que você escolher.</translation>
    </message>
    <message numerus="yes">
        <location line="+37"/>
        <source>Saved %1 (%2 bytes)</source>
        <translation>
            <numerusform>%1 salvo (%2 byte)</numerusform>
            <numerusform>%1 salvo (%2 bytes)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Nothing opened: cannot read file %1: %2.</source>
        <translation>Nada foi aberto: não é possível ler o arquivo %1: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot read file %1:
%2.</source>
        <translation>Não é possível ler o arquivo %1:
%2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Opened %1</source>
        <translation>%1 aberto</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: no such file; it is taken off the recent files.</source>
        <translation>%1: arquivo inexistente; ele foi retirado dos arquivos recentes.</translation>
    </message>
</context>
<context>
    <name>compiler_window::GoToLineDialog</name>
    <message>
        <location filename="../compiler_window/go_to_line_dialog.cpp" line="+32"/>
        <source>&quot;%1&quot; is not a line number: type a whole number from 1 to %2.</source>
        <translation>&quot;%1&quot; não é um número de linha: digite um número inteiro de 1 a %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>There is no line %1: the script has only line 1.</source>
        <translation>Não há linha %1: o script só tem a linha 1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is no line %1: the script has lines 1 to %2.</source>
        <translation>Não há linha %1: o script tem as linhas 1 a %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+1"/>
        <source>Go to line</source>
        <translation>Ir para a linha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puts the caret at the start of a line chosen by its number</source>
        <translation>Põe o cursor no início de uma linha escolhida pelo número</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Line number, 1 to %1:</source>
        <translation>Número da &amp;linha, de 1 a %1:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Line number</source>
        <translation>Número da linha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A number from 1 to %1</source>
        <translation>Um número de 1 a %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Go</source>
        <translation>&amp;Ir</translation>
    </message>
</context>
<context>
    <name>compiler_window::LineNumberMargin</name>
    <message>
        <location filename="../compiler_window/line_number_margin.cpp" line="+31"/>
        <source>Line numbers</source>
        <translation>Números de linha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The number of each line of the script, as messages name them</source>
        <translation>O número de cada linha do script, como as mensagens o citam</translation>
    </message>
</context>
<context>
    <name>compiler_window::OutlineDialog</name>
    <message>
        <location filename="../compiler_window/outline_dialog.cpp" line="+37"/>
        <location line="+1"/>
        <source>Outline</source>
        <translation>Estrutura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The labels and frames of the script, with their lines</source>
        <translation>Os rótulos e quadros do script, com suas linhas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lists only the labels and frames whose line holds this text, or whose number starts with it; Up and Down choose, Enter goes there</source>
        <translation>Lista só os rótulos e quadros cuja linha contém este texto ou cujo número começa com ele; Cima e Baixo escolhem, Enter vai até lá</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Labels and frames</source>
        <translation>Rótulos e quadros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter or a double click goes to the chosen line</source>
        <translation>Enter ou um clique duplo vai para a linha escolhida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Label or frame</source>
        <translation>Rótulo ou quadro</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Go</source>
        <translation>&amp;Ir</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Reading the script...</source>
        <translation>Lendo o script...</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The script has no labels and no frames.</source>
        <translation>O script não tem rótulos nem quadros.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No label or frame holds &quot;%1&quot;.</source>
        <translation>Nenhum rótulo ou quadro contém &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The first %n labels and frames of the script.</source>
        <translation>
            <numerusform>O primeiro rótulo ou quadro do script (%n).</numerusform>
            <numerusform>Os primeiros %n rótulos e quadros do script.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>compiler_window::ParameterHint</name>
    <message>
        <location filename="../compiler_window/parameter_hint.cpp" line="+24"/>
        <source>one number</source>
        <translation>um número</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>two numbers</source>
        <translation>dois números</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>three numbers</source>
        <translation>três números</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>four numbers</source>
        <translation>quatro números</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>five numbers</source>
        <translation>cinco números</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 numbers</source>
        <translation>%1 números</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2, %3, then {; the frame runs to the next line that holds only }</source>
        <translation>%1: %2, %3, depois {; o quadro vai até a próxima linha que contém só }</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; commas are ignored</source>
        <translation>; vírgulas são ignoradas</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What the parameters of the caret&apos;s command are</source>
        <translation>Quais são os parâmetros do comando do cursor</translation>
    </message>
</context>
<context>
    <name>compiler_window::ProblemListModel</name>
    <message>
        <location filename="../compiler_window/problems_panel.cpp" line="+55"/>
        <source>Error on line %1: %2</source>
        <translation>Erro na linha %1: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Warning on line %1: %2</source>
        <translation>Aviso na linha %1: %2</translation>
    </message>
</context>
<context>
    <name>compiler_window::ProblemsPanel</name>
    <message>
        <location line="+15"/>
        <location line="+1"/>
        <location line="+44"/>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Every problem of the script, with its line</source>
        <translation>Cada problema do script, com sua linha</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pro&amp;blems</source>
        <translation>Pro&amp;blemas</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Opens the problems list</source>
        <translation>Abre a lista de problemas</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>How many errors and warnings the script has</source>
        <translation>Quantos erros e avisos o script tem</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Every problem of the script, with its line; Enter goes to the line</source>
        <translation>Cada problema do script, com sua linha; Enter vai até a linha</translation>
    </message>
</context>
<context>
    <name>compiler_window::QuickFixMenu</name>
    <message>
        <location filename="../compiler_window/quick_fix_menu.cpp" line="+21"/>
        <source>&amp;Quick fix...</source>
        <translation>Correção &amp;rápida...</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+29"/>
        <source>Quick fixes</source>
        <translation>Correções rápidas</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>&amp;Quick fix</source>
        <translation>Correção &amp;rápida</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>No quick fix for this line.</source>
        <translation>Nenhuma correção rápida para esta linha.</translation>
    </message>
</context>
<context>
    <name>compiler_window::ScriptCompleter</name>
    <message>
        <location filename="../compiler_window/script_completer.cpp" line="+77"/>
        <source>Completions</source>
        <translation>Complementos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words that fit here; Enter or Tab takes one, Escape closes the list</source>
        <translation>Palavras que cabem aqui; Enter ou Tab escolhe uma, Escape fecha a lista</translation>
    </message>
</context>
<context>
    <name>compiler_window::ScriptEditor</name>
    <message>
        <location filename="../compiler_window/script_editor.cpp" line="+71"/>
        <source>&amp;Go to error</source>
        <translation>&amp;Ir para o erro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Next problem</source>
        <translation>&amp;Próximo problema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre&amp;vious problem</source>
        <translation>Problema &amp;anterior</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>No error found in the script.</source>
        <translation>Nenhum erro encontrado no script.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+8"/>
        <source>No problem found in the script.</source>
        <translation>Nenhum problema encontrado no script.</translation>
    </message>
</context>
<context>
    <name>mod_creator_window::Form1</name>
    <message numerus="yes">
        <location filename="../mod_creator_window/form1.cpp" line="+69"/>
        <source>%1 skipped</source>
        <translation>
            <numerusform>%1 pulada</numerusform>
            <numerusform>%1 puladas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 kept beside an existing file</source>
        <translation>
            <numerusform>%1 mantida ao lado de um arquivo existente</numerusform>
            <numerusform>%1 mantidas ao lado de um arquivo existente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Unpacked %1 entries into %2</source>
        <translation>
            <numerusform>%1 entrada extraída em %2</numerusform>
            <numerusform>%1 entradas extraídas em %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Adds files to the end of the list</source>
        <translation>Adiciona arquivos ao fim da lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Removes the selected entries from the list</source>
        <translation>Remove as entradas selecionadas da lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Packs the listed files and entries into a mod archive</source>
        <translation>Empacota os arquivos e entradas da lista em um pacote de mod</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The files and archive entries to pack, in the order they are stored</source>
        <translation>Os arquivos e entradas de pacote a empacotar, na ordem em que são guardados</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>&amp;Add...</source>
        <translation>&amp;Adicionar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open archive...</source>
        <translation>A&amp;brir pacote...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save...</source>
        <translation>&amp;Salvar...</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+538"/>
        <source>Save &amp;to archive</source>
        <translation>Salvar no &amp;pacote</translation>
    </message>
    <message>
        <location line="-537"/>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move &amp;up</source>
        <translation>Mover para &amp;cima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move &amp;down</source>
        <translation>Mover para bai&amp;xo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select a&amp;ll</source>
        <translation>Selecionar &amp;tudo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace &amp;with file...</source>
        <translation>Substituir por ar&amp;quivo...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ed&amp;it...</source>
        <translation>Ed&amp;itar...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unpack &amp;selected...</source>
        <translation>Extrair &amp;selecionadas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unpack &amp;all...</source>
        <translation>Extrair to&amp;das...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Test archive</source>
        <translation>&amp;Testar pacote</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Files menu</source>
        <translation>Menu de arquivos</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open &amp;recent</source>
        <translation>Abrir rece&amp;nte</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Archive</source>
        <translation>&amp;Pacote</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Packs files into a mod archive for Plumora, and unpacks such archives.</source>
        <translation>Empacota arquivos em um pacote de mod para o Plumora e extrai esses pacotes.</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>%1: no such file; it is taken off the recent archives.</source>
        <translation>%1: arquivo inexistente; ele foi retirado dos pacotes recentes.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Nothing listed: %1</source>
        <translation>Nada listado: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Opening %1</source>
        <translation>Abrindo %1</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Saving %1</source>
        <translation>Salvando %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Nothing written: %1</source>
        <translation>Nada foi gravado: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>Saved %1: %2 entries, %3</source>
        <translation>
            <numerusform>%1 salvo: %2 entrada, %3</numerusform>
            <numerusform>%1 salvo: %2 entradas, %3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Unpacking %1</source>
        <translation>Extraindo %1</translation>
    </message>
    <message>
        <location line="+59"/>
        <location filename="../mod_creator_window/form1_replace_in_place.cpp" line="+121"/>
        <source>Copying %1</source>
        <translation>Copiando %1</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Save &amp;to %1</source>
        <translation>Salvar &amp;em %1</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%1 of %2 entries, %3</source>
        <translation>
            <numerusform>%1 de %2 entrada, %3</numerusform>
            <numerusform>%1 de %2 entradas, %3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (%1 too many)</source>
        <translation> (%1 a mais)</translation>
    </message>
    <message>
        <location filename="../mod_creator_window/form1_replace_in_place.cpp" line="+24"/>
        <source>%1: no program opens this kind of file; open it with a program of your choice.</source>
        <translation>%1: nenhum programa abre este tipo de arquivo; abra-o com um programa de sua escolha.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Editing %1: Save packs its changes</source>
        <translation>Editando %1: Salvar empacota as alterações</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 changed: Save packs it</source>
        <translation>%1 alterado: Salvar o empacota</translation>
    </message>
    <message>
        <location filename="../mod_creator_window/form1_test_archive.cpp" line="+28"/>
        <source>%1 is damaged</source>
        <translation>%1 está danificado</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 is sound: %2 entries, %3</source>
        <translation>
            <numerusform>%1 está íntegro: %2 entrada, %3</numerusform>
            <numerusform>%1 está íntegro: %2 entradas, %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%1 archives tested: %2 sound, %3 damaged</source>
        <translation>
            <numerusform>%1 pacote testado: %2 íntegro, %3 danificado</numerusform>
            <numerusform>%1 pacotes testados: %2 íntegros, %3 danificados</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Testing %1</source>
        <translation>Testando %1</translation>
    </message>
</context>
<context>
    <name>mod_creator_window::ListPreview</name>
    <message>
        <location filename="../mod_creator_window/list_preview.cpp" line="+32"/>
        <source>&amp;Preview</source>
        <translation>&amp;Prévia</translation>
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
        <translation>Prévia</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>What the chosen file or entry holds</source>
        <translation>O que o arquivo ou a entrada escolhida contém</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>What is previewed</source>
        <translation>O que está na prévia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Fit</source>
        <translation>A&amp;justar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows the whole picture in the window instead of at its size</source>
        <translation>Mostra a imagem inteira na janela em vez de no tamanho real</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Nothing to show</source>
        <translation>Nada a mostrar</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>The picture, at its size unless Fit is on</source>
        <translation>A imagem, no tamanho real, a menos que Ajustar esteja ligado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The text, read-only</source>
        <translation>O texto, somente leitura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset, 16 bytes in hex, and the same bytes as ASCII, a line each</source>
        <translation>Deslocamento, 16 bytes em hexadecimal e os mesmos bytes em ASCII, uma linha cada</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The sound&apos;s format</source>
        <translation>O formato do som</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>How much of the file the preview shows</source>
        <translation>Quanto do arquivo a prévia mostra</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1: reading...</source>
        <translation>%1: lendo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>Nothing is chosen in the list</source>
        <translation>Nada escolhido na lista</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 - Preview</source>
        <translation>%1 - Prévia</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>All of it shown</source>
        <translation>Tudo mostrado</translation>
    </message>
</context>
<context>
    <name>window_common::StatusLine</name>
    <message>
        <location filename="../window_common/status_line.cpp" line="+9"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
</TS>
