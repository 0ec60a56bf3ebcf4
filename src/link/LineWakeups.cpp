#include "LineWakeups.h"

#ifdef Q_OS_UNIX
#include <termios.h>
#include <unistd.h>
#endif

bool WakeOnWholeLines(qintptr handle)
{
#ifdef Q_OS_UNIX
    termios before{};
    const int fd = int(handle);
    if (fd < 0 || ::tcgetattr(fd, &before) != 0)
        return false;
    termios tio = before;
    // Nothing may be changed, dropped or acted on: no echo, no signals, no translation of carriage
    // returns, no flow control, no extended editing. Only the line end is kept.
    tio.c_iflag &=
        ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY);
    tio.c_lflag &= ~tcflag_t(ECHO | ECHONL | ISIG | IEXTEN);
    tio.c_lflag |= ICANON;
    // Canonical input would erase, kill and end on these: none of them stays special.
    for (const int special : {VEOF, VEOL2, VERASE, VKILL})
        tio.c_cc[special] = _POSIX_VDISABLE;
    tio.c_cc[VEOL] = '\r';
    // A driver may accept the call and keep only a part of it: canonical input without the
    // carriage return as its line end would hold every reply back, so then the old state returns.
    termios set{};
    if (::tcsetattr(fd, TCSANOW, &tio) == 0 && ::tcgetattr(fd, &set) == 0 && (set.c_lflag & ICANON) &&
        set.c_cc[VEOL] == '\r' && !(set.c_lflag & (ECHO | ISIG | IEXTEN)))
        return true;
    ::tcsetattr(fd, TCSANOW, &before);
    return false;
#else
    Q_UNUSED(handle);
    return false;
#endif
}
