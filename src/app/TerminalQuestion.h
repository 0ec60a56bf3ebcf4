#pragma once

#include <QString>

// Whether standard input is a terminal (a console on Windows), where someone can answer a question.
bool StdinIsTerminal();

// The answer to a question asked on the terminal.
enum class TerminalAnswer { Yes, No, Interrupted };

// Shows question on stderr and reads one line from stdin: "y" or "yes", in any case, is Yes; any
// other line, and the end of input, No. The line is read on a thread of its own, so the event loop
// runs meanwhile and Ctrl+C, kill or a closed terminal end the wait (Interrupted; this takes the
// place of an earlier OnInterrupt). Needs the application object.
TerminalAnswer AskOnTerminal(const QString& question);
