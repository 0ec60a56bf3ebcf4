#include "QuitOnInterrupt.h"

#include "Interrupt.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {
// Far longer than the ordinary way out takes, also on a slow machine.
constexpr std::chrono::seconds WayOutGrace{10};
} // namespace

QuitOnInterrupt::QuitOnInterrupt(SerialPort& port, std::function<void()> beforeClosing)
{
    OnInterrupt(&context_, [this, &port, beforeClosing](int signalNumber) {
        const int status = 128 + signalNumber;
        status_ = status;
        if (beforeClosing)
            beforeClosing();
        port.setPortOpen(false);
        QCoreApplication::exit(status);
        // A dialog that comes back until it is answered (the save dialog of a recording) would hold
        // the way out open for ever, its loop ended before it starts: the port is closed already,
        // so after a grace period the program ends without the rest of the way.
        std::thread([status] {
            std::this_thread::sleep_for(WayOutGrace);
            std::_Exit(status);
        }).detach();
    });
}

int QuitOnInterrupt::exec()
{
    // exit() ends only the loops that run; the application's own starts afresh.
    return status_ ? *status_ : QCoreApplication::exec();
}
