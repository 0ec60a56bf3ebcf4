/*
 * Tests how RecordsSync and SharingService share records stores through a real PostgreSQL server.
 * initTestCase finds the server and picks one technician role name for the run. init gives each
 * test a fresh database through InitServer and adds that role once, and cleanupTestCase drops
 * every database and role named along the way. A test builds Pc objects, each a RecordsStore file
 * in the temporary folder plus a technician connection, writes rows and syncs them. It then checks
 * what each store holds and counts the server's events through a superuser connection.
 */
#include "PgTestServer.h"
#include "RecordsStore.h"
#include "RecordsSync.h"
#include "ServerConnection.h"
#include "ServerSchema.h"
#include "ServiceLog.h"
#include "SharingService.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

// PCs sharing their records stores through a real PostgreSQL server, as technicians (INSERT and
// SELECT only).
namespace {

const DeviceIdentity Controller{"EHA4-210315", "A137", "1.07"};

// Every row made here comes from the same port with an Ok outcome and no detail; only the time,
// command and controller vary.
ServiceLogEntry entry(const QDateTime& time, const QString& command,
                      const DeviceIdentity& identity = Controller)
{
    return {time, QStringLiteral("/dev/ttyUSB0"), identity, command, ServiceOutcome::Ok, QString()};
}

// Gives an empty hash when the file cannot be read. Tests compare hashes taken before and after to
// show that the store file did not change by a single byte.
QByteArray hashOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
               : QByteArray();
}

// A PC: its records store and a connection to the server as a technician.
struct Pc
{
    // Failures here only warn. A connection that failed, or server info that could not be read,
    // leaves serverId empty.
    Pc(const QString& path, const ServerAddress& address, const QString& password) : store(path)
    {
        store.open();
        if (auto problem =
                server.open(address, [password](const ServerAddress&) { return std::optional(password); }))
            qWarning("%s", qPrintable(problem->message));
        QString error;
        // serverId, the server's id without braces, is what the store counts its shared rows
        // against, as in unsharedCount(serverId).
        if (const auto info = ReadServerInfo(server.database(), &error))
            serverId = info->id.toString(QUuid::WithoutBraces);
        else
            qWarning("%s", qPrintable(error));
    }

    // The default scope pulls only rows of controllers this store already knows; PullScope::All
    // pulls everything.
    SyncResult sync(PullScope scope = PullScope::KnownControllers)
    {
        return RecordsSync(store, server.database(), serverId, scope).run();
    }

    RecordsStore store;
    // Qt keeps SQL connections by name, so each Pc needs a name of its own, including the two Pcs
    // that run at once on separate threads.
    ServerConnection server{UniqueConnectionName(QStringLiteral("pc"))};
    QString serverId;
};

} // namespace

// Fails the test with the sync's own error message when the SyncResult carries one.
#define QVERIFY_SYNCED(result)                                                                               \
    do {                                                                                                     \
        const SyncResult synced = (result);                                                                  \
        QVERIFY2(!synced.error, qPrintable(synced.error.value_or(QString())));                               \
    } while (false)

class TestRecordsSync : public QObject
{
    Q_OBJECT

    std::optional<PgTestServer> server_;
    // Every database and role name is collected as soon as it is chosen, so cleanupTestCase drops
    // it even when a test fails halfway.
    QStringList databases_;
    QStringList roles_;
    QTemporaryDir dir_;
    // database_ is new for each test, while technician_ and its password last for the whole run.
    QString database_; // set up for each test
    QString technician_;
    const QString password_ =
        QStringLiteral("Valve-%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(12));

    ServerAddress technicianAddress() const
    {
        return server_->address(PgTestServer::Tls::On, database_, technician_);
    }
    QString pathOf(const QString& name) const
    {
        // The file name joins the test function, its data tag with spaces turned into dashes, and
        // the given name. For example, refusedConnectionLeavesTheStore + wrong-password +
        // pc.sqlite gives each data row its own file. The same name within one test reopens the
        // same file.
        const QString tag = QString::fromUtf8(QTest::currentDataTag()).replace(' ', '-');
        return dir_.filePath(QTest::currentTestFunction() + tag + name);
    }
    std::unique_ptr<Pc> pc(const QString& name)
    {
        return std::make_unique<Pc>(pathOf(name + ".sqlite"), technicianAddress(), password_);
    }
    qint64 eventsOnServer(const QString& where = {})
    {
        // Connects with the address's default user, tessavar_test, the superuser, through a
        // throwaway Pc. Returns -1 when the query fails, so any count comparison then fails.
        Pc admin(pathOf("admin.sqlite"), server_->address(PgTestServer::Tls::On, database_), QString());
        QSqlQuery q(admin.server.database());
        if (!q.exec("SELECT count(*) FROM events " + where) || !q.next())
            return -1;
        return q.value(0).toLongLong();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QString error;
        // Without a server the whole test case stops with the reason find gave.
        server_ = PgTestServer::find(&error);
        QVERIFY2(server_, qPrintable(error));
        // PostgreSQL roles belong to the whole server, not to one database, so one role made in
        // the first test's init serves every later database.
        technician_ = UniqueName(QStringLiteral("tech"));
        roles_ << technician_;
    }

    void init()
    {
        database_ = UniqueName(QStringLiteral("sync"));
        databases_ << database_;
        // A fresh database name each test means no test sees another test's events.
        const ServerInit init = InitServer(server_->address(PgTestServer::Tls::On, database_));
        QVERIFY2(!init.error, qPrintable(init.error.value_or(QString())));
        ServerConnection admin(UniqueConnectionName(QStringLiteral("admin")));
        QVERIFY(!admin.open(server_->address(PgTestServer::Tls::On, database_)));
        QSqlQuery exists(admin.database());
        QVERIFY(exists.exec("SELECT 1 FROM pg_roles WHERE rolname = '" + technician_ + "'"));
        if (!exists.next()) {
            const auto added = AddTechnician(admin.database(), technician_, password_);
            QVERIFY2(!added, qPrintable(added.value_or(QString())));
        }
    }

    void cleanupTestCase()
    {
        if (server_) {
            server_->dropDatabases(databases_);
            server_->dropRoles(roles_);
        }
    }

    // Two PCs write and sync at the same time, each on a thread of its own; in the end each has the
    // other's rows and the server every row once.
    void twoPcsAtOnceEndWithEachOthersRows()
    {
        // Each thread syncs every 50 rows, six times in all, while the other thread is still
        // writing.
        constexpr int Rows = 300;
        auto work = [&](const QString& name) {
            return QThread::create([this, name] {
                // Each Pc is made and used inside its own thread, because a Qt SQL connection may
                // only be used on the thread that opened it.
                auto me = pc(name);
                for (int n = 1; n <= Rows; ++n) {
                    me->store.addAction(
                        entry(QDateTime::currentDateTimeUtc(), QStringLiteral("%1-%2").arg(name).arg(n)),
                        {std::nullopt, {}, name, name, QStringLiteral("tessavar")});
                    if (n % 50 == 0)
                        me->sync();
                }
            });
        };
        std::unique_ptr<QThread> a(work("a"));
        std::unique_ptr<QThread> b(work("b"));
        a->start();
        b->start();
        QVERIFY(a->wait(120000));
        QVERIFY(b->wait(120000));
        // The same names as the threads' Pcs, so these reopen the two store files the threads
        // wrote.
        auto pcA = pc("a");
        auto pcB = pc("b");
        // A pushes anything left, then B pushes and pulls A's rows, then A pulls what B pushed
        // after A's last sync.
        QVERIFY_SYNCED(pcA->sync());
        QVERIFY_SYNCED(pcB->sync());
        QVERIFY_SYNCED(pcA->sync());
        for (Pc* each : {pcA.get(), pcB.get()}) {
            ActionQuery all;
            all.limit = 10 * Rows;
            const auto actions = each->store.actions(all);
            // 600 actions with 600 distinct commands show that no row was lost and none was
            // duplicated.
            QCOMPARE(int(actions.size()), 2 * Rows);
            QSet<QString> commands;
            for (const StoredAction& action : actions)
                commands.insert(action.entry.command);
            QCOMPARE(commands.size(), 2 * Rows);
            QCOMPARE(each->store.unsharedCount(each->serverId), qint64(0));
        }
        QCOMPARE(eventsOnServer(), qint64(2 * Rows));
    }

    // The server committed a batch but the PC never heard so (its marks lost): the batch goes again,
    // and the server keeps it once.
    void batchSentAgainIsKeptOnce()
    {
        auto a = pc("a");
        for (int n = 1; n <= 1200; ++n)
            QVERIFY(!a->store.addAction(entry(QDateTime::currentDateTimeUtc(), QString::number(n))));
        QVERIFY_SYNCED(a->sync());
        QCOMPARE(eventsOnServer(), qint64(1200));
        {
            // A separate SQLite connection to the store file deletes the shared marks. The store
            // then believes nothing reached the server.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "marks");
            db.setDatabaseName(a->store.path());
            QVERIFY(db.open());
            QSqlQuery forget(db);
            QVERIFY(forget.exec("DELETE FROM shared_marks"));
            db.close();
        }
        // The connection can only be removed after the block has destroyed its QSqlDatabase
        // object; otherwise Qt reports the connection as still in use.
        QSqlDatabase::removeDatabase("marks");
        QCOMPARE(a->store.unsharedCount(a->serverId), qint64(1200));
        const SyncResult again = a->sync();
        QVERIFY(!again.error);
        // All 1200 rows are pushed again, yet the server's count stays at 1200, so it kept each
        // row once.
        QCOMPARE(again.pushed, qint64(1200));
        QCOMPARE(again.waiting, qint64(0));
        QCOMPARE(eventsOnServer(), qint64(1200));
    }

    // A PC away for a week: its rows wait while the server cannot be reached, and all go once it can.
    void offlineForAWeekSyncsAfterwards()
    {
        // The block closes the store before any SharingService opens the same file.
        const QString path = pathOf("field.sqlite");
        {
            RecordsStore field(path);
            QCOMPARE(field.open().state, StoreOpening::State::Writable);
            // Seven days of ten rows, one minute apart, starting a week ago: 70 rows in all.
            const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-7);
            for (int day = 0; day < 7; ++day)
                for (int n = 0; n < 10; ++n)
                    QVERIFY(!field.addAction(
                        entry(start.addDays(day).addSecs(n * 60), QStringLiteral("day %1").arg(day))));
        }
        // Nothing listens on this port.
        QTcpServer closed;
        // The system picks a free port, which is released at once so that connecting to it fails.
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 nowhere = closed.serverPort();
        closed.close();
        QString error;
        const auto unreachable = ServerAddress::parse(
            QStringLiteral("postgresql://%1@127.0.0.1:%2/%3").arg(technician_).arg(nowhere).arg(database_),
            &error);
        QVERIFY2(unreachable, qPrintable(error));

        // Each call makes a new service on the same store file, reads its status, and stops it.
        auto status = [&](const ServerAddress& address) {
            SharingService service({path, address, PullScope::KnownControllers,
                                    [this](const ServerAddress&) { return std::optional(password_); }});
            service.start();
            const SharingStatus told = service.status();
            service.stop();
            return told;
        };
        const SharingStatus away = status(*unreachable);
        QCOMPARE(away.state, SharingStatus::State::Offline);
        QCOMPARE(away.waiting, qint64(70));
        QVERIFY(SharingStatusText(away).startsWith("Records: 70 waiting, offline since "));

        // A second service on the same file, this time at the real address, shares all 70 rows.
        const SharingStatus back = status(technicianAddress());
        QCOMPARE(back.state, SharingStatus::State::UpToDate);
        QCOMPARE(back.waiting, qint64(0));
        QCOMPARE(SharingStatusText(back),
                 QStringLiteral("Records: shared (%1), up to date").arg(technicianAddress().hostAndPort()));
        QCOMPARE(eventsOnServer(), qint64(70));
    }

    // A server that cannot be used says why, and the PC's records stay as they were.
    void refusedConnectionLeavesTheStore_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("told");
        // TECH, TLS, PLAIN and DB are placeholders filled in by the test. told is a word the
        // failure reason must contain.
        QTest::newRow("wrong password") << "TECH@127.0.0.1:TLS/DB"
                                        << "not-the-password"
                                        << "password";
        QTest::newRow("no such database") << "TECH@127.0.0.1:TLS/nosuchdb"
                                          << ""
                                          << "nosuchdb";
        QTest::newRow("server refuses TLS") << "TECH@127.0.0.1:PLAIN/DB"
                                            << ""
                                            << "TLS";
    }

    void refusedConnectionLeavesTheStore()
    {
        QFETCH(QString, url);
        QFETCH(QString, password);
        QFETCH(QString, told);
        const QString path = pathOf("pc.sqlite");
        {
            RecordsStore store(path);
            QCOMPARE(store.open().state, StoreOpening::State::Writable);
            QVERIFY(!store.addAction(entry(QDateTime::currentDateTimeUtc(), "FSP=50")));
        }
        const QByteArray before = hashOf(path);
        const QString tls = server_->url(PgTestServer::Tls::On, "x").section(':', 2).section('/', 0, 0);
        const QString plain = server_->url(PgTestServer::Tls::Off, "x").section(':', 2).section('/', 0, 0);
        // Replacement is case sensitive, and the generated names are lower case, so they cannot
        // contain the upper-case placeholders. "/nosuchdb" stays as it is.
        url = "postgresql://" + url.replace("TECH", technician_)
                                    .replace("TLS", tls)
                                    .replace("PLAIN", plain)
                                    .replace("/DB", "/" + database_);
        QString error;
        const auto address = ServerAddress::parse(url, &error);
        QVERIFY2(address, qPrintable(error));
        // An empty password column stands for the technician's real password.
        const QString given = password.isEmpty() ? password_ : password;
        SharingService service({path, *address, PullScope::KnownControllers,
                                [given](const ServerAddress&) { return std::optional(given); }});
        service.start();
        const SharingStatus status = service.status();
        service.stop();
        QCOMPARE(status.state, SharingStatus::State::Failed);
        QVERIFY2(status.reason.contains(told), qPrintable(status.reason));
        // The row is still waiting and the file hash is unchanged: a refused connection wrote
        // nothing to the store.
        QCOMPARE(status.waiting, qint64(1));
        QCOMPARE(hashOf(path), before);
    }

    // Every kind of row goes through the server as it was recorded: texts with quotes, backslashes,
    // line ends and non-ASCII letters, binary bytes, times to the millisecond, a row of no known
    // controller.
    void everyKindCrossesTheServerIntact()
    {
        auto a = pc("a");
        auto b = pc("b");
        // A fixed time whose milliseconds are not zero, so millisecond precision is checked.
        const QDateTime start = QDateTime::fromMSecsSinceEpoch(1767600000123, Qt::UTC);
        // Mixes a quote, double quotes, a backslash, a no-break space, an en dash, an umlaut, a
        // newline, a tab and a semicolon.
        const QString awkward =
            QStringLiteral("it's \"stuck\" \\ at 5\u00a0% \u2013 Fehler \u00fc\n2nd line\t;");
        const auto visit = a->store.beginVisit({Controller, "COM3", "pc-a", "anna", start});
        QVERIFY(visit);
        ServiceLogEntry action = entry(start.addMSecs(1), QStringLiteral("FPD=3"));
        action.detail = awkward;
        QVERIFY(!a->store.addAction(action, {visit, awkward, "anna", "pc-a", "tessavar"}));
        QVERIFY(!a->store.addAction(entry(start.addMSecs(2), "no controller", DeviceIdentity{})));
        ParameterSnapshot snapshot;
        snapshot.identity = Controller;
        snapshot.visitId = visit;
        snapshot.timeUtc = start.addMSecs(3);
        snapshot.tag = SnapshotTag::AsFound;
        snapshot.fields = {{"Pulse Delay", "3"}, {"Note", awkward}};
        // The length 9 keeps the NUL byte and the 0xff byte, which a C-string constructor would
        // cut off at the NUL.
        snapshot.raw = QByteArray("FPD=3\r\n\x00\xff", 9);
        QVERIFY(!a->store.addSnapshot(snapshot));
        StoredStepTest test;
        test.identity = Controller;
        test.visitId = visit;
        test.timeUtc = start.addMSecs(4);
        test.settings = QStringLiteral("step test 0.0-100.0 % by 25.0 %, hold 8.0 s");
        test.outcome = awkward;
        test.complete = true;
        // Every byte value from 0 to 255 once.
        for (int byte = 0; byte < 256; ++byte)
            test.samplesCsv.append(char(byte));
        // One figure left empty (std::nullopt), which is checked below to still be empty after the
        // trip.
        test.figures.push_back({1, 0.0, 25.0, 0.1, 0.8, 0.9, std::nullopt, 1.5, 0.2, 2.0, 1.0});
        QVERIFY(!a->store.addStepTest(test));
        QVERIFY(!a->store.endVisit(*visit, VisitEnd::Closed, start.addMSecs(5)));
        QVERIFY_SYNCED(a->sync());

        // b knows no controller yet, so only PullScope::All brings the row that has no controller.
        const SyncResult pulled = b->sync(PullScope::All);
        QVERIFY_SYNCED(pulled);
        QCOMPARE(pulled.pulled, qint64(6)); // the visit, two actions, the snapshot, the test, the end
        const ControllerRecords records =
            LoadControllerRecords(b->store, Controller.ModelNo, Controller.SerialNo);
        QCOMPARE(records.visits.size(), size_t(1));
        QCOMPARE(records.visits.front().startedUtc, start);
        QCOMPARE(records.visits.front().endedUtc.value_or(QDateTime()), start.addMSecs(5));
        QCOMPARE(records.actions.size(), size_t(1));
        QCOMPARE(records.actions.front().entry.timeUtc, start.addMSecs(1));
        QCOMPARE(records.actions.front().entry.detail, awkward);
        QCOMPARE(records.actions.front().context.reason, awkward);
        QCOMPARE(records.snapshots.size(), size_t(1));
        QCOMPARE(records.snapshots.front().fields, snapshot.fields);
        QCOMPARE(records.snapshots.front().raw, snapshot.raw);
        QCOMPARE(records.stepTests.size(), size_t(1));
        QCOMPARE(records.stepTests.front().outcome, awkward);
        QCOMPARE(records.stepTests.front().samplesCsv, test.samplesCsv);
        QCOMPARE(records.stepTests.front().figures.size(), size_t(1));
        QCOMPARE(records.stepTests.front().figures.front().t98S, std::optional<double>());
        ActionQuery all;
        const auto actions = b->store.actions(all);
        // actions() returns newest first, so the "no controller" row, at +2 ms, comes before the
        // FPD=3 row at +1 ms.
        QCOMPARE(actions.size(), size_t(2));
        QCOMPARE(actions.front().entry.command, QString("no controller"));
        QCOMPARE(actions.front().entry.identity.SerialNo, QString());
    }

    // A PC's own rows fill whole pages of the server's rows; the rows of others after them still come.
    void ownRowsFillingPagesHideNothingAfterThem()
    {
        auto a = pc("a");
        auto b = pc("b");
        // Ten more than a pull page, so a's own rows fill a whole page and spill into the next.
        constexpr int Own = RecordsSync::PullBatch + 10;
        const QString log = pathOf("a.csv");
        {
            QFile file(log);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QByteArray text = QByteArray(ServiceLogHeader) + "\n";
            const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-1);
            for (int n = 0; n < Own; ++n)
                text += ServiceLogRow(entry(start.addSecs(n), QStringLiteral("a-%1").arg(n)));
            QVERIFY(file.write(text) == text.size() && file.flush());
        }
        // All Own rows must be imported from the written log.
        QCOMPARE(a->store.importCsvLog(log).imported, Own);
        QVERIFY_SYNCED(a->sync());
        for (int n = 0; n < 3; ++n)
            QVERIFY(
                !b->store.addAction(entry(QDateTime::currentDateTimeUtc(), QStringLiteral("b-%1").arg(n))));
        // b's own rows name Controller, so KnownControllers lets all of a's rows through.
        const SyncResult toB = b->sync();
        QVERIFY_SYNCED(toB);
        QCOMPARE(toB.pulled, qint64(Own));
        // a pulls only b's 3 rows. Its own rows, which fill the first page, are skipped, yet the
        // rows after them still arrive.
        const SyncResult toA = a->sync();
        QVERIFY_SYNCED(toA);
        QCOMPARE(toA.pulled, qint64(3));
        // A further sync finds nothing new, so no row is pulled twice.
        QCOMPARE(a->sync().pulled, qint64(0));
    }

    // What one PC learns of a controller another PC serviced: its visits with PC and technician, and
    // its reference test; controllers it never saw stay out until it sees them.
    void anotherPcsVisitsAppear()
    {
        auto a = pc("a");
        auto b = pc("b");
        // Same model, another serial: a controller b has never seen.
        const DeviceIdentity other{"EHA4-210315", "Z999", "1.07"};
        const auto visit =
            a->store.beginVisit({Controller, "COM3", "pc-a", "anna", QDateTime::currentDateTimeUtc()});
        QVERIFY(visit);
        QVERIFY(!a->store.addAction(entry(QDateTime::currentDateTimeUtc(), "FPD=3"),
                                    {visit, "sticks", "anna", "pc-a", "tessavar"}));
        QVERIFY(!a->store.addAction(entry(QDateTime::currentDateTimeUtc(), "elsewhere", other)));
        QVERIFY(!a->store.endVisit(*visit, VisitEnd::Closed, QDateTime::currentDateTimeUtc()));
        QVERIFY_SYNCED(a->sync());

        // b must know Controller first, through a row of its own; otherwise KnownControllers would
        // pull none of a's rows about it.
        QVERIFY(!b->store.addAction(entry(QDateTime::currentDateTimeUtc(), "b sees it")));
        const SyncResult pulled = b->sync();
        QVERIFY(!pulled.error);
        QCOMPARE(pulled.pulled, qint64(3)); // the visit, its action, its end
        const ControllerRecords records =
            LoadControllerRecords(b->store, Controller.ModelNo, Controller.SerialNo);
        QCOMPARE(records.visits.size(), size_t(1));
        QCOMPARE(records.visits.front().pc, QString("pc-a"));
        QCOMPARE(records.visits.front().technician, QString("anna"));
        QVERIFY(records.visits.front().endedUtc);
        // The Z999 row was not pulled, so b lists no controller for "Z".
        QVERIFY(b->store.controllers("Z").empty());

        // b comes to know the other controller: its earlier rows come with the next sync.
        QVERIFY(!b->store.addAction(entry(QDateTime::currentDateTimeUtc(), "now b sees it", other)));
        QVERIFY_SYNCED(b->sync());
        // Two rows: a's "elsewhere" row, now pulled, and b's own.
        QCOMPARE(b->store.actions({other.ModelNo, other.SerialNo}).size(), size_t(2));
        QVERIFY_SYNCED(a->sync());
        // a in turn pulls b's new row about the other controller.
        QCOMPARE(a->store.actions({other.ModelNo, other.SerialNo}).size(), size_t(2));
    }
};

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestRecordsSync)
#include "tst_RecordsSync.moc"
