#pragma once

#include <QObject>

#include <functional>

// Calls onInterrupt(signalNumber) on the application's thread, once, when the program is asked to end:
// Ctrl+C (SIGINT), kill (SIGTERM) or a closed terminal or session (SIGHUP); on Windows the
// console's Ctrl+C, Ctrl+Break or close, given as SIGINT or SIGTERM. So a run in progress can leave
// the controller, and the port its settings, as they were found. Signals that come after it are
// ignored while the program ends. A later call takes the place of an earlier one; onInterrupt is
// dropped with context. Needs the application object.
void OnInterrupt(QObject* context, std::function<void(int signalNumber)> onInterrupt);
