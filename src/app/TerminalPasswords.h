#pragma once

#include "ServerConnection.h"

#include <QString>

#include <functional>
#include <optional>

// The password of a server address's user, asked on the terminal without echo when ~/.pgpass holds
// none. With no terminal on stdin nothing is asked: say hears why and where the password may go, and
// the connection fails at once instead of waiting for input that never comes.
PasswordSource TerminalPassword(std::function<void(const QString&)> say);

// A new technician's password: typed twice without echo on a terminal, else one line of stdin.
// Nothing and why not in refusal.
std::optional<QString> ReadNewPassword(const QString& technician, QString* refusal);
