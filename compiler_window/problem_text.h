// What the window says of a script's problems and of their quick fixes: the compiler's messages
// as they are, everything else in words that can be translated.
#pragma once

#include <QString>

#include "script_compiler/quick_fixes.h"
#include "script_compiler/script_problems.h"

namespace compiler_window {

// An error's message is the compiler's own, the one Save shows; a warning says why the compiler
// skips the line.
[[nodiscard]] QString ProblemMessage(const script_compiler::ScriptProblem& problem);

// "Line 6: Function SetRect requires 5 parameters. Line: 6", as the problems list shows it.
[[nodiscard]] QString ProblemListText(const script_compiler::ScriptProblem& problem);

// The menu item of a fix, which shows the line it gives: `Part the parameters: "setrect 1, 2"`.
[[nodiscard]] QString QuickFixTitle(const script_compiler::QuickFix& fix);

// "2 errors, 1 warning", or "No problems".
[[nodiscard]] QString ProblemCountText(qsizetype errors, qsizetype warnings);

}  // namespace compiler_window
