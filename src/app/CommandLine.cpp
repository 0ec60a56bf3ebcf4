#include "CommandLine.h"

#include <QApplication>
#include <QCommandLineParser>

namespace {
constexpr char SetAccessCode[] = "set-access-code";
} // namespace

std::unique_ptr<QCoreApplication> CreateApplication(int& argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == QByteArray("--") + SetAccessCode)
            return std::make_unique<QCoreApplication>(argc, argv);
    }
    return std::make_unique<QApplication>(argc, argv);
}

CommandLine ParseCommandLine(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Services an electro-hydraulic actuator controller."));
    const QCommandLineOption setAccessCode(
        QLatin1String(SetAccessCode),
        QStringLiteral("Asks twice for a new access code of the serial number setup and stores its hash."));
    parser.addOption(setAccessCode);
    parser.process(app);

    CommandLine options;
    options.setAccessCode = parser.isSet(setAccessCode);
    return options;
}
