/*
 * Table-driven QTest checks of ParseCommandLine for the main program, the demo, the simulator and
 * the step test. parse_data lists rows of program, arguments, expected action, the port as text
 * and a piece of the written text. parse runs each row and also checks that a failure ends with
 * exit code 2 and everything else with 0. The other tests read the parsed structures field by
 * field: StepTestOptions for the step test, and the lag plant and log path for the simulator.
 */
#include "CommandLine.h"

#include <QTest>

// QTest columns and QFETCH can carry only types known to the meta-type system, so both enums are
// declared before any column uses them.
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
    void sequenceLimitsAndReportFieldsAreRead();
    void simulatorOptionsAreRead_data();
    void simulatorOptionsAreRead();
};

// An empty output column matches any text, because every string contains the empty string, so such
// rows test only the action, the port and the exit code.
void TestCommandLine::parse_data()
{
    using A = CommandLine::Action;
    QTest::addColumn<Program>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("port");   // the port named, as its text; empty when none
    QTest::addColumn<QString>("output"); // a piece of what is written
    const auto T = Program::Tessavar;

    // Without --port the port stays unset, and parse turns that into an empty string for the
    // comparison.
    QTest::newRow("nothing: scan every port") << T << QStringList{} << A::Run << ""
                                              << "";
    QTest::newRow("number") << T << QStringList{"--port", "3"} << A::Run << "3"
                            << "";
    QTest::newRow("number with =") << T << QStringList{"--port=17"} << A::Run << "17"
                                   << "";
    // 255 is accepted while 0, 256 and COM256 are refused, so these rows pin both ends of the
    // range for plain and COM numbers alike.
    QTest::newRow("255 is the last") << T << QStringList{"--port", "255"} << A::Run << "255"
                                     << "";
    // A COM prefix in either case is dropped and the number kept, so COM4 gives the text 4 and
    // com12 gives 12.
    QTest::newRow("COMn") << T << QStringList{"--port", "COM4"} << A::Run << "4"
                          << "";
    QTest::newRow("com in lower case") << T << QStringList{"--port", "com12"} << A::Run << "12"
                                       << "";
    // Device paths, absolute or relative, are kept as typed; a bare word such as ttyUSB0 is
    // refused further down.
    QTest::newRow("device path") << T << QStringList{"--port", "/dev/pts/4"} << A::Run << "/dev/pts/4"
                                 << "";
    QTest::newRow("relative path") << T << QStringList{"--port", "./ttyLink"} << A::Run << "./ttyLink"
                                   << "";
    // The main program lets toolkit options such as -platform pass through; the simulator and the
    // step test refuse them.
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
    // Only the failure and its exit status are checked here, not the wording of the message.
    QTest::newRow("negative") << T << QStringList{"--port", "-3"} << A::Fail << ""
                              << "";
    QTest::newRow("a word") << T << QStringList{"--port", "ttyUSB0"} << A::Fail << ""
                            << "is not a port";
    // The escape byte in the value is echoed as the four characters \x1b, so the error message
    // cannot move the cursor or clear the screen.
    QTest::newRow("escape sequence shown harmless")
        << T << QStringList{"--port", "/dev/\x1b[2Jx"} << A::Fail << ""
        << "'/dev/\\x1b[2Jx'";
    QTest::newRow("port without value") << T << QStringList{"--port"} << A::Fail << ""
                                        << "Missing value";
    QTest::newRow("unknown option") << T << QStringList{"--bogus"} << A::Fail << ""
                                    << "Unknown option 'bogus'";
    QTest::newRow("stray argument") << T << QStringList{"3"} << A::Fail << ""
                                    << "unexpected argument '3'";
    // Each program has its own set of options, and its messages begin with that program's name.
    QTest::newRow("demo takes no port") << Program::Demo << QStringList{"--port", "3"} << A::Fail << ""
                                        << "tessavar-demo: Unknown option 'port'";
    QTest::newRow("simulator takes no toolkit option")
        << Program::Simulator << QStringList{"-style", "fusion"} << A::Fail << ""
        << "tessavar-sim: Unknown";

    const auto Sim = Program::Simulator;
    // The shared tail of every refused plant; the rows below test each bound it names, and
    // simulatorOptionsAreRead accepts the exact limits lag:0,1 and lag:10000,60000.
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
    // A time constant of 0 is refused, although a dead time of 0 is allowed.
    QTest::newRow("no time constant of 0") << Sim << QStringList{"--plant", "lag:300,0"} << A::Fail << ""
                                           << "'lag:300,0' " + notAPlant;
    QTest::newRow("negative dead time")
        << Sim << QStringList{"--plant", "lag:-1,800"} << A::Fail << "" << notAPlant;
    QTest::newRow("dead time too long")
        << Sim << QStringList{"--plant", "lag:10001,800"} << A::Fail << "" << notAPlant;
    QTest::newRow("time constant too long")
        << Sim << QStringList{"--plant", "lag:300,60001"} << A::Fail << "" << notAPlant;
    // The plant numbers must be bare decimal digits: a sign, spaces, a fraction, an exponent or a
    // value too large for an int are all refused, while leading zeros are read (see the
    // simulator's "leading zeros" row).
    QTest::newRow("signed") << Sim << QStringList{"--plant", "lag:+300,800"} << A::Fail << "" << notAPlant;
    QTest::newRow("spaces") << Sim << QStringList{"--plant", "lag: 300, 800"} << A::Fail << "" << notAPlant;
    QTest::newRow("fractions") << Sim << QStringList{"--plant", "lag:300,800.5"} << A::Fail << ""
                               << notAPlant;
    QTest::newRow("exponent") << Sim << QStringList{"--plant", "lag:3e2,800"} << A::Fail << "" << notAPlant;
    QTest::newRow("beyond any int") << Sim << QStringList{"--plant", "lag:99999999999,800"} << A::Fail << ""
                                    << notAPlant;
    QTest::newRow("plant without its kind")
        << Sim << QStringList{"--plant", "300,800"} << A::Fail << "" << notAPlant;
    // An empty value is still quoted, as '', so the message shows that nothing was given.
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
    // Two rows with the same arguments, each checking a different piece of the same help text.
    QTest::newRow("simulator help names the plant") << Sim << QStringList{"--help"} << A::ShowHelp << ""
                                                    << "--plant <PLANT>";
    QTest::newRow("simulator help names the log") << Sim << QStringList{"--help"} << A::ShowHelp << ""
                                                  << "--log <FILE>";

    QTest::newRow("help") << T << QStringList{"--help"} << A::ShowHelp << ""
                          << "Usage: tessavar [options]";
    QTest::newRow("help names --port") << T << QStringList{"-h"} << A::ShowHelp << ""
                                       << "--port <PORT>";
    // The version text is one line ending in a line feed, and its program name comes from the
    // Program value.
    QTest::newRow("version") << T << QStringList{"--version"} << A::ShowVersion << ""
                             << "tessavar 2.0.0\n";
    QTest::newRow("demo help") << Program::Demo << QStringList{"--help"} << A::ShowHelp << ""
                               << "Usage: tessavar-demo [options]";
    QTest::newRow("simulator version") << Program::Simulator << QStringList{"-v"} << A::ShowVersion << ""
                                       << "tessavar-sim 2.0.0\n";

    const auto S = Program::StepTest;
    // Ten entries, five options with their values, which the rows below cut by position: entries 0
    // to 7 hold --from, --to, --step and --hold with their values, so mid(0, 8) drops only the
    // --out pair, and mid(0, 6) + mid(8) drops only the --hold pair.
    const QStringList test{"--from", "0",      "--to", "100",   "--step",
                           "25",     "--hold", "8",    "--out", "bench/run1"};
    QTest::newRow("step test") << S << QStringList{"--port", "/dev/pts/4"} + test << A::Run << "/dev/pts/4"
                               << "";
    // Unlike the main program, the step test fails without --port; --hold and --out are required
    // as well.
    QTest::newRow("step test needs its port") << S << test << A::Fail << ""
                                              << "tessavar-steptest: --port is missing";
    QTest::newRow("step test needs its folder")
        << S << QStringList{"--port", "3"} + test.mid(0, 8) << A::Fail << ""
        << "--out is missing";
    QTest::newRow("step test needs the hold")
        << S << QStringList{"--port", "3"} + test.mid(0, 6) + test.mid(8) << A::Fail << ""
        << "--hold is missing";
    // --hold 8s is supplied in place of the dropped --hold 8, so the unit suffix is the only fault
    // in the line.
    QTest::newRow("step test numbers are numbers")
        << S << QStringList{"--port", "3", "--hold", "8s"} + test.mid(0, 6) + test.mid(8) << A::Fail << ""
        << "'8s' is not a number for --hold";
    // The time limits must be above 0, while the overshoot limit may be exactly 0 (next rows): 0
    // is accepted and -1 refused.
    QTest::newRow("no T98 limit of 0 s")
        << S << QStringList{"--port", "3", "--max-t98", "0"} + test << A::Fail << ""
        << "--max-t98 must be more than 0";
    QTest::newRow("no negative T63 limit")
        << S << QStringList{"--port", "3", "--max-t63", "-0.5"} + test << A::Fail << ""
        << "--max-t63 must be more than 0";
    // A decimal comma is not read as a number, and neither is nan.
    QTest::newRow("dead time limit is a number")
        << S << QStringList{"--port", "3", "--max-dead-time", "0,3"} + test << A::Fail << ""
        << "'0,3' is not a number for --max-dead-time";
    QTest::newRow("T86 limit is a number")
        << S << QStringList{"--port", "3", "--max-t86", "nan"} + test << A::Fail << ""
        << "'nan' is not a number for --max-t86";
    QTest::newRow("no overshoot at all")
        << S << QStringList{"--port", "3", "--max-overshoot", "0"} + test << A::Run << "3"
        << "";
    QTest::newRow("no negative overshoot limit")
        << S << QStringList{"--port", "3", "--max-overshoot", "-1"} + test << A::Fail << ""
        << "--max-overshoot must be at least 0";
    QTest::newRow("settling time is a number")
        << S << QStringList{"--port", "3", "--settle", "2s"} + test << A::Fail << ""
        << "'2s' is not a number for --settle";

    // Only the hold and the output folder, without --from, --to and --step, for the modes that
    // name their own set points.
    const QStringList held{"--hold", "8", "--out", "bench/run1"};
    QTest::newRow("sequence") << S << QStringList{"--port", "3", "--sequence", "20,25,20,30,20"} + held
                              << A::Run << "3"
                              << "";
    QTest::newRow("small steps") << S << QStringList{"--port", "3", "--small-steps", "50"} + held << A::Run
                                 << "3"
                                 << "";
    // --sequence refuses --from, --small-steps refuses --to, the two refuse each other, and a
    // sequence refuses --no-round-trip; each message names both options.
    QTest::newRow("sequence and start exclude each other")
        << S << QStringList{"--port", "3", "--sequence", "20,25"} + test << A::Fail << ""
        << "--sequence cannot go with --from";
    QTest::newRow("sequence has no round trip")
        << S << QStringList{"--port", "3", "--sequence", "20,25", "--no-round-trip"} + held << A::Fail << ""
        << "--sequence cannot go with --no-round-trip";
    QTest::newRow("sequence or small steps")
        << S << QStringList{"--port", "3", "--sequence", "20,25", "--small-steps", "50"} + held << A::Fail
        << ""
        << "--sequence cannot go with --small-steps";
    QTest::newRow("small steps and end exclude each other")
        << S << QStringList{"--port", "3", "--small-steps", "50", "--to", "80"} + held << A::Fail << ""
        << "--small-steps cannot go with --to";
    // A value holding only spaces counts as naming no set points.
    QTest::newRow("sequence names no set points")
        << S << QStringList{"--port", "3", "--sequence", " "} + held << A::Fail << ""
        << "--sequence names no set points";
    QTest::newRow("small steps around a number")
        << S << QStringList{"--port", "3", "--small-steps", "50%"} + held << A::Fail << ""
        << "'50%' is not a number for --small-steps";
    QTest::newRow("sequence still needs the hold")
        << S << QStringList{"--port", "3", "--sequence", "20,25", "--out", "x"} << A::Fail << ""
        << "--hold is missing";

    // Letters beyond ASCII, an ampersand and a comma are all accepted in the report fields.
    QTest::newRow("report fields")
        << S
        << QStringList{"--port",       "3",
                       "--customer",   QStringView(u"M\u00fcller & S\u00f6hne, Linz").toString(),
                       "--tag",        "FV-101",
                       "--technician", "A. Bauer"} +
               test
        << A::Run << "3"
        << "";
    // Control characters in report fields are refused, and the message shows them escaped, here
    // the line feed as \x0a.
    QTest::newRow("no line feed in the customer")
        << S << QStringList{"--port", "3", "--customer", "ACME\nLtd"} + test << A::Fail << ""
        << "'ACME\\x0aLtd' for --customer holds a line break or another control character";
    QTest::newRow("no carriage return in the tag")
        << S << QStringList{"--port", "3", "--tag", "FV\r101"} + test << A::Fail << ""
        << "for --tag holds a line break";
    QTest::newRow("no escape sequence in the technician")
        << S << QStringList{"--port", "3", "--technician", "\x1b[2J"} + test << A::Fail << ""
        << "'\\x1b[2J' for --technician";
    // The Unicode line separator counts as a line break too, not only carriage return and line
    // feed.
    QTest::newRow("no line separator in the customer")
        << S << QStringList{"--port", "3", "--customer", QString("a") + QChar(0x2028) + "b"} + test << A::Fail
        << ""
        << "for --customer holds a line break";
    QTest::newRow("no tab in the tag")
        << S << QStringList{"--port", "3", "--tag", "FV\t101"} + test << A::Fail << ""
        << "for --tag holds";
    QTest::newRow("records server") << S
                                    << QStringList{"--port", "3", "--records-server",
                                                   "postgresql://bench@server/tessavar"} +
                                           test
                                    << A::Run << "3"
                                    << "";
    // What a URL may be is the server address's rule, checked before the test runs.
    QTest::newRow("records server URL not judged here")
        << S << QStringList{"--port", "3", "--records-server", "http://x"} + test << A::Run << "3"
        << "";
    QTest::newRow("records server names no URL")
        << S << QStringList{"--port", "3", "--records-server", ""} + test << A::Fail << ""
        << "tessavar-steptest: --records-server names no URL";
    // The options of test come first here so that --records-server is the last argument and has no
    // value.
    QTest::newRow("records server without value")
        << S << test + QStringList{"--port", "3", "--records-server"} << A::Fail << ""
        << "Missing value";
    QTest::newRow("tessavar takes no records server")
        << T << QStringList{"--records-server", "postgresql://a@b/c"} << A::Fail << ""
        << "Unknown option 'records-server'";
    QTest::newRow("step test takes no toolkit option")
        << S << QStringList{"-platform", "xcb", "--port", "3"} + test << A::Fail << ""
        << "Unknown option";
    QTest::newRow("step test help") << S << QStringList{"--help"} << A::ShowHelp << ""
                                    << "Usage: tessavar-steptest [options]";
    QTest::newRow("step test help names the limits") << S << QStringList{"--help"} << A::ShowHelp << ""
                                                     << "--max-t98 <S>";
    // addRow fills %s from option, so each help piece becomes its own row and a missing one is
    // named in the failure.
    for (const char* option :
         {"--max-dead-time <S>", "--max-t63 <S>", "--max-t86 <S>", "--max-overshoot <PCT>", "--settle <S>",
          "--sequence <LIST>", "--small-steps <PCT>", "--customer <TEXT>", "--tag <TEXT>",
          "--technician <TEXT>", "--yes", "outcome: Complete", "--records-server <URL>",
          "does not change the exit status"})
        QTest::addRow("step test help names %s", option)
            << S << QStringList{"--help"} << A::ShowHelp << "" << QString(option);
}

// Runs one row: parses, then compares the action, the port text, the written text and the exit
// code; QVERIFY2 prints the whole text when the expected piece is missing.
void TestCommandLine::parse()
{
    QFETCH(Program, program);
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, port);
    QFETCH(QString, output);

    // The first argument is always "program", yet messages and usage lines name tessavar-demo,
    // tessavar-sim and so on, so the name in them comes from the Program value.
    const CommandLine line = ParseCommandLine(program, QStringList{"program"} + arguments);
    QCOMPARE(line.action, action);
    // An unset port compares as an empty string, matching the rows that name no port.
    QCOMPARE(line.port ? line.port->text() : QString(), port);
    QVERIFY2(line.text.contains(output), qPrintable(line.text));
    // Help and version end with 0; only Fail gives 2.
    QCOMPARE(line.exitCode(), action == CommandLine::Action::Fail ? 2 : 0);
}

// Reads a full set of step-test options and checks each field: the start may lie above the end (90
// down to 10.5), values may have fractions, and options not given stay empty or unset.
void TestCommandLine::stepTestOptionsAreRead()
{
    const CommandLine line = ParseCommandLine(
        Program::StepTest,
        {"tessavar-steptest", "--port", "COM4", "--from", "90", "--to", "10.5", "--step", "80", "--hold",
         "2.5", "--no-round-trip", "--out", "out", "--baseline", "old/results.csv", "--max-t98", "6"});
    QCOMPARE(line.action, CommandLine::Action::Run);
    // COM4 is read into the port's number, 4.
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
    // Left out: none of these.
    QVERIFY(o.sequence.isEmpty() && !o.smallStepsAroundPct && !o.settleS);
    QVERIFY(!o.maxDeadTimeS && !o.maxT63S && !o.maxT86S && !o.maxOvershootPct);
    QVERIFY(o.customer.isEmpty() && o.tag.isEmpty() && o.technician.isEmpty());
    QVERIFY(!o.yes);
    QVERIFY(o.recordsServer.isEmpty()); // the test stays in the local store
}

// The sequence mode with every limit and report field given except --max-t98, showing that a limit
// stays unset unless named; a small-steps line is then read on its own.
void TestCommandLine::sequenceLimitsAndReportFieldsAreRead()
{
    const CommandLine line =
        ParseCommandLine(Program::StepTest, {"tessavar-steptest",
                                             "--port",
                                             "COM4",
                                             "--sequence",
                                             "20, 25,20",
                                             "--hold",
                                             "3",
                                             "--settle",
                                             "0.5",
                                             "--out",
                                             "out",
                                             "--max-dead-time",
                                             "0.4",
                                             "--max-t63",
                                             "1.2",
                                             "--max-t86",
                                             "2",
                                             "--max-overshoot",
                                             "5.5",
                                             "--customer",
                                             QStringView(u"M\u00fcller & S\u00f6hne").toString(),
                                             "--tag",
                                             "FV-101",
                                             "--technician",
                                             "A. Bauer",
                                             "--records-server",
                                             "postgresql://bench@server/tessavar",
                                             "--yes"});
    QCOMPARE(line.action, CommandLine::Action::Run);
    const StepTestOptions& o = line.stepTest;
    QCOMPARE(o.sequence, QString("20, 25,20")); // read as the test reads it
    QCOMPARE(o.holdS, 3.0);
    QCOMPARE(o.settleS, 0.5);
    QCOMPARE(o.maxDeadTimeS, 0.4);
    QCOMPARE(o.maxT63S, 1.2);
    QCOMPARE(o.maxT86S, 2.0);
    // --max-t98 was not given, so it stays unset although all the other limits are set.
    QVERIFY(!o.maxT98S);
    QCOMPARE(o.maxOvershootPct, 5.5);
    QCOMPARE(o.customer, QStringView(u"M\u00fcller & S\u00f6hne").toString());
    QCOMPARE(o.tag, QString("FV-101"));
    QCOMPARE(o.technician, QString("A. Bauer"));
    QCOMPARE(o.recordsServer, QString("postgresql://bench@server/tessavar"));
    QVERIFY(o.yes);

    // --small-steps needs only the port, the hold and the folder, and leaves the sequence empty.
    const CommandLine small =
        ParseCommandLine(Program::StepTest, {"tessavar-steptest", "--port", "3", "--small-steps", "50",
                                             "--hold", "2", "--out", "out"});
    QCOMPARE(small.action, CommandLine::Action::Run);
    QCOMPARE(small.stepTest.smallStepsAroundPct, 50.0);
    QVERIFY(small.stepTest.sequence.isEmpty());
}

// Simulator rows: the arguments, the expected dead time and time constant in milliseconds, and the
// log path, empty when none is named.
void TestCommandLine::simulatorOptionsAreRead_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("deadMs"); // -1: the valves
    QTest::addColumn<int>("tauMs");
    QTest::addColumn<QString>("log");
    // With no arguments, as with --plant valve, no lag plant is set.
    QTest::newRow("defaults") << QStringList{} << -1 << 0 << "";
    QTest::newRow("valve") << QStringList{"--plant", "valve"} << -1 << 0 << "";
    // --pace real is accepted alongside the plant and the log.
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
    // A lag plant must be present exactly when the row gives a dead time of 0 or more.
    QCOMPARE(line.lagPlant.has_value(), deadMs >= 0);
    if (line.lagPlant) {
        QCOMPARE(line.lagPlant->deadMs, deadMs);
        QCOMPARE(line.lagPlant->tauMs, tauMs);
    }
    QCOMPARE(line.logPath, log);
}

// Runs the tests under a core application without a GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"
