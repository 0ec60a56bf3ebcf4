#include "CommandLine.h"

#include <QTest>

Q_DECLARE_METATYPE(Program)
Q_DECLARE_METATYPE(CommandLine::Action)

// The command lines of tessavar, tessavar-demo, tessavar-sim and tessavar-steptest.
class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void stepTestOptionsAreRead();
    void simulatorOptionsAreRead_data();
    void simulatorOptionsAreRead();
};

void TestCommandLine::parse_data()
{
    using A = CommandLine::Action;
    QTest::addColumn<Program>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("port");   // the port named, as its text; empty when none
    QTest::addColumn<QString>("output"); // a piece of what is written
    const auto T = Program::Tessavar;

    QTest::newRow("nothing: scan every port") << T << QStringList{} << A::Run << ""
                                              << "";
    QTest::newRow("number") << T << QStringList{"--port", "3"} << A::Run << "3"
                            << "";
    QTest::newRow("number with =") << T << QStringList{"--port=17"} << A::Run << "17"
                                   << "";
    QTest::newRow("255 is the last") << T << QStringList{"--port", "255"} << A::Run << "255"
                                     << "";
    QTest::newRow("COMn") << T << QStringList{"--port", "COM4"} << A::Run << "4"
                          << "";
    QTest::newRow("com in lower case") << T << QStringList{"--port", "com12"} << A::Run << "12"
                                       << "";
    QTest::newRow("device path") << T << QStringList{"--port", "/dev/pts/4"} << A::Run << "/dev/pts/4"
                                 << "";
    QTest::newRow("relative path") << T << QStringList{"--port", "./ttyLink"} << A::Run << "./ttyLink"
                                   << "";
    QTest::newRow("toolkit option passes")
        << T << QStringList{"-platform", "offscreen", "--port", "2"} << A::Run << "2"
        << "";

    QTest::newRow("empty port") << T << QStringList{"--port", ""} << A::Fail << ""
                                << "is not a port";
    QTest::newRow("COM without a number") << T << QStringList{"--port", "COM"} << A::Fail << ""
                                          << "'COM'";
    QTest::newRow("0") << T << QStringList{"--port", "0"} << A::Fail << ""
                       << "is not a port";
    QTest::newRow("256") << T << QStringList{"--port", "256"} << A::Fail << ""
                         << "is not a port";
    QTest::newRow("COM256") << T << QStringList{"--port", "COM256"} << A::Fail << ""
                            << "is not a port";
    QTest::newRow("negative") << T << QStringList{"--port", "-3"} << A::Fail << ""
                              << "";
    QTest::newRow("a word") << T << QStringList{"--port", "ttyUSB0"} << A::Fail << ""
                            << "is not a port";
    QTest::newRow("escape sequence shown harmless")
        << T << QStringList{"--port", "/dev/\x1b[2Jx"} << A::Fail << ""
        << "'/dev/\\x1b[2Jx'";
    QTest::newRow("port without value") << T << QStringList{"--port"} << A::Fail << ""
                                        << "Missing value";
    QTest::newRow("unknown option") << T << QStringList{"--bogus"} << A::Fail << ""
                                    << "Unknown option 'bogus'";
    QTest::newRow("stray argument") << T << QStringList{"3"} << A::Fail << ""
                                    << "unexpected argument '3'";
    QTest::newRow("demo takes no port") << Program::Demo << QStringList{"--port", "3"} << A::Fail << ""
                                        << "tessavar-demo: Unknown option 'port'";
    QTest::newRow("simulator takes no toolkit option")
        << Program::Simulator << QStringList{"-style", "fusion"} << A::Fail << ""
        << "tessavar-sim: Unknown";

    const auto Sim = Program::Simulator;
    const QString notAPlant = "is not a plant: give valve or lag:DEAD_MS,TAU_MS, dead time 0 to 10000 ms, "
                              "time constant 1 to 60000 ms";
    QTest::newRow("lag plant") << Sim << QStringList{"--plant", "lag:300,800"} << A::Run << ""
                               << "";
    QTest::newRow("valve plant") << Sim << QStringList{"--plant=valve"} << A::Run << ""
                                 << "";
    QTest::newRow("plant with one number") << Sim << QStringList{"--plant", "lag:300"} << A::Fail << ""
                                           << "tessavar-sim: 'lag:300' " + notAPlant;
    QTest::newRow("plant with three numbers")
        << Sim << QStringList{"--plant", "lag:300,800,5"} << A::Fail << "" << notAPlant;
    QTest::newRow("no time constant of 0") << Sim << QStringList{"--plant", "lag:300,0"} << A::Fail << ""
                                           << "'lag:300,0' " + notAPlant;
    QTest::newRow("negative dead time")
        << Sim << QStringList{"--plant", "lag:-1,800"} << A::Fail << "" << notAPlant;
    QTest::newRow("dead time too long")
        << Sim << QStringList{"--plant", "lag:10001,800"} << A::Fail << "" << notAPlant;
    QTest::newRow("time constant too long")
        << Sim << QStringList{"--plant", "lag:300,60001"} << A::Fail << "" << notAPlant;
    QTest::newRow("signed") << Sim << QStringList{"--plant", "lag:+300,800"} << A::Fail << "" << notAPlant;
    QTest::newRow("spaces") << Sim << QStringList{"--plant", "lag: 300, 800"} << A::Fail << "" << notAPlant;
    QTest::newRow("fractions") << Sim << QStringList{"--plant", "lag:300,800.5"} << A::Fail << ""
                               << notAPlant;
    QTest::newRow("exponent") << Sim << QStringList{"--plant", "lag:3e2,800"} << A::Fail << "" << notAPlant;
    QTest::newRow("beyond any int") << Sim << QStringList{"--plant", "lag:99999999999,800"} << A::Fail << ""
                                    << notAPlant;
    QTest::newRow("plant without its kind")
        << Sim << QStringList{"--plant", "300,800"} << A::Fail << "" << notAPlant;
    QTest::newRow("empty plant") << Sim << QStringList{"--plant", ""} << A::Fail << ""
                                 << "'' " + notAPlant;
    QTest::newRow("log") << Sim << QStringList{"--log", "sim-log.csv"} << A::Run << ""
                         << "";
    QTest::newRow("log names no file") << Sim << QStringList{"--log", ""} << A::Fail << ""
                                       << "tessavar-sim: --log names no file";
    QTest::newRow("log without value") << Sim << QStringList{"--log"} << A::Fail << ""
                                       << "Missing value";
    QTest::newRow("tessavar takes no plant") << T << QStringList{"--plant", "lag:300,800"} << A::Fail << ""
                                             << "Unknown option 'plant'";
    QTest::newRow("simulator help names the plant") << Sim << QStringList{"--help"} << A::ShowHelp << ""
                                                    << "--plant <PLANT>";
    QTest::newRow("simulator help names the log") << Sim << QStringList{"--help"} << A::ShowHelp << ""
                                                  << "--log <FILE>";

    QTest::newRow("help") << T << QStringList{"--help"} << A::ShowHelp << ""
                          << "Usage: tessavar [options]";
    QTest::newRow("help names --port") << T << QStringList{"-h"} << A::ShowHelp << ""
                                       << "--port <PORT>";
    QTest::newRow("version") << T << QStringList{"--version"} << A::ShowVersion << ""
                             << "tessavar 2.0.0\n";
    QTest::newRow("demo help") << Program::Demo << QStringList{"--help"} << A::ShowHelp << ""
                               << "Usage: tessavar-demo [options]";
    QTest::newRow("simulator version") << Program::Simulator << QStringList{"-v"} << A::ShowVersion << ""
                                       << "tessavar-sim 2.0.0\n";

    const auto S = Program::StepTest;
    const QStringList test{"--from", "0",      "--to", "100",   "--step",
                           "25",     "--hold", "8",    "--out", "bench/run1"};
    QTest::newRow("step test") << S << QStringList{"--port", "/dev/pts/4"} + test << A::Run << "/dev/pts/4"
                               << "";
    QTest::newRow("step test needs its port") << S << test << A::Fail << ""
                                              << "tessavar-steptest: --port is missing";
    QTest::newRow("step test needs its folder")
        << S << QStringList{"--port", "3"} + test.mid(0, 8) << A::Fail << ""
        << "--out is missing";
    QTest::newRow("step test needs the hold")
        << S << QStringList{"--port", "3"} + test.mid(0, 6) + test.mid(8) << A::Fail << ""
        << "--hold is missing";
    QTest::newRow("step test numbers are numbers")
        << S << QStringList{"--port", "3", "--hold", "8s"} + test.mid(0, 6) + test.mid(8) << A::Fail << ""
        << "'8s' is not a number for --hold";
    QTest::newRow("no T98 limit of 0 s")
        << S << QStringList{"--port", "3", "--max-t98", "0"} + test << A::Fail << ""
        << "--max-t98 must be more than 0 s";
    QTest::newRow("step test takes no toolkit option")
        << S << QStringList{"-platform", "xcb", "--port", "3"} + test << A::Fail << ""
        << "Unknown option";
    QTest::newRow("step test help") << S << QStringList{"--help"} << A::ShowHelp << ""
                                    << "Usage: tessavar-steptest [options]";
    QTest::newRow("step test help names the limits") << S << QStringList{"--help"} << A::ShowHelp << ""
                                                     << "--max-t98 <S>";
}

void TestCommandLine::parse()
{
    QFETCH(Program, program);
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, port);
    QFETCH(QString, output);

    const CommandLine line = ParseCommandLine(program, QStringList{"program"} + arguments);
    QCOMPARE(line.action, action);
    QCOMPARE(line.port ? line.port->text() : QString(), port);
    QVERIFY2(line.text.contains(output), qPrintable(line.text));
    QCOMPARE(line.exitCode(), action == CommandLine::Action::Fail ? 2 : 0);
}

void TestCommandLine::stepTestOptionsAreRead()
{
    const CommandLine line = ParseCommandLine(
        Program::StepTest,
        {"tessavar-steptest", "--port", "COM4", "--from", "90", "--to", "10.5", "--step", "80", "--hold",
         "2.5", "--no-round-trip", "--out", "out", "--baseline", "old/results.csv", "--max-t98", "6"});
    QCOMPARE(line.action, CommandLine::Action::Run);
    QCOMPARE(line.port->number, 4);
    const StepTestOptions& o = line.stepTest;
    QCOMPARE(o.startPct, 90.0);
    QCOMPARE(o.endPct, 10.5);
    QCOMPARE(o.stepPct, 80.0);
    QCOMPARE(o.holdS, 2.5);
    QVERIFY(!o.roundTrip);
    QCOMPARE(o.outDir, QString("out"));
    QCOMPARE(o.baselinePath, QString("old/results.csv"));
    QCOMPARE(o.maxT98S, 6.0);
}

void TestCommandLine::simulatorOptionsAreRead_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("deadMs"); // -1: the valves
    QTest::addColumn<int>("tauMs");
    QTest::addColumn<QString>("log");
    QTest::newRow("defaults") << QStringList{} << -1 << 0 << "";
    QTest::newRow("valve") << QStringList{"--plant", "valve"} << -1 << 0 << "";
    QTest::newRow("lag") << QStringList{"--pace", "real", "--plant", "lag:300,800", "--log", "sim-log.csv"}
                         << 300 << 800 << "sim-log.csv";
    QTest::newRow("shortest") << QStringList{"--plant", "lag:0,1"} << 0 << 1 << "";
    QTest::newRow("longest") << QStringList{"--plant", "lag:10000,60000"} << 10000 << 60000 << "";
    QTest::newRow("leading zeros") << QStringList{"--plant", "lag:0300,0800"} << 300 << 800 << "";
}

void TestCommandLine::simulatorOptionsAreRead()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, deadMs);
    QFETCH(int, tauMs);
    QFETCH(QString, log);
    const CommandLine line = ParseCommandLine(Program::Simulator, QStringList{"tessavar-sim"} + arguments);
    QCOMPARE(line.action, CommandLine::Action::Run);
    QCOMPARE(line.lagPlant.has_value(), deadMs >= 0);
    if (line.lagPlant) {
        QCOMPARE(line.lagPlant->deadMs, deadMs);
        QCOMPARE(line.lagPlant->tauMs, tauMs);
    }
    QCOMPARE(line.logPath, log);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"
