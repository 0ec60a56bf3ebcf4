#include "ServerSchema.h"

#include "ScramVerifier.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlQuery>

#include <array>

namespace {

// Version 1. events holds every record of every PC, in the order the server received them (seq); a
// row is never changed or removed, and a PC that sends a row again adds nothing (origin, kind,
// origin_seq). Technicians may add and read rows, nothing else.
const QStringList Version1{
    QStringLiteral("CREATE TABLE tessavar_server ("
                   " id uuid PRIMARY KEY DEFAULT gen_random_uuid(),"
                   " version int NOT NULL,"
                   " created timestamptz NOT NULL DEFAULT now())"),
    QStringLiteral("INSERT INTO tessavar_server (version) VALUES (0)"), // set as the step ends
    QStringLiteral("CREATE TABLE events ("
                   " seq bigserial PRIMARY KEY,"
                   " origin uuid NOT NULL,"       // the local store (PC) that recorded the row
                   " kind smallint NOT NULL,"     // which kind of record, as the sync defines it
                   " origin_seq bigint NOT NULL," // the row's id in its origin store
                   " model text, serial text,"    // the controller, when known
                   " recorded bigint NOT NULL,"   // ms since the epoch by the recording PC's clock
                   " received timestamptz NOT NULL DEFAULT now(),"
                   " body jsonb NOT NULL,"
                   " samples bytea,"
                   " UNIQUE (origin, kind, origin_seq))"),
    QStringLiteral("CREATE INDEX events_by_controller ON events (model, serial, seq)"),
    QStringLiteral("ALTER TABLE tessavar_server OWNER TO tessavar_admin"),
    QStringLiteral("ALTER TABLE events OWNER TO tessavar_admin"), // its sequence with it
    QStringLiteral("GRANT USAGE, CREATE ON SCHEMA public TO tessavar_admin"),
    QStringLiteral("REVOKE ALL ON tessavar_server, events FROM PUBLIC"),
    QStringLiteral("REVOKE ALL ON SEQUENCE events_seq_seq FROM PUBLIC"),
    QStringLiteral("GRANT USAGE ON SCHEMA public TO tessavar_technician"),
    QStringLiteral("GRANT SELECT ON tessavar_server TO tessavar_technician"),
    QStringLiteral("GRANT SELECT, INSERT ON events TO tessavar_technician"),
    QStringLiteral("GRANT USAGE ON SEQUENCE events_seq_seq TO tessavar_technician"),
    // Only the two roles (and superusers) may connect to the records' database.
    QStringLiteral("DO $$ BEGIN"
                   " EXECUTE format('REVOKE ALL ON DATABASE %I FROM PUBLIC', current_database());"
                   " EXECUTE format('GRANT CONNECT ON DATABASE %I TO tessavar_admin, tessavar_technician',"
                   "                current_database());"
                   " END $$"),
};

// Setups of one server take turns under this session lock in the maintenance database (an advisory
// lock belongs to one database).
constexpr qint64 InitLockKey = PushLockKey + 1;

QString quotedIdentifier(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

QString quotedLiteral(const QString& text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

// Runs sql with its ? bound to values; the query to read rows from, or nothing and the server's words.
std::optional<QSqlQuery> run(const QSqlDatabase& db, const QString& sql, const QVariantList& values,
                             QString* error)
{
    QSqlQuery query(db);
    bool done = false;
    if (values.isEmpty()) {
        done = query.exec(sql);
    } else if (query.prepare(sql)) {
        for (const QVariant& value : values)
            query.addBindValue(value);
        done = query.exec();
    }
    if (done)
        return query;
    *error = ServerErrorText(query.lastError());
    return std::nullopt;
}

std::optional<QString> run(const QSqlDatabase& db, const QString& sql)
{
    QString error;
    if (!run(db, sql, {}, &error))
        return error;
    return std::nullopt;
}

// Whether sql, with values bound, gives a row; nothing and why not in error when it fails.
std::optional<bool> anyRow(const QSqlDatabase& db, const QString& sql, const QVariantList& values,
                           QString* error)
{
    std::optional<QSqlQuery> query = run(db, sql, values, error);
    if (!query)
        return std::nullopt;
    return query->next();
}

QString newerMessage(int version)
{
    return QCoreApplication::translate("ServerSchema",
                                       "The server's records are of a newer version (%1) than this program "
                                       "knows (%2): update Tessavar.")
        .arg(version)
        .arg(ServerSchemaVersion);
}

// The records' identity and version as read from a database.
struct InfoRead
{
    std::optional<ServerInfo> info; // nothing: the database has no records yet
    std::optional<QString> error;   // why they could not be read, for the user
};

InfoRead readInfo(const QSqlDatabase& db)
{
    QString error;
    const auto unreadable = [&] {
        return InfoRead{std::nullopt,
                        QCoreApplication::translate("ServerSchema", "The server's records cannot be read: %1")
                            .arg(error)};
    };
    const std::optional<bool> exists = anyRow(
        db, QStringLiteral("SELECT 1 WHERE to_regclass('public.tessavar_server') IS NOT NULL"), {}, &error);
    if (!exists)
        return unreadable();
    if (!*exists)
        return {};
    std::optional<QSqlQuery> query =
        run(db, QStringLiteral("SELECT id, version FROM tessavar_server"), {}, &error);
    if (!query)
        return unreadable();
    if (!query->next())
        return {};
    return {ServerInfo{QUuid(query->value(0).toString()), query->value(1).toInt()}, std::nullopt};
}

// One step in one transaction, which ends by writing the version it reached.
std::optional<QString> takeStep(QSqlDatabase db, int from, const QStringList& statements)
{
    std::optional<QString> error;
    if (!db.transaction())
        error = ServerErrorText(db.lastError());
    for (const QString& sql : statements) {
        if (error)
            break;
        error = run(db, sql);
    }
    if (!error)
        error = run(db, QStringLiteral("UPDATE tessavar_server SET version = %1").arg(from + 1));
    if (!error && !db.commit())
        error = ServerErrorText(db.lastError());
    if (error) {
        db.rollback();
        return QStringLiteral("The server's records could not be brought from version %1 to %2: %3")
            .arg(from)
            .arg(from + 1)
            .arg(*error);
    }
    return std::nullopt;
}

// Creates what the records' database needs outside it: the database and the roles.
std::optional<QString> createMissing(const QSqlDatabase& db, const QString& database, ServerInit& init)
{
    QString error;
    const std::optional<bool> exists =
        anyRow(db, QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"), {database}, &error);
    if (!exists)
        return QStringLiteral("The server's databases cannot be read: %1").arg(error);
    if (!*exists) {
        if (auto failed = run(db, QStringLiteral("CREATE DATABASE %1").arg(quotedIdentifier(database))))
            return QStringLiteral("The database %1 could not be created: %2").arg(database, *failed);
        init.databaseCreated = true;
    }
    for (const QString role : {AdminRole, TechnicianRole}) {
        const std::optional<bool> roleExists =
            anyRow(db, QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = ?"), {role}, &error);
        if (!roleExists)
            return QStringLiteral("The server's roles cannot be read: %1").arg(error);
        if (*roleExists)
            continue;
        if (auto failed = run(db, QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(quotedIdentifier(role))))
            return QStringLiteral("The role %1 could not be created: %2").arg(role, *failed);
        init.rolesCreated.append(role);
    }
    return std::nullopt;
}

// Takes the steps from the version the records are at.
std::optional<QString> upgrade(const QSqlDatabase& db, ServerInit& init)
{
    const std::vector<QStringList>& steps = ServerSchemaSteps();
    for (bool first = true;; first = false) {
        const InfoRead read = readInfo(db);
        if (read.error)
            return read.error;
        const int version = read.info ? read.info->version : 0;
        if (first)
            init.versionBefore = version;
        if (version > int(steps.size()))
            return newerMessage(version);
        if (version == int(steps.size())) {
            init.info = *read.info;
            return std::nullopt;
        }
        if (auto failed = takeStep(db, version, steps[size_t(version)]))
            return failed;
    }
}

} // namespace

const std::vector<QStringList>& ServerSchemaSteps()
{
    static const std::vector<QStringList> steps{Version1};
    return steps;
}

std::optional<ServerInfo> ReadServerInfo(const QSqlDatabase& db, QString* error)
{
    const InfoRead read = readInfo(db);
    QString why;
    if (read.error)
        why = *read.error;
    else if (!read.info)
        //: "tessavar-records init-server URL" is a command to type, left as it is
        why = QCoreApplication::translate("ServerSchema",
                                          "The server's database %1 is not set up for Tessavar: run "
                                          "tessavar-records init-server URL.")
                  .arg(db.databaseName());
    else if (read.info->version > ServerSchemaVersion)
        why = newerMessage(read.info->version);
    else
        return read.info;
    if (error)
        *error = why;
    return std::nullopt;
}

ServerInit InitServer(const ServerAddress& address, const PasswordSource& askPassword)
{
    ServerInit init;
    // A template's tables would be copied into every database made after; postgres is every user's.
    static const QStringList systemDatabases{QStringLiteral("postgres"), QStringLiteral("template0"),
                                             QStringLiteral("template1")};
    if (systemDatabases.contains(address.database())) {
        init.error =
            QStringLiteral("The records need a database of their own: the URL names %1, which is the "
                           "server's.")
                .arg(address.database());
        return init;
    }
    // The two connections ask for the password once.
    std::optional<std::optional<QString>> answer;
    const PasswordSource askOnce = [&](const ServerAddress& asked) {
        if (!answer)
            answer = askPassword ? askPassword(asked) : std::nullopt;
        return *answer;
    };

    ServerConnection maintenance(UniqueConnectionName(QStringLiteral("tessavar-init-maintenance")));
    if (auto problem = maintenance.open(address.maintenance(), askOnce)) {
        init.error = problem->message;
        return init;
    }
    // Held until the maintenance connection closes, after everything below.
    if (auto failed =
            run(maintenance.database(), QStringLiteral("SELECT pg_advisory_lock(%1)").arg(InitLockKey))) {
        init.error = QStringLiteral("The server could not be set up: %1").arg(*failed);
        return init;
    }
    if ((init.error = createMissing(maintenance.database(), address.database(), init)))
        return init;

    ServerConnection records(UniqueConnectionName(QStringLiteral("tessavar-init")));
    if (auto problem = records.open(address, askOnce)) {
        init.error = problem->message;
        return init;
    }
    init.error = upgrade(records.database(), init);
    return init;
}

std::optional<QString> TechnicianNameRefusal(const QString& name)
{
    static const QRegularExpression plainName(QStringLiteral("^[a-z_][a-z0-9_]{0,62}$"));
    if (!plainName.match(name).hasMatch())
        return QStringLiteral(
            "A technician's name has 1 to 63 of the characters a to z, 0 to 9 and _, and does "
            "not begin with a digit.");
    if (name.startsWith(QLatin1String("pg_")) || name == AdminRole || name == TechnicianRole)
        return QStringLiteral("%1 is a name PostgreSQL or Tessavar keeps for itself.").arg(name);
    return std::nullopt;
}

std::optional<QString> AddTechnician(const QSqlDatabase& db, const QString& name, const QString& password)
{
    if (auto refusal = TechnicianNameRefusal(name))
        return refusal;
    static const QRegularExpression printableAscii(QStringLiteral("^[\\x20-\\x7e]+$"));
    if (!printableAscii.match(password).hasMatch())
        return QStringLiteral(
            "A password has at least one character, and only letters a to z and A to Z, digits, "
            "spaces and the punctuation of a US keyboard.");
    std::array<quint32, 4> random{};
    QRandomGenerator::system()->fillRange(random.data(), random.size());
    const QByteArray salt(reinterpret_cast<const char*>(random.data()), sizeof random);
    const QString sql = QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD %2 IN ROLE %3")
                            .arg(quotedIdentifier(name), quotedLiteral(ScramSha256Verifier(password, salt)),
                                 quotedIdentifier(TechnicianRole));
    if (auto failed = run(db, sql))
        return QStringLiteral("The technician %1 could not be added: %2").arg(name, *failed);
    return std::nullopt;
}
