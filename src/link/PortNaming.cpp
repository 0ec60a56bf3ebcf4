#include "PortNaming.h"

#include <QSerialPortInfo>

#include <algorithm>

PortNamer SystemPortNamer()
{
#ifdef Q_OS_WIN
    return [](int port) { return QStringLiteral("COM%1").arg(port); };
#else
    QStringList devices;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : ports)
        devices.append(info.systemLocation());
    std::sort(devices.begin(), devices.end());
    return ListPortNamer(devices);
#endif
}

PortNamer ListPortNamer(const QStringList& devices)
{
    return [devices](int port) {
        return port >= 1 && port <= devices.size() ? devices.at(port - 1) : QString();
    };
}
