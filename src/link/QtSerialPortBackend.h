#pragma once

#include "PortNaming.h"
#include "SerialPort.h"

#include <QSerialPort>

// The real serial port: 9600 baud, no parity, 8 data bits, 1 stop bit.
class QtSerialPortBackend : public SerialPort
{
    Q_OBJECT
public:
    explicit QtSerialPortBackend(PortNamer namer, QObject* parent = nullptr);

    void setCommPort(int port) override;
    int commPort() const override { return commPort_; }
    bool setCommDevice(const QString& device) override;
    QString commDevice() const override;
    bool setPortOpen(bool open) override;
    bool portOpen() const override { return port_.isOpen(); }
    OpenFailure openFailure() const override { return failure_; }
    void output(QByteArrayView text) override;
    QByteArray input() override;

private:
    void onError(QSerialPort::SerialPortError error);

    PortNamer namer_;
    QSerialPort port_;
    int commPort_ = 1;
    QString device_; // opened by path in place of commPort_ when set
    OpenFailure failure_ = OpenFailure::None;
};
