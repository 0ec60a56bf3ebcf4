#include "FileSizeLimit.h"
#include "RecordRows.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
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

    bool start(const QStringList& arguments = {})
    {
        process.start(QStringLiteral(TESSAVAR_SIM_PATH), arguments);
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

// tessavar-steptest with its service log in dir.
void startStepTest(QProcess& program, const QTemporaryDir& dir, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", dir.filePath("data"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TESSAVAR_STEPTEST_PATH), arguments);
}

// The service actions of the records store that tell of a step test, as rows of a CSV log.
QList<QByteArray> stepTestRows(const QTemporaryDir& dir)
{
    QList<QByteArray> rows;
    const OpenedStore store(dir.filePath("data/Tessavar/records.sqlite"));
    for (const ServiceLogEntry& entry : LoggedRows(store)) {
        const QByteArray row = ServiceLogRow(entry).trimmed();
        if (row.contains(",\"step test "))
            rows << row;
    }
    return rows;
}

// The commands the simulator logged ("t_ms,command,outstanding_c"), and the most "?C" queries it
// had unanswered at once.
struct SimulatorLog
{
    QList<QByteArray> commands;
    int mostOutstanding = 0;
};

SimulatorLog simulatorLog(const QString& path)
{
    SimulatorLog log;
    QList<QByteArray> lines = fileStart(path).split('\n');
    if (lines.isEmpty() || lines.takeFirst() != "t_ms,command,outstanding_c")
        return log;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split(',');
        if (fields.size() != 3)
            continue;
        log.commands << fields[1];
        if (fields[1] == "?C")
            log.mostOutstanding = std::max(log.mostOutstanding, fields[2].toInt());
    }
    return log;
}

// The exact figures of tessavar-sim's lag plant: its dead time and time constant, and the fractions of
// the time constant at which its 10 ms measurement grid shows 2, 63 and 86 % of the step.
constexpr double LagDeadS = 0.300;
constexpr double LagTauS = 0.800;
constexpr double ExactDeadTimeS = LagDeadS + 0.0202 * LagTauS;
constexpr double ExactT63S = LagDeadS + 0.9943 * LagTauS;
constexpr double ExactT86S = LagDeadS + 1.9661 * LagTauS;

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
    void settingsThatCannotRunAreRefused_data();
    void settingsThatCannotRunAreRefused();
    void actuatorMovesOnlyWithConsent_data();
    void actuatorMovesOnlyWithConsent();
    void figuresOfAKnownPlant_data();
    void figuresOfAKnownPlant();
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
    QStringList arguments{"--port", port, "--from",          "20",    "--to", "25",   "--step", "5",
                          "--hold", "1",  "--no-round-trip", "--out", out,    "--yes"};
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
    // One row for the test: how it ended and where it was saved.
    const QList<QByteArray> rows = stepTestRows(dir);
    QCOMPARE(rows.size(), 1);
    QVERIFY2(rows[0].endsWith(port.toUtf8() +
                              ",EHA4-210315,A137,1.07,\"step test 20.0-25.0 % by 5.0 %, hold 1.0 s\",OK,"
                              "The test is complete; saved in " +
                              out.toUtf8()),
             rows[0].constData());
    QVERIFY2(err.contains("outcome: Complete\n"), qPrintable(err));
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
    program.start(QStringLiteral(TESSAVAR_STEPTEST_PATH),
                  {"--port", sim.device, "--from", "20", "--to", "80", "--step", "60", "--hold", "30",
                   "--out", out, "--yes"});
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
    // One row: stopped, and where what was measured lies.
    const QList<QByteArray> rows = stepTestRows(dir);
    QCOMPARE(rows.size(), 1);
    QVERIFY2(rows[0].endsWith(",stopped,The test was stopped; saved in " + out.toUtf8()),
             rows[0].constData());
    said += program.readAllStandardError();
    QVERIFY2(said.contains("outcome: Stopped by the user before step 1 of 2\n") ||
                 said.contains("outcome: Stopped by the user after step 1 of 2\n"),
             said.constData());
    // The port was closed the ordinary way: out of the line mode the program reads replies in.
    termios after{};
    QVERIFY(::tcgetattr(port, &after) == 0);
    QCOMPARE(after.c_lflag & ICANON, tcflag_t(0));
#endif
}

void TestStepTestProgram::settingsThatCannotRunAreRefused_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("said");
    QTest::newRow("a word in the sequence")
        << QStringList{"--sequence", "20,x,30"} << "Set point 2 of the sequence must be a number.";
    QTest::newRow("a sequence of one set point")
        << QStringList{"--sequence", "20"} << "A sequence needs at least two set points.";
    QTest::newRow("a sequence beyond the stroke")
        << QStringList{"--sequence", "20,101"} << "Set point 2 of the sequence must be from 0.0 to 100.0 %.";
    QTest::newRow("small steps beyond the stroke")
        << QStringList{"--small-steps", "-5"} << "Set point 1 of the sequence must be from 0.0 to 100.0 %.";
    QTest::newRow("settling too long") << QStringList{"--sequence", "20,25", "--settle", "601"}
                                       << "Settling time must be from 0.0 to 600.0 s.";
}

// Refused before any port is opened: the port named does not exist.
void TestStepTestProgram::settingsThatCannotRunAreRefused()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, said);
    QTemporaryDir dir;
    QProcess program;
    startStepTest(program, dir,
                  QStringList{"--port", "/dev/tessavar-no-such-port", "--hold", "2", "--out",
                              dir.filePath("out"), "--yes"} +
                      steps);
    QVERIFY(program.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(err.contains("tessavar-steptest: " + said), qPrintable(err));
    QCOMPARE(program.exitCode(), 2);
}

void TestStepTestProgram::actuatorMovesOnlyWithConsent_data()
{
    QTest::addColumn<bool>("terminal"); // stdin a terminal, else a pipe
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    QTest::newRow("nobody to ask") << false << QByteArray() << 2 << "give --yes once it is";
    QTest::newRow("answered no") << true << QByteArray("n\n") << 2
                                 << "not confirmed: the actuator was not moved";
    QTest::newRow("answered nothing") << true << QByteArray("\n") << 2 << "not confirmed";
    QTest::newRow("answered yes") << true << QByteArray("YES\n") << 0 << "outcome: Complete";
    QTest::newRow("answered y") << true << QByteArray("y\n") << 0 << "outcome: Complete";
}

void TestStepTestProgram::actuatorMovesOnlyWithConsent()
{
#ifndef Q_OS_UNIX
    QSKIP("tessavar-sim serves a POSIX pseudo-terminal");
#else
    QFETCH(bool, terminal);
    QFETCH(QByteArray, answer);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString simLog = dir.filePath("sim-log.csv");
    Simulator sim;
    if (!sim.start({"--log", simLog}))
        QSKIP("tessavar-sim could not open a pseudo-terminal");
    int master = -1;
    auto closeMaster = qScopeGuard([&master] {
        if (master >= 0)
            ::close(master);
    });
    QProcess program;
    if (terminal) {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
            QSKIP("no pseudo-terminal");
        program.setStandardInputFile(QString::fromLocal8Bit(ptsname(master)));
    }
    startStepTest(program, dir,
                  {"--port", sim.device, "--from", "20", "--to", "25", "--step", "5", "--hold", "1",
                   "--no-round-trip", "--settle", "0.5", "--out", dir.filePath("out")});
    QVERIFY(program.waitForStarted());
    QByteArray err;
    if (terminal) {
        // Asked once the controller is known, with the span the set point will cover.
        QTRY_VERIFY_WITH_TIMEOUT((err += program.readAllStandardError()).contains("[y/N] "), 20000);
        QVERIFY2(err.contains("controller EHA4-210315"), err.constData());
        QVERIFY2(
            err.endsWith("The actuator will move from 20.0 % to 25.0 %. Is the process isolated? [y/N] "),
            err.constData());
        QCOMPARE(::write(master, answer.constData(), size_t(answer.size())), ssize_t(answer.size()));
    }
    QVERIFY(program.waitForFinished(60000));
    err += program.readAllStandardError();
    QVERIFY2(err.contains(said.toUtf8()), err.constData());
    QCOMPARE(program.exitCode(), exitCode);

    const SimulatorLog log = simulatorLog(simLog);
    QCOMPARE(log.commands.contains("%R1"), exitCode == 0);
    // Without anyone to ask, the port is not even opened.
    if (!terminal)
        QVERIFY(log.commands.isEmpty());
    QCOMPARE(stepTestRows(dir).size(), exitCode == 0 ? 1 : 0);
#endif
}

void TestStepTestProgram::figuresOfAKnownPlant_data()
{
    QTest::addColumn<QStringList>("limits");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    QTest::newRow("within its limits")
        << QStringList{"--max-dead-time", "0.4", "--max-t63",       "1.2", "--max-t86", "2.2",
                       "--max-t98",       "4",   "--max-overshoot", "2"}
        << 0 << "";
    QTest::newRow("T63 over its limit")
        << QStringList{"--max-t63", "0.5"} << 1 << "limit exceeded: step 1 (20.0 -> 45.0 %): T63 ";
}

// The whole program against the lag plant through the paced pseudo-terminal: the figures it finds
// are the plant's own, the line carries one position query at a time, and the run ends in one row of
// the service log.
void TestStepTestProgram::figuresOfAKnownPlant()
{
#ifndef Q_OS_UNIX
    QSKIP("tessavar-sim serves a POSIX pseudo-terminal");
#else
    QFETCH(QStringList, limits);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString simLog = dir.filePath("sim-log.csv");
    Simulator sim;
    if (!sim.start({"--plant", "lag:300,800", "--pace", "real", "--log", simLog}))
        QSKIP("tessavar-sim could not open a pseudo-terminal");
    const QString out = dir.filePath("out");
    QProcess program;
    startStepTest(program, dir,
                  QStringList{"--port", sim.device, "--sequence", "20,45,20", "--hold", "6", "--settle", "1",
                              "--yes", "--out", out, "--customer", "Acme Paper", "--tag", "FV-101"} +
                      limits);
    QVERIFY(program.waitForFinished(120000));
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(err.contains("outcome: Complete\n"), qPrintable(err));
    QVERIFY2(err.contains(said), qPrintable(err));
    QCOMPARE(program.exitCode(), exitCode);

    const QList<QByteArray> results = fileStart(out + "/results.csv").split('\n');
    QCOMPARE(results.size(), 4); // the header, two steps, the last line's end
    QCOMPARE(results[0] + '\n', ResultsHeader);
    for (int step = 1; step <= 2; ++step) {
        const QList<QByteArray> figures = results[step].split(',');
        QCOMPARE(figures.size(), 11);
        QCOMPARE(figures[1] + ',' + figures[2],
                 step == 1 ? QByteArray("20.0,45.0") : QByteArray("45.0,20.0"));
        const double deadTimeS = figures[3].toDouble();
        const double t63S = figures[4].toDouble();
        const double t86S = figures[5].toDouble();
        // Within one sampling interval on a quiet machine (tools/measure-steptest measures that); here a
        // margin a loaded machine keeps, still far below the faults of a late set point (150 ms).
        constexpr double Margin = 0.1;
        QVERIFY2(std::abs(deadTimeS - ExactDeadTimeS) <= Margin, results[step].constData());
        QVERIFY2(std::abs(t63S - ExactT63S) <= Margin, results[step].constData());
        QVERIFY2(std::abs(t86S - ExactT86S) <= Margin, results[step].constData());
    }
    // One "?C" on the line at a time.
    const SimulatorLog log = simulatorLog(simLog);
    QVERIFY(log.commands.count("?C") > 100);
    QCOMPARE(log.mostOutstanding, 1);
    const QList<QByteArray> rows = stepTestRows(dir);
    QCOMPARE(rows.size(), 1);
    QVERIFY2(rows[0].contains(
                 "\"step test sequence 20.0,45.0,20.0 %, hold 6.0 s\",OK,The test is complete; saved in "),
             rows[0].constData());
#endif
}

QTEST_GUILESS_MAIN(TestStepTestProgram)
#include "tst_StepTestProgram.moc"
