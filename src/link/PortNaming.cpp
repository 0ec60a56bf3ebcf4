/*
 * Turns port numbers into device names and reads the port text a technician enters.
 * SystemPortNamer returns a namer: on Windows it formats a COM name directly, and elsewhere it is
 * a closure over a shared, time-limited listing of serial device paths that hands each lookup to
 * ListPortNamer. ParsePortName takes any text with a slash or backslash as a device path, and
 * otherwise reads a number with or without a COM prefix, checked by portNumber.
 */
#include "PortNaming.h"

#include <QElapsedTimer>
#include <QSerialPortInfo>

#include <memory>

#include <algorithm>

PortNamer SystemPortNamer()
{
#ifdef Q_OS_WIN
    return [](int port) { return QStringLiteral("COM%1").arg(port); };
#else
    // A scan asks for 255 names at once: they come from one listing.
    struct Listing
    {
        QStringList devices;
        QElapsedTimer age;
    };
    // Copies of the returned namer share one listing through this pointer, so they also share its
    // refresh.
    auto listing = std::make_shared<Listing>();
    return [listing](int port) {
        if (!listing->age.isValid() || listing->age.elapsed() > 1000) {
            listing->devices.clear();
            const auto ports = QSerialPortInfo::availablePorts();
            for (const QSerialPortInfo& info : ports)
                listing->devices.append(info.systemLocation());
            std::sort(listing->devices.begin(), listing->devices.end());
            listing->age.start();
        }
        return ListPortNamer(listing->devices)(port);
    };
#endif
}

PortNamer ListPortNamer(const QStringList& devices)
{
    return [devices](int port) {
        return port >= 1 && port <= devices.size() ? devices.at(port - 1) : QString();
    };
}

namespace {
std::optional<int> portNumber(QStringView digits)
{
    // Allowing at most three digits keeps toInt far from overflow; "COM" alone leaves no digits
    // and is refused.
    if (digits.isEmpty() || digits.size() > 3 ||
        !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const int n = digits.toInt();
    if (n < 1 || n > PortName::LastNumber)
        return std::nullopt;
    return n;
}
} // namespace

std::optional<PortName> ParsePortName(const QString& text)
{
    // A device name ends up in a file name to open: nothing invisible may hide in it.
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return std::nullopt;
    if (text.contains(u'/') || text.contains(u'\\'))
        return PortName{0, text};
    QStringView digits(text);
    if (digits.startsWith(u"COM", Qt::CaseInsensitive))
        digits = digits.sliced(3);
    if (const auto n = portNumber(digits))
        return PortName{*n, {}};
    return std::nullopt;
}
