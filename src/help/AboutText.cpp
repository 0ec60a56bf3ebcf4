#include "AboutText.h"

#include "ProgramSettings.h"
#include "ServerAddress.h"
#include "SharingSettings.h"
#include "Version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>

namespace {

// The licence's name: the first line of the LICENSE built into the program.
QString licenceName()
{
    QFile file(QStringLiteral(":/help/LICENSE"));
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("AboutText", "see the LICENSE file");
    return QString::fromUtf8(file.readLine()).trimmed();
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString controllerText(const std::optional<DeviceIdentity>& controller)
{
    if (!controller)
        return QCoreApplication::translate("AboutText", "no controller connected");
    if (controller->ModelNo.isEmpty())
        return QCoreApplication::translate("AboutText", "connected, not identified yet");
    return QCoreApplication::translate("AboutText", "model %1, serial number %2, version %3")
        .arg(controller->ModelNo, controller->SerialNo, controller->VersionNo);
}

QString serverText(const AboutFacts& facts)
{
    if (facts.recordsServerUnreadable)
        //: The records server setting, when it holds something else than a server's address.
        return QCoreApplication::translate("AboutText", "set, but not a server URL Tessavar can use");
    if (facts.recordsServer.isEmpty())
        return QCoreApplication::translate("AboutText", "none: the records stay on this PC");
    return facts.recordsServer;
}

} // namespace

QString ProgramTitle()
{
    return QStringLiteral("Tessavar %1").arg(QLatin1String(TessavarVersion));
}

AboutFacts CollectAboutFacts(const std::optional<DeviceIdentity>& connected, const QString& recordsPath)
{
    AboutFacts facts;
    facts.version = QString::fromLatin1(TessavarVersion);
    facts.buildDate = QString::fromLatin1(TessavarBuildDate);
    facts.licence = licenceName();
    //: %1 is the Qt version, %2 the operating system.
    facts.platform = QCoreApplication::translate("AboutText", "Qt %1 on %2")
                         .arg(QLatin1String(qVersion()), QSysInfo::prettyProductName());
    facts.controller = connected;
    facts.settingsFile = native(ProgramSettings().fileName());
    facts.recordsStore = native(recordsPath);
    // Shown in the one form an address takes, which never holds a password; a setting edited by hand
    // into something else is not repeated.
    const QString server = SharedServerUrl();
    if (const std::optional<ServerAddress> address = ServerAddress::parse(server))
        facts.recordsServer = address->text();
    else
        facts.recordsServerUnreadable = !server.isEmpty();
    facts.dataFolder = native(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return facts;
}

QList<AboutLine> AboutLines(const AboutFacts& facts)
{
    QList<AboutLine> lines{
        {QCoreApplication::translate("AboutText", "Version"), facts.version},
        //: The date the program was built.
        {QCoreApplication::translate("AboutText", "Built"), facts.buildDate},
        {QCoreApplication::translate("AboutText", "Licence"), facts.licence},
        //: The Qt version and the operating system.
        {QCoreApplication::translate("AboutText", "Running on"), facts.platform},
        {QCoreApplication::translate("AboutText", "Controller"), controllerText(facts.controller)},
        {QCoreApplication::translate("AboutText", "Settings file"), facts.settingsFile},
    };
    lines.append({
        {QCoreApplication::translate("AboutText", "Records store"), facts.recordsStore},
        //: The server the records are shared through.
        {QCoreApplication::translate("AboutText", "Records server"), serverText(facts)},
        {QCoreApplication::translate("AboutText", "Application data and logs"), facts.dataFolder},
    });
    return lines;
}

QString DiagnosticText(const AboutFacts& facts)
{
    QString text = ProgramTitle() + QLatin1Char('\n');
    for (const AboutLine& line : AboutLines(facts))
        text += line.label + QStringLiteral(": ") + line.value + QLatin1Char('\n');
    return text;
}
