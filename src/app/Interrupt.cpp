#include "Interrupt.h"

#include <QMetaObject>

#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {
QObject* target = nullptr;
std::function<void()> handler;

void deliver()
{
    if (!handler)
        return;
    const auto once = std::exchange(handler, nullptr);
    once();
}
} // namespace

#ifdef _WIN32

namespace {
BOOL WINAPI onConsoleControl(DWORD)
{
    QMetaObject::invokeMethod(target, &deliver, Qt::QueuedConnection);
    return TRUE;
}
} // namespace

void OnInterrupt(QObject* context, std::function<void()> onInterrupt)
{
    target = context;
    handler = std::move(onInterrupt);
    SetConsoleCtrlHandler(onConsoleControl, TRUE);
}

#else

namespace {
int wakeUp[2] = {-1, -1};

// A signal handler may only write: the byte wakes the event loop, which does the rest.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(wakeUp[1], &byte, 1);
}
} // namespace

void OnInterrupt(QObject* context, std::function<void()> onInterrupt)
{
    target = context;
    handler = std::move(onInterrupt);
    if (wakeUp[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, wakeUp) != 0)
        return;
    auto* notifier = new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [notifier] {
        char byte = 0;
        [[maybe_unused]] const auto read = ::read(wakeUp[0], &byte, 1);
        notifier->setEnabled(false);
        deliver();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

#endif
