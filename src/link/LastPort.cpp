/*
 * Keeps the controller's last port under one settings key, and makes the link try a command-line
 * port only, or else the remembered port first, saving each port found.
 */
#include "LastPort.h"
#include "ProgramSettings.h"

#include "ControllerLink.h"

namespace {
const QString Key = QStringLiteral("link/lastPort");
} // namespace

std::optional<PortName> LoadLastPort()
{
    const ProgramSettings settings;
    return ParsePortName(settings.value(Key).toString());
}

void SaveLastPort(const PortName& port)
{
    ProgramSettings settings;
    settings.setValue(Key, port.text());
}

void UseLastPort(ControllerLink& link, const std::optional<PortName>& named)
{
    // With a named port the remembered one is not even loaded.
    link.setPortChoice({named, named ? std::nullopt : LoadLastPort()});
    QObject::connect(&link, &ControllerLink::controllerFound, &link, &SaveLastPort);
}
