#include "CommandLine.h"

#include "Version.h"

#include <QCommandLineParser>
#include <QLocale>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

struct ProgramText
{
    const char* name;
    const char* description;
};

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
                "results.csv, samples.csv and report.pdf into DIR; progress goes to stderr.\n"
                "Exit status: 0 when done and within the limits, 1 when a limit is exceeded\n"
                "(named on stderr), 2 on an error."};
    }
    return {"tessavar", ""};
}

// A text the user typed, fit to be echoed on a terminal: control characters are shown as \xNN.
QString printable(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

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
    const qsizetype firstLineEnd = text.indexOf(QLatin1Char('\n'));
    return QStringLiteral("Usage: %1 [options]").arg(QLatin1String(program.name)) + text.mid(firstLineEnd);
}

// The window toolkit's own options, which the application object takes away later; known here so
// that an unknown option can be refused before the application object exists.
void addToolkitOptions(QCommandLineParser& parser)
{
    const char* withValue[] = {
        "platform",   "platformpluginpath", "platformtheme",   "plugin",  "style",
        "stylesheet", "geometry",           "qwindowgeometry", "title",   "qwindowtitle",
        "icon",       "qwindowicon",        "display",         "session", "fontengine"};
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

// The options of tessavar-steptest.
struct StepTestParser
{
    QCommandLineOption from{QStringLiteral("from"), QStringLiteral("Start position in % (0 to 100)."),
                            QStringLiteral("PCT")};
    QCommandLineOption to{QStringLiteral("to"), QStringLiteral("End position in % (0 to 100)."),
                          QStringLiteral("PCT")};
    QCommandLineOption step{QStringLiteral("step"),
                            QStringLiteral("Step size in %; |to - from| for the full-stroke test."),
                            QStringLiteral("PCT")};
    QCommandLineOption hold{QStringLiteral("hold"), QStringLiteral("Seconds each step is held (at least 1)."),
                            QStringLiteral("S")};
    QCommandLineOption noRoundTrip{QStringLiteral("no-round-trip"),
                                   QStringLiteral("Steps from start to end only, not back again.")};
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
    QCommandLineOption maxT98{QStringLiteral("max-t98"),
                              QStringLiteral("Longest T98 of a step in seconds; a T98 not reached within the "
                                             "hold exceeds it too."),
                              QStringLiteral("S")};

    void addTo(QCommandLineParser& parser) const
    {
        parser.addOptions({from, to, step, hold, noRoundTrip, out, baseline, maxT98});
    }

    // The options read into the test; the error when one is missing or not a number.
    std::optional<QString> read(const QCommandLineParser& parser, StepTestOptions& options) const
    {
        const auto number = [&](const QCommandLineOption& option, double& into) -> std::optional<QString> {
            const QString name = option.names().constFirst();
            if (!parser.isSet(option))
                return QStringLiteral("--%1 is missing").arg(name);
            bool ok = false;
            into = QLocale::c().toDouble(parser.value(option), &ok);
            if (!ok || !std::isfinite(into))
                return QStringLiteral("'%1' is not a number for --%2")
                    .arg(printable(parser.value(option)), name);
            return std::nullopt;
        };
        for (const auto& [option, into] :
             {std::pair{&from, &options.startPct}, std::pair{&to, &options.endPct},
              std::pair{&step, &options.stepPct}, std::pair{&hold, &options.holdS}}) {
            if (auto error = number(*option, *into))
                return error;
        }
        if (parser.isSet(maxT98)) {
            double seconds = 0.0;
            if (auto error = number(maxT98, seconds))
                return error;
            if (!(seconds > 0.0))
                return QStringLiteral("--max-t98 must be more than 0 s");
            options.maxT98S = seconds;
        }
        options.roundTrip = !parser.isSet(noRoundTrip);
        options.outDir = parser.value(out);
        if (options.outDir.isEmpty())
            return QStringLiteral("--out is missing");
        options.baselinePath = parser.value(baseline);
        if (parser.isSet(baseline) && options.baselinePath.isEmpty())
            return QStringLiteral("--baseline names no file");
        return std::nullopt;
    }
};

// tessavar-sim --plant: "valve", or "lag:DEAD_MS,TAU_MS" with whole milliseconds in their ranges.
// Empty when the text names no plant; else the lag plant, or empty for the valves.
std::optional<std::optional<LagPlantSettings>> plantFrom(const QString& value)
{
    if (value == QLatin1String("valve"))
        return std::optional<LagPlantSettings>();
    const QLatin1String prefix("lag:");
    if (!value.startsWith(prefix))
        return std::nullopt;
    const QStringList numbers = value.mid(prefix.size()).split(QLatin1Char(','));
    if (numbers.size() != 2)
        return std::nullopt;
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
    const auto dead = whole(numbers[0], 0, LagPlantSettings::LongestDeadMs);
    const auto tau = whole(numbers[1], 1, LagPlantSettings::LongestTauMs);
    if (!dead || !tau)
        return std::nullopt;
    return std::optional<LagPlantSettings>(LagPlantSettings{*dead, *tau});
}

} // namespace

CommandLine CommandLineFailure(Program program, const QString& error)
{
    return failure(textOf(program), error);
}

CommandLine ParseCommandLine(Program program, const QStringList& arguments)
{
    const ProgramText text = textOf(program);
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(text.description));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and ends."));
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
    parser.addOption(help);
    parser.addOption(version);
    if (program == Program::Tessavar) {
        parser.addOption(port);
        parser.addOption(setAccessCode);
    }
    const StepTestParser stepTest;
    if (program == Program::StepTest) {
        parser.addOption(port);
        stepTest.addTo(parser);
    }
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
    if (program == Program::Tessavar || program == Program::Demo)
        addToolkitOptions(parser);

    if (!parser.parse(arguments))
        return failure(text, parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return failure(text, QStringLiteral("unexpected argument '%1'")
                                 .arg(printable(parser.positionalArguments().constFirst())));
    CommandLine line;
    if (parser.isSet(help)) {
        line.action = CommandLine::Action::ShowHelp;
        line.text = helpText(text, parser);
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Action::ShowVersion;
        line.text = QStringLiteral("%1 %2\n").arg(QLatin1String(text.name), QLatin1String(TessavarVersion));
        return line;
    }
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
                text, QStringLiteral("'%1' is not a pace: give real, bytes or fast").arg(printable(value)));
        const QString plantValue = parser.value(plant);
        const auto lagPlant = plantFrom(plantValue);
        if (!lagPlant)
            return failure(text, QStringLiteral("'%1' is not a plant: give valve or lag:DEAD_MS,TAU_MS, dead "
                                                "time 0 to %2 ms, time constant 1 to %3 ms")
                                     .arg(printable(plantValue))
                                     .arg(LagPlantSettings::LongestDeadMs)
                                     .arg(LagPlantSettings::LongestTauMs));
        line.lagPlant = *lagPlant;
        line.logPath = parser.value(log);
        if (parser.isSet(log) && line.logPath.isEmpty())
            return failure(text, QStringLiteral("--log names no file"));
    }
    if (program == Program::Tessavar && parser.isSet(setAccessCode)) {
        line.action = CommandLine::Action::SetAccessCode;
        return line;
    }
    if (program == Program::StepTest) {
        if (!parser.isSet(port))
            return failure(text, QStringLiteral("--port is missing"));
        if (const auto error = stepTest.read(parser, line.stepTest))
            return failure(text, *error);
    }
    if ((program == Program::Tessavar || program == Program::StepTest) && parser.isSet(port)) {
        const QString value = parser.value(port);
        line.port = ParsePortName(value);
        if (!line.port)
            return failure(text, QStringLiteral("'%1' is not a port: give a number from 1 to 255, COMn or a "
                                                "device path")
                                     .arg(printable(value)));
    }
    return line;
}

QStringList ArgumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

int FinishCommandLine(const CommandLine& line)
{
    FILE* stream = line.action == CommandLine::Action::Fail ? stderr : stdout;
    QTextStream(stream) << line.text;
    std::fflush(stream);
    return line.exitCode();
}
