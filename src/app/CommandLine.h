#pragma once

#include "PortNaming.h"
#include "SimulatorServer.h"

#include <QString>
#include <QStringList>

#include <optional>

// The programs that read a command line; each knows its own options.
enum class Program { Tessavar, Demo, Simulator, StepTest, Records };

// tessavar-steptest: the test to run, where its files go and the limits it is held to. Whether the
// numbers make a test that can run is the test's own rule, checked where it runs.
struct StepTestOptions
{
    // The steps: from start to end by step (and back on a round trip), or the set points of a
    // sequence, or the small steps around a position; each held holdS.
    double startPct = 0.0;
    double endPct = 0.0;
    double stepPct = 0.0;
    bool roundTrip = true;
    QString sequence; // the set points as typed, "20,25,20"; empty: none
    std::optional<double> smallStepsAroundPct;
    double holdS = 0.0;
    std::optional<double> settleS; // before the first step; empty: the test's own
    QString outDir;
    QString baselinePath;  // empty: no baseline
    QString recordsPath;   // --records FILE; empty: the user's records store
    QString recordsServer; // --records-server URL as typed: synced with once the test is written; empty: none
    // The limits, each empty when not given.
    std::optional<double> maxDeadTimeS;
    std::optional<double> maxT63S;
    std::optional<double> maxT86S;
    std::optional<double> maxT98S;
    std::optional<double> maxOvershootPct;
    // The report's fields the technician fills in: one line each.
    QString customer;
    QString tag;
    QString technician;
    // The technician has made sure beforehand that the actuator may move: nothing is asked.
    bool yes = false;
};

// tessavar-records: what to do with which store and controller.
struct RecordsOptions
{
    enum class Command {
        List,
        Show,
        Export,
        Report,
        ImportLog,
        Check,
        // The records' server, run by RunServerCommand.
        InitServer,
        AddTechnician,
        SetServer,
        Sync,
    };
    enum class Format { Csv, Json };
    // set-server --pull: which rows of other PCs this PC takes in.
    enum class Pull { KnownControllers, All };

    Command command = Command::List;
    QString recordsPath; // the store; empty: the default one
    // list: the beginning of the serial numbers shown (empty: all); show and export: the controller's.
    QString serial;
    QString model; // show and export: the controller's model; empty: the one that has the serial number
    Format format = Format::Csv; // export
    QString outPath;             // export and report
    std::optional<qint64> visit; // report: the visit's number; the latest when not given
    QString logPath;             // import-log: the CSV service log
    // init-server, add-technician and set-server: the URL operand as typed (set-server: empty stops
    // sharing); sync: --server (empty: the server in the settings).
    QString serverUrl;
    QString technician;       // add-technician: the new login's name
    std::optional<Pull> pull; // set-server --pull; empty: as it was
};

// Whether command works with the records' server rather than the local store alone.
bool IsServerCommand(RecordsOptions::Command command);

// What a command line asks for.
struct CommandLine
{
    enum class Action { Run, SetAccessCode, ShowHelp, ShowVersion, Fail };

    Action action = Action::Run;
    QString text;                 // the help or the version for stdout, or the error for stderr
    std::optional<PortName> port; // tessavar --port: the one port to try
    SimPace pace = SimPace::Real; // tessavar-sim --pace
    StepTestOptions stepTest;     // tessavar-steptest
    RecordsOptions records;       // tessavar-records

    // tessavar-sim --plant lag:DEAD_MS,TAU_MS (empty: the valves) and --log FILE (empty: no log).
    std::optional<LagPlantSettings> lagPlant;
    QString logPath;

    // 0 after help and version, 2 after an error; Run has no exit status.
    int exitCode() const { return action == Action::Fail ? 2 : 0; }
};

// Reads arguments (the program's name first). It runs before the application object exists, so
// that help, version and errors need no screen; the toolkit's common options (-platform, -style,
// ...) pass here and are taken by the application object. Nothing here touches the settings.
CommandLine ParseCommandLine(Program program, const QStringList& arguments);

// The line that refuses a command line: "PROGRAM: error", then where to find help; exit status 2.
CommandLine CommandLineFailure(Program program, const QString& error);

// argv as text, before any application object exists.
QStringList ArgumentsOf(int argc, char* argv[]);

// Writes the help or version to stdout, or the error to stderr; returns the exit status.
int FinishCommandLine(const CommandLine& line);
