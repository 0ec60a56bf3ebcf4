/*
 * Checks against a real PostgreSQL server how InitServer, ReadServerInfo and AddTechnician build,
 * re-run, refuse and restrict the records' database. PgTestServer is found once in initTestCase.
 * Each test asks newDatabase or newRole for a unique name, which is registered first so that
 * cleanupTestCase drops it even when the test fails. Connections come from superuser or
 * technician, and the helpers rowsOf and setupOf turn query results into string lists that
 * QCOMPARE can compare. An empty list from rowsOf means a statement that returns no rows
 * succeeded, because a failure comes back as a single "failed:" row.
 */
#include "PgTestServer.h"
#include "ServerConnection.h"
#include "ServerSchema.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QThread>
#include <QUuid>

#include <memory>

namespace {

// The rows of sql on db, each as its columns' texts joined by |; a failure as one row that says so.
QStringList rowsOf(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {})
{
    // The query is bound to db, so it runs on that connection and inside any transaction open on
    // it.
    QSqlQuery query(db);
    // A failed prepare is kept in done, so exec is skipped by the && below and the prepare error
    // is reported instead.
    bool done = query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    // Values are bound by position in list order, matching the ? placeholders in sql.
    done = done && query.exec();
    if (!done)
        return {QStringLiteral("failed: %1").arg(ServerErrorText(query.lastError()))};
    QStringList rows;
    while (query.next()) {
        QStringList columns;
        // Null values turn into empty text, so a row with model and serial both null comes out as,
        // for example, "id|1|1|||0|[]|".
        for (int i = 0; i < query.record().count(); ++i)
            columns.append(query.value(i).toString());
        // For example, a row with origin_seq 7 and model EHA4 becomes "7|EHA4".
        rows.append(columns.join(QLatin1Char('|')));
    }
    return rows;
}

// What a setup makes in a database: the tables with their owners and grants, the database's grants,
// the schema's version and the server's identity.
QStringList setupOf(const QSqlDatabase& db)
{
    // The four lists are concatenated in a fixed order, and tables are ordered by relname, so two
    // calls on an unchanged database give equal lists. The created column of tessavar_server is
    // included so that any re-creation of the identity row would show up as a difference.
    return rowsOf(db, "SELECT relname, pg_get_userbyid(relowner), relacl::text FROM pg_class"
                      " WHERE relnamespace = 'public'::regnamespace ORDER BY relname") +
           rowsOf(db, "SELECT datacl::text FROM pg_database WHERE datname = current_database()") +
           rowsOf(db, "SELECT nspacl::text FROM pg_namespace WHERE nspname = 'public'") +
           rowsOf(db, "SELECT id, version, created FROM tessavar_server");
}

// ON CONFLICT DO NOTHING lets a row that is sent twice go in once, with no error and no rows
// returned, so rowsOf gives an empty list either way.
const QString InsertEvent =
    QStringLiteral("INSERT INTO events (origin, kind, origin_seq, model, serial, recorded, body, samples)"
                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (origin, kind, origin_seq) DO NOTHING");
// received is set by the server and is read as whole milliseconds since the epoch. seq > ? lets a
// pull start after the last seq it already has, and 0 reads everything.
const QString ReadEvents = QStringLiteral(
    "SELECT seq, origin, kind, origin_seq, model, serial, recorded,"
    " (extract(epoch from received)*1000)::bigint, body, samples FROM events WHERE seq > ? ORDER BY seq");

// jsonb keeps it as written: one space after the colon, the escaped quotes.
const QString NoteBody = QStringLiteral("{\"note\": \"it's \\\"ok\\\"\"}");

} // namespace

// The records' schema on a real server: set up once and again, refused when newer, and what a
// technician may do with it.
class TestServerSchema : public QObject
{
    Q_OBJECT

    std::optional<PgTestServer> server_;
    QStringList databases_; // made by the tests, removed at the end
    QStringList roles_;

    // The name is appended before the database exists so that cleanup also tries to drop databases
    // a failed test made only in part.
    QString newDatabase()
    {
        databases_.append(UniqueName(QStringLiteral("schema")));
        return databases_.last();
    }

    QString newRole(const QString& prefix)
    {
        roles_.append(UniqueName(prefix));
        return roles_.last();
    }

    // TLS is always on, so every test goes through an encrypted connection to the test server.
    ServerAddress addressOf(const QString& database, const QString& user = QStringLiteral("tessavar_test"))
    {
        return server_->address(PgTestServer::Tls::On, database, user);
    }

    // A connection as the superuser to database.
    std::unique_ptr<ServerConnection> superuser(const QString& database)
    {
        auto connection = std::make_unique<ServerConnection>(UniqueConnectionName(QStringLiteral("test")));
        // A failed open only warns and the connection is still returned. The test then fails later
        // on its first query, which makes the warning the place to look.
        if (auto problem = connection->open(addressOf(database)))
            qWarning("%s", qPrintable(problem->message));
        return connection;
    }

    // A connection as technician, whose password is asked for.
    std::unique_ptr<ServerConnection> technician(const QString& database, const QString& name,
                                                 const QString& password)
    {
        auto connection = std::make_unique<ServerConnection>(UniqueConnectionName(QStringLiteral("test")));
        // The callback hands back the same password every time it is asked.
        if (auto problem = connection->open(addressOf(database, name),
                                            [&](const ServerAddress&) { return std::optional(password); }))
            qWarning("%s", qPrintable(problem->message));
        return connection;
    }

private slots:
    void initTestCase()
    {
        QString error;
        server_ = PgTestServer::find(&error);
        // A failure here aborts every test, since nothing can run without a server.
        QVERIFY2(server_, qPrintable(error));
        // One step per schema version: version N means N steps have been applied, counting from 0
        // for a bare database.
        QCOMPARE(int(ServerSchemaSteps().size()), ServerSchemaVersion);
    }

    void cleanupTestCase()
    {
        // If no server was found, nothing was created, so there is nothing to drop.
        if (server_) {
            server_->dropDatabases(databases_);
            server_->dropRoles(roles_);
        }
    }

    // The first setup makes the database and the schema; the second finds everything in place,
    // changes nothing and keeps the rows.
    void initTwiceChangesNothing()
    {
        const QString database = newDatabase();
        // The database does not exist yet, so this call must create it as well as the schema.
        const ServerInit first = InitServer(addressOf(database));
        QVERIFY2(!first.error, qPrintable(first.error.value_or(QString())));
        QVERIFY(first.databaseCreated);
        QCOMPARE(first.versionBefore, 0);
        QCOMPARE(first.info.version, ServerSchemaVersion);
        QVERIFY(!first.info.id.isNull());

        const auto connection = superuser(database);
        QString error;
        const std::optional<ServerInfo> read = ReadServerInfo(connection->database(), &error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(read->id, first.info.id);
        QCOMPARE(read->version, ServerSchemaVersion);
        const QStringList setup = setupOf(connection->database());
        // filter counts every row that contains the name, whether as owner or in a grant. At least
        // three rows keep the check true however the tables and grants are spread.
        QVERIFY2(setup.filter("tessavar_admin").size() >= 3, qPrintable(setup.join('\n'))); // the owner
        // An insert returns no rows, so the empty list means it succeeded. The last, null value
        // leaves samples null.
        QCOMPARE(rowsOf(connection->database(), InsertEvent,
                        {QUuid::createUuid().toString(QUuid::WithoutBraces), 1, 7, "EHA4", "A137",
                         1765000000000LL, "{}", QVariant()}),
                 QStringList());

        const ServerInit second = InitServer(addressOf(database));
        QVERIFY2(!second.error, qPrintable(second.error.value_or(QString())));
        QVERIFY(!second.databaseCreated);
        QCOMPARE(second.rolesCreated, QStringList());
        QCOMPARE(second.versionBefore, ServerSchemaVersion);
        QCOMPARE(second.info.id, first.info.id);
        // Owners, grants, version, identity and created time are all the same after the second
        // setup.
        QCOMPARE(setupOf(connection->database()), setup);
        // The row inserted before the second setup is still there, so the setup did not re-create
        // the events table.
        QCOMPARE(rowsOf(connection->database(), "SELECT origin_seq, model FROM events"),
                 QStringList{"7|EHA4"});
    }

    void notSetUp()
    {
        const QString database = newDatabase();
        // execute returns an error text only on failure. The database is bare, with no schema from
        // InitServer.
        const std::optional<QString> made = server_->execute({"CREATE DATABASE " + database});
        QVERIFY2(!made, qPrintable(made.value_or(QString())));
        const auto connection = superuser(database);
        QString error;
        QVERIFY(!ReadServerInfo(connection->database(), &error));
        QCOMPARE(error,
                 QStringLiteral("The server's database %1 is not set up for Tessavar: run tessavar-records "
                                "init-server URL.")
                     .arg(database));
    }

    // Neither set up again nor read: this program would misread the rows of a newer one.
    void newerRecordsAreRefused()
    {
        const QString database = newDatabase();
        const ServerInit init = InitServer(addressOf(database));
        QVERIFY2(!init.error, qPrintable(init.error.value_or(QString())));
        const auto connection = superuser(database);
        // One step past what this program knows, forced into the identity row by hand.
        const int newer = ServerSchemaVersion + 1;
        // UPDATE returns no rows, so an empty list means the change went through.
        QCOMPARE(rowsOf(connection->database(),
                        QStringLiteral("UPDATE tessavar_server SET version = %1").arg(newer)),
                 QStringList());

        const QString message =
            QStringLiteral("The server's records are of a newer version (%1) than this program "
                           "knows (%2): update Tessavar.")
                .arg(newer)
                .arg(ServerSchemaVersion);
        QCOMPARE(InitServer(addressOf(database)).error, message);
        QString error;
        QVERIFY(!ReadServerInfo(connection->database(), &error));
        QCOMPARE(error, message);
        // The version is unchanged, so the refused setup did not roll the records back to the
        // older schema.
        QCOMPARE(rowsOf(connection->database(), "SELECT version FROM tessavar_server"),
                 QStringList{QString::number(newer)});
    }

    // The maintenance database and both templates are rejected by name.
    void refusesTheServersOwnDatabases_data()
    {
        QTest::addColumn<QString>("database");
        QTest::newRow("maintenance") << "postgres";
        QTest::newRow("template") << "template1";
        QTest::newRow("frozen template") << "template0";
    }

    // Before anything reaches the server. (No test connects to template1: a database is made from it
    // only while nobody is connected to it.)
    void refusesTheServersOwnDatabases()
    {
        QFETCH(QString, database);
        // Only the database name differs; the user is the default superuser.
        const ServerInit init = InitServer(addressOf(database));
        QCOMPARE(init.error,
                 QStringLiteral("The records need a database of their own: the URL names %1, which is "
                                "the server's.")
                     .arg(database));
        // No roles were created, which shows the refusal came before any work on the server.
        QCOMPARE(init.rolesCreated, QStringList());
    }

    // Two PCs set up the same new server at once: one makes it, the other finds it made.
    void setupsAtOnceTakeTurns()
    {
        const QString database = newDatabase();
        // Each thread writes only its own slot, and both finish before the results are read.
        ServerInit inits[2];
        std::unique_ptr<QThread> threads[2];
        for (int i = 0; i < 2; ++i) {
            // i is captured by value so each thread keeps its own index. database and inits are
            // captured by reference and outlive the threads because of the waits below.
            threads[i].reset(QThread::create([&, i] { inits[i] = InitServer(addressOf(database)); }));
            threads[i]->start();
        }
        // wait() without a timeout returns true once the thread has finished.
        for (auto& thread : threads)
            QVERIFY(thread->wait());
        for (const ServerInit& init : inits)
            QVERIFY2(!init.error, qPrintable(init.error.value_or(QString())));
        // The bools add as 0 or 1, so the sum is 1 only when exactly one setup created the
        // database.
        QCOMPARE(inits[0].databaseCreated + inits[1].databaseCreated, 1);
        // This holds when one setup saw version 0 and the other found the finished version.
        QCOMPARE(inits[0].versionBefore + inits[1].versionBefore, ServerSchemaVersion);
        QCOMPARE(inits[0].info.id, inits[1].info.id);
    }

    // Two connections, one question.
    void passwordIsAskedOnce()
    {
        // Registered for cleanup even though the role is created only on the next line.
        const QString administrator = newRole(QStringLiteral("administrator"));
        const std::optional<QString> made = server_->execute(
            {QStringLiteral("CREATE ROLE %1 SUPERUSER LOGIN PASSWORD 'pump 12'").arg(administrator)});
        QVERIFY2(!made, qPrintable(made.value_or(QString())));
        int asked = 0;
        // The database is fresh, so the setup both creates it and sets up the schema while
        // connected as this role.
        const ServerInit init =
            InitServer(addressOf(newDatabase(), administrator), [&](const ServerAddress&) {
                ++asked;
                return std::optional<QString>("pump 12");
            });
        QVERIFY2(!init.error, qPrintable(init.error.value_or(QString())));
        // The answer given once is used for both connections.
        QCOMPARE(asked, 1);
    }

    // A push as the sync makes it: under the lock, a row sent twice is added once; a pull reads it back
    // whole, and the server's identity.
    void technicianAddsAndReads()
    {
        const QString database = newDatabase();
        const ServerInit init = InitServer(addressOf(database));
        QVERIFY2(!init.error, qPrintable(init.error.value_or(QString())));
        const QString name = newRole(QStringLiteral("anna"));
        const auto admin = superuser(database);
        // No value means the technician was added. The second call for the same name must fail
        // with the server's "already exists" text.
        const std::optional<QString> added = AddTechnician(admin->database(), name, "hydraulic 42");
        QVERIFY2(!added, qPrintable(added.value_or(QString())));
        QVERIFY(AddTechnician(admin->database(), name, "hydraulic 42")
                    .value_or(QString())
                    .contains("already exists"));

        const auto connection = technician(database, name, "hydraulic 42");
        QSqlDatabase db = connection->database();
        QVERIFY(db.isOpen());
        QString error;
        const std::optional<ServerInfo> info = ReadServerInfo(db, &error);
        QVERIFY2(info, qPrintable(error));
        QCOMPARE(info->id, init.info.id);

        const QString origin = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // The explicit length of 5 keeps the leading zero byte; without it the array would stop at
        // that byte and be empty. The quote and the backslash check that the bytes are bound and
        // not spliced into the SQL.
        const QByteArray samples("\x00\x01\xff'\\", 5);
        const QVariantList row{origin, 2, 41, "EHA4-210315", "A137", 1765000000123LL, NoteBody, samples};
        // pg_advisory_xact_lock is released only when the transaction ends, so the lock covers
        // both inserts and lasts until the commit.
        QVERIFY(db.transaction());
        QSqlQuery lock(db);
        QVERIFY2(lock.exec(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(PushLockKey)),
                 qPrintable(ServerErrorText(lock.lastError())));
        QCOMPARE(rowsOf(db, InsertEvent, row), QStringList());
        // The same origin, kind and origin_seq hit the conflict clause, so the second send adds
        // nothing and raises no error.
        QCOMPARE(rowsOf(db, InsertEvent, row), QStringList());
        QVERIFY(db.commit());

        QSqlQuery query(db);
        QVERIFY(query.prepare(ReadEvents));
        // seq > 0 reads every event in the new database.
        query.addBindValue(0);
        QVERIFY2(query.exec(), qPrintable(ServerErrorText(query.lastError())));
        QVERIFY(query.next());
        QCOMPARE(query.value(1).toString(), origin);
        QCOMPARE(query.value(2).toInt(), 2);
        QCOMPARE(query.value(3).toLongLong(), 41);
        QCOMPARE(query.value(4).toString(), "EHA4-210315");
        QCOMPARE(query.value(5).toString(), "A137");
        QCOMPARE(query.value(6).toLongLong(), 1765000000123LL);
        // received comes from the server's clock, so an hour's tolerance allows for clock
        // differences with the test machine.
        QVERIFY(qAbs(query.value(7).toLongLong() - QDateTime::currentMSecsSinceEpoch()) < 3600 * 1000);
        // jsonb hands back its own text form, which NoteBody is written to match byte for byte.
        QCOMPARE(query.value(8).toString(), NoteBody);
        QCOMPARE(query.value(9).toByteArray(), samples);
        // Exactly one row, so the duplicate insert was dropped.
        QVERIFY(!query.next());
    }

    // Each row is a statement that a technician must not be able to run: changing or removing
    // events, touching the identity row, or creating tables, including temporary ones.
    void technicianMayNotChange_data()
    {
        QTest::addColumn<QString>("sql");

        QTest::newRow("update an event") << "UPDATE events SET body = '{}'";
        QTest::newRow("delete an event") << "DELETE FROM events";
        QTest::newRow("truncate the events") << "TRUNCATE events";
        QTest::newRow("drop the events") << "DROP TABLE events";
        QTest::newRow("alter the events") << "ALTER TABLE events ADD COLUMN note text";
        QTest::newRow("update the server") << "UPDATE tessavar_server SET version = 9";
        QTest::newRow("delete the server") << "DELETE FROM tessavar_server";
        QTest::newRow("add a server") << "INSERT INTO tessavar_server (version) VALUES (1)";
        QTest::newRow("make a table") << "CREATE TABLE notes (note text)";
        QTest::newRow("make a temporary table") << "CREATE TEMPORARY TABLE notes (note text)";
    }

    // Each refused as a missing privilege, and the rows stay as they were.
    void technicianMayNotChange()
    {
        QFETCH(QString, sql);
        const QString database = newDatabase();
        const ServerInit init = InitServer(addressOf(database));
        QVERIFY2(!init.error, qPrintable(init.error.value_or(QString())));
        const QString name = newRole(QStringLiteral("ben"));
        // The temporary superuser connection lives until the end of the full expression, so
        // AddTechnician finishes on it before it is closed.
        const std::optional<QString> added = AddTechnician(superuser(database)->database(), name, "valve");
        QVERIFY2(!added, qPrintable(added.value_or(QString())));
        const auto connection = technician(database, name, "valve");
        const QSqlDatabase db = connection->database();
        // A technician may insert, so the data holds one event for the forbidden statements to act
        // on.
        QCOMPARE(rowsOf(db, InsertEvent,
                        {QUuid::createUuid().toString(QUuid::WithoutBraces), 1, 1, QVariant(), QVariant(),
                         0LL, "[]", QVariant()}),
                 QStringList());
        // A snapshot of both tables, compared again after the refused statement.
        const QStringList before = rowsOf(db, ReadEvents, {0}) + rowsOf(db, "SELECT * FROM tessavar_server");

        QSqlQuery query(db);
        // The statement is run without a transaction, so any partial effect would have been kept
        // and shown in the comparison below.
        QVERIFY(!query.exec(sql));
        QCOMPARE(query.lastError().nativeErrorCode(), "42501"); // insufficient_privilege
        QCOMPARE(rowsOf(db, ReadEvents, {0}) + rowsOf(db, "SELECT * FROM tessavar_server"), before);
    }

    // Each row pairs an input with a piece of the refusal it must produce.
    void technicianNamesAndPasswords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("says");

        const QString characters = QStringLiteral("a to z, 0 to 9 and _");
        const QString kept = QStringLiteral("keeps for itself");
        const QString ascii = QStringLiteral("punctuation of a US keyboard");
        QTest::newRow("capital") << "Anna"
                                 << "valve" << characters;
        QTest::newRow("digit first") << "1anna"
                                     << "valve" << characters;
        QTest::newRow("empty") << ""
                               << "valve" << characters;
        QTest::newRow("hyphen") << "anna-b"
                                << "valve" << characters;
        // The quote character already breaks the character rule, so the text after it never
        // reaches the server.
        QTest::newRow("quote") << "anna\"; DROP ROLE tessavar_technician; --"
                               << "valve" << characters;
        // 64 characters, one more than PostgreSQL keeps of a name. The refusal for this must also
        // contain the character-rule text.
        QTest::newRow("too long") << QString(64, 'a') << "valve" << characters;
        // PostgreSQL reserves role names that begin with pg_.
        QTest::newRow("PostgreSQL's") << "pg_anna"
                                      << "valve" << kept;
        QTest::newRow("the group") << "tessavar_technician"
                                   << "valve" << kept;
        QTest::newRow("the owner") << "tessavar_admin"
                                   << "valve" << kept;
        // Passwords are checked separately from names; the name anna would pass on its own.
        QTest::newRow("empty password") << "anna"
                                        << "" << ascii;
        QTest::newRow("umlaut") << "anna"
                                << "Ventil für 3" << ascii;
        QTest::newRow("tab") << "anna"
                             << "valve\t3" << ascii;
    }

    // Refused before anything reaches the server.
    void technicianNamesAndPasswords()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, says);
        // The refusals come before the server is touched, so any database will do and none is
        // created.
        const auto connection = superuser("postgres");
        const QString roleOfName = QStringLiteral("SELECT oid FROM pg_roles WHERE rolname = ?");
        // Any existing role with this name, usually none, recorded so that its absence or presence
        // can be compared afterwards.
        const QStringList before = rowsOf(connection->database(), roleOfName, {name});
        const std::optional<QString> refusal = AddTechnician(connection->database(), name, password);
        QVERIFY(refusal);
        QVERIFY2(refusal->contains(says), qPrintable(*refusal));
        QCOMPARE(rowsOf(connection->database(), roleOfName, {name}), before);
    }
};

// No widgets are needed, so the test runs with a QCoreApplication.
QTEST_GUILESS_MAIN(TestServerSchema)
#include "tst_ServerSchema.moc"
