/*
 * Tells who works where: the OS user from the environment, the host name from Qt, and the
 * technician from the stored setting, falling back to the OS user.
 */
#include "Workstation.h"

#include "ProgramSettings.h"
#include <QSysInfo>

namespace {
const QString TechnicianKey = QStringLiteral("records/technician");
}

QString OsUserName()
{
#ifdef Q_OS_WIN
    return qEnvironmentVariable("USERNAME");
#else
    return qEnvironmentVariable("USER");
#endif
}

QString PcName()
{
    return QSysInfo::machineHostName();
}

QString TechnicianName()
{
    // Trimmed before the test, so a setting of blanks only counts as unset and gives the OS user.
    const QString set = ProgramSettings().value(TechnicianKey).toString().trimmed();
    return set.isEmpty() ? OsUserName() : set;
}

void SetTechnicianName(const QString& name)
{
    ProgramSettings().setValue(TechnicianKey, name.trimmed());
}
