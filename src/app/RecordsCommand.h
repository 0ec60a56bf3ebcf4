#pragma once

#include "CommandLine.h"
#include "RecordsSource.h"

#include <QStringList>
#include <QTextStream>

#include <optional>
#include <vector>

// How tessavar-records ends.
enum class RecordsExit {
    Done = 0,
    NothingFound = 1, // no such controller, no controllers, no store yet; sync: no server is set
    Error = 2,        // a store that cannot be opened or is not sound, a file not written, a server that
                      // refused, failed or cannot be reached, ...
};

// The controller a serial number names among candidates (the controllers whose serial number begins
// with it): the one of the model given, or the only one. When several models have the serial number
// and none was given, their models, and no controller.
struct ControllerChoice
{
    std::optional<ControllerSummary> controller;
    QStringList models;
};
ControllerChoice ChooseController(const std::vector<ControllerSummary>& candidates, const QString& serial,
                                  const QString& model);

// Runs a command of tessavar-records on its store (the server commands are RunServerCommand's): what it
// shows goes to out, messages and errors to err. The reading commands use a read-only store (saying so
// on err) and never make a store that is not there; import-log refuses a read-only store.
RecordsExit RunRecordsCommand(const RecordsOptions& options, RecordsSource& source, QTextStream& out,
                              QTextStream& err);
