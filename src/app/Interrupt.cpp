/*
 * Routes the signals that ask the program to end into one callback run on the application's
 * thread. On POSIX the signal handler only writes the signal number as one byte into a
 * non-blocking socket pair, and a socket notifier owned by the application object reads the bytes
 * back in the event loop. On Windows the console control handler queues the call onto the
 * application object instead. OnInterrupt sets up this listening once and then stores the owner
 * and handler that deliver hands each signal to.
 */
#include "Interrupt.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <csignal>
#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {
QPointer<QObject> owner;
std::function<void(int)> handler;

void deliver(int signalNumber)
{
    if (!owner || !handler)
        return;
    // The handler is emptied before it is called, so a signal that comes while it runs, or any
    // later one, finds no handler and is dropped until OnInterrupt is called again.
    const auto once = std::exchange(handler, nullptr);
    owner.clear();
    once(signalNumber);
}
} // namespace

#ifdef Q_OS_WIN

namespace {
BOOL WINAPI onConsoleControl(DWORD event)
{
    // Only Ctrl+C becomes SIGINT; Ctrl+Break, closing the console and every other console event
    // become SIGTERM.
    const int signalNumber = event == CTRL_C_EVENT ? SIGINT : SIGTERM;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [signalNumber] { deliver(signalNumber); }, Qt::QueuedConnection);
    return TRUE;
}

bool listen()
{
    static const bool listening = SetConsoleCtrlHandler(onConsoleControl, TRUE) != 0;
    return listening;
}
} // namespace

#else

namespace {
int wakeUp[2] = {-1, -1};

// A signal handler may only write: the byte wakes the event loop, which does the rest. A full
// socket drops the byte rather than block the program inside the handler.
void onSignal(int signalNumber)
{
    const int savedErrno = errno;
    const char byte = char(signalNumber);
    [[maybe_unused]] const auto written = ::write(wakeUp[1], &byte, 1);
    errno = savedErrno;
}

bool listen()
{
    if (wakeUp[0] >= 0)
        return true;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, wakeUp) != 0)
        return false;
    for (const int fd : wakeUp) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC); // not for the programs this one starts
    }
    auto* notifier = new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte = 0;
        // The socket is non-blocking, so this loop drains every byte queued since the last
        // activation and stops once read finds nothing. Each byte is the signal's number.
        while (::read(wakeUp[0], &byte, 1) == 1)
            deliver(byte);
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signalNumber, &action, nullptr);
    return true;
}
} // namespace

#endif

void OnInterrupt(QObject* context, std::function<void(int signalNumber)> onInterrupt)
{
    if (!QCoreApplication::instance() || !listen())
        return;
    owner = context;
    handler = std::move(onInterrupt);
}
