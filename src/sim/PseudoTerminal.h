#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

// The controller's end of a pseudo-terminal: the program opens devicePath() as a serial port.
// Available on POSIX systems only; elsewhere open() fails.
class PseudoTerminal : public QObject
{
    Q_OBJECT
public:
    explicit PseudoTerminal(QObject* parent = nullptr);
    ~PseudoTerminal() override;

    bool open();
    void close();
    bool isOpen() const { return master_ >= 0; }
    QString devicePath() const { return devicePath_; }

    // Writes what it can now; returns the number of bytes taken.
    qsizetype write(QByteArrayView bytes);

signals:
    void received(const QByteArray& bytes);

private:
    void readAvailable();

    int master_ = -1;
    int keepAlive_ = -1; // our own slave handle, so the master never sees a hang-up
    QString devicePath_;
    QSocketNotifier* notifier_ = nullptr;
};
