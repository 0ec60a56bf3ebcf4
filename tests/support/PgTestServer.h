#pragma once

#include "ServerAddress.h"

#include <QString>
#include <QStringList>

#include <optional>

// The PostgreSQL servers tests/support/pg-test-server started, as CTest's pg_server fixture hands
// them to a test (TESSAVAR_TEST_SERVER_DIR): one that takes TLS connections only and one without
// TLS, both with the superuser tessavar_test, whose password libpq finds in the pgpass file. Tests
// run side by side on them: each makes databases and roles of its own, named by UniqueName.
class PgTestServer
{
public:
    enum class Tls { On, Off };

    // The servers, with libpq pointed at their pgpass file (PGPASSFILE); nothing and why not in error
    // when there are none, so that the test fails saying so.
    static std::optional<PgTestServer> find(QString* error);

    // postgresql://user@127.0.0.1:PORT/database, plus query ("sslmode=disable") when given.
    QString url(Tls tls, const QString& database, const QString& user = QStringLiteral("tessavar_test"),
                const QString& query = {}) const;
    // The same parsed; the test's own mistake when it is none.
    ServerAddress address(Tls tls, const QString& database,
                          const QString& user = QStringLiteral("tessavar_test")) const;

    // Runs statements as the superuser in the TLS server's maintenance database; why not, or nothing.
    std::optional<QString> execute(const QStringList& statements) const;
    // Removes databases and roles a test made (a failed test may have made only some).
    void dropDatabases(const QStringList& names) const;
    void dropRoles(const QStringList& names) const;

private:
    PgTestServer() = default;

    int tlsPort_ = 0;
    int plainPort_ = 0;
};

// A lower-case name no other test run uses: prefix_ and twelve hexadecimal digits.
QString UniqueName(const QString& prefix);
