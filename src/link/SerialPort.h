#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>

// Cause of an onComm event. Only Received carries characters.
enum class CommEvent {
    Received,
    // The device went away (cable pulled, read or resource error). The port has closed itself.
    Lost,
};

// Why the last attempt to open a port left it closed.
enum class OpenFailure {
    None,      // it opened
    Absent,    // there is no such device
    InUse,     // another program holds it (its lock file, or the device is taken for exclusive use)
    NoAccess,  // this user may not open it
    NotSerial, // it opens but is not a serial port: a regular file, /dev/null
    Other,
};

// The operations the program uses on the serial port the controller hangs on. The QSerialPort
// backend, the fake of the tests and the simulated controller implement it.
class SerialPort : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Port number to open next; may be changed only while the port is closed.
    virtual void setCommPort(int port) = 0;
    virtual int commPort() const = 0;

    // A device to open by its path in place of port number CommPort; empty goes back to the
    // number. May be changed only while the port is closed. Ports that know no device paths
    // refuse with false and stay with their numbers.
    virtual bool setCommDevice(const QString& device) { return device.isEmpty(); }
    // The device the port opens or has open, when the port knows devices; else empty.
    virtual QString commDevice() const { return {}; }

    // Opens or closes the port set with setCommPort; returns PortOpen as read back.
    virtual bool setPortOpen(bool open) = 0;
    virtual bool portOpen() const = 0;
    // Why the last setPortOpen(true) failed; None when it opened. Ports that cannot tell say None.
    virtual OpenFailure openFailure() const { return OpenFailure::None; }

    // Queues the whole text for sending; does nothing while the port is closed.
    virtual void output(QByteArrayView text) = 0;

    // Everything received so far, removed from the receive buffer.
    virtual QByteArray input() = 0;

signals:
    void onComm(CommEvent event);
};
