/*
 * Opens a pseudo-terminal pair. The master end is made non-blocking; a QSocketNotifier triggers
 * readAvailable(), which emits received(), and write() sends to the master. The slave handle stays
 * open while the terminal is open. close() releases the notifier and then both handles, and the
 * destructor calls it.
 */
#include "PseudoTerminal.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

PseudoTerminal::PseudoTerminal(QObject* parent) : QObject(parent) {}

PseudoTerminal::~PseudoTerminal()
{
    close();
}

bool PseudoTerminal::open()
{
    if (isOpen())
        return true;
    // O_NOCTTY keeps the terminal from becoming this process's controlling terminal.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0)
        return false;
    const char* name = nullptr;
    // grantpt and unlockpt must succeed before the slave can be opened. Any failure closes the
    // master, so nothing is kept.
    if (grantpt(master) != 0 || unlockpt(master) != 0 || (name = ptsname(master)) == nullptr) {
        ::close(master);
        return false;
    }
    const QString path = QString::fromLocal8Bit(name);
    const int slave = ::open(name, O_RDWR | O_NOCTTY);
    if (slave < 0) {
        ::close(master);
        return false;
    }
    // Raw line discipline, so a carriage return stays a carriage return before any client sets it.
    termios settings{};
    // cfmakeraw turns off echo, line editing and carriage-return translation. A failure to read
    // the settings leaves them unchanged.
    if (tcgetattr(slave, &settings) == 0) {
        cfmakeraw(&settings);
        cfsetispeed(&settings, B9600);
        cfsetospeed(&settings, B9600);
        tcsetattr(slave, TCSANOW, &settings);
    }
    // Non-blocking reads let the loop in readAvailable end when the data runs out, instead of
    // waiting.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    master_ = master;
    keepAlive_ = slave;
    devicePath_ = path;
    notifier_ = new QSocketNotifier(master_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &PseudoTerminal::readAvailable);
    return true;
}

void PseudoTerminal::close()
{
    // The notifier is deleted before its descriptor is closed.
    delete notifier_;
    notifier_ = nullptr;
    if (keepAlive_ >= 0)
        ::close(keepAlive_);
    if (master_ >= 0)
        ::close(master_);
    keepAlive_ = master_ = -1;
}

qsizetype PseudoTerminal::write(QByteArrayView bytes)
{
    if (!isOpen() || bytes.isEmpty())
        return 0;
    const ssize_t n = ::write(master_, bytes.data(), size_t(bytes.size()));
    // A failed write, for example when the terminal's buffer is full, counts as nothing taken; the
    // caller keeps the bytes.
    return n < 0 ? 0 : n;
}

void PseudoTerminal::readAvailable()
{
    char buffer[512];
    for (;;) {
        // Reads until no data is left; a read interrupted by a signal is retried, and end of file
        // or any other error ends the loop.
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n > 0) {
            emit received(QByteArray(buffer, n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return;
    }
}
