#pragma once

#include <QtGlobal>

// Asks the terminal driver to report the port readable only once a whole reply has come, so that
// a reply wakes the program once instead of once per USB packet or character. The bytes read are
// the same, in the same order, only handed over a line at a time.
//
// Every reply ends with a carriage return. Unix: canonical input with the carriage return as an
// end of line and every editing, signal and flow-control character switched off. Elsewhere, and
// when the driver refuses, nothing changes: the port reads as it comes. Returns whether it applied.
bool WakeOnWholeLines(qintptr handle);
