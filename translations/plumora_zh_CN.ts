<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DroppedFileText</name>
    <message>
        <location filename="../compiler_window/dropped_file_script.cpp" line="+42"/>
        <source>It is a folder</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Larger than %1 MiB, more than the window takes</source>
        <translation>大于 %1 MiB，超出窗口能容纳的大小</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not UTF-8 text: byte %1 starts no UTF-8 character</source>
        <translation>不是 UTF-8 文本：字节 %1 不是任何 UTF-8 字符的开头</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Byte %1: %2</source>
        <translation>字节 %1：%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Its script would be larger than %1 MiB, more than the window takes</source>
        <translation>其脚本将大于 %1 MiB，超出窗口能容纳的大小</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not a script</source>
        <translation>不是脚本</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <location filename="../mod_creator_window/file_dialog.cpp" line="+38"/>
        <source>Open archive</source>
        <translation>打开归档</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+12"/>
        <source>Mod archives (*.dat)</source>
        <translation>模组归档 (*.dat)</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+12"/>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unpack into folder</source>
        <translation>解包到文件夹</translation>
    </message>
</context>
<context>
    <name>HelpMenuText</name>
    <message>
        <location filename="../window_common/help_menu.cpp" line="+46"/>
        <location line="+1"/>
        <location line="+4"/>
        <source>Keyboard shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show &amp;notices</source>
        <translation>显示声明(&amp;N)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keyboard shortcuts</source>
        <translation>键盘快捷键(&amp;K)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;About %1</source>
        <translation>关于 %1(&amp;A)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 %2
%3

Built with Qt %4, running on Qt %5.</source>
        <translation>%1 %2
%3

使用 Qt %4 构建，运行于 Qt %5。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Qt is available under the GNU LGPL version 3.</source>
        <translation>Qt 以 GNU LGPL 第 3 版提供。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qt is available under the GNU LGPL version 3. The licences and notices of what is shipped with the program are in %1.</source>
        <translation>Qt 以 GNU LGPL 第 3 版提供。随程序分发的内容的许可证和声明位于 %1。</translation>
    </message>
</context>
<context>
    <name>JobProgress</name>
    <message>
        <location filename="../window_common/job_progress.cpp" line="+24"/>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
</context>
<context>
    <name>ListItem</name>
    <message>
        <location filename="../mod_creator_window/list_items.cpp" line="+36"/>
        <source>%1  (from %2)</source>
        <translation>%1  （来自 %2）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, from the file %2</source>
        <translation>%1，来自文件 %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1  (in %2)</source>
        <translation>%1  （在 %2 中）</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 bytes, entry %2 of %3</source>
        <translation>
            <numerusform>%1 字节，%3 中的第 %2 个条目</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, in the archive %2</source>
        <translation>%1，在归档 %2 中</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1  (edited)</source>
        <translation>%1  （已编辑）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, edited</source>
        <translation>%1，已编辑</translation>
    </message>
</context>
<context>
    <name>NameClashQuestionText</name>
    <message numerus="yes">
        <location filename="../mod_creator_window/name_clash_question.cpp" line="+27"/>
        <source>and %n more</source>
        <translation>
            <numerusform>以及另外 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The list already has an entry of this name:</source>
        <translation>列表中已有此名称的条目：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The list already has entries of these names:</source>
        <translation>列表中已有这些名称的条目：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace them in place with the new files?</source>
        <translation>用新文件原地替换它们吗？</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replace listed entries?</source>
        <translation>替换列表中的条目？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Replace in place</source>
        <translation>原地替换(&amp;R)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add anyway</source>
        <translation>仍然添加(&amp;A)</translation>
    </message>
</context>
<context>
    <name>PreviewText</name>
    <message>
        <location filename="../mod_creator_window/preview_content.cpp" line="+39"/>
        <source>First %1 of %2 shown</source>
        <translation>已显示 %2 中的前 %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>lines longer than %1 characters broken</source>
        <translation>超过 %1 个字符的行已折行</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: empty, nothing to show</source>
        <translation>%1：空，没有可显示的内容</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2 image, %3 × %4 pixels, %5 bits per pixel (%6)</source>
        <translation>%1：%2 图像，%3 × %4 像素，每像素 %5 位（%6）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: too large to preview; the preview decodes images of at most %2 and %3 pixels a side</source>
        <translation>%1：太大，无法预览；预览只解码每边最多 %2 和 %3 像素的图像</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: not a readable image: %2</source>
        <translation>%1：不是可读的图像：%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: text, UTF-8 (%2)</source>
        <translation>%1：文本，UTF-8（%2）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: text, Windows-1252 (%2)</source>
        <translation>%1：文本，Windows-1252（%2）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: data, shown as bytes (%2)</source>
        <translation>%1：数据，以字节显示（%2）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: not a readable WAV file: %2; shown as bytes</source>
        <translation>%1：不是可读的 WAV 文件：%2；以字节显示</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>mono</source>
        <translation>单声道</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stereo</source>
        <translation>立体声</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 channels</source>
        <translation>
            <numerusform>%1 个声道</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>length unknown</source>
        <translation>时长未知</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: WAV sound, %2, %3, %4 Hz, %5 bits, %6 (%7)</source>
        <translation>%1：WAV 声音，%2，%3，%4 Hz，%5 位，%6（%7）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Format: %1
Channels: %2 (%3)
Sample rate: %4 Hz
Bits per sample: %5
Length: %6</source>
        <translation>格式：%1
声道：%2（%3）
采样率：%4 Hz
每样本位数：%5
时长：%6</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it does not begin with a RIFF WAVE header</source>
        <translation>它不以 RIFF WAVE 头开始</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>its fmt chunk holds %n byte(s), fewer than 16</source>
        <translation>
            <numerusform>其 fmt 块只有 %n 字节，少于 16</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no fmt chunk in its first %1</source>
        <translation>其前 %1 中没有 fmt 块</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its fmt chunk gives no channels</source>
        <translation>其 fmt 块没有给出声道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its fmt chunk gives a sample rate of 0</source>
        <translation>其 fmt 块给出的采样率为 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unknown error</source>
        <translation>未知错误</translation>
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
        <translation>IEEE 浮点</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A-law</source>
        <translation>A 律</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>µ-law</source>
        <translation>µ 律</translation>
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
        <translation>可扩展</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>format 0x%1</source>
        <translation>格式 0x%1</translation>
    </message>
</context>
<context>
    <name>ProblemWords</name>
    <message numerus="yes">
        <location filename="../compiler_window/problem_text.cpp" line="+19"/>
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n 个错误</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n 个警告</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This line is ignored: its keyword &quot;%1&quot; is not a command.</source>
        <translation>此行被忽略：其关键字“%1”不是命令。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This line is ignored: it begins with a blank, so its keyword is empty, which is not a command.</source>
        <translation>此行被忽略：它以空格开头，因此关键字为空，而空关键字不是命令。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This line is ignored: the blanks outside its brackets make it no label.</source>
        <translation>此行被忽略：方括号外的空格使它不再是标签。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This line is ignored: the blanks beside its &quot;}&quot; make it no closing line, so it closes no frame.</source>
        <translation>此行被忽略：“}”旁的空格使它不再是结束行，因此它不结束任何帧。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This line is ignored.</source>
        <translation>此行被忽略。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Correct the keyword: %1</source>
        <translation>更正关键字：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Correct the label: %1</source>
        <translation>更正标签：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove the blanks at the start: %1</source>
        <translation>删除开头的空格：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove the blanks around the label: %1</source>
        <translation>删除标签周围的空格：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove the blanks beside the brace: %1</source>
        <translation>删除花括号旁的空格：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Part the parameters as the compiler reads them: %1</source>
        <translation>按编译器的读法分隔参数：%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No problems</source>
        <translation>没有问题</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>QMenu</name>
    <message>
        <location filename="../compiler_window/text_box_menu.cpp" line="+15"/>
        <source>Script menu</source>
        <translation>脚本菜单</translation>
    </message>
</context>
<context>
    <name>QPlainTextEdit</name>
    <message>
        <location filename="../compiler_window/text_box_edit_actions.cpp" line="+38"/>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select &amp;all</source>
        <translation>全选(&amp;A)</translation>
    </message>
</context>
<context>
    <name>ReplaceQuestion</name>
    <message>
        <location filename="../mod_creator_window/replace_question.cpp" line="+35"/>
        <source>Existing file: %1, modified %2</source>
        <translation>现有文件：%1，修改于 %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Existing file: modified %1</source>
        <translation>现有文件：修改于 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Existing file: size and date unknown</source>
        <translation>现有文件：大小和日期未知</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Entry of %1: %2, archive modified %3</source>
        <translation>%1 中的条目：%2，归档修改于 %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 已存在。要替换吗？</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replace file</source>
        <translation>替换文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Replace</source>
        <translation>替换(&amp;R)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace &amp;all</source>
        <translation>全部替换(&amp;A)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Skip</source>
        <translation>跳过(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;kip all</source>
        <translation>全部跳过(&amp;K)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep &amp;both</source>
        <translation>两者都保留(&amp;B)</translation>
    </message>
</context>
<context>
    <name>ScriptFileDialogText</name>
    <message>
        <location filename="../compiler_window/script_file_dialog.cpp" line="+18"/>
        <source>Plumora files (*.txt *.chr)</source>
        <translation>Plumora 文件 (*.txt *.chr)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scripts (*.txt)</source>
        <translation>脚本 (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Character files (*.chr)</source>
        <translation>角色文件 (*.chr)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Open script or character file</source>
        <translation>打开脚本或角色文件</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save script as</source>
        <translation>脚本另存为</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save character file as</source>
        <translation>角色文件另存为</translation>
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
            <numerusform>%1 字节</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>UnsavedListQuestionText</name>
    <message>
        <location filename="../mod_creator_window/unsaved_list_question.cpp" line="+25"/>
        <source>The list has changes that no archive holds. Save them first?</source>
        <translation>列表中有任何归档都未保存的更改。先保存吗？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the list?</source>
        <translation>保存列表？</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save...</source>
        <translation>保存(&amp;S)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do&amp;n&apos;t save</source>
        <translation>不保存(&amp;N)</translation>
    </message>
</context>
<context>
    <name>UnsavedScriptQuestionText</name>
    <message>
        <location filename="../compiler_window/unsaved_script_question.cpp" line="+24"/>
        <source>the new script</source>
        <translation>新脚本</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save changes to %1?</source>
        <translation>保存对 %1 的更改？</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save the script?</source>
        <translation>保存脚本？</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do&amp;n&apos;t save</source>
        <translation>不保存(&amp;N)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>WindowFrame</name>
    <message>
        <location filename="../window_common/window_frame.cpp" line="+95"/>
        <source>Menu bar</source>
        <translation>菜单栏</translation>
    </message>
</context>
<context>
    <name>compiler_window::EditorTools</name>
    <message>
        <location filename="../compiler_window/editor_tools.cpp" line="+46"/>
        <source>&amp;Find...</source>
        <translation>查找(&amp;F)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rep&amp;lace...</source>
        <translation>替换(&amp;L)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find ne&amp;xt</source>
        <translation>查找下一个(&amp;X)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find previ&amp;ous</source>
        <translation>查找上一个(&amp;O)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Co&amp;mplete</source>
        <translation>补全(&amp;M)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show param&amp;eters</source>
        <translation>显示参数(&amp;E)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Fold</source>
        <translation>折叠(&amp;F)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Unfold</source>
        <translation>展开(&amp;U)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Outline...</source>
        <translation>大纲(&amp;O)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go to &amp;line...</source>
        <translation>转到行(&amp;L)...</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Go</source>
        <translation>转到(&amp;G)</translation>
    </message>
</context>
<context>
    <name>compiler_window::FindBar</name>
    <message>
        <location filename="../compiler_window/find_bar.cpp" line="+56"/>
        <source>Find and replace</source>
        <translation>查找和替换</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finds text in the script and replaces it</source>
        <translation>在脚本中查找文本并替换</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Fi&amp;nd:</source>
        <translation>查找(&amp;N)：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The text to find; Enter finds the next, Shift+Enter the previous</source>
        <translation>要查找的文本；Enter 查找下一个，Shift+Enter 查找上一个</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Re&amp;place with:</source>
        <translation>替换为(&amp;P)：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace with</source>
        <translation>替换为</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The text that replaces each match; Enter replaces one</source>
        <translation>替换每个匹配项的文本；Enter 替换一个</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Previo&amp;us</source>
        <translation>上一个(&amp;U)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Previous match</source>
        <translation>上一个匹配项</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selects the match before the caret (Shift+F3)</source>
        <translation>选中光标之前的匹配项（Shift+F3）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ne&amp;xt</source>
        <translation>下一个(&amp;X)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Next match</source>
        <translation>下一个匹配项</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Selects the match after the caret (F3)</source>
        <translation>选中光标之后的匹配项（F3）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Replace</source>
        <translation>替换(&amp;R)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replaces the selected match and selects the next</source>
        <translation>替换选中的匹配项并选中下一个</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace &amp;all</source>
        <translation>全部替换(&amp;A)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replace all</source>
        <translation>全部替换</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replaces every match in the script, as one step to undo</source>
        <translation>替换脚本中的每个匹配项，作为一步撤销</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Match case</source>
        <translation>区分大小写(&amp;M)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Match case</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Finds only the letter case typed; keywords and labels ignore case, so it is off at first</source>
        <translation>只查找输入的大小写；关键字和标签不区分大小写，因此默认关闭</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Whole words</source>
        <translation>全字匹配(&amp;W)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Whole words</source>
        <translation>全字匹配</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Finds the text only where no letter, digit or _ stands right before or after it</source>
        <translation>只在前后紧邻处没有字母、数字或 _ 的地方查找文本</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close find bar</source>
        <translation>关闭查找栏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closes the bar and returns to the script (Escape)</source>
        <translation>关闭查找栏并返回脚本（Escape）</translation>
    </message>
    <message>
        <location line="+151"/>
        <location line="+58"/>
        <source>&quot;%1&quot; is not in the script.</source>
        <translation>脚本中没有“%1”。</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>Found &quot;%1&quot; on line %2.</source>
        <translation>在第 %2 行找到“%1”。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Found &quot;%1&quot; on line %2, going on from the top.</source>
        <translation>在第 %2 行找到“%1”，已从开头继续。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Found &quot;%1&quot; on line %2, going on from the bottom.</source>
        <translation>在第 %2 行找到“%1”，已从末尾继续。</translation>
    </message>
    <message numerus="yes">
        <location line="+50"/>
        <source>Replaced %n match(es) of &quot;%1&quot;.</source>
        <translation>
            <numerusform>已替换 %n 处“%1”。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>compiler_window::FoldMargin</name>
    <message>
        <location filename="../compiler_window/fold_margin.cpp" line="+37"/>
        <source>Folding</source>
        <translation>折叠</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A marker where each section and frame starts: a click folds or unfolds it, as Ctrl+Shift+[ and Ctrl+Shift+] do on the caret&apos;s line</source>
        <translation>每个节和帧开始处的标记：单击可折叠或展开，与在光标所在行按 Ctrl+Shift+[ 和 Ctrl+Shift+] 相同</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Unfold lines %1 to %2</source>
        <translation>展开第 %1 至 %2 行</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fold lines %1 to %2</source>
        <translation>折叠第 %1 至 %2 行</translation>
    </message>
</context>
<context>
    <name>compiler_window::Form1</name>
    <message>
        <location filename="../compiler_window/form1.cpp" line="+84"/>
        <source>Script</source>
        <translation>脚本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The character script: labels and commands, one per line</source>
        <translation>角色脚本：标签和命令，每行一个</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compiles the script and writes the character file %1</source>
        <translation>编译脚本并写入角色文件 %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save character file</source>
        <translation>保存角色文件(&amp;S)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save c&amp;haracter file as...</source>
        <translation>角色文件另存为(&amp;H)...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save scr&amp;ipt</source>
        <translation>保存脚本(&amp;I)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save script &amp;as...</source>
        <translation>脚本另存为(&amp;A)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open &amp;recent</source>
        <translation>最近打开(&amp;R)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Compiles character scripts into the character files that Plumora reads.</source>
        <translation>把角色脚本编译成 Plumora 读取的角色文件。</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+32"/>
        <location line="+86"/>
        <source>Nothing written: cannot write file %1: %2.</source>
        <translation>未写入任何内容：无法写入文件 %1：%2。</translation>
    </message>
    <message>
        <location line="-113"/>
        <location line="+31"/>
        <location line="+86"/>
        <source>Cannot write file %1:
%2.</source>
        <translation>无法写入文件 %1：
%2。</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>Save character file as... (Ctrl+Alt+S) writes the character file to a place of your choice.</source>
        <translation>“角色文件另存为...”（Ctrl+Alt+S）把角色文件写到您选择的位置。</translation>
    </message>
    <message numerus="yes">
        <location line="+37"/>
        <source>Saved %1 (%2 bytes)</source>
        <translation>
            <numerusform>已保存 %1（%2 字节）</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Nothing opened: cannot read file %1: %2.</source>
        <translation>未打开任何内容：无法读取文件 %1：%2。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot read file %1:
%2.</source>
        <translation>无法读取文件 %1：
%2。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Opened %1</source>
        <translation>已打开 %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: no such file; it is taken off the recent files.</source>
        <translation>%1：没有这个文件；已从最近打开的文件中移除。</translation>
    </message>
</context>
<context>
    <name>compiler_window::GoToLineDialog</name>
    <message>
        <location filename="../compiler_window/go_to_line_dialog.cpp" line="+32"/>
        <source>&quot;%1&quot; is not a line number: type a whole number from 1 to %2.</source>
        <translation>“%1”不是行号：请输入 1 到 %2 之间的整数。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>There is no line %1: the script has only line 1.</source>
        <translation>没有第 %1 行：脚本只有第 1 行。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is no line %1: the script has lines 1 to %2.</source>
        <translation>没有第 %1 行：脚本只有第 1 至 %2 行。</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+1"/>
        <source>Go to line</source>
        <translation>转到行</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puts the caret at the start of a line chosen by its number</source>
        <translation>把光标放到按行号选定的行首</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Line number, 1 to %1:</source>
        <translation>行号，1 到 %1(&amp;L)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Line number</source>
        <translation>行号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A number from 1 to %1</source>
        <translation>1 到 %1 之间的数字</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Go</source>
        <translation>转到(&amp;G)</translation>
    </message>
</context>
<context>
    <name>compiler_window::LineNumberMargin</name>
    <message>
        <location filename="../compiler_window/line_number_margin.cpp" line="+31"/>
        <source>Line numbers</source>
        <translation>行号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The number of each line of the script, as messages name them</source>
        <translation>脚本每一行的行号，与消息中所称的一致</translation>
    </message>
</context>
<context>
    <name>compiler_window::OutlineDialog</name>
    <message>
        <location filename="../compiler_window/outline_dialog.cpp" line="+37"/>
        <location line="+1"/>
        <source>Outline</source>
        <translation>大纲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The labels and frames of the script, with their lines</source>
        <translation>脚本的标签和帧，以及它们所在的行</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Filter:</source>
        <translation>筛选(&amp;F)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lists only the labels and frames whose line holds this text, or whose number starts with it; Up and Down choose, Enter goes there</source>
        <translation>只列出所在行包含此文本或行号以其开头的标签和帧；上下键选择，Enter 跳转</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Labels and frames</source>
        <translation>标签和帧</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter or a double click goes to the chosen line</source>
        <translation>Enter 或双击跳转到选定的行</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Label or frame</source>
        <translation>标签或帧</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Go</source>
        <translation>转到(&amp;G)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Reading the script...</source>
        <translation>正在读取脚本...</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The script has no labels and no frames.</source>
        <translation>脚本没有标签，也没有帧。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No label or frame holds &quot;%1&quot;.</source>
        <translation>没有包含“%1”的标签或帧。</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The first %n labels and frames of the script.</source>
        <translation>
            <numerusform>脚本的前 %n 个标签和帧。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>compiler_window::ParameterHint</name>
    <message>
        <location filename="../compiler_window/parameter_hint.cpp" line="+24"/>
        <source>one number</source>
        <translation>一个数字</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>two numbers</source>
        <translation>两个数字</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>three numbers</source>
        <translation>三个数字</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>four numbers</source>
        <translation>四个数字</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>five numbers</source>
        <translation>五个数字</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 numbers</source>
        <translation>%1 个数字</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 to %2</source>
        <translation>%1 到 %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2, %3, then {; the frame runs to the next line that holds only }</source>
        <translation>%1：%2，%3，然后是 {；帧一直到下一个只含 } 的行</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2, %3</source>
        <translation>%1：%2，%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; commas are ignored</source>
        <translation>；逗号会被忽略</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What the parameters of the caret&apos;s command are</source>
        <translation>光标所在命令的参数是什么</translation>
    </message>
</context>
<context>
    <name>compiler_window::ProblemListModel</name>
    <message>
        <location filename="../compiler_window/problems_panel.cpp" line="+55"/>
        <source>Error on line %1: %2</source>
        <translation>第 %1 行错误：%2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Warning on line %1: %2</source>
        <translation>第 %1 行警告：%2</translation>
    </message>
</context>
<context>
    <name>compiler_window::ProblemsPanel</name>
    <message>
        <location line="+15"/>
        <location line="+1"/>
        <location line="+44"/>
        <source>Problems</source>
        <translation>问题</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Every problem of the script, with its line</source>
        <translation>脚本的每个问题及其所在行</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pro&amp;blems</source>
        <translation>问题(&amp;B)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Opens the problems list</source>
        <translation>打开问题列表</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>How many errors and warnings the script has</source>
        <translation>脚本有多少错误和警告</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Every problem of the script, with its line; Enter goes to the line</source>
        <translation>脚本的每个问题及其所在行；Enter 跳转到该行</translation>
    </message>
</context>
<context>
    <name>compiler_window::QuickFixMenu</name>
    <message>
        <location filename="../compiler_window/quick_fix_menu.cpp" line="+21"/>
        <source>&amp;Quick fix...</source>
        <translation>快速修复(&amp;Q)...</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+29"/>
        <source>Quick fixes</source>
        <translation>快速修复</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>&amp;Quick fix</source>
        <translation>快速修复(&amp;Q)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>No quick fix for this line.</source>
        <translation>此行没有快速修复。</translation>
    </message>
</context>
<context>
    <name>compiler_window::ScriptCompleter</name>
    <message>
        <location filename="../compiler_window/script_completer.cpp" line="+77"/>
        <source>Completions</source>
        <translation>补全</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words that fit here; Enter or Tab takes one, Escape closes the list</source>
        <translation>适合此处的词；Enter 或 Tab 选用一个，Escape 关闭列表</translation>
    </message>
</context>
<context>
    <name>compiler_window::ScriptEditor</name>
    <message>
        <location filename="../compiler_window/script_editor.cpp" line="+71"/>
        <source>&amp;Go to error</source>
        <translation>转到错误(&amp;G)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Next problem</source>
        <translation>下一个问题(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre&amp;vious problem</source>
        <translation>上一个问题(&amp;V)</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>No error found in the script.</source>
        <translation>脚本中没有发现错误。</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+8"/>
        <source>No problem found in the script.</source>
        <translation>脚本中没有发现问题。</translation>
    </message>
</context>
<context>
    <name>mod_creator_window::Form1</name>
    <message numerus="yes">
        <location filename="../mod_creator_window/form1.cpp" line="+69"/>
        <source>%1 skipped</source>
        <translation>
            <numerusform>跳过 %1 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 kept beside an existing file</source>
        <translation>
            <numerusform>%1 个保留在现有文件旁</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Unpacked %1 entries into %2</source>
        <translation>
            <numerusform>已将 %1 个条目解包到 %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Adds files to the end of the list</source>
        <translation>把文件添加到列表末尾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Removes the selected entries from the list</source>
        <translation>从列表中移除选中的条目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Packs the listed files and entries into a mod archive</source>
        <translation>把列表中的文件和条目打包成模组归档</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The files and archive entries to pack, in the order they are stored</source>
        <translation>要打包的文件和归档条目，按存储顺序排列</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>&amp;Add...</source>
        <translation>添加(&amp;A)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open archive...</source>
        <translation>打开归档(&amp;O)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save...</source>
        <translation>保存(&amp;S)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+538"/>
        <source>Save &amp;to archive</source>
        <translation>保存到归档(&amp;T)</translation>
    </message>
    <message>
        <location line="-537"/>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move &amp;up</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move &amp;down</source>
        <translation>下移(&amp;D)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select a&amp;ll</source>
        <translation>全选(&amp;L)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace &amp;with file...</source>
        <translation>用文件替换(&amp;W)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ed&amp;it...</source>
        <translation>编辑(&amp;I)...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unpack &amp;selected...</source>
        <translation>解包选中项(&amp;S)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unpack &amp;all...</source>
        <translation>全部解包(&amp;A)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Test archive</source>
        <translation>测试归档(&amp;T)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Files menu</source>
        <translation>文件菜单</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open &amp;recent</source>
        <translation>最近打开(&amp;R)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Archive</source>
        <translation>归档(&amp;A)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Packs files into a mod archive for Plumora, and unpacks such archives.</source>
        <translation>把文件打包成 Plumora 的模组归档，并解包这类归档。</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>%1: no such file; it is taken off the recent archives.</source>
        <translation>%1：没有这个文件；已从最近打开的归档中移除。</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Nothing listed: %1</source>
        <translation>未列出任何内容：%1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Opening %1</source>
        <translation>正在打开 %1</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Saving %1</source>
        <translation>正在保存 %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Nothing written: %1</source>
        <translation>未写入任何内容：%1</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>Saved %1: %2 entries, %3</source>
        <translation>
            <numerusform>已保存 %1：%2 个条目，%3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Unpacking %1</source>
        <translation>正在解包 %1</translation>
    </message>
    <message>
        <location line="+59"/>
        <location filename="../mod_creator_window/form1_replace_in_place.cpp" line="+121"/>
        <source>Copying %1</source>
        <translation>正在复制 %1</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Save &amp;to %1</source>
        <translation>保存到 %1(&amp;T)</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%1 of %2 entries, %3</source>
        <translation>
            <numerusform>%1 / %2 个条目，%3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (%1 too many)</source>
        <translation> （多出 %1 个）</translation>
    </message>
    <message>
        <location filename="../mod_creator_window/form1_replace_in_place.cpp" line="+24"/>
        <source>%1: no program opens this kind of file; open it with a program of your choice.</source>
        <translation>%1：没有程序能打开这类文件；请用您选择的程序打开。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Editing %1: Save packs its changes</source>
        <translation>正在编辑 %1：保存会打包其更改</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 changed: Save packs it</source>
        <translation>%1 已更改：保存会打包它</translation>
    </message>
    <message>
        <location filename="../mod_creator_window/form1_test_archive.cpp" line="+28"/>
        <source>%1 is damaged</source>
        <translation>%1 已损坏</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 is sound: %2 entries, %3</source>
        <translation>
            <numerusform>%1 完好：%2 个条目，%3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%1 archives tested: %2 sound, %3 damaged</source>
        <translation>
            <numerusform>已测试 %1 个归档：%2 个完好，%3 个损坏</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Testing %1</source>
        <translation>正在测试 %1</translation>
    </message>
</context>
<context>
    <name>mod_creator_window::ListPreview</name>
    <message>
        <location filename="../mod_creator_window/list_preview.cpp" line="+32"/>
        <source>&amp;Preview</source>
        <translation>预览(&amp;P)</translation>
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
        <translation>预览</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>What the chosen file or entry holds</source>
        <translation>所选文件或条目包含的内容</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>What is previewed</source>
        <translation>正在预览的内容</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Fit</source>
        <translation>适应窗口(&amp;F)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit</source>
        <translation>适应窗口</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows the whole picture in the window instead of at its size</source>
        <translation>在窗口中显示整幅图片，而不是按原始大小</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Nothing to show</source>
        <translation>没有可显示的内容</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>The picture, at its size unless Fit is on</source>
        <translation>图片，按原始大小显示，除非开启了适应窗口</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The text, read-only</source>
        <translation>文本，只读</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bytes</source>
        <translation>字节</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset, 16 bytes in hex, and the same bytes as ASCII, a line each</source>
        <translation>偏移量、16 个十六进制字节以及相同字节的 ASCII，每行一组</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The sound&apos;s format</source>
        <translation>声音的格式</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>How much of the file the preview shows</source>
        <translation>预览显示了文件的多少内容</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1: reading...</source>
        <translation>%1：正在读取...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>Nothing is chosen in the list</source>
        <translation>列表中未选中任何内容</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 - Preview</source>
        <translation>%1 - 预览</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>All of it shown</source>
        <translation>已全部显示</translation>
    </message>
</context>
<context>
    <name>window_common::StatusLine</name>
    <message>
        <location filename="../window_common/status_line.cpp" line="+9"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
</TS>
