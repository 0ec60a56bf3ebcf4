#pragma once

#include "CommandLine.h"
#include "RecordsCommand.h"
#include "ServerConnection.h"

#include <QString>
#include <QTextStream>

#include <functional>
#include <optional>

// Where the server commands get what is typed.
struct ServerPrompts
{
    PasswordSource password; // of the URL's user, when ~/.pgpass holds none
    // A new technician's password; nothing and why not in refusal.
    std::function<std::optional<QString>(const QString& technician, QString* refusal)> newPassword;
};

// Runs a server command of tessavar-records (IsServerCommand): what it did goes to out, messages and
// errors to err. sync shares the store at storePath. Done when done (sync: the server has every row),
// NothingFound when sync finds no server set, Error otherwise.
RecordsExit RunServerCommand(const RecordsOptions& options, const QString& storePath,
                             const ServerPrompts& prompts, QTextStream& out, QTextStream& err);
