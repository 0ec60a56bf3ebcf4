#include "LastPort.h"

#include "ControllerLink.h"

#include <QSettings>

namespace {
const QString Key = QStringLiteral("link/lastPort");
const QString Organisation = QStringLiteral("Tessavar");
const QString Application = QStringLiteral("Tessavar");
} // namespace

std::optional<PortName> LoadLastPort()
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, Organisation, Application);
    return ParsePortName(settings.value(Key).toString());
}

void SaveLastPort(const PortName& port)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, Organisation, Application);
    settings.setValue(Key, port.text());
}

void UseLastPort(ControllerLink& link, const std::optional<PortName>& named)
{
    link.setPortChoice({named, named ? std::nullopt : LoadLastPort()});
    QObject::connect(&link, &ControllerLink::controllerFound, &link, &SaveLastPort);
}
