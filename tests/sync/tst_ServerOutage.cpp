#include "PgTestServer.h"
#include "RecordsStore.h"
#include "RecordsSync.h"
#include "ServerConnection.h"
#include "ServerSchema.h"

#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

// A server of its own that stops dead in the middle of a sync, as at a power cut, and comes back:
// nothing is lost and nothing is there twice, on the server or on the PCs.
namespace {

constexpr int Rows = 20000;

// A service log of Rows rows over 50 controllers, to fill a store at once.
QByteArray serviceLog()
{
    QByteArray log = QByteArray(ServiceLogHeader) + "\n";
    for (int n = 0; n < Rows; ++n)
        log += QStringLiteral("2026-12-%1T09:%2:%3.000Z,COM3,EHA4-210315,S%4,1.07,FSP=%5,OK,\n")
                   .arg(1 + n % 28, 2, 10, QLatin1Char('0'))
                   .arg(n / 60 % 60, 2, 10, QLatin1Char('0'))
                   .arg(n % 60, 2, 10, QLatin1Char('0'))
                   .arg(n % 50)
                   .arg(n)
                   .toUtf8();
    return log;
}

} // namespace

class TestServerOutage : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    std::optional<PgTestServer> server_;
    ServerAddress technician_ = *ServerAddress::parse("postgresql://outage_tech@127.0.0.1/records");
    const QString password_ =
        QStringLiteral("Outage-%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(12));

    bool serverScript(const QString& action)
    {
        QProcess script;
        script.start(qEnvironmentVariable("TESSAVAR_PG_TEST_SERVER_SCRIPT"), {action, dir_.path()});
        if (!script.waitForFinished(120000) || script.exitCode() != 0) {
            qWarning("%s", script.readAllStandardError().constData());
            return false;
        }
        return true;
    }

    qint64 eventsOnServer()
    {
        ServerConnection admin(UniqueConnectionName(QStringLiteral("count")));
        if (admin.open(server_->address(PgTestServer::Tls::On, "records")))
            return -1;
        QSqlQuery q(admin.database());
        if (!q.exec("SELECT count(*), count(DISTINCT (origin, kind, origin_seq)) FROM events") || !q.next() ||
            q.value(0) != q.value(1))
            return -1;
        return q.value(0).toLongLong();
    }

    // A sync of store on a thread of its own, halted once the server has some of it or took some in.
    SyncResult syncHaltedMidway(const QString& storePath, PullScope scope,
                                const std::function<bool()>& underWay)
    {
        SyncResult result;
        std::atomic<bool> done = false;
        std::unique_ptr<QThread> thread(QThread::create([&] {
            RecordsStore store(storePath);
            store.open();
            ServerConnection connection(UniqueConnectionName(QStringLiteral("pc")));
            if (auto problem = connection.open(
                    technician_, [this](const ServerAddress&) { return std::optional(password_); })) {
                result.error = problem->message;
            } else {
                const auto info = ReadServerInfo(connection.database());
                result = RecordsSync(store, connection.database(),
                                     info ? info->id.toString(QUuid::WithoutBraces) : QString(), scope)
                             .run();
            }
            done = true;
        }));
        thread->start();
        while (!done && !underWay())
            QThread::msleep(5);
        const bool halted = serverScript("halt");
        thread->wait();
        if (!halted || !serverScript("resume"))
            result.error = QStringLiteral("the server could not be halted and resumed");
        return result;
    }

    SyncResult syncAgain(const QString& storePath, PullScope scope)
    {
        RecordsStore store(storePath);
        store.open();
        ServerConnection connection(UniqueConnectionName(QStringLiteral("again")));
        if (auto problem = connection.open(technician_,
                                           [this](const ServerAddress&) { return std::optional(password_); }))
            return {0, 0, 0, problem->message};
        const auto info = ReadServerInfo(connection.database());
        return RecordsSync(store, connection.database(), info->id.toString(QUuid::WithoutBraces), scope)
            .run();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QVERIFY(serverScript("start"));
        qputenv("TESSAVAR_TEST_SERVER_DIR", dir_.path().toUtf8());
        QString error;
        server_ = PgTestServer::find(&error);
        QVERIFY2(server_, qPrintable(error));
        technician_ = server_->address(PgTestServer::Tls::On, "records", "outage_tech");
        const ServerInit init = InitServer(server_->address(PgTestServer::Tls::On, "records"));
        QVERIFY2(!init.error, qPrintable(init.error.value_or(QString())));
        ServerConnection admin(UniqueConnectionName(QStringLiteral("admin")));
        QVERIFY(!admin.open(server_->address(PgTestServer::Tls::On, "records")));
        QVERIFY(!AddTechnician(admin.database(), "outage_tech", password_));
    }

    void cleanupTestCase() { serverScript("stop"); }

    void haltedInTheMiddleLosesNothing()
    {
        const QString logPath = dir_.filePath("service-log.csv");
        QFile log(logPath);
        QVERIFY(log.open(QIODevice::WriteOnly));
        QVERIFY(log.write(serviceLog()) > 0);
        log.close();
        const QString a = dir_.filePath("a.sqlite");
        const QString b = dir_.filePath("b.sqlite");
        {
            RecordsStore store(a);
            QCOMPARE(store.open().state, StoreOpening::State::Writable);
            const LogImport imported = store.importCsvLog(logPath);
            QCOMPARE(imported.imported, Rows);
        }

        // Pushing: halted once the server has the first batches.
        const SyncResult broken = syncHaltedMidway(a, PullScope::All, [&] { return eventsOnServer() > 0; });
        QVERIFY2(broken.error, "the push ended before the server was halted");
        const SyncResult pushed = syncAgain(a, PullScope::All);
        QVERIFY2(!pushed.error, qPrintable(pushed.error.value_or(QString())));
        QCOMPARE(pushed.waiting, qint64(0));
        QCOMPARE(eventsOnServer(), qint64(Rows));

        // Pulling: halted once b took some in.
        {
            RecordsStore store(b);
            QCOMPARE(store.open().state, StoreOpening::State::Writable);
        }
        auto rowsIn = [](const QString& path) {
            RecordsStore store(path);
            store.openToRead();
            ActionQuery all;
            all.limit = 2 * Rows;
            return int(store.actions(all).size());
        };
        const SyncResult brokenPull = syncHaltedMidway(b, PullScope::All, [&] { return rowsIn(b) > 0; });
        QVERIFY2(brokenPull.error, "the pull ended before the server was halted");
        const SyncResult pulled = syncAgain(b, PullScope::All);
        QVERIFY2(!pulled.error, qPrintable(pulled.error.value_or(QString())));
        QCOMPARE(rowsIn(b), Rows);
        QCOMPARE(rowsIn(a), Rows);
        QCOMPARE(eventsOnServer(), qint64(Rows));
    }
};

QTEST_GUILESS_MAIN(TestServerOutage)
#include "tst_ServerOutage.moc"
