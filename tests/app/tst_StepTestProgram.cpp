#include "FileSizeLimit.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace {

// tessavar-sim on a pseudo-terminal of its own; its piston rests at 20 % when it starts.
struct Simulator
{
    QProcess process;
    QString device;

    bool start()
    {
        process.start(QStringLiteral(TESSAVAR_SIM_PATH), {});
        if (!process.waitForStarted() || !process.waitForReadyRead(5000) || !process.canReadLine())
            return false;
        device = QString::fromLocal8Bit(process.readLine()).trimmed();
        return device.startsWith("/dev/");
    }
    ~Simulator()
    {
        process.kill();
        process.waitForFinished();
    }
};

QByteArray fileStart(const QString& path, qint64 size = 1 << 20)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(size) : QByteArray();
}

const QByteArray ResultsHeader =
    "step,from_pct,to_pct,dead_time_s,t63_s,t86_s,t98_s,overshoot_pct,final_error_pct,settling_s,gain\n";

// One row of samples.csv: the time as a number, the set point and position as written, the step.
struct SampleRow
{
    double tS = 0.0;
    QByteArray sp;
    QByteArray pv;
    int step = 0;
};

// The rows of a samples.csv; empty when its header is missing or a row is not four numbers.
QList<SampleRow> sampleRows(const QByteArray& csv)
{
    QList<QByteArray> lines = csv.split('\n');
    if (lines.takeFirst() != "t_s,sp_pct,pv_pct,step" || lines.takeLast() != "")
        return {};
    QList<SampleRow> rows;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split(',');
        bool numbers = fields.size() == 4;
        SampleRow row;
        for (int i = 0; numbers && i < 3; ++i) {
            const double value = fields[i].toDouble(&numbers);
            if (i == 0)
                row.tS = value;
        }
        if (numbers)
            row.step = fields[3].toInt(&numbers);
        if (!numbers)
            return {};
        row.sp = fields[1];
        row.pv = fields[2];
        rows << row;
    }
    return rows;
}

// What a run's samples must show, however fast the machine took them: that there are some, in the
// order they were taken.
bool inTimeOrder(const QList<SampleRow>& rows)
{
    return std::is_sorted(rows.begin(), rows.end(),
                          [](const SampleRow& a, const SampleRow& b) { return a.tS < b.tS; });
}

} // namespace

// tessavar-steptest end to end against tessavar-sim: its exit status and what it says on stderr.
class TestStepTestProgram : public QObject
{
    Q_OBJECT
private slots:
    void exitStatus_data();
    void exitStatus();
    void interruptStopsTheTestAsStopDoes_data();
    void interruptStopsTheTestAsStopDoes();
};

void TestStepTestProgram::exitStatus_data()
{
    QTest::addColumn<QString>("port");        // "sim": the device of a tessavar-sim started for the row
    QTest::addColumn<QStringList>("extra");   // added to a short test: 20 -> 25 %, hold 1 s, one way
    QTest::addColumn<QByteArray>("baseline"); // a results.csv to compare with, if any
    QTest::addColumn<qint64>("fileLimit");    // the largest file the program may write (0: no limit)
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");

    QTest::newRow("done") << "sim" << QStringList{} << QByteArray() << qint64(0) << 0
                          << "step 1 of 1 (20.0 -> 25.0 %): dead time ";
    QTest::newRow("T98 over its limit") << "sim" << QStringList{"--max-t98", "0.2"} << QByteArray()
                                        << qint64(0) << 1 << "limit exceeded: step 1 (20.0 -> 25.0 %): T98";
    QTest::newRow("slower than the baseline")
        << "sim" << QStringList{} << ResultsHeader + "1,20.0,25.0,0.010,,,,0.0,\n"
        << qint64(0) << 1 << "more than 20 % over the baseline's 0.010 s";
    QTest::newRow("disk full") << "sim" << QStringList{} << QByteArray() << qint64(4096) << 2
                               << "the test could not be saved";
    QTest::newRow("baseline of other steps")
        << "sim" << QStringList{} << ResultsHeader + "1,0.0,25.0,0.010,,,,0.0,\n"
        << qint64(0) << 2 << "has other steps than this test";
    QTest::newRow("no controller") << "/dev/tessavar-no-such-port" << QStringList{} << QByteArray()
                                   << qint64(0) << 2
                                   << "no controller answered on /dev/tessavar-no-such-port";
    QTest::newRow("hold too short") << "/dev/tessavar-no-such-port" << QStringList{"--hold", "0.5"}
                                    << QByteArray() << qint64(0) << 2 << "Hold must be from 1.0 to 3600.0 s.";
}

void TestStepTestProgram::exitStatus()
{
#ifndef Q_OS_UNIX
    QSKIP("tessavar-sim serves a POSIX pseudo-terminal");
#endif
    QFETCH(QString, port);
    QFETCH(QStringList, extra);
    QFETCH(QByteArray, baseline);
    QFETCH(qint64, fileLimit);
    QFETCH(int, exitCode);
    QFETCH(QString, said);

    Simulator sim;
    if (port == "sim") {
        if (!sim.start())
            QSKIP("tessavar-sim could not open a pseudo-terminal");
        port = sim.device;
    }
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QStringList arguments{"--port", port, "--from",          "20",    "--to", "25", "--step", "5",
                          "--hold", "1",  "--no-round-trip", "--out", out};
    if (!baseline.isEmpty()) {
        QFile file(dir.filePath("baseline.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(baseline) == baseline.size());
        arguments << "--baseline" << file.fileName();
    }
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", dir.filePath("data")); // the service log
    program.setProcessEnvironment(environment);
    {
        // The program starts under the limit and keeps it; the test goes on without.
        std::unique_ptr<FileSizeLimit> limit;
        if (fileLimit > 0) {
            limit = std::make_unique<FileSizeLimit>(fileLimit);
            if (!limit->active())
                QSKIP("no file size limit on this platform");
        }
        program.start(QStringLiteral(TESSAVAR_STEPTEST_PATH), arguments + extra);
        QVERIFY(program.waitForStarted());
    }
    QVERIFY(program.waitForFinished(60000));
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(err.contains(said), qPrintable(err));

    QCOMPARE(program.exitCode(), exitCode);
    if (exitCode == 2)
        return;

    // The figures of the one step: the simulator's dead time is found within the hold.
    const QByteArray results = fileStart(out + "/results.csv");
    QVERIFY2(results.startsWith(ResultsHeader + "1,20.0,25.0,"), results.constData());
    const QList<QByteArray> figures = results.mid(ResultsHeader.size()).trimmed().split(',');
    QCOMPARE(figures.size(), 11);
    bool number = false;
    const double deadTimeS = figures[3].toDouble(&number);
    QVERIFY2(number && deadTimeS > 0.0 && deadTimeS <= 1.0, results.constData());
    // Samples in time order, some of them taken while the step was held and named as its samples.
    const QList<SampleRow> samples = sampleRows(fileStart(out + "/samples.csv"));
    QVERIFY(!samples.isEmpty());
    QVERIFY(inTimeOrder(samples));
    QVERIFY(std::any_of(samples.begin(), samples.end(),
                        [](const SampleRow& row) { return row.step == 1 && row.sp == "25.0"; }));
    QVERIFY(fileStart(out + "/report.pdf", 5) == "%PDF-");
    const QByteArray log = fileStart(dir.filePath("data/Tessavar/service-log.csv"));
    QVERIFY(log.contains(port.toUtf8() +
                         ",EHA4-210315,A137,1.07,\"step test 20.0-25.0 % by 5.0 %, hold 1.0 s\",OK,"
                         "The test is complete.\n"));
    QVERIFY(log.contains(",OK,saved in " + out.toUtf8() + "\n"));
}

void TestStepTestProgram::interruptStopsTheTestAsStopDoes_data()
{
#ifdef Q_OS_UNIX
    QTest::addColumn<int>("signal");
    QTest::newRow("Ctrl+C (SIGINT)") << int(SIGINT);
    QTest::newRow("kill (SIGTERM)") << int(SIGTERM);
    QTest::newRow("closed terminal (SIGHUP)") << int(SIGHUP);
#endif
}

void TestStepTestProgram::interruptStopsTheTestAsStopDoes()
{
#ifndef Q_OS_UNIX
    QSKIP("tessavar-sim serves a POSIX pseudo-terminal");
#else
    QFETCH(int, signal);
    Simulator sim;
    if (!sim.start())
        QSKIP("tessavar-sim could not open a pseudo-terminal");
    // Our own handle on the port, to read its settings once the program has ended.
    const int port = ::open(sim.device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    QVERIFY(port >= 0);
    auto closePort = qScopeGuard([port] { ::close(port); });
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", dir.filePath("data"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TESSAVAR_STEPTEST_PATH), {"--port", sim.device, "--from", "20", "--to", "80",
                                                           "--step", "60", "--hold", "30", "--out", out});
    QVERIFY(program.waitForStarted());
    // Interrupted in the middle of the step, as a technician's Ctrl+C, kill or a closed terminal would.
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += program.readAllStandardError()).contains("moving to the start"), 10000);
    QTest::qWait(1500);
    QVERIFY(::kill(pid_t(program.processId()), signal) == 0);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 2);
    // Stopped, not killed: what was measured is saved and the log says the test was stopped.
    const QList<SampleRow> samples = sampleRows(fileStart(out + "/samples.csv"));
    QVERIFY(!samples.isEmpty());
    QVERIFY(inTimeOrder(samples));
    QVERIFY(fileStart(dir.filePath("data/Tessavar/service-log.csv")).contains("The test was stopped."));
    // The port was closed the ordinary way: out of the line mode the program reads replies in.
    termios after{};
    QVERIFY(::tcgetattr(port, &after) == 0);
    QCOMPARE(after.c_lflag & ICANON, tcflag_t(0));
#endif
}

QTEST_GUILESS_MAIN(TestStepTestProgram)
#include "tst_StepTestProgram.moc"
