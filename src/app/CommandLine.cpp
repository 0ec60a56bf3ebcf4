#include "CommandLine.h"

#include "Version.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <cstdio>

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

} // namespace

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
    const QCommandLineOption pace(QStringLiteral("pace"),
                                  QStringLiteral("How fast replies come: real (9600 baud, in the packets of a USB "
                                                 "serial port; the default), bytes (9600 baud, byte by byte) or "
                                                 "fast."),
                                  QStringLiteral("PACE"), QStringLiteral("real"));
    if (program == Program::Simulator)
        parser.addOption(pace);
    if (program != Program::Simulator)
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
            return failure(text, QStringLiteral("'%1' is not a pace: give real, bytes or fast").arg(printable(value)));
    }
    if (program == Program::Tessavar && parser.isSet(setAccessCode)) {
        line.action = CommandLine::Action::SetAccessCode;
        return line;
    }
    if (program == Program::Tessavar && parser.isSet(port)) {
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
