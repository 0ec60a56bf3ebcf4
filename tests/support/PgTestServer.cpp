/*
 * Reads the test servers' ports and pgpass file from the server.env file that the directory in
 * TESSAVAR_TEST_SERVER_DIR holds, then builds URLs and addresses for them and runs superuser
 * statements on them. find is the only way to get a PgTestServer, because the constructor is
 * private, so every other method works on ports that find has checked. find also points PGPASSFILE
 * at the pgpass file for the whole process before any connection is made.
 */
#include "PgTestServer.h"

#include "ServerConnection.h"

#include <QFile>
#include <QHash>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>

std::optional<PgTestServer> PgTestServer::find(QString* error)
{
    const QString dir = qEnvironmentVariable("TESSAVAR_TEST_SERVER_DIR");
    if (dir.isEmpty()) {
        *error =
            QStringLiteral("No PostgreSQL test server: TESSAVAR_TEST_SERVER_DIR is not set. Run this test "
                           "through ctest, whose pg_server fixture starts the server, or start one with "
                           "tests/support/pg-test-server start DIR and set TESSAVAR_TEST_SERVER_DIR=DIR.");
        return std::nullopt;
    }
    QFile file(dir + QStringLiteral("/server.env"));
    if (!file.open(QIODevice::ReadOnly)) {
        *error =
            QStringLiteral("No PostgreSQL test server in %1: %2 cannot be read (%3). Did pg_server_start "
                           "fail?")
                .arg(dir, file.fileName(), file.errorString());
        return std::nullopt;
    }
    QHash<QString, QString> values;
    // Each line is KEY=VALUE, split at its first '='. A value may therefore hold more '=', lines
    // without a key are skipped, and a later duplicate key replaces an earlier one.
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            values.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    PgTestServer server;
    // QUrl::port gives -1 for a missing or unparsable URL, so the check below catches absent keys
    // as well as bad ones.
    server.tlsPort_ = QUrl(values.value(QStringLiteral("TESSAVAR_TEST_URL"))).port();
    server.plainPort_ = QUrl(values.value(QStringLiteral("TESSAVAR_TEST_URL_NO_TLS"))).port();
    const QString pgpass = values.value(QStringLiteral("PGPASSFILE"));
    if (server.tlsPort_ <= 0 || server.plainPort_ <= 0 || pgpass.isEmpty()) {
        *error = QStringLiteral("%1 lacks the servers' URLs or PGPASSFILE.").arg(file.fileName());
        return std::nullopt;
    }
    // This is set in the process environment, so libpq reads it on every later connection this
    // process opens.
    qputenv("PGPASSFILE", QFile::encodeName(pgpass));
    return server;
}

QString PgTestServer::url(Tls tls, const QString& database, const QString& user, const QString& query) const
{
    const QString url = QStringLiteral("postgresql://%1@127.0.0.1:%2/%3")
                            .arg(user)
                            .arg(tls == Tls::On ? tlsPort_ : plainPort_)
                            .arg(database);
    return query.isEmpty() ? url : url + QLatin1Char('?') + query;
}

ServerAddress PgTestServer::address(Tls tls, const QString& database, const QString& user) const
{
    // value() throws when the URL does not parse.
    return ServerAddress::parse(url(tls, database, user)).value();
}

std::optional<QString> PgTestServer::execute(const QStringList& statements) const
{
    ServerConnection connection(UniqueConnectionName(QStringLiteral("test-superuser")));
    if (auto problem = connection.open(address(Tls::On, QStringLiteral("postgres"))))
        return problem->message;
    // Runs stop at the first failing statement. Those before it have already run, and those after
    // it never run.
    for (const QString& sql : statements) {
        QSqlQuery query(connection.database());
        if (!query.exec(sql))
            return QStringLiteral("%1: %2").arg(sql, ServerErrorText(query.lastError()));
    }
    return std::nullopt;
}

void PgTestServer::dropDatabases(const QStringList& names) const
{
    // Each name gets its own call, so one failure does not skip the rest. WITH (FORCE) ends any
    // sessions still connected to the database.
    for (const QString& name : names)
        execute({QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(name)});
}

void PgTestServer::dropRoles(const QStringList& names) const
{
    for (const QString& name : names)
        execute({QStringLiteral("DROP ROLE IF EXISTS \"%1\"").arg(name)});
}

QString UniqueName(const QString& prefix)
{
    // Id128 gives 32 lower-case hexadecimal digits with no braces or dashes, of which the first
    // twelve are kept.
    return prefix + QLatin1Char('_') + QUuid::createUuid().toString(QUuid::Id128).left(12);
}
