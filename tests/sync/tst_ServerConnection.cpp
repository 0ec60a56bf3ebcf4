#include "PgTestServer.h"
#include "ServerConnection.h"
#include "ServerSchema.h"

#include <QSqlQuery>
#include <QTcpServer>
#include <QTest>

Q_DECLARE_METATYPE(ServerFailure)
Q_DECLARE_METATYPE(std::optional<ServerFailure>)

namespace {

// A port on 127.0.0.1 that nothing listens on.
int closedPort()
{
    QTcpServer listener;
    if (!listener.listen(QHostAddress::LocalHost))
        return 0;
    return listener.serverPort();
}

// The first column of the first row of sql on db.
QVariant valueOf(const QSqlDatabase& db, const char* sql)
{
    QSqlQuery query(db);
    if (!query.exec(QString::fromLatin1(sql)) || !query.next())
        return QStringLiteral("failed: %1").arg(ServerErrorText(query.lastError()));
    return query.value(0);
}

QString messageOf(const std::optional<ServerProblem>& problem)
{
    return problem ? problem->message : QString();
}

} // namespace

// Connections to real servers: TLS as the address says, the password from the pgpass file or asked
// for, and each way a connection fails told as such.
class TestServerConnection : public QObject
{
    Q_OBJECT

    std::optional<PgTestServer> server_;
    QString database_;   // set up for Tessavar, on the TLS server
    QString technician_; // a login of a technician there, not in the pgpass file
    QString password_;

private slots:
    void initTestCase()
    {
        QString error;
        server_ = PgTestServer::find(&error);
        QVERIFY2(server_, qPrintable(error));
        database_ = UniqueName(QStringLiteral("connection"));
        const ServerInit init = InitServer(server_->address(PgTestServer::Tls::On, database_));
        QVERIFY2(!init.error, qPrintable(init.error.value_or(QString())));

        technician_ = UniqueName(QStringLiteral("anna"));
        password_ = QStringLiteral("Tank 'n' valve \"7\" \\");
        ServerConnection admin(UniqueConnectionName(QStringLiteral("test-admin")));
        auto problem = admin.open(server_->address(PgTestServer::Tls::On, database_));
        QVERIFY2(!problem, qPrintable(messageOf(problem)));
        const std::optional<QString> added = AddTechnician(admin.database(), technician_, password_);
        QVERIFY2(!added, qPrintable(added.value_or(QString())));
    }

    void cleanupTestCase()
    {
        if (server_) {
            server_->dropDatabases({database_});
            server_->dropRoles({technician_});
        }
    }

    void opens_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("tls");

        QTest::newRow("TLS by default") << server_->url(PgTestServer::Tls::On, database_) << true;
        QTest::newRow("TLS preferred")
            << server_->url(PgTestServer::Tls::On, database_, "tessavar_test", "sslmode=prefer") << true;
        QTest::newRow("TLS after a try without")
            << server_->url(PgTestServer::Tls::On, database_, "tessavar_test", "sslmode=allow") << true;
        QTest::newRow("TLS disabled, server without")
            << server_->url(PgTestServer::Tls::Off, "postgres", "tessavar_test", "sslmode=disable") << false;
    }

    // The superuser's password comes from the pgpass file: nobody is asked. The connection is named
    // as given until the object goes, and opens again under that name.
    void opens()
    {
        QFETCH(QString, url);
        const std::optional<ServerAddress> address = ServerAddress::parse(url);
        QVERIFY(address);
        const QString name = UniqueConnectionName(QStringLiteral("test"));
        int asked = 0;
        {
            ServerConnection connection(name);
            const auto problem = connection.open(*address, [&](const ServerAddress&) {
                ++asked;
                return std::optional<QString>();
            });
            QVERIFY2(!problem, qPrintable(messageOf(problem)));
            QVERIFY(QSqlDatabase::database(name, false).isOpen());
            QTEST(valueOf(connection.database(), "SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()")
                      .toBool(),
                  "tls");
            QCOMPARE(valueOf(connection.database(), "SELECT current_user").toString(), "tessavar_test");

            // Again, as after a lost connection: a new session under the same name.
            const QVariant session = valueOf(connection.database(), "SELECT pg_backend_pid()");
            QVERIFY(!connection.open(*address));
            QVERIFY(valueOf(connection.database(), "SELECT pg_backend_pid()") != session);
        }
        QCOMPARE(asked, 0);
        QVERIFY(!QSqlDatabase::contains(name));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<ServerFailure>("failure");
        QTest::addColumn<QString>("message");

        const QString tlsServer = server_->address(PgTestServer::Tls::On, "postgres").hostAndPort();
        const QString plainServer = server_->address(PgTestServer::Tls::Off, "postgres").hostAndPort();
        QTest::newRow("no such database")
            << server_->url(PgTestServer::Tls::On, "no_such_records") << ServerFailure::NoDatabase
            << QStringLiteral("The server at %1 has no database no_such_records.").arg(tlsServer);
        QTest::newRow("server without TLS")
            << server_->url(PgTestServer::Tls::Off, "postgres") << ServerFailure::TlsRefused
            << QStringLiteral(
                   "The server at %1 does not offer TLS. Only on a trusted network may the URL add "
                   "?sslmode=disable.")
                   .arg(plainServer);
        QTest::newRow("TLS disabled, server requires it")
            << server_->url(PgTestServer::Tls::On, "postgres", "tessavar_test", "sslmode=disable")
            << ServerFailure::TlsRequired
            << QStringLiteral("The server at %1 takes connections of user tessavar_test only with TLS: leave "
                              "sslmode=disable out of the URL.")
                   .arg(tlsServer);
        const int port = closedPort();
        QTest::newRow("nothing listens")
            << QStringLiteral("postgresql://tessavar_test@127.0.0.1:%1/postgres").arg(port)
            << ServerFailure::Unreachable
            << QStringLiteral("The server at 127.0.0.1:%1 cannot be reached.").arg(port);
        QTest::newRow("unknown host name")
            << "postgresql://tessavar_test@no-such-server.invalid/postgres" << ServerFailure::Unreachable
            << "The server's name no-such-server.invalid is not known.";
    }

    void refusals()
    {
        QFETCH(QString, url);
        const std::optional<ServerAddress> address = ServerAddress::parse(url);
        QVERIFY(address);
        ServerConnection connection(UniqueConnectionName(QStringLiteral("test")));
        const std::optional<ServerProblem> problem = connection.open(*address);
        QVERIFY(problem);
        QTEST(problem->message, "message");
        QTEST(problem->failure, "failure");
        QVERIFY(!connection.database().isOpen());
    }

    void passwords_data()
    {
        QTest::addColumn<bool>("ask");
        QTest::addColumn<QString>("answer"); // a null text: no answer
        QTest::addColumn<std::optional<ServerFailure>>("failure");
        QTest::addColumn<QString>("message");

        const QString server = server_->address(PgTestServer::Tls::On, "postgres").hostAndPort();
        const QString none =
            QStringLiteral("The server at %1 asks for the password of user %2, and none was given.")
                .arg(server, technician_);
        QTest::newRow("right password") << true << password_ << std::optional<ServerFailure>() << QString();
        QTest::newRow("wrong password")
            << true << QStringLiteral("Tank 'n' valve") << std::optional(ServerFailure::WrongPassword)
            << QStringLiteral("The server refused the password of user %1.").arg(technician_);
        QTest::newRow("no answer") << true << QString() << std::optional(ServerFailure::NoPassword) << none;
        QTest::newRow("nobody to ask")
            << false << QString() << std::optional(ServerFailure::NoPassword) << none;
    }

    // A login the pgpass file does not know: its password is asked for once, with the address.
    void passwords()
    {
        QFETCH(bool, ask);
        QFETCH(QString, answer);
        QFETCH(std::optional<ServerFailure>, failure);
        const ServerAddress address = server_->address(PgTestServer::Tls::On, database_, technician_);
        QList<ServerAddress> asked;
        PasswordSource source;
        if (ask) {
            source = [&](const ServerAddress& of) {
                asked.append(of);
                return answer.isNull() ? std::nullopt : std::optional(answer);
            };
        }
        ServerConnection connection(UniqueConnectionName(QStringLiteral("test")));
        const std::optional<ServerProblem> problem = connection.open(address, source);
        QCOMPARE(asked, ask ? QList{address} : QList<ServerAddress>());
        if (!failure) {
            QVERIFY2(!problem, qPrintable(messageOf(problem)));
            QCOMPARE(valueOf(connection.database(), "SELECT current_user").toString(), technician_);
            return;
        }
        QVERIFY(problem);
        QCOMPARE(problem->failure, *failure);
        QTEST(problem->message, "message");
        QVERIFY(!problem->message.contains(QStringLiteral("Tank")));
    }
};

QTEST_GUILESS_MAIN(TestServerConnection)
#include "tst_ServerConnection.moc"
