#include "ServerAddress.h"

#include <QTest>
#include <QUrl>

Q_DECLARE_METATYPE(SslMode)

class TestServerAddress : public QObject
{
    Q_OBJECT

private slots:
    void acceptsAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("database");
        QTest::addColumn<SslMode>("sslMode");
        QTest::addColumn<QString>("text");

        const QString canonical = QStringLiteral("postgresql://anna@server:5432/tessavar");
        QTest::newRow("default port and TLS")
            << "postgresql://anna@server/tessavar"
            << "anna"
            << "server" << 5432 << "tessavar" << SslMode::Require << canonical;
        QTest::newRow("short scheme, port") << "postgres://anna@db.example.com:6543/records"
                                            << "anna"
                                            << "db.example.com" << 6543 << "records" << SslMode::Require
                                            << "postgresql://anna@db.example.com:6543/records";
        QTest::newRow("require written") << "postgresql://anna@server/tessavar?sslmode=require"
                                         << "anna"
                                         << "server" << 5432 << "tessavar" << SslMode::Require << canonical;
        QTest::newRow("spaces around, capitals")
            << "  PostgreSQL://anna@Server/tessavar\n"
            << "anna"
            << "server" << 5432 << "tessavar" << SslMode::Require << canonical;
        QTest::newRow("IPv6") << "postgresql://anna@[::1]:5433/tessavar"
                              << "anna"
                              << "::1" << 5433 << "tessavar" << SslMode::Require
                              << "postgresql://anna@[::1]:5433/tessavar";
        QTest::newRow("percent-encoded names") << "postgresql://anna%2Eb%40x@server/my%20records"
                                               << "anna.b@x"
                                               << "server" << 5432 << "my records" << SslMode::Require
                                               << "postgresql://anna.b%40x@server:5432/my%20records";
        const QList<QPair<SslMode, QString>> modes{{SslMode::Disable, "disable"},
                                                   {SslMode::Allow, "allow"},
                                                   {SslMode::Prefer, "prefer"},
                                                   {SslMode::VerifyCa, "verify-ca"},
                                                   {SslMode::VerifyFull, "verify-full"}};
        for (const auto& [mode, name] : modes) {
            QTest::addRow("sslmode=%s", qPrintable(name))
                << "postgresql://anna@server/tessavar?sslmode=" + name << "anna"
                << "server" << 5432 << "tessavar" << mode << canonical + "?sslmode=" + name;
        }
    }

    // Its text is the address again, and its maintenance address differs only in the database.
    void acceptsAddresses()
    {
        QFETCH(QString, url);
        QString error;
        const std::optional<ServerAddress> address = ServerAddress::parse(url, &error);
        QVERIFY2(address, qPrintable(error));
        QTEST(address->user(), "user");
        QTEST(address->host(), "host");
        QTEST(address->port(), "port");
        QTEST(address->database(), "database");
        QTEST(address->sslMode(), "sslMode");
        QTEST(address->text(), "text");
        QCOMPARE(ServerAddress::parse(address->text()), address);

        const ServerAddress maintenance = address->maintenance();
        QCOMPARE(maintenance.database(), "postgres");
        QCOMPARE(maintenance.user(), address->user());
        QCOMPARE(maintenance.host(), address->host());
        QCOMPARE(maintenance.port(), address->port());
        QCOMPARE(maintenance.sslMode(), address->sslMode());
    }

    void refusesAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("says");

        const QString password = QStringLiteral("holds a password");
        QTest::newRow("password") << "postgresql://anna:secret@server/tessavar" << password;
        QTest::newRow("empty password") << "postgresql://anna:@server/tessavar" << password;
        QTest::newRow("password with @") << "postgresql://anna:se@cret@server/tessavar" << password;
        QTest::newRow("password parameter")
            << "postgresql://anna@server/tessavar?password=secret" << password;
        QTest::newRow("other scheme") << "mysql://anna@server/tessavar"
                                      << "begins with postgresql://";
        QTest::newRow("no scheme") << "anna@server/tessavar"
                                   << "begins with postgresql://";
        QTest::newRow("no user") << "postgresql://server/tessavar"
                                 << "names no user";
        QTest::newRow("no host") << "postgresql://anna@/tessavar"
                                 << "names no server";
        QTest::newRow("two hosts") << "postgresql://anna@a:5432,b:5432/tessavar"
                                   << "malformed";
        QTest::newRow("no database") << "postgresql://anna@server"
                                     << "names no database";
        QTest::newRow("empty database") << "postgresql://anna@server/"
                                        << "names no database";
        QTest::newRow("path") << "postgresql://anna@server/records/tessavar"
                              << "not one database";
        QTest::newRow("database too long")
            << "postgresql://anna@server/" + QString(64, 'd') << "longer than 63";
        QTest::newRow("user too long")
            << "postgresql://" + QString::fromLatin1(QUrl::toPercentEncoding(QString(32, u'ü'))) +
                   "@server/tessavar"
            << "longer than 63";
        QTest::newRow("null character") << "postgresql://anna@server/tess%00avar"
                                        << "null character";
        QTest::newRow("port 0") << "postgresql://anna@server:0/tessavar"
                                << "port";
        QTest::newRow("port 65536") << "postgresql://anna@server:65536/tessavar"
                                    << "port";
        QTest::newRow("port of letters") << "postgresql://anna@server:abc/tessavar"
                                         << "port";
        QTest::newRow("port signed") << "postgresql://anna@server:+5432/tessavar"
                                     << "port";
        QTest::newRow("empty port") << "postgresql://anna@server:/tessavar"
                                    << "port";
        QTest::newRow("unknown parameter") << "postgresql://anna@server/tessavar?connect_timeout=3"
                                           << "connect_timeout is not known";
        QTest::newRow("unknown sslmode") << "postgresql://anna@server/tessavar?sslmode=on"
                                         << "none of";
        QTest::newRow("sslmode twice") << "postgresql://anna@server/tessavar?sslmode=disable&sslmode=require"
                                       << "more than once";
        QTest::newRow("fragment") << "postgresql://anna@server/tessavar#records"
                                  << "after #";
        QTest::newRow("space in host") << "postgresql://anna@ser ver/tessavar"
                                       << "malformed";
        QTest::newRow("empty") << ""
                               << "begins with postgresql://";
    }

    // With a message that says why and never shows a password.
    void refusesAddresses()
    {
        QFETCH(QString, url);
        QFETCH(QString, says);
        QString error;
        QVERIFY(!ServerAddress::parse(url, &error));
        QVERIFY2(error.contains(says), qPrintable(error));
        QVERIFY2(!error.contains(QStringLiteral("secret")) && !error.contains(QStringLiteral("cret")),
                 qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestServerAddress)
#include "tst_ServerAddress.moc"
