#pragma once

#include <QString>

// Text that came from outside (typed by the user, sent by a controller, read from the records) fit to
// be shown on a terminal: control characters (escape, carriage return, line feed, ...) and the line
// and paragraph separators are written as \xNN or \uNNNN, so that no text can move the cursor, clear
// the screen or pass for a line of its own.
QString TerminalText(const QString& text);
