// The three editors' syntax definitions, made from kRecordFormats and kLabelNames.
#include "script_compiler/syntax_files.h"

#include <algorithm>

#include "script_compiler/internal/record_table.h"

namespace script_compiler {

namespace {

constexpr std::string_view kLanguageName = "Posewright script";
constexpr std::string_view kBanner =
    "Written by posewright_syntax_files from Posewright's own command and label tables.";

// The names go into regular expressions and XML as they are.
constexpr bool IsPlainName(std::string_view name) {
  return !name.empty() &&
         std::ranges::all_of(name, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}
static_assert(std::ranges::all_of(kLabelNames, IsPlainName));

std::string Joined(const std::vector<std::string_view>& names, std::string_view separator,
                   std::string_view before = {}, std::string_view after = {}) {
  std::string joined;
  for (const std::string_view name : names) {
    if (!joined.empty()) {
      joined += separator;
    }
    joined += before;
    joined += name;
    joined += after;
  }
  return joined;
}

// Rules of the compiler that every file follows: a line is a label when it is "[" name "]" and
// nothing else; a command's keyword stands at the line's start and ends at a blank or the line's
// end (a tab or a comma does not end it); a number follows a blank; "{" ends a frame line and a
// closing line is "}" alone; any other line is skipped.
std::string KateDefinition() {
  std::string text;
  text += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  text += "<!DOCTYPE language>\n";
  text += "<!-- ";
  text += kBanner;
  text += " -->\n";
  text += "<language name=\"";
  text += kLanguageName;
  text += "\" section=\"Other\" version=\"1\" kateversion=\"5.0\" extensions=\"\" mimetype=\"\">\n";
  text += "  <highlighting>\n";
  text += "    <list name=\"commands\">\n";
  text += Joined(CommandKeywords(), "\n", "      <item>", "</item>") + "\n";
  text += "    </list>\n";
  text += "    <contexts>\n";
  text += "      <context name=\"Line\" attribute=\"Ignored\" lineEndContext=\"#stay\">\n";
  text += "        <RegExpr attribute=\"Label\" String=\"^\\[(?:" + Joined(LabelNames(), "|") +
          ")\\]$\" insensitive=\"true\" column=\"0\"/>\n";
  text += "        <RegExpr attribute=\"Unknown Label\" String=\"^\\[.*\\]$\" column=\"0\"/>\n";
  text += "        <RegExpr attribute=\"Brace\" String=\"^\\}$\" column=\"0\"/>\n";
  text +=
      "        <keyword attribute=\"Command\" String=\"commands\" context=\"Parameters\" "
      "column=\"0\"/>\n";
  text += "      </context>\n";
  text += "      <context name=\"Parameters\" attribute=\"Normal Text\" lineEndContext=\"#pop\">\n";
  text +=
      "        <RegExpr attribute=\"Number\" "
      "String=\"(?&lt;= )[+-]?[0-9]+(?:\\.[0-9]+)?(?=,*(?: |$))\"/>\n";
  text += "        <RegExpr attribute=\"Brace\" String=\"(?&lt;= )\\{$\"/>\n";
  text += "      </context>\n";
  text += "    </contexts>\n";
  text += "    <itemDatas>\n";
  text += "      <itemData name=\"Normal Text\" defStyleNum=\"dsNormal\"/>\n";
  text += "      <itemData name=\"Command\" defStyleNum=\"dsKeyword\"/>\n";
  text += "      <itemData name=\"Label\" defStyleNum=\"dsFunction\" bold=\"true\"/>\n";
  text += "      <itemData name=\"Unknown Label\" defStyleNum=\"dsError\"/>\n";
  text += "      <itemData name=\"Number\" defStyleNum=\"dsDecVal\"/>\n";
  text += "      <itemData name=\"Brace\" defStyleNum=\"dsOperator\" bold=\"true\"/>\n";
  text += "      <itemData name=\"Ignored\" defStyleNum=\"dsComment\"/>\n";
  text += "    </itemDatas>\n";
  text += "  </highlighting>\n";
  text += "  <general>\n";
  // Only a blank separates a keyword from what follows it, as in the compiler.
  text +=
      "    <keywords casesensitive=\"0\" "
      "weakDeliminator=\".():!+,-&lt;=&gt;%&amp;*/;?[]^{|}~\\&#9;\"/>\n";
  text += "  </general>\n";
  text += "</language>\n";
  return text;
}

// Notepad++ asks for every list and style of its format, empty or not.
std::string NotepadPlusPlusLanguage() {
  const std::pair<std::string_view, std::string> lists[] = {
      {"Comments", ""},
      {"Numbers, prefix1", ""},
      {"Numbers, prefix2", ""},
      {"Numbers, extras1", ""},
      {"Numbers, extras2", ""},
      {"Numbers, suffix1", ""},
      {"Numbers, suffix2", ""},
      {"Numbers, range", ""},
      {"Operators1", ","},
      {"Operators2", ""},
      {"Folders in code1, open", "{"},
      {"Folders in code1, middle", ""},
      {"Folders in code1, close", "}"},
      {"Folders in code2, open", ""},
      {"Folders in code2, middle", ""},
      {"Folders in code2, close", ""},
      {"Folders in comment, open", ""},
      {"Folders in comment, middle", ""},
      {"Folders in comment, close", ""},
      {"Keywords1", Joined(CommandKeywords(), " ")},
      {"Keywords2", Joined(LabelNames(), " ", "[", "]")},
      {"Keywords3", ""},
      {"Keywords4", ""},
      {"Keywords5", ""},
      {"Keywords6", ""},
      {"Keywords7", ""},
      {"Keywords8", ""},
      {"Delimiters", "00 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23"},
  };
  struct Style {
    std::string_view name;
    std::string_view colour;
    std::string_view font_style;  // 0 plain, 1 bold, 2 italic
  };
  // Colours near those of Posewright's window on a light background.
  const Style styles[] = {
      {"DEFAULT", "000000", "0"},         {"COMMENTS", "808080", "2"},
      {"LINE COMMENTS", "808080", "2"},   {"NUMBERS", "A0460A", "0"},
      {"KEYWORDS1", "0A50A0", "1"},       {"KEYWORDS2", "7814A0", "1"},
      {"KEYWORDS3", "000000", "0"},       {"KEYWORDS4", "000000", "0"},
      {"KEYWORDS5", "000000", "0"},       {"KEYWORDS6", "000000", "0"},
      {"KEYWORDS7", "000000", "0"},       {"KEYWORDS8", "000000", "0"},
      {"OPERATORS", "000000", "0"},       {"FOLDER IN CODE1", "000000", "1"},
      {"FOLDER IN CODE2", "000000", "0"}, {"FOLDER IN COMMENT", "000000", "0"},
      {"DELIMITERS1", "000000", "0"},     {"DELIMITERS2", "000000", "0"},
      {"DELIMITERS3", "000000", "0"},     {"DELIMITERS4", "000000", "0"},
      {"DELIMITERS5", "000000", "0"},     {"DELIMITERS6", "000000", "0"},
      {"DELIMITERS7", "000000", "0"},     {"DELIMITERS8", "000000", "0"},
  };
  std::string text;
  text += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  text += "<!-- ";
  text += kBanner;
  text += " Notepad++: Language, User Defined Language, Define your language..., Import. -->\n";
  text += "<NotepadPlus>\n";
  text += "  <UserLang name=\"";
  text += kLanguageName;
  text += "\" ext=\"\" udlVersion=\"2.1\">\n";
  text += "    <Settings>\n";
  text +=
      "      <Global caseIgnored=\"yes\" allowFoldOfComments=\"no\" foldCompact=\"no\" "
      "forcePureLC=\"0\" decimalSeparator=\"0\"/>\n";
  text +=
      "      <Prefix Keywords1=\"no\" Keywords2=\"no\" Keywords3=\"no\" Keywords4=\"no\" "
      "Keywords5=\"no\" Keywords6=\"no\" Keywords7=\"no\" Keywords8=\"no\"/>\n";
  text += "    </Settings>\n";
  text += "    <KeywordLists>\n";
  for (const auto& [name, words] : lists) {
    text += "      <Keywords name=\"";
    text += name;
    text += "\">";
    text += words;
    text += "</Keywords>\n";
  }
  text += "    </KeywordLists>\n";
  text += "    <Styles>\n";
  for (const Style& style : styles) {
    text += "      <WordsStyle name=\"";
    text += style.name;
    text += "\" fgColor=\"";
    text += style.colour;
    text += "\" bgColor=\"FFFFFF\" fontName=\"\" fontStyle=\"";
    text += style.font_style;
    text += "\" nesting=\"0\"/>\n";
  }
  text += "    </Styles>\n";
  text += "  </UserLang>\n";
  text += "</NotepadPlus>\n";
  return text;
}

// JSON strings hold the expressions with their backslashes doubled.
std::string TextMateGrammar() {
  std::string text;
  text += "{\n";
  text += "  \"comment\": \"";
  text += kBanner;
  text += "\",\n";
  text += "  \"name\": \"";
  text += kLanguageName;
  text += "\",\n";
  text += "  \"scopeName\": \"source.posewright\",\n";
  text += "  \"fileTypes\": [],\n";
  text += "  \"patterns\": [\n";
  text += "    {\"include\": \"#label\"},\n";
  text += "    {\"include\": \"#unknown-label\"},\n";
  text += "    {\"include\": \"#closing\"},\n";
  text += "    {\"include\": \"#command\"},\n";
  text += "    {\"include\": \"#ignored\"}\n";
  text += "  ],\n";
  text += "  \"repository\": {\n";
  text += "    \"label\": {\n";
  text += "      \"name\": \"entity.name.section.label.posewright\",\n";
  text += "      \"match\": \"^\\\\[(?i:" + Joined(LabelNames(), "|") + ")\\\\]$\"\n";
  text += "    },\n";
  text += "    \"unknown-label\": {\n";
  text += "      \"name\": \"invalid.illegal.label.posewright\",\n";
  text += "      \"match\": \"^\\\\[.*\\\\]$\"\n";
  text += "    },\n";
  text += "    \"closing\": {\n";
  text += "      \"name\": \"punctuation.section.block.end.posewright\",\n";
  text += "      \"match\": \"^\\\\}$\"\n";
  text += "    },\n";
  text += "    \"command\": {\n";
  text += "      \"begin\": \"^(?i:(" + Joined(CommandKeywords(), "|") + "))(?= |$)\",\n";
  text += "      \"beginCaptures\": {\"1\": {\"name\": \"keyword.other.command.posewright\"}},\n";
  text += "      \"end\": \"$\",\n";
  text += "      \"patterns\": [\n";
  text += "        {\n";
  text += "          \"name\": \"constant.numeric.posewright\",\n";
  text += "          \"match\": \"(?<= )[+-]?[0-9]+(?:\\\\.[0-9]+)?(?=,*(?: |$))\"\n";
  text += "        },\n";
  text += "        {\n";
  text += "          \"name\": \"punctuation.section.block.begin.posewright\",\n";
  text += "          \"match\": \"(?<= )\\\\{$\"\n";
  text += "        }\n";
  text += "      ]\n";
  text += "    },\n";
  text += "    \"ignored\": {\n";
  text += "      \"name\": \"comment.line.ignored.posewright\",\n";
  text += "      \"match\": \"^.+$\"\n";
  text += "    }\n";
  text += "  }\n";
  text += "}\n";
  return text;
}

}  // namespace

std::vector<std::string_view> CommandKeywords() {
  std::vector<std::string_view> keywords;
  for (const RecordFormat& format : kRecordFormats) {
    if (!format.keyword.empty()) {
      keywords.push_back(format.keyword);
    }
  }
  return keywords;
}

std::vector<std::string_view> LabelNames() {
  return std::vector<std::string_view>(kLabelNames.begin(), kLabelNames.end());
}

std::vector<SyntaxFile> SyntaxFiles() {
  return {
      {"posewright.xml", KateDefinition()},
      {"posewright-notepad++.xml", NotepadPlusPlusLanguage()},
      {"posewright.tmLanguage.json", TextMateGrammar()},
  };
}

}  // namespace script_compiler
