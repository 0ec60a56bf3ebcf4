#pragma once

#include "ServerConnection.h"

#include <QLatin1String>
#include <QSqlDatabase>
#include <QStringList>
#include <QUuid>

#include <optional>
#include <vector>

// The records' schema on the server, version by version, like the local store's: steps[n] holds the
// statements that bring the server's records from version n to n + 1, so a new version is one more
// entry at the end and never an edit of an earlier one. tessavar_server's one row holds the version.
const std::vector<QStringList>& ServerSchemaSteps();

// The version this program knows: a server at a newer one is refused.
inline constexpr int ServerSchemaVersion = 1;

// A push takes this lock first in its transaction (SELECT pg_advisory_xact_lock(PushLockKey)), so
// pushes commit one after the other and the order of the events' seq is the order of the commits: a
// reader that has seen seq N never finds a new row below N later.
inline constexpr qint64 PushLockKey = 0x7465737361766172; // "tessavar"

// The owner of the tables, for migrations, and the group of the technicians' login roles: both
// without login of their own.
inline constexpr QLatin1String AdminRole{"tessavar_admin"};
inline constexpr QLatin1String TechnicianRole{"tessavar_technician"};

struct ServerInfo
{
    QUuid id;        // the server's identity, made when its records were set up
    int version = 0; // of its records' schema
};

// The identity and schema version of the records in db's database, or nothing and why not in error:
// not set up, newer than this program knows, or not readable. An older version is returned: the
// caller decides whether it can work with it.
std::optional<ServerInfo> ReadServerInfo(const QSqlDatabase& db, QString* error = nullptr);

// What InitServer did.
struct ServerInit
{
    std::optional<QString> error; // why it stopped; what was done before stays done
    ServerInfo info;              // the records as they are after it
    bool databaseCreated = false;
    QStringList rolesCreated;
    int versionBefore = 0; // 0: there were no records; equal to info.version: nothing was to do
};

// Sets up the records on the server at address, or brings them up to date: connects to the
// maintenance database (address.maintenance()), creates the address's database and the two roles
// when missing, then takes the schema's steps from the version found, each in one transaction. A
// newer version than this program knows is refused, and so are the server's own databases
// (postgres, template0, template1). A second run changes nothing; setups of one server take turns.
// The address's user must be allowed to create databases and roles (a superuser). askPassword is
// asked at most once.
ServerInit InitServer(const ServerAddress& address, const PasswordSource& askPassword = {});

// What keeps name from being a technician's login name, which is a plain lower-case PostgreSQL
// name: a to z, 0 to 9 and _, not beginning with a digit or pg_, at most 63 characters, none of the
// roles above. Nothing when it may be one.
std::optional<QString> TechnicianNameRefusal(const QString& name);

// Adds a technician's login role, a member of TechnicianRole (CREATE ROLE name LOGIN PASSWORD ... IN
// ROLE tessavar_technician). db: connected as a user that may create roles. The password, of
// printable ASCII, reaches the server only as its SCRAM-SHA-256 verifier. Nothing on success, else
// why not.
std::optional<QString> AddTechnician(const QSqlDatabase& db, const QString& name, const QString& password);
