// Clicks through an NSIS installer's wizard from another process, as a user does, and prints what
// every page shows, so that a check can read the pages (built and run under Wine by
// windows-installer-check):
//   nsis-wizard CAPTION cancel   Next up to the page whose button starts the install, then Cancel
//                                and Yes to the question whether to quit
//   nsis-wizard CAPTION finish   Next and Install up to the last page, then Finish
// A page prints as "page N" and one line per visible control: "text T", or "checked T" and
// "unchecked T" for a check box. The walk fails (status 1) on a message box of the installer that
// it did not ask for (a question before the wizard, an error), printed as "message T", and on a
// wizard that neither changes its page nor closes within a minute.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// The control of NSIS's main window where each page's own dialog is placed; a message box has
// none.
constexpr int kPageArea = 1018;
constexpr DWORD kPatienceMs = 60000;
constexpr DWORD kPollMs = 100;
// A control's text is asked for with a time limit: a busy installer must not hang the walk.
constexpr UINT kAnswerMs = 5000;

enum class Mode { kCancel, kFinish };

void PrintLine(const std::wstring& line) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), text.data(), size,
                      nullptr, nullptr);
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

[[noreturn]] void Fail(const std::wstring& reason) {
  PrintLine(L"nsis-wizard: " + reason);
  std::exit(1);
}

// WM_GETTEXT, not GetWindowText: across processes GetWindowText gives an edit control's first
// text, not what it shows.
std::wstring TextOf(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &length)) {
    return L"";
  }
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                           SMTO_ABORTIFHUNG, kAnswerMs, &copied)) {
    return L"";
  }
  text.resize(copied);
  // One line per control: a text of several lines reads on one.
  for (wchar_t& character : text) {
    if (character == L'\r' || character == L'\n') character = L' ';
  }
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

bool IsCheckBox(HWND window) {
  if (ClassOf(window) != L"Button") return false;
  const LONG_PTR type = GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK;
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
         type == BS_AUTO3STATE;
}

struct Page {
  HWND window = nullptr;  // the wizard or message box whose controls these are
  std::vector<std::wstring> lines;
  // Lines of the page's own dialog, which lies inside the wizard's window: none while the wizard
  // shows only its buttons, between two pages.
  int page_lines = 0;
  // The installer is at work (the progress bar of the install page) or waits for something
  // before Next may be pressed.
  bool busy = false;
};

// A picture's text names its resource, and is nothing a user reads.
bool IsPicture(HWND window) {
  if (ClassOf(window) != L"Static") return false;
  const LONG_PTR type = GetWindowLongPtrW(window, GWL_STYLE) & SS_TYPEMASK;
  return type == SS_BITMAP || type == SS_ICON || type == SS_ENHMETAFILE;
}

BOOL CALLBACK AddControl(HWND window, LPARAM page_address) {
  Page& page = *reinterpret_cast<Page*>(page_address);
  if (!IsWindowVisible(window) || IsPicture(window)) return TRUE;
  if (ClassOf(window) == L"msctls_progress32") page.busy = true;
  const std::wstring text = TextOf(window);
  if (text.empty()) return TRUE;
  if (IsCheckBox(window)) {
    DWORD_PTR state = BST_UNCHECKED;
    SendMessageTimeoutW(window, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &state);
    page.lines.push_back((state == BST_CHECKED ? L"checked " : L"unchecked ") + text);
  } else {
    page.lines.push_back(L"text " + text);
  }
  if (GetParent(window) != page.window) ++page.page_lines;
  return TRUE;
}

Page PageOf(HWND wizard) {
  Page page;
  page.window = wizard;
  EnumChildWindows(wizard, AddControl, reinterpret_cast<LPARAM>(&page));
  const HWND next = GetDlgItem(wizard, IDOK);
  if (page.page_lines == 0 || next == nullptr || !IsWindowEnabled(next)) page.busy = true;
  return page;
}

struct TopWindows {
  std::wstring caption;  // windows of this caption, when not empty
  DWORD process = 0;     // else the windows of this process
  std::vector<HWND> found;
};

BOOL CALLBACK AddTopWindow(HWND window, LPARAM search_address) {
  TopWindows& search = *reinterpret_cast<TopWindows*>(search_address);
  if (!IsWindowVisible(window)) return TRUE;
  if (!search.caption.empty()) {
    if (TextOf(window) == search.caption) search.found.push_back(window);
  } else {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search.process) search.found.push_back(window);
  }
  return TRUE;
}

std::vector<HWND> WindowsOfProcess(DWORD process) {
  TopWindows search{L"", process, {}};
  EnumWindows(AddTopWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::wstring MessageOf(HWND box) {
  std::wstring message = L"message";
  Page page;
  page.window = box;
  EnumChildWindows(box, AddControl, reinterpret_cast<LPARAM>(&page));
  for (const std::wstring& line : page.lines) message += L" | " + line;
  return message;
}

// The installer's main window, once it shows; a message box in its place fails the walk.
HWND WaitForWizard(const std::wstring& caption) {
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < kPatienceMs) {
    TopWindows search{caption, 0, {}};
    EnumWindows(AddTopWindow, reinterpret_cast<LPARAM>(&search));
    if (!search.found.empty()) {
      const HWND window = search.found.front();
      if (GetDlgItem(window, kPageArea) == nullptr) Fail(MessageOf(window));
      return window;
    }
    Sleep(kPollMs);
  }
  Fail(L"no window \"" + caption + L"\" showed");
}

// A top-level window of the installer other than the wizard: a message box.
HWND OtherWindow(HWND wizard, DWORD process) {
  for (HWND window : WindowsOfProcess(process)) {
    if (window != wizard) return window;
  }
  return nullptr;
}

// Presses a button as a click does: its command goes to the window that owns it.
void Press(HWND window, int button) {
  PostMessageW(window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(window, button)));
}

void WaitUntilClosed(HWND wizard, const wchar_t* what) {
  const DWORD start = GetTickCount();
  while (IsWindow(wizard)) {
    if (GetTickCount() - start > kPatienceMs)
      Fail(std::wstring(L"the wizard stayed after ") + what);
    Sleep(kPollMs);
  }
}

// The next page that settles: it differs from the page before, reads the same twice in a row,
// and lets Next be pressed.
Page WaitForPage(HWND wizard, DWORD process, const std::vector<std::wstring>& before) {
  const DWORD start = GetTickCount();
  Page seen;
  while (GetTickCount() - start < kPatienceMs) {
    if (!IsWindow(wizard)) Fail(L"the wizard closed by itself");
    if (HWND box = OtherWindow(wizard, process)) Fail(MessageOf(box));
    const Page first = PageOf(wizard);
    Sleep(kPollMs);
    seen = PageOf(wizard);
    if (!seen.busy && seen.lines == first.lines && seen.lines != before) return seen;
  }
  std::wstring stuck = L"the wizard stays on its page:";
  for (const std::wstring& line : seen.lines) stuck += L" | " + line;
  Fail(stuck);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3 || (std::wcscmp(argv[2], L"cancel") != 0 && std::wcscmp(argv[2], L"finish") != 0)) {
    PrintLine(L"usage: nsis-wizard CAPTION cancel|finish");
    return 2;
  }
  // Lines end in LF, as the shell that reads them expects.
  _setmode(_fileno(stdout), _O_BINARY);
  const std::wstring caption = argv[1];
  const Mode mode = std::wcscmp(argv[2], L"cancel") == 0 ? Mode::kCancel : Mode::kFinish;

  const HWND wizard = WaitForWizard(caption);
  DWORD process = 0;
  GetWindowThreadProcessId(wizard, &process);
  std::vector<std::wstring> before;
  for (int number = 1;; ++number) {
    const Page page = WaitForPage(wizard, process, before);
    PrintLine(L"page " + std::to_wstring(number));
    for (const std::wstring& line : page.lines) PrintLine(line);
    before = page.lines;

    const std::wstring next = TextOf(GetDlgItem(wizard, IDOK));
    if (mode == Mode::kCancel && next == L"&Install") {
      Press(wizard, IDCANCEL);
      const DWORD start = GetTickCount();
      HWND question = nullptr;
      while ((question = OtherWindow(wizard, process)) == nullptr) {
        if (GetTickCount() - start > kPatienceMs) Fail(L"Cancel asked nothing");
        Sleep(kPollMs);
      }
      PrintLine(MessageOf(question));
      Press(question, IDYES);
      WaitUntilClosed(wizard, L"Cancel");
      PrintLine(L"cancelled");
      return 0;
    }
    if (next == L"&Finish") {
      if (mode == Mode::kCancel) Fail(L"the last page came before any page that installs");
      Press(wizard, IDOK);
      WaitUntilClosed(wizard, L"Finish");
      PrintLine(L"finished");
      return 0;
    }
    Press(wizard, IDOK);
  }
}
