#pragma once

#include <QObject>

#include <functional>

// Calls onInterrupt on context's thread, once, when the user interrupts the program (Ctrl+C) or it
// is asked to end, so that a run in progress can leave the controller as it found it.
void OnInterrupt(QObject* context, std::function<void()> onInterrupt);
