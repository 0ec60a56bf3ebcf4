#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>
#endif

// tessavar told to end by a signal while it holds a real terminal (a pseudo-terminal whose other
// end plays the controller): the terminal's settings come back as they were before it was opened,
// so the next program finds the port as tessavar found it.
class TestEndOnSignal : public QObject
{
    Q_OBJECT
private slots:
    void portSettingsComeBack_data();
    void portSettingsComeBack();
};

void TestEndOnSignal::portSettingsComeBack_data()
{
#ifdef Q_OS_UNIX
    QTest::addColumn<int>("signal");
    QTest::newRow("kill (SIGTERM)") << int(SIGTERM);
    QTest::newRow("Ctrl+C (SIGINT)") << int(SIGINT);
    QTest::newRow("closed session (SIGHUP)") << int(SIGHUP);
#endif
}

void TestEndOnSignal::portSettingsComeBack()
{
#ifndef Q_OS_UNIX
    QSKIP("signals and pseudo-terminals are POSIX facilities");
#else
    QFETCH(int, signal);
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        QSKIP("no pseudo-terminal");
    const QByteArray terminal = ptsname(master);
    // Our own handle on the port, to read its settings; it also keeps the port from hanging up.
    const int slave = ::open(terminal.constData(), O_RDWR | O_NOCTTY);
    QVERIFY(slave >= 0);
    auto closeBoth = qScopeGuard([&] {
        ::close(slave);
        ::close(master);
    });
    // The port as tessavar finds it: raw at 19200 baud, no line mode.
    termios before{};
    QVERIFY(::tcgetattr(slave, &before) == 0);
    ::cfmakeraw(&before);
    ::cfsetispeed(&before, B19200);
    ::cfsetospeed(&before, B19200);
    QVERIFY(::tcsetattr(slave, TCSANOW, &before) == 0);
    QVERIFY(::tcgetattr(slave, &before) == 0);

    // The controller answers the identity query at once: tessavar waits only 50 ms for it.
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    QByteArray heard;
    QSocketNotifier controller(master, QSocketNotifier::Read);
    connect(&controller, &QSocketNotifier::activated, this, [&] {
        char buffer[256];
        ssize_t n = 0;
        while ((n = ::read(master, buffer, sizeof buffer)) > 0)
            heard.append(buffer, n);
        if (heard.contains("?\r")) {
            heard.clear();
            const QByteArray identity = "@V200TSVR000042B001\r";
            QCOMPARE(::write(master, identity.constData(), size_t(identity.size())),
                     ssize_t(identity.size()));
        }
    });

    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", home.filePath("config")); // the remembered port
    environment.insert("XDG_DATA_HOME", home.filePath("data"));     // the service log
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(TESSAVAR_PATH), {"--port", QString::fromLocal8Bit(terminal)});
    QVERIFY(program.waitForStarted());
    auto stopProgram = qScopeGuard([&] {
        program.kill();
        program.waitForFinished();
    });

    // Connected: the port is in line mode, a carriage return ending a line.
    const auto inLineMode = [&] {
        termios now{};
        return ::tcgetattr(slave, &now) == 0 && (now.c_lflag & ICANON) && now.c_cc[VEOL] == '\r';
    };
    QTRY_VERIFY_WITH_TIMEOUT(inLineMode(), 60000);

    QVERIFY(::kill(pid_t(program.processId()), signal) == 0);
    QVERIFY(program.waitForFinished(30000));
    termios after{};
    QVERIFY(::tcgetattr(slave, &after) == 0);
    QCOMPARE(after.c_lflag & ICANON, tcflag_t(0));
    QCOMPARE(after.c_iflag, before.c_iflag);
    QCOMPARE(after.c_oflag, before.c_oflag);
    QCOMPARE(after.c_cflag, before.c_cflag);
    QCOMPARE(after.c_lflag, before.c_lflag);
    QCOMPARE(::cfgetispeed(&after), speed_t(B19200));
    QCOMPARE(::cfgetospeed(&after), speed_t(B19200));
    QVERIFY(std::memcmp(after.c_cc, before.c_cc, sizeof before.c_cc) == 0);
    // It ended the ordinary way, with the status a shell gives a program the signal ended.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 128 + signal);
#endif
}

QTEST_GUILESS_MAIN(TestEndOnSignal)
#include "tst_EndOnSignal.moc"
