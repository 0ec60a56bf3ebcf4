#include "QtSerialPortBackend.h"

#include "LineWakeups.h"

#include <QFileInfo>

namespace {
// What QSerialPort's error after a failed open or setup means to a technician.
OpenFailure failureOf(QSerialPort::SerialPortError error, const QString& device)
{
    switch (error) {
    case QSerialPort::NoError:
        return OpenFailure::None;
    case QSerialPort::DeviceNotFoundError:
        return OpenFailure::Absent;
    case QSerialPort::PermissionError: {
        // Also what another program's lock file or exclusive use gives: a device this user may
        // read and write is taken; Windows names no device file, and there a taken port is refused
        // this way too.
        const QFileInfo file(device);
        return file.exists() && !(file.isReadable() && file.isWritable()) ? OpenFailure::NoAccess
                                                                          : OpenFailure::InUse;
    }
    case QSerialPort::OpenError:
    case QSerialPort::UnsupportedOperationError:
        return OpenFailure::NotSerial;
    default:
        return OpenFailure::Other;
    }
}
} // namespace

QtSerialPortBackend::QtSerialPortBackend(PortNamer namer, QObject* parent)
    : SerialPort(parent), namer_(std::move(namer))
{
    port_.setReadBufferSize(1024);
    connect(&port_, &QSerialPort::readyRead, this, [this] { emit onComm(CommEvent::Received); });
    connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialPortBackend::onError);
}

void QtSerialPortBackend::setCommPort(int port)
{
    if (!port_.isOpen())
        commPort_ = port;
}

bool QtSerialPortBackend::setCommDevice(const QString& device)
{
    if (!port_.isOpen())
        device_ = device;
    return true;
}

QString QtSerialPortBackend::commDevice() const
{
    return device_.isEmpty() ? namer_(commPort_) : device_;
}

bool QtSerialPortBackend::setPortOpen(bool open)
{
    if (!open) {
        port_.close();
        return false;
    }
    if (port_.isOpen())
        return true;
    const QString device = commDevice();
    if (device.isEmpty()) {
        failure_ = OpenFailure::Absent; // the system has no port of that number
        return false;
    }
    port_.setPortName(device);
    if (!port_.open(QIODevice::ReadWrite)) {
        failure_ = failureOf(port_.error(), device);
        return false;
    }
    const bool configured = port_.setBaudRate(QSerialPort::Baud9600) &&
                            port_.setParity(QSerialPort::NoParity) && port_.setDataBits(QSerialPort::Data8) &&
                            port_.setStopBits(QSerialPort::OneStop) &&
                            port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!configured) {
        // A device that opens but takes no line settings is no serial port we can use.
        const OpenFailure failure = failureOf(port_.error(), device);
        failure_ = failure == OpenFailure::None ? OpenFailure::NotSerial : failure;
        port_.close();
        return false;
    }
    // One wakeup per reply, not per packet; where the driver cannot, the port reads as it comes.
    WakeOnWholeLines(port_.handle());
    // What waited in the port before it was opened is not for us (a reply to another program,
    // noise of a device that was just plugged in).
    port_.clear(QSerialPort::Input);
    failure_ = OpenFailure::None;
    return true;
}

void QtSerialPortBackend::output(QByteArrayView text)
{
    if (port_.isOpen())
        port_.write(text.data(), text.size());
}

QByteArray QtSerialPortBackend::input()
{
    return port_.isOpen() ? port_.readAll() : QByteArray();
}

void QtSerialPortBackend::onError(QSerialPort::SerialPortError error)
{
    // A vanished device makes Qt repeat the error as fast as it can; close at the first one.
    const bool fatal = error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
                       error == QSerialPort::WriteError;
    if (!fatal || !port_.isOpen())
        return;
    port_.close();
    emit onComm(CommEvent::Lost);
}
