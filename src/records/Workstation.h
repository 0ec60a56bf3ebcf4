#pragma once

#include <QString>

// Who works where: what the records store writes beside each visit and action.

// The user logged in to the system (USER on Linux, USERNAME on Windows); empty when unknown.
QString OsUserName();

// The PC's host name.
QString PcName();

// The technician's name as set once in the program (setting records/technician), else the OS user.
QString TechnicianName();
void SetTechnicianName(const QString& name);
