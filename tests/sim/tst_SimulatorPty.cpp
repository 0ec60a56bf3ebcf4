/*
 * Runs the tessavar-sim program, which prints the device of its pseudo-terminal as its first line
 * of output, and drives it from outside: through QtSerialPortBackend with the real link and panel,
 * or through ScriptedClient, which writes exact bytes to the raw terminal. The log tests compare
 * the simulator's CSV log, its times stripped by withoutTimes, and the summary it writes to stderr
 * on exit; another test checks that a log path that is not a regular file is refused. Tests
 * needing a pseudo-terminal skip off Unix or when the simulator gives no device.
 */
#include "Commands.h"
#include "ControlPanel.h"
#include "ControllerLink.h"
#include "Fifo.h"
#include "QtSerialPortBackend.h"
#include "RemoteSetPoint.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace {

// tessavar-sim with the arguments given, and the device it prints.
struct Simulator
{
    QProcess process;
    QString device;

    bool start(const QStringList& arguments)
    {
        process.start(QStringLiteral(TESSAVAR_SIM_PATH), arguments);
        // Fails when the program does not start or prints nothing within 5 s, and also when its
        // first output holds no whole line yet; only a line beginning with /dev/ counts as a
        // device.
        if (!process.waitForStarted() || !process.waitForReadyRead(5000) || !process.canReadLine())
            return false;
        device = QString::fromLocal8Bit(process.readLine()).trimmed();
        return device.startsWith("/dev/");
    }
    ~Simulator()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
};

#ifdef Q_OS_UNIX
// A client on the pseudo-terminal that writes exactly what its script says and reads the replies.
class ScriptedClient
{
public:
    ~ScriptedClient()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool open(const QString& device)
    {
        // O_NOCTTY keeps the pseudo-terminal from becoming the test's controlling terminal; when
        // open fails, tcgetattr is never reached.
        fd_ = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY);
        termios settings{};
        if (fd_ < 0 || tcgetattr(fd_, &settings) != 0)
            return false;
        // Raw mode passes bytes unchanged, with no echo and no translation of carriage returns, so
        // the script's bytes reach the simulator as written.
        cfmakeraw(&settings);
        return tcsetattr(fd_, TCSANOW, &settings) == 0;
    }
    bool write(const QByteArray& bytes)
    {
        return ::write(fd_, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }
    // Waits until count whole replies (up to their carriage returns) are in; false after 5 s.
    bool readReplies(int count)
    {
        QElapsedTimer waited;
        waited.start();
        // Counts carriage returns in everything received since the last successful call, so
        // several replies arriving in one read are counted together.
        while (received_.count('\r') < count) {
            pollfd in{fd_, POLLIN, 0};
            // poll waits at most 100 ms, so the 5 s limit is checked often even when nothing
            // arrives; only a poll error ends the wait early.
            if (waited.elapsed() > 5000 || ::poll(&in, 1, 100) < 0)
                return false;
            char buffer[256];
            const ssize_t n = (in.revents & POLLIN) ? ::read(fd_, buffer, sizeof buffer) : 0;
            if (n > 0)
                received_.append(buffer, n);
        }
        // Bytes beyond the replies counted are dropped with the rest, so each call starts from an
        // empty buffer.
        received_.clear();
        return true;
    }

private:
    int fd_ = -1;
    QByteArray received_;
};
#endif

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The log's lines after its header, without their times; false when a time is not a number or
// goes back.
bool withoutTimes(const QByteArray& log, QByteArray& rest)
{
    QList<QByteArray> lines = log.split('\n');
    // The header must match exactly and the log must end with a newline, which leaves an empty
    // last piece: "t_ms,command,outstanding_c\n125,?C,1\n" gives rest "?C,1\n".
    if (lines.takeFirst() != "t_ms,command,outstanding_c" || !lines.takeLast().isEmpty())
        return false;
    qint64 last = 0;
    for (const QByteArray& line : lines) {
        bool number = false;
        const qint64 t = line.left(line.indexOf(',')).toLongLong(&number);
        // Times must not go back, but equal times pass; starting from 0 rejects a negative time.
        if (!number || t < last)
            return false;
        last = t;
        rest += line.mid(line.indexOf(',') + 1) + '\n';
    }
    return true;
}

} // namespace

// tessavar-sim on a pseudo-terminal, reached through the real QSerialPort backend.
class TestSimulatorPty : public QObject
{
    Q_OBJECT
private slots:
    void scanPollAndAcknowledgeOverRealSerialIo();
    void logCountsOutstandingQueries_data();
    void logCountsOutstandingQueries();
    void logIsAppendedTo();
    void logRefusesWhatIsNotARegularFile_data();
    void logRefusesWhatIsNotARegularFile();
};

void TestSimulatorPty::scanPollAndAcknowledgeOverRealSerialIo()
{
#ifndef Q_OS_UNIX
    QSKIP("pseudo-terminals are a POSIX facility");
#endif
    QProcess sim;
    sim.start(QStringLiteral(TESSAVAR_SIM_PATH), {});
    QVERIFY(sim.waitForStarted());
    // Waits for either the device line or the simulator's exit; exiting first means it had no
    // pseudo-terminal, and the test skips.
    QTRY_VERIFY_WITH_TIMEOUT(sim.canReadLine() || sim.state() != QProcess::Running, 5000);
    if (sim.state() != QProcess::Running)
        QSKIP("tessavar-sim could not open a pseudo-terminal");
    const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();
    QVERIFY(device.startsWith("/dev/"));

    QtSerialPortBackend port(ListPortNamer({device}));
    ControllerLink link(port);
    RemoteSetPoint remote(link);
    ControlPanel panel(link, remote);
    QVERIFY(panel.connectController());
    QCOMPARE(link.state().identity.ModelNo, QString("EHA4-210315"));

    panel.clickRun();
    QTRY_VERIFY_WITH_TIMEOUT(link.state().PVReading.text != "---", 3000);
    const float firstPv = link.state().PVReading.scaled;
    // A second, different process value shows that polling goes on, not just that one reply was
    // decoded.
    QTRY_VERIFY_WITH_TIMEOUT(link.state().PVReading.scaled != firstPv, 5000);
    QVERIFY(link.state().LevelReading.text != "---");
    panel.clickRun();

    // After Run is clicked again, a calibration command must be acknowledged with ok over the same
    // serial I/O.
    const AckResult ack = link.SendAndWait(*Commands::InputCalibCommand(2));
    QVERIFY(ack.ok);
    QVERIFY(!ack.fail);

    sim.kill();
    sim.waitForFinished();
}

void TestSimulatorPty::logCountsOutstandingQueries_data()
{
    QTest::addColumn<QList<QByteArray>>("script"); // each write, then the replies it asks for are read
    QTest::addColumn<QByteArray>("log");           // the lines without their times
    QTest::addColumn<int>("most");                 // the summary on stderr at the end
    // The last log column counts the ?C queries written and not yet answered, the one just logged
    // included: with replies read after each write it stays 1, while three ?C in one write log 1,
    // 2 and 3.
    QTest::newRow("?C after each reply")
        << QList<QByteArray>{"?C\r", "?C\r", "?C\r", "?C\r"} << QByteArray("?C,1\n?C,1\n?C,1\n?C,1\n") << 1;
    QTest::newRow("two ?C back to back")
        << QList<QByteArray>{"?C\r?C\r", "?C\r"} << QByteArray("?C,1\n?C,2\n?C,1\n") << 2;
    QTest::newRow("three back to back")
        << QList<QByteArray>{"?C\r?C\r?C\r"} << QByteArray("?C,1\n?C,2\n?C,3\n") << 3;
    // Only ?C is counted: ?A logs 0 before any ?C, and %RS0500 and the second ?A log the one ?C
    // still outstanding.
    QTest::newRow("other commands count, not themselves")
        << QList<QByteArray>{"?A\r?C\r%RS0500\r?A\r"} << QByteArray("?A,0\n?C,1\n%RS0500,1\n?A,1\n") << 1;
    // Control bytes, bytes above 127, comma, double quote and backslash become \xHH with
    // upper-case hex anywhere, and so does a leading =, @ or -, while the + inside "=1+2" stays;
    // none of these lines is ?C, so they log 0.
    QTest::newRow("what is not printable is escaped")
        << QList<QByteArray>{"\x01x,\"\\\xff\r", "=1+2\r", "@A\r", "-3\r", "?C\r"}
        << QByteArray("\\x01x\\x2C\\x22\\x5C\\xFF,0\n\\x3D1+2,0\n\\x40A,0\n\\x2D3,0\n?C,1\n") << 1;
}

void TestSimulatorPty::logCountsOutstandingQueries()
{
#ifndef Q_OS_UNIX
    QSKIP("pseudo-terminals are a POSIX facility");
#else
    QFETCH(QList<QByteArray>, script);
    QFETCH(QByteArray, log);
    QFETCH(int, most);
    QTemporaryDir dir;
    const QString path = dir.filePath("sim-log.csv");
    Simulator sim;
    if (!sim.start({"--pace", "real", "--log", path}))
        QSKIP("tessavar-sim could not open a pseudo-terminal");
    ScriptedClient client;
    QVERIFY(client.open(sim.device));
    for (const QByteArray& bytes : script) {
        QVERIFY(client.write(bytes));
        // Only ?C and ?A are waited for, so a write with neither goes on to the next at once.
        QVERIFY(client.readReplies(int(bytes.count("?C\r") + bytes.count("?A\r"))));
    }
    // One line per expected command plus the header, so four commands mean five newlines; the wait
    // covers a log written after the replies.
    const qsizetype lines = log.count('\n') + 1;
    QTRY_COMPARE_WITH_TIMEOUT(fileContent(path).count('\n'), lines, 5000);
    QByteArray logged;
    QVERIFY2(withoutTimes(fileContent(path), logged), fileContent(path).constData());
    QCOMPARE(logged, log);

    sim.process.terminate(); // closes as Ctrl+C does, with the summary
    QVERIFY(sim.process.waitForFinished(5000));
    // The simulator must exit normally with code 0 and write exactly one summary line with the
    // largest count seen.
    QCOMPARE(sim.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.process.exitCode(), 0);
    QCOMPARE(sim.process.readAllStandardError(), "max outstanding ?C: " + QByteArray::number(most) + "\n");
#endif
}

void TestSimulatorPty::logIsAppendedTo()
{
#ifndef Q_OS_UNIX
    QSKIP("pseudo-terminals are a POSIX facility");
#else
    QTemporaryDir dir;
    const QString path = dir.filePath("sim-log.csv");
    // A header and one earlier entry, so appending must keep both and add no second header.
    const QByteArray earlier = "t_ms,command,outstanding_c\n125,?C,1\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(earlier), earlier.size());
    }
    Simulator sim;
    if (!sim.start({"--log", path}))
        QSKIP("tessavar-sim could not open a pseudo-terminal");
    ScriptedClient client;
    QVERIFY(client.open(sim.device));
    QVERIFY(client.write("?\r"));
    QVERIFY(client.readReplies(1));
    // Three lines: the header, the earlier entry and one for the "?" just sent, logged with 0
    // outstanding.
    QTRY_COMPARE_WITH_TIMEOUT(fileContent(path).count('\n'), 3, 5000);
    QVERIFY(fileContent(path).startsWith(earlier));
    QVERIFY(fileContent(path).endsWith(",?,0\n"));
    // SIGINT is sent directly here; with no ?C ever written, the summary reports 0.
    QVERIFY(::kill(pid_t(sim.process.processId()), SIGINT) == 0);
    QVERIFY(sim.process.waitForFinished(5000));
    QCOMPARE(sim.process.exitCode(), 0);
    QCOMPARE(sim.process.readAllStandardError(), QByteArray("max outstanding ?C: 0\n"));
#endif
}

void TestSimulatorPty::logRefusesWhatIsNotARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "fifo";
    QTest::newRow("folder") << "folder";
}

void TestSimulatorPty::logRefusesWhatIsNotARegularFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath("sim-log.csv");
    // Without named pipes the fifo row skips; the folder row runs on any platform.
    if (kind == "fifo" && !MakeFifo(path))
        QSKIP("no named pipes here");
    if (kind == "folder")
        QVERIFY(QDir().mkdir(path));
    QProcess sim;
    sim.start(QStringLiteral(TESSAVAR_SIM_PATH), {"--log", path});
    // Refused before it is opened: opening a pipe nobody reads would wait for ever.
    QVERIFY(sim.waitForFinished(5000));
    // Exit code 2 with no device line on stdout, and stderr holding exactly the reason and a
    // pointer to --help.
    QCOMPARE(sim.exitCode(), 2);
    QVERIFY(sim.readAllStandardOutput().isEmpty());
    QCOMPARE(sim.readAllStandardError(),
             "tessavar-sim: the log " + path.toLocal8Bit() +
                 " cannot be written: This is not a regular file (it is a folder, a device or a pipe).\n"
                 "Try 'tessavar-sim --help' for more information.\n");
}

QTEST_GUILESS_MAIN(TestSimulatorPty)
#include "tst_SimulatorPty.moc"
