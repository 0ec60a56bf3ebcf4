#pragma once

#include "ServerAddress.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <functional>
#include <optional>

// Asked for the password of the address's user when the server wants one and libpq found none in
// ~/.pgpass (or the file PGPASSFILE names): a prompt in a window or on the terminal. Nothing when the
// user gave none.
using PasswordSource = std::function<std::optional<QString>(const ServerAddress&)>;

// Why a connection could not be made, in kinds a caller acts on: the sync waits quietly while the
// server is unreachable and asks the technician about the rest.
enum class ServerFailure {
    NoDriver,      // Qt's PostgreSQL driver is not installed
    Unreachable,   // nothing answers at the address, or its host name is not known (offline)
    TlsRefused,    // the server offers no TLS and the address requires it
    TlsRequired,   // the server takes TLS connections only and the address disables TLS
    NoPassword,    // the server wants a password and none was found or given
    WrongPassword, // the server refused the password
    NoDatabase,    // the server has no database of that name
    Other,         // anything else; the message holds the server's own words
};

struct ServerProblem
{
    ServerFailure failure = ServerFailure::Other;
    QString message; // short, for a technician; never holds a password
};

// How long a connection attempt waits for the server before it counts as unreachable.
inline constexpr int ConnectTimeoutS = 5;

// One connection to the server through Qt's QPSQL driver, under a name of its own. A QSqlDatabase
// may be used only on the thread that opened it: make, open, use and destroy the object on one
// thread, one object per thread.
class ServerConnection
{
    Q_DECLARE_TR_FUNCTIONS(ServerConnection)

public:
    explicit ServerConnection(QString name);
    ~ServerConnection(); // closes the connection and forgets its name
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    // Connects to address (closing what was open), with the address's sslmode and a connect timeout
    // of ConnectTimeoutS. The password is libpq's own from ~/.pgpass, else askPassword's answer when
    // the server wants one; it is kept only for the attempt. Call again to reconnect after the
    // connection was lost. Nothing on success, else why not.
    std::optional<ServerProblem> open(const ServerAddress& address, const PasswordSource& askPassword = {});

    // The connection, open after a successful open(); its name is name().
    QSqlDatabase database() const;
    const QString& name() const { return name_; }

private:
    QString name_;
};

// The server's own words of a failed query or connection, on one line, for a message (without
// "ERROR:" and the SQLSTATE, which QSqlError::nativeErrorCode() gives).
QString ServerErrorText(const QSqlError& error);

// A name for a connection that no other connection of this process has: prefix and a number.
QString UniqueConnectionName(const QString& prefix);
