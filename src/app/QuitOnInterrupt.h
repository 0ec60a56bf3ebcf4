#pragma once

#include "SerialPort.h"

#include <QObject>

#include <functional>
#include <optional>

// The way out of a program with a window when it is asked to end (Ctrl+C in its terminal, kill, a
// closed session): the port is closed at once, which gives the device back the settings it had
// before it was opened, and the event loop ends as when the window is closed. The exit status is
// 128 plus the signal's number, as a shell reports a program the signal ended. A way out that
// hangs (a dialog that keeps coming back) is cut short after a grace period.
class QuitOnInterrupt
{
public:
    // From now on, until this ends; also while the window loads, before the event loop runs.
    // beforeClosing runs first, while the port is still open: the window keeps what would be lost.
    explicit QuitOnInterrupt(SerialPort& port, std::function<void()> beforeClosing = {});
    QuitOnInterrupt(const QuitOnInterrupt&) = delete;
    QuitOnInterrupt& operator=(const QuitOnInterrupt&) = delete;

    // The application's event loop; at once when the program was asked to end before it.
    int exec();

private:
    QObject context_; // the handler ends with it
    std::optional<int> status_;
};
