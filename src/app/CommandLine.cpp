/*
 * Turns the arguments of the programs named by Program into a CommandLine: what to do, the text to
 * print and the settings read. ParseCommandLine builds one QCommandLineParser that holds only the
 * options its program takes and parses the arguments. It then hands the step test and records
 * options to StepTestParser and RecordsParser, whose read methods return the first error they
 * find. Every refusal goes through failure, which puts the program's name in front and points to
 * --help. FinishCommandLine prints the text to stderr for a failure and to stdout otherwise, then
 * returns the exit code.
 */
#include "CommandLine.h"

#include "TerminalText.h"
#include "Version.h"

#include <QCommandLineParser>
#include <QLocale>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The fixed texts of one program. The name opens every error and the usage line, and the
// description heads the help. The operands are appended to the usage line and are set only for
// tessavar-records.
struct ProgramText
{
    const char* name;
    const char* description;
    const char* operands = ""; // what follows the options on the usage line
};

// Every case returns string literals, so the pointers stay valid for the whole run of the program.
ProgramText textOf(Program program)
{
    switch (program) {
    case Program::Tessavar:
        return {"tessavar", "Service and monitoring tool for the electro-hydraulic actuator controller."};
    case Program::Demo:
        return {"tessavar-demo", "Tessavar with a simulated controller on port 3: no hardware needed."};
    case Program::Simulator:
        return {"tessavar-sim", "Serves a simulated controller on a pseudo-terminal and prints its device\n"
                                "path; open it with: tessavar --port PATH"};
    case Program::StepTest:
        return {"tessavar-steptest",
                "Runs the step-response test of the controller on PORT without a window and writes\n"
                "results.csv, samples.csv and report.pdf into DIR; progress goes to stderr, and at\n"
                "the end a line \"outcome: Complete\" (or how the test ended early).\n"
                "Exit status: 0 when complete and within the limits, 1 when complete and a limit is\n"
                "exceeded (each named on stderr), 2 otherwise (an error, or a test that did not\n"
                "complete)."};
    case Program::Records:
        return {"tessavar-records",
                "Reads the workshop's records of every controller, kept by tessavar and\n"
                "tessavar-steptest (records.sqlite in the application data folder), for scripts\n"
                "and the workshop, and shares them through the workshop's records server. Text\n"
                "goes to stdout; CSV and JSON only to the file named by --out.\n"
                "\n"
                "Commands:\n"
                "  list [--serial PREFIX]       the controllers, most recently seen first: model,\n"
                "                               serial number, last seen, last technician, visits,\n"
                "                               actions, T63 of the latest complete step test and of\n"
                "                               the reference (! when more than 20 % longer)\n"
                "  show --serial S [--model M]  a controller's visits with their actions, its step\n"
                "                               tests with their figures, its parameter snapshots\n"
                "  export --serial S [--model M] --format csv|json --out FILE\n"
                "  report --serial S [--model M] [--visit N] --out FILE.pdf\n"
                "                               csv: the controller's actions, as the service log\n"
                "                               wrote them; json: all of its records\n"
                "  import-log FILE              imports a service log (service-log.csv) once\n"
                "  check                        checks the store's integrity\n"
                "\n"
                "The records server (PostgreSQL), named by a URL without a password:\n"
                "postgresql://USER@HOST[:PORT]/DATABASE[?sslmode=MODE]. The password comes from\n"
                "~/.pgpass (or the file PGPASSFILE names), else it is asked on the terminal without\n"
                "echo; with no terminal to ask on, the command fails at once.\n"
                "  init-server URL              sets up the records' database, roles and schema on\n"
                "                               the server, or brings them up to date; prints what\n"
                "                               it did and the server's id. USER must be a superuser\n"
                "                               (such as postgres)\n"
                "  add-technician URL NAME      adds the login NAME of a technician, who may add and\n"
                "                               read records; its password is typed twice without\n"
                "                               echo, or read as one line from stdin when that is no\n"
                "                               terminal. USER must be allowed to create roles\n"
                "  set-server URL [--pull known|all]\n"
                "                               shares this PC's records through the server from now\n"
                "                               on (the setting tessavar reads, too); --pull: which\n"
                "                               rows of other PCs it takes in, of the controllers it\n"
                "                               has records of (known, the first setting) or all\n"
                "  set-server --off             the records stay on this PC (so does an empty URL)\n"
                "  sync [--server URL]          one sync of the store with the server set (or URL):\n"
                "                               rows pushed, pulled and waiting, and the status\n"
                "\n"
                "Exit status: 0 when done (sync: up to date), 1 when nothing was found (no such\n"
                "controller, no controllers, no store yet; sync: no server is set), 2 on an error\n"
                "(bad arguments, a store that cannot be opened or is not sound, a file not\n"
                "written, a server that refused or failed; sync: also when the server cannot be\n"
                "reached, which it says as offline).",
                "COMMAND [ARGUMENT...]"};
    }
    // Reached only by a value that matches no case; for each named program the switch returns
    // first.
    return {"tessavar", ""};
}

// Builds the Fail result. For tessavar-records and the error "--serial is missing", the text is
// "tessavar-records: --serial is missing", then the line "Try 'tessavar-records --help' for more
// information.", each ending in a line feed.
CommandLine failure(const ProgramText& program, const QString& error)
{
    CommandLine line;
    line.action = CommandLine::Action::Fail;
    line.text = QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                    .arg(QLatin1String(program.name), error);
    return line;
}

QString helpText(const ProgramText& program, const QCommandLineParser& parser)
{
    // The parser's own text names the executable by the application object, which may not exist
    // yet; the usage line is ours.
    QString text = parser.helpText();
    // The parser's first line is its own usage line. Everything from its line feed on, the
    // description and the option list, is kept and placed after our usage line.
    const qsizetype firstLineEnd = text.indexOf(QLatin1Char('\n'));
    QString usage = QStringLiteral("Usage: %1 [options]").arg(QLatin1String(program.name));
    // operands is never null, since textOf defaults it to "", so testing its first character tells
    // an empty text from a set one.
    if (*program.operands)
        usage += QLatin1Char(' ') + QLatin1String(program.operands);
    return usage + text.mid(firstLineEnd);
}

// The window toolkit's own options, which the application object takes away later; known here so
// that an unknown option can be refused before the application object exists.
void addToolkitOptions(QCommandLineParser& parser)
{
    // Added with a value name, so "-platform offscreen" takes its next argument as the value.
    // Without that, "offscreen" would be left as an operand, which ParseCommandLine refuses for
    // these programs.
    const char* withValue[] = {
        "platform",   "platformpluginpath", "platformtheme",   "plugin",  "style",
        "stylesheet", "geometry",           "qwindowgeometry", "title",   "qwindowtitle",
        "icon",       "qwindowicon",        "display",         "session", "fontengine"};
    // Plain switches. HiddenFromHelp keeps all of these options out of the help text, and this
    // file never reads them.
    const char* flags[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Whether a text can stand on one line of a report: no control character (line feed, tab, escape,
// ...) and no line or paragraph separator.
bool isOneLine(const QString& text)
{
    // Checks the Unicode category of each UTF-16 unit. Other_Control covers line feed, carriage
    // return, tab and escape; the two separators are U+2028 and U+2029. An empty text passes.
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        const auto category = c.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line ||
               category == QChar::Separator_Paragraph;
    });
}

// The options of tessavar-steptest.
struct StepTestParser
{
    // read tests these very objects with isSet and value. An option left out of addTo's list is
    // refused by parse as unknown.
    QCommandLineOption from{QStringLiteral("from"), QStringLiteral("Start position in % (0 to 100)."),
                            QStringLiteral("PCT")};
    QCommandLineOption to{QStringLiteral("to"), QStringLiteral("End position in % (0 to 100)."),
                          QStringLiteral("PCT")};
    QCommandLineOption step{QStringLiteral("step"),
                            QStringLiteral("Step size in %; |to - from| for the full-stroke test."),
                            QStringLiteral("PCT")};
    QCommandLineOption noRoundTrip{QStringLiteral("no-round-trip"),
                                   QStringLiteral("Steps from start to end only, not back again.")};
    // Its text is stored unparsed in options.sequence. Here it is refused only when it is blank,
    // and when it is given beside another way of giving the steps.
    QCommandLineOption sequence{
        QStringLiteral("sequence"),
        QStringLiteral("Set points in % in order, e.g. 20,25,20,30,20, in place of --from, --to, --step "
                       "and --no-round-trip; each step is held --hold."),
        QStringLiteral("LIST")};
    QCommandLineOption smallSteps{
        QStringLiteral("small-steps"),
        QStringLiteral("Steps of 0.5, 1, 2 and 5 % up and down around PCT, back to it after each, in place "
                       "of --from, --to, --step and --no-round-trip: resolution and dead band."),
        QStringLiteral("PCT")};
    // Required even when the steps come from --sequence or --small-steps; without it, read fails
    // with "--hold is missing".
    QCommandLineOption hold{QStringLiteral("hold"), QStringLiteral("Seconds each step is held (at least 1)."),
                            QStringLiteral("S")};
    QCommandLineOption settle{
        QStringLiteral("settle"),
        QStringLiteral("Seconds the actuator must rest at the start before the first step (0 to 600; "
                       "2 when not given)."),
        QStringLiteral("S")};
    QCommandLineOption out{
        QStringLiteral("out"),
        QStringLiteral("Folder for results.csv, samples.csv and report.pdf (made when missing)."),
        QStringLiteral("DIR")};
    QCommandLineOption baseline{
        QStringLiteral("baseline"),
        QStringLiteral(
            "An earlier results.csv of the same steps: a time figure more than 20 % longer exceeds "
            "the limit."),
        QStringLiteral("FILE")};
    QCommandLineOption records{QStringLiteral("records"),
                               QStringLiteral("The records store to write the test and its visit into (the "
                                              "user's records.sqlite when not given)."),
                               QStringLiteral("FILE")};
    QCommandLineOption recordsServer{
        QStringLiteral("records-server"),
        QStringLiteral("The records server (postgresql://USER@HOST[:PORT]/DATABASE, without a password) to "
                       "share the records with once the test is written to the records store: one sync, "
                       "its outcome on stderr. A sync that fails leaves the rows waiting in the store and "
                       "does not change the exit status. The password comes from ~/.pgpass, else it is "
                       "asked on the terminal."),
        QStringLiteral("URL")};
    // The four time limits are optional. read sets each one only when it is given and requires it
    // to be above zero, while --max-overshoot may be zero.
    QCommandLineOption maxDeadTime{QStringLiteral("max-dead-time"),
                                   QStringLiteral("Longest dead time of a step in seconds."),
                                   QStringLiteral("S")};
    QCommandLineOption maxT63{QStringLiteral("max-t63"), QStringLiteral("Longest T63 of a step in seconds."),
                              QStringLiteral("S")};
    QCommandLineOption maxT86{QStringLiteral("max-t86"), QStringLiteral("Longest T86 of a step in seconds."),
                              QStringLiteral("S")};
    QCommandLineOption maxT98{
        QStringLiteral("max-t98"),
        QStringLiteral("Longest T98 of a step in seconds. A time not reached within the "
                       "hold exceeds its limit too."),
        QStringLiteral("S")};
    QCommandLineOption maxOvershoot{QStringLiteral("max-overshoot"),
                                    QStringLiteral("Largest overshoot of a step in % of the step."),
                                    QStringLiteral("PCT")};
    QCommandLineOption customer{QStringLiteral("customer"), QStringLiteral("The customer, for the report."),
                                QStringLiteral("TEXT")};
    QCommandLineOption tag{QStringLiteral("tag"), QStringLiteral("The actuator's tag, for the report."),
                           QStringLiteral("TEXT")};
    QCommandLineOption technician{QStringLiteral("technician"),
                                  QStringLiteral("Who ran the test, for the report."),
                                  QStringLiteral("TEXT")};
    // A flag: read copies only whether it was given.
    QCommandLineOption yes{
        QStringLiteral("yes"),
        QStringLiteral("The process is isolated and the actuator may move: do not ask. Without it the "
                       "question is asked on the terminal, and the test is refused when there is none.")};

    // Only ParseCommandLine calls this, and only for tessavar-steptest, so these options are
    // unknown to every other program.
    void addTo(QCommandLineParser& parser) const
    {
        parser.addOptions({from,   to,     step,         noRoundTrip, sequence,      smallSteps,  hold,
                           settle, out,    baseline,     records,     recordsServer, maxDeadTime, maxT63,
                           maxT86, maxT98, maxOvershoot, customer,    tag,           technician,  yes});
    }

    // The options read into the test; the error when one is missing, not a number or not allowed
    // beside another.
    std::optional<QString> read(const QCommandLineParser& parser, StepTestOptions& options) const
    {
        // The option's first name, as in "max-t63", for the messages.
        const auto name = [](const QCommandLineOption& option) { return option.names().constFirst(); };
        // For a required option: when it is unset the error is "--from is missing". The C locale
        // makes the decimal point a dot on every system, so "2.5" reads as 2.5 and "2,5" fails. A
        // value that parses as infinite or not a number is refused too.
        const auto number = [&](const QCommandLineOption& option, double& into) -> std::optional<QString> {
            if (!parser.isSet(option))
                return QStringLiteral("--%1 is missing").arg(name(option));
            bool ok = false;
            into = QLocale::c().toDouble(parser.value(option), &ok);
            if (!ok || !std::isfinite(into))
                return QStringLiteral("'%1' is not a number for --%2")
                    .arg(TerminalText(parser.value(option)), name(option));
            return std::nullopt;
        };
        // An option that may be left out; "more than 0" or "at least 0" when it has a floor.
        enum class Floor { None, AboveZero, Zero };
        // Leaves into untouched when the option is absent. Otherwise it reuses number, so an
        // unparsable value gets the same message, then applies the floor: "--max-t63 0" is refused
        // with "must be more than 0", while "--max-overshoot 0" passes Floor::Zero.
        const auto optionalNumber = [&](const QCommandLineOption& option, std::optional<double>& into,
                                        Floor floor) -> std::optional<QString> {
            if (!parser.isSet(option))
                return std::nullopt;
            double value = 0.0;
            if (auto error = number(option, value))
                return error;
            if (floor == Floor::AboveZero && !(value > 0.0))
                return QStringLiteral("--%1 must be more than 0").arg(name(option));
            if (floor == Floor::Zero && !(value >= 0.0))
                return QStringLiteral("--%1 must be at least 0").arg(name(option));
            into = value;
            return std::nullopt;
        };

        // The steps: one of three ways to give them.
        const QCommandLineOption* planned = parser.isSet(sequence)     ? &sequence
                                            : parser.isSet(smallSteps) ? &smallSteps
                                                                       : nullptr;
        // When --sequence and --small-steps are both given, planned is --sequence and the loop
        // refuses --small-steps beside it; planned itself is skipped in the loop. For example,
        // "--small-steps 50 --from 20" gives "--small-steps cannot go with --from".
        if (planned) {
            for (const QCommandLineOption* other :
                 {&sequence, &smallSteps, &from, &to, &step, &noRoundTrip}) {
                if (other != planned && parser.isSet(*other))
                    return QStringLiteral("--%1 cannot go with --%2").arg(name(*planned), name(*other));
            }
        } else {
            // Without a planned list, --from, --to and --step are all required. They are checked
            // in that order, so the first missing one is the one named.
            for (const auto& [option, into] :
                 {std::pair{&from, &options.startPct}, std::pair{&to, &options.endPct},
                  std::pair{&step, &options.stepPct}}) {
                if (auto error = number(*option, *into))
                    return error;
            }
        }
        // Set on both paths. With a planned list, --no-round-trip was refused above, so roundTrip
        // is then always true.
        options.roundTrip = !parser.isSet(noRoundTrip);
        // The list stays as text; only a value that is empty or all spaces is refused here.
        options.sequence = parser.value(sequence);
        if (parser.isSet(sequence) && options.sequence.trimmed().isEmpty())
            return QStringLiteral("--sequence names no set points");
        // No floor: the centre only has to be a finite number when it is given.
        if (auto error = optionalNumber(smallSteps, options.smallStepsAroundPct, Floor::None))
            return error;

        // --hold is required whichever of the three ways gives the steps.
        if (auto error = number(hold, options.holdS))
            return error;
        // The optional figures are read in this order, and the first bad one ends the read.
        // --settle has no floor in this table.
        for (const auto& [option, into, floor] :
             {std::tuple{&settle, &options.settleS, Floor::None},
              std::tuple{&maxDeadTime, &options.maxDeadTimeS, Floor::AboveZero},
              std::tuple{&maxT63, &options.maxT63S, Floor::AboveZero},
              std::tuple{&maxT86, &options.maxT86S, Floor::AboveZero},
              std::tuple{&maxT98, &options.maxT98S, Floor::AboveZero},
              std::tuple{&maxOvershoot, &options.maxOvershootPct, Floor::Zero}}) {
            if (auto error = optionalNumber(*option, *into, floor))
                return error;
        }

        // What goes into the report stays on its line there.
        for (const auto& [option, into] :
             {std::pair{&customer, &options.customer}, std::pair{&tag, &options.tag},
              std::pair{&technician, &options.technician}}) {
            *into = parser.value(*option);
            // The text is stored before the check, and an absent option stores an empty text,
            // which passes. A customer holding a tab is refused.
            if (!isOneLine(*into))
                return QStringLiteral("'%1' for --%2 holds a line break or another control character")
                    .arg(TerminalText(*into), name(*option));
        }
        options.yes = parser.isSet(yes);

        // value() is empty both when --out is absent and when it is given as "", so this one test
        // covers both cases.
        options.outDir = parser.value(out);
        if (options.outDir.isEmpty())
            return QStringLiteral("--out is missing");
        // Unlike --out, these three are optional, so only a given but empty value is refused.
        options.baselinePath = parser.value(baseline);
        if (parser.isSet(baseline) && options.baselinePath.isEmpty())
            return QStringLiteral("--baseline names no file");
        options.recordsPath = parser.value(records);
        if (parser.isSet(records) && options.recordsPath.isEmpty())
            return QStringLiteral("--records names no file");
        options.recordsServer = parser.value(recordsServer);
        if (parser.isSet(recordsServer) && options.recordsServer.isEmpty())
            return QStringLiteral("--records-server names no URL");
        return std::nullopt;
    }
};

// The commands and options of tessavar-records.
struct RecordsParser
{
    using Command = RecordsOptions::Command;

    QCommandLineOption records{
        QStringLiteral("records"),
        QStringLiteral("The store to use in place of records.sqlite in the application data folder."),
        QStringLiteral("FILE")};
    // For list it is an optional prefix filter. For show, export and report, read requires it and
    // refuses an empty one.
    QCommandLineOption serial{
        QStringLiteral("serial"),
        QStringLiteral("list: only the controllers whose serial number begins with S; show and export: the "
                       "controller's serial number."),
        QStringLiteral("S")};
    QCommandLineOption model{QStringLiteral("model"),
                             QStringLiteral("show and export: the controller's model, needed when "
                                            "controllers of several models have the serial number."),
                             QStringLiteral("M")};
    QCommandLineOption format{
        QStringLiteral("format"),
        QStringLiteral("export: csv (the controller's actions) or json (all of its records)."),
        QStringLiteral("FORMAT")};
    QCommandLineOption out{
        QStringLiteral("out"),
        QStringLiteral("export and report: the file written; a file that is there is replaced."),
        QStringLiteral("FILE")};
    // Only report takes it; read accepts a whole number above zero.
    QCommandLineOption visit{
        QStringLiteral("visit"),
        QStringLiteral("report: the visit's number, as show lists it (the latest when not "
                       "given)."),
        QStringLiteral("N")};
    // A flag for set-server; readServer allows it only without a URL.
    QCommandLineOption off{QStringLiteral("off"),
                           QStringLiteral("set-server: stops sharing; the records stay on this PC.")};
    QCommandLineOption pull{
        QStringLiteral("pull"),
        QStringLiteral("set-server: the rows of other PCs taken in: known (of the controllers this PC has "
                       "records of) or all. Left as it was when not given."),
        QStringLiteral("WHICH")};
    QCommandLineOption server{QStringLiteral("server"),
                              QStringLiteral("sync: the server's URL, in place of the one set-server set."),
                              QStringLiteral("URL")};

    // The positional argument's description lists the commands in the help. The command word and
    // its operands reach read through positionalArguments.
    void addTo(QCommandLineParser& parser) const
    {
        parser.addOptions({records, serial, model, format, out, visit, off, pull, server});
        parser.addPositionalArgument(QStringLiteral("command"),
                                     QStringLiteral("list, show, export, report, import-log, check, "
                                                    "init-server, add-technician, set-server or sync."),
                                     QStringLiteral("COMMAND"));
    }

    // The options each command reads.
    std::vector<const QCommandLineOption*> optionsOf(Command command) const
    {
        // The options allowed for each command. read refuses any of the nine that is set but not
        // in the returned list, so init-server and add-technician take no options.
        switch (command) {
        case Command::List:
            return {&records, &serial};
        case Command::Show:
            return {&records, &serial, &model};
        case Command::Export:
            return {&records, &serial, &model, &format, &out};
        case Command::Report:
            return {&records, &serial, &model, &out, &visit};
        case Command::ImportLog:
        case Command::Check:
            return {&records};
        case Command::InitServer:
        case Command::AddTechnician:
            return {};
        case Command::SetServer:
            return {&off, &pull};
        case Command::Sync:
            return {&records, &server};
        }
        return {};
    }

    // The operands each command takes after its name.
    static qsizetype operandCountOf(Command command)
    {
        // The most operands allowed after the command word. Fewer pass here and are refused later
        // where one is needed, as with import-log and no file.
        switch (command) {
        case Command::ImportLog:
        case Command::InitServer:
        case Command::SetServer:
            return 1;
        case Command::AddTechnician:
            return 2;
        case Command::List:
        case Command::Show:
        case Command::Export:
        case Command::Report:
        case Command::Check:
        case Command::Sync:
            return 0;
        }
        return 0;
    }

    // The operands of the server commands, and the options that go with them only.
    std::optional<QString> readServer(const QCommandLineParser& parser, const QStringList& operands,
                                      RecordsOptions& options) const
    {
        // operands here are only those after the command word, so url is the first of them;
        // value(0) gives an empty text when there is none.
        const QString url = operands.value(0);
        switch (options.command) {
        case Command::InitServer:
        case Command::AddTechnician: {
            // The command word for the messages, as in "init-server names no URL".
            const QString command = options.command == Command::InitServer ? QStringLiteral("init-server")
                                                                           : QStringLiteral("add-technician");
            if (url.isEmpty())
                return QStringLiteral("%1 names no URL").arg(command);
            options.serverUrl = url;
            // The second operand of add-technician is the technician's login name, and it must be
            // non-empty.
            if (options.command == Command::AddTechnician) {
                options.technician = operands.value(1);
                if (options.technician.isEmpty())
                    return QStringLiteral("add-technician names no technician");
            }
            return std::nullopt;
        }
        case Command::SetServer:
            // set-server takes exactly one of a URL and --off: "set-server --off URL" and a bare
            // "set-server" are both refused.
            if (parser.isSet(off) && !operands.isEmpty())
                return QStringLiteral("set-server takes a URL or --off, not both");
            if (!parser.isSet(off) && operands.isEmpty())
                return QStringLiteral("set-server names no URL: give one, or --off to stop sharing");
            options.serverUrl = url; // empty: stop sharing
            // --pull goes only with a URL. When --pull is absent, options.pull keeps whatever
            // value it held before read.
            if (parser.isSet(pull)) {
                if (options.serverUrl.isEmpty())
                    return QStringLiteral("--pull goes with a URL, not with stopping");
                const QString which = parser.value(pull);
                // Only the exact lower-case words known and all are taken; anything else is named
                // back in the error.
                if (which == QLatin1String("known"))
                    options.pull = RecordsOptions::Pull::KnownControllers;
                else if (which == QLatin1String("all"))
                    options.pull = RecordsOptions::Pull::All;
                else
                    return QStringLiteral("'%1' is not for --pull: give known or all")
                        .arg(TerminalText(which));
            }
            return std::nullopt;
        case Command::Sync:
            // When --server is unset, serverUrl stays empty; a --server given with an empty value
            // is refused.
            options.serverUrl = parser.value(server);
            if (parser.isSet(server) && options.serverUrl.isEmpty())
                return QStringLiteral("--server names no URL");
            return std::nullopt;
        // read calls readServer only for the commands IsServerCommand accepts, so these cases fall
        // through to the final return.
        case Command::List:
        case Command::Show:
        case Command::Export:
        case Command::Report:
        case Command::ImportLog:
        case Command::Check:
            break;
        }
        return std::nullopt;
    }

    // Checks in a fixed order and returns the first error: the command word, the operand count,
    // options that do not belong to the command, the operands, then the option values each command
    // needs.
    std::optional<QString> read(const QCommandLineParser& parser, RecordsOptions& options) const
    {
        const auto name = [](const QCommandLineOption& option) { return option.names().constFirst(); };
        const QLatin1String commandList("give list, show, export, report, import-log, check, init-server, "
                                        "add-technician, set-server or sync");
        const QStringList operands = parser.positionalArguments();
        // positionalArguments holds the command word and its operands; an empty list means no
        // command was given.
        if (operands.isEmpty())
            return QStringLiteral("no command: %1").arg(commandList);
        const QString& word = operands.constFirst();
        const std::pair<QLatin1String, Command> commands[] = {
            {QLatin1String("list"), Command::List},
            {QLatin1String("show"), Command::Show},
            {QLatin1String("export"), Command::Export},
            {QLatin1String("report"), Command::Report},
            {QLatin1String("import-log"), Command::ImportLog},
            {QLatin1String("check"), Command::Check},
            {QLatin1String("init-server"), Command::InitServer},
            {QLatin1String("add-technician"), Command::AddTechnician},
            {QLatin1String("set-server"), Command::SetServer},
            {QLatin1String("sync"), Command::Sync}};
        // The word must match exactly, case included, so "List" is not a command.
        const auto found = std::find_if(std::begin(commands), std::end(commands),
                                        [&](const auto& command) { return command.first == word; });
        if (found == std::end(commands))
            return QStringLiteral("'%1' is not a command: %2").arg(TerminalText(word), commandList);
        options.command = found->second;

        const QStringList after = operands.mid(1);
        const qsizetype operandCount = operandCountOf(options.command);
        // Too many operands names the first extra one. "add-technician URL NAME X" has three
        // operands where two are allowed, so after[2], X, is named.
        if (after.size() > operandCount)
            return QStringLiteral("unexpected argument '%1'").arg(TerminalText(after[operandCount]));

        // Every known option is tested against the command's list: "list --format csv" gives
        // "--format does not go with list".
        const auto taken = optionsOf(options.command);
        for (const QCommandLineOption* option :
             {&records, &serial, &model, &format, &out, &visit, &off, &pull, &server}) {
            if (parser.isSet(*option) && std::find(taken.begin(), taken.end(), option) == taken.end())
                return QStringLiteral("--%1 does not go with %2").arg(name(*option), word);
        }
        // The single operand of import-log is the log file. operandCountOf allows up to one, so a
        // missing file is refused here.
        if (options.command == Command::ImportLog) {
            options.logPath = after.value(0);
            if (options.logPath.isEmpty())
                return QStringLiteral("import-log names no file");
        }
        // The four server commands read their operands and their options in readServer.
        if (IsServerCommand(options.command)) {
            if (auto error = readServer(parser, after, options))
                return error;
        }

        // Reached only when --records is allowed for the command or absent, because the loop above
        // refused it otherwise; a given but empty value is refused.
        options.recordsPath = parser.value(records);
        if (parser.isSet(records) && options.recordsPath.isEmpty())
            return QStringLiteral("--records names no file");
        // Stored for every command. The three commands that name one controller need it set and
        // non-empty, with "--serial is missing" and "names no serial number" told apart.
        options.serial = parser.value(serial);
        const bool oneController = options.command == Command::Show || options.command == Command::Export ||
                                   options.command == Command::Report;
        if (oneController && !parser.isSet(serial))
            return QStringLiteral("--serial is missing");
        if (oneController && options.serial.isEmpty())
            return QStringLiteral("--serial names no serial number");
        // Optional for show, export and report; only an explicitly empty model is refused.
        options.model = parser.value(model);
        if (parser.isSet(model) && options.model.isEmpty())
            return QStringLiteral("--model names no model");

        // When given, --visit must be a whole number above zero: "0", "-1" and "2x" are refused.
        // When it is absent, options.visit is not set.
        if (options.command == Command::Report) {
            if (parser.isSet(visit)) {
                bool ok = false;
                options.visit = parser.value(visit).toLongLong(&ok);
                if (!ok || *options.visit <= 0)
                    return QStringLiteral("--visit takes a visit's number, not '%1'")
                        .arg(TerminalText(parser.value(visit)));
            }
            // report needs --out; a missing and an empty value get different messages.
            if (!parser.isSet(out))
                return QStringLiteral("--out is missing");
            options.outPath = parser.value(out);
            if (options.outPath.isEmpty())
                return QStringLiteral("--out names no file");
        }
        // export needs --format as exactly csv or json in lower case, then --out, checked as for
        // report.
        if (options.command == Command::Export) {
            if (!parser.isSet(format))
                return QStringLiteral("--format is missing");
            const QString formatText = parser.value(format);
            if (formatText == QLatin1String("csv"))
                options.format = RecordsOptions::Format::Csv;
            else if (formatText == QLatin1String("json"))
                options.format = RecordsOptions::Format::Json;
            else
                return QStringLiteral("'%1' is not a format: give csv or json").arg(TerminalText(formatText));
            if (!parser.isSet(out))
                return QStringLiteral("--out is missing");
            options.outPath = parser.value(out);
            if (options.outPath.isEmpty())
                return QStringLiteral("--out names no file");
        }
        return std::nullopt;
    }
};

// tessavar-sim --plant: "valve", or "lag:DEAD_MS,TAU_MS" with whole milliseconds in their ranges.
// Empty when the text names no plant; else the lag plant, or empty for the valves.
std::optional<std::optional<LagPlantSettings>> plantFrom(const QString& value)
{
    // For "valve", the outer optional holds an empty inner one, which ParseCommandLine stores in
    // lagPlant. Text that names no plant leaves the outer optional empty.
    if (value == QLatin1String("valve"))
        return std::optional<LagPlantSettings>();
    const QLatin1String prefix("lag:");
    if (!value.startsWith(prefix))
        return std::nullopt;
    // Exactly two numbers must follow "lag:": "lag:300" and "lag:300,800,5" are refused.
    const QStringList numbers = value.mid(prefix.size()).split(QLatin1Char(','));
    if (numbers.size() != 2)
        return std::nullopt;
    // Reads one field: digits only, then toInt, which fails on a value too large for int, then the
    // inclusive range from low to high.
    const auto whole = [](const QString& text, int low, int high) -> std::optional<int> {
        // Digits only: no sign, space or exponent slips through toInt.
        if (text.isEmpty() ||
            !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return std::nullopt;
        bool ok = false;
        const int number = text.toInt(&ok);
        if (!ok)
            return std::nullopt;
        return number >= low && number <= high ? std::optional<int>(number) : std::nullopt;
    };
    // The dead time may be 0, but the time constant must be at least 1 ms, and both upper bounds
    // come from LagPlantSettings. "lag:300,800" becomes {300, 800} when both are within them.
    const auto dead = whole(numbers[0], 0, LagPlantSettings::LongestDeadMs);
    const auto tau = whole(numbers[1], 1, LagPlantSettings::LongestTauMs);
    if (!dead || !tau)
        return std::nullopt;
    return std::optional<LagPlantSettings>(LagPlantSettings{*dead, *tau});
}

} // namespace

// The four commands whose operands and options readServer reads.
bool IsServerCommand(RecordsOptions::Command command)
{
    using Command = RecordsOptions::Command;
    return command == Command::InitServer || command == Command::AddTechnician ||
           command == Command::SetServer || command == Command::Sync;
}

// Gives the same two-line form as a refusal from ParseCommandLine, with the program's name in
// front and the --help line after.
CommandLine CommandLineFailure(Program program, const QString& error)
{
    return failure(textOf(program), error);
}

// Returns at the first of these: a parse error, an unexpected operand, help, version, a bad
// simulator setting, set-access-code, a records or step test error, or a bad port. Otherwise it
// returns the settings read.
CommandLine ParseCommandLine(Program program, const QStringList& arguments)
{
    const ProgramText text = textOf(program);
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(text.description));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and ends."));
    // Built for every program but added only for tessavar and tessavar-steptest; for the other
    // programs "--port" is unknown and parse fails.
    const QCommandLineOption port(
        QStringLiteral("port"),
        QStringLiteral("The controller's port, the only one tried: a number n (the "
                       "n-th serial port, 1 to 255), COMn, or a device path such as "
                       "/dev/ttyUSB0 or the path tessavar-sim prints."),
        QStringLiteral("PORT"));
    const QCommandLineOption setAccessCode(
        QStringLiteral("set-access-code"),
        QStringLiteral(
            "Asks twice for a new access code of the serial number setup, stores its hash and ends."));
    // "-platform offscreen" is one option, as the toolkit reads it, not seven short ones.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Every program takes -h/--help and -v/--version.
    parser.addOption(help);
    parser.addOption(version);
    if (program == Program::Tessavar) {
        parser.addOption(port);
        parser.addOption(setAccessCode);
    }
    // Declared outside the if so that the same option objects still exist when read runs below;
    // they are added only to tessavar-steptest's parser.
    const StepTestParser stepTest;
    if (program == Program::StepTest) {
        parser.addOption(port);
        stepTest.addTo(parser);
    }
    // Has a default, so value() gives "real" when --pace is absent; --plant likewise gives
    // "valve".
    const QCommandLineOption pace(
        QStringLiteral("pace"),
        QStringLiteral("How fast replies come: real (9600 baud, in the packets of a USB "
                       "serial port; the default), bytes (9600 baud, byte by byte) or "
                       "fast."),
        QStringLiteral("PACE"), QStringLiteral("real"));
    const QCommandLineOption plant(
        QStringLiteral("plant"),
        QStringLiteral("How the piston follows the set point: valve (an up and a down valve; the "
                       "default) or lag:DEAD_MS,TAU_MS (under remote control a first-order lag with "
                       "dead time, e.g. lag:300,800; dead time 0 to %1 ms, time constant 1 to %2 ms).")
            .arg(LagPlantSettings::LongestDeadMs)
            .arg(LagPlantSettings::LongestTauMs),
        QStringLiteral("PLANT"), QStringLiteral("valve"));
    const QCommandLineOption log(
        QStringLiteral("log"),
        QStringLiteral("Appends a line per command received to FILE: t_ms,command,outstanding_c "
                       "(the ?C queries whose reply was not yet written out, this one included)."),
        QStringLiteral("FILE"));
    if (program == Program::Simulator)
        parser.addOptions({pace, plant, log});
    // Only the window programs accept the toolkit's options; the other programs refuse them as
    // unknown.
    if (program == Program::Tessavar || program == Program::Demo)
        addToolkitOptions(parser);
    const RecordsParser records;
    if (program == Program::Records)
        records.addTo(parser);

    // Unlike process, parse neither prints nor exits. It skips the first argument as the program's
    // name, so arguments must begin with it, as ArgumentsOf gives them. An unknown option or a
    // missing value fails here with the parser's own message.
    if (!parser.parse(arguments))
        return failure(text, parser.errorText());
    // Only tessavar-records reads operands: its command and the command's file.
    if (program != Program::Records && !parser.positionalArguments().isEmpty())
        return failure(text, QStringLiteral("unexpected argument '%1'")
                                 .arg(TerminalText(parser.positionalArguments().constFirst())));
    CommandLine line;
    // Help comes before everything else, so "--help --version" shows help, and help works even
    // beside a bad --pace or a missing --port.
    if (parser.isSet(help)) {
        line.action = CommandLine::Action::ShowHelp;
        line.text = helpText(text, parser);
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Action::ShowVersion;
        // The program's name, a space, TessavarVersion and a line feed.
        line.text = QStringLiteral("%1 %2\n").arg(QLatin1String(text.name), QLatin1String(TessavarVersion));
        return line;
    }
    // pace and plant always have a value, defaults included, so both are checked on every
    // simulator run.
    if (program == Program::Simulator) {
        const QString value = parser.value(pace);
        if (value == QLatin1String("real"))
            line.pace = SimPace::Real;
        else if (value == QLatin1String("bytes"))
            line.pace = SimPace::Bytes;
        else if (value == QLatin1String("fast"))
            line.pace = SimPace::Fast;
        else
            return failure(
                text,
                QStringLiteral("'%1' is not a pace: give real, bytes or fast").arg(TerminalText(value)));
        const QString plantValue = parser.value(plant);
        const auto lagPlant = plantFrom(plantValue);
        if (!lagPlant)
            return failure(text, QStringLiteral("'%1' is not a plant: give valve or lag:DEAD_MS,TAU_MS, dead "
                                                "time 0 to %2 ms, time constant 1 to %3 ms")
                                     .arg(TerminalText(plantValue))
                                     .arg(LagPlantSettings::LongestDeadMs)
                                     .arg(LagPlantSettings::LongestTauMs));
        // Holds the lag settings, or stays empty for valve.
        line.lagPlant = *lagPlant;
        line.logPath = parser.value(log);
        // --log is optional, but when it is given it must name a file.
        if (parser.isSet(log) && line.logPath.isEmpty())
            return failure(text, QStringLiteral("--log names no file"));
    }
    // --set-access-code ends the parse for tessavar, so a --port given beside it is not checked.
    if (program == Program::Tessavar && parser.isSet(setAccessCode)) {
        line.action = CommandLine::Action::SetAccessCode;
        return line;
    }
    if (program == Program::Records) {
        if (const auto error = records.read(parser, line.records))
            return failure(text, *error);
    }
    // The step test requires a port. Its other options are read before the port's value is checked
    // below.
    if (program == Program::StepTest) {
        if (!parser.isSet(port))
            return failure(text, QStringLiteral("--port is missing"));
        if (const auto error = stepTest.read(parser, line.stepTest))
            return failure(text, *error);
    }
    // For tessavar the port is optional. When it is given, ParsePortName must accept it; the help
    // names a number from 1 to 255, COMn or a device path.
    if ((program == Program::Tessavar || program == Program::StepTest) && parser.isSet(port)) {
        const QString value = parser.value(port);
        line.port = ParsePortName(value);
        if (!line.port)
            return failure(text, QStringLiteral("'%1' is not a port: give a number from 1 to 255, COMn or a "
                                                "device path")
                                     .arg(TerminalText(value)));
    }
    return line;
}

// Each argument is decoded with the local 8-bit encoding. argv[0] is kept because parse expects
// the program's name first.
QStringList ArgumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

int FinishCommandLine(const CommandLine& line)
{
    // A failure's text goes to stderr, and help and version go to stdout. The temporary
    // QTextStream flushes into the FILE when it is destroyed at the end of its statement, and
    // fflush then writes it out before the exit code is returned.
    FILE* stream = line.action == CommandLine::Action::Fail ? stderr : stdout;
    QTextStream(stream) << line.text;
    std::fflush(stream);
    return line.exitCode();
}
