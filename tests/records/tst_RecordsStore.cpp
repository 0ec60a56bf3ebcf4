/*
 * Exercises RecordsStore on a real SQLite file, in a fresh temporary folder per test. It covers
 * every kind of row written and read back, ordering and paging, the per-controller summary,
 * reference step tests, serial links, CSV import and export, and schema upgrades. Failure cases
 * check that a store which cannot be written refuses writes with its opening message and leaves
 * the file's bytes as they were: a full disk, a killed writer, two writers at once, a folder or
 * pipe at the path, a non-database file, a newer schema, damage, and a background integrity check.
 * rawQuery reads the file through a connection of its own to see what was actually stored. main
 * also serves as the writer process that the kill and two-writer tests start.
 */
#include "DamagedStore.h"
#include "FakeSerialPort.h"
#include "Fifo.h"
#include "FileSizeLimit.h"
#include "RecordsSchema.h"
#include "RecordsStore.h"
#include "ServiceRecorder.h"
#include "VerifyWritten.h"
#include "VisitTracker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

const DeviceIdentity Controller{"EHA4-210315", "A137", "1.07"};

// A quarter second past the given minute and second, so round trips also check milliseconds.
QDateTime at(int minute, int second = 0)
{
    return QDateTime(QDate(2026, 12, 13), QTime(9, minute, second, 250), Qt::UTC);
}

// Outcome Ok; the identity defaults to Controller and the detail to empty.
ServiceLogEntry entry(const QDateTime& time, const QString& command,
                      const DeviceIdentity& identity = Controller, const QString& detail = {})
{
    return {time, QStringLiteral("/dev/ttyUSB0"), identity, command, ServiceOutcome::Ok, detail};
}

// Used to show that a file's bytes are unchanged; a missing file reads as empty.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Runs sql on the file through a connection of its own; the first column of each row.
QStringList rawQuery(const QString& path, const QString& sql)
{
    // Each call needs a connection name that no registered connection has; the counter gives a new
    // one every time.
    static int connections = 0;
    const QString name = QStringLiteral("raw-%1").arg(++connections);
    QStringList values;
    {
        // The handle lives in a block so it is gone before removeDatabase, as Qt expects.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // A file that cannot be opened, or sql that fails, gives an empty list.
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(sql)) {
                while (query.next())
                    values.append(query.value(0).toString());
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return values;
}

int rowsOf(const QString& path, const QString& table)
{
    const QStringList count = rawQuery(path, QStringLiteral("SELECT count(*) FROM ") + table);
    // Returns -1 when the count could not be read, so a failed query never passes as zero rows.
    return count.isEmpty() ? -1 : count.front().toInt();
}

// The detail a writer process gives its nth action: long enough to span pages, and telling from
// its command whether the row is whole.
QString detailOf(const QString& command)
{
    // For "first-3" this is "first-3:", then 300 x characters, then "first-3". A row cut short or
    // mixed with another would not end in its own command.
    return command + QLatin1Char(':') + QString(300, QLatin1Char('x')) + command;
}

// The child process of the kill and two-writer tests: writes actions under tag, one transaction each,
// telling each on stdout; count 0 writes until killed.
int writeActions(const QString& path, const QString& tag, int count)
{
    // Each child opens the store itself, as a separate program would.
    RecordsStore store(path);
    const StoreOpening opening = store.open();
    if (opening.state != StoreOpening::State::Writable) {
        std::fprintf(stderr, "%s\n", qPrintable(opening.message));
        // Exit code 2 means the store could not be opened for writing; 3 means a write failed.
        return 2;
    }
    for (int n = 1; count == 0 || n <= count; ++n) {
        const QString command = QStringLiteral("%1-%2").arg(tag).arg(n);
        if (const auto error =
                store.addAction(entry(QDateTime::currentDateTimeUtc(), command, Controller, detailOf(command)),
                                {std::nullopt, {}, QStringLiteral("tech"), QStringLiteral("pc"), tag})) {
            std::fprintf(stderr, "%s\n", qPrintable(*error));
            return 3;
        }
        // The number is printed and flushed only after addAction returned, so the parent never
        // counts a row that was not committed.
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

class TestRecordsStore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void eachKindSurvivesTheRoundTrip();
    void actionsOfAControllerNewestFirstByPage();
    void controllersBySerialPrefix();
    void firstCompleteTestIsTheReference();
    void serialChangeJoinsTheHistory();
    void fullDiskLosesOnlyTheFailedWrite();
    void killedWriterLeavesWholeRows();
    void twoWritersAtOnce();
    void notARegularFileFails_data();
    void notARegularFileFails();
    void notADatabaseFails();
    void newerStoreIsOnlyRead();
    void corruptedStoreIsNeverRewritten();
    void backgroundCheckHoldsWritesUntilItsVerdict_data();
    void backgroundCheckHoldsWritesUntilItsVerdict();
    void controllerFoundDuringTheCheckDoesNotWaitForIt_data();
    void controllerFoundDuringTheCheckDoesNotWaitForIt();
    void emptyFileIsBroughtToTheSchema();
    void schemaStepsRunOneTransactionEach();
    void importIsIdempotentAndTellsTornRows();
    void importRefusesAPipe();
    void importKeepsTheLogsText_data();
    void importKeepsTheLogsText();
    void failedImportLeavesTheStoreAsItWas_data();
    void failedImportLeavesTheStoreAsItWas();
    void csvFieldsShowAsText_data();
    void csvFieldsShowAsText();

private:
    // The records folder does not exist beforehand; tests that open the store without creating it
    // rely on the store making it.
    QString storePath() const { return dir_->filePath(QStringLiteral("records/records.sqlite")); }
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestRecordsStore::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestRecordsStore::eachKindSurvivesTheRoundTrip()
{
    RecordsStore store(storePath());
    QCOMPARE(store.open().state, StoreOpening::State::Writable);
    QString error;
    // error receives the reason if beginVisit fails, and QVERIFY2 prints it.
    const auto visit = store.beginVisit({Controller, "/dev/ttyUSB0", "bench-pc", "Ana", at(1)}, &error);
    QVERIFY2(visit, qPrintable(error));
    const ActionContext context{visit, "new valve", "Ana", "bench-pc", "tessavar"};
    // The detail holds a non-ASCII arrow, a comma and quotes, all of which must come back as
    // written.
    ServiceLogEntry action =
        entry(at(2), "*W20100", Controller, QStringLiteral("Pulse Delay 100\u2192120, \"x\""));
    action.outcome = ServiceOutcome::OkAndFail;
    QVERIFY_WRITTEN(store.addAction(action, context));
    QVERIFY_WRITTEN(store.endVisit(*visit, VisitEnd::Closed, at(5)));
    // Ending a visit twice is refused, and the first end, Closed at minute 5, stays.
    QVERIFY(store.endVisit(*visit, VisitEnd::Lost, at(6))); // already ended

    ParameterSnapshot snapshot;
    snapshot.identity = Controller;
    snapshot.visitId = visit;
    snapshot.timeUtc = at(3);
    snapshot.tag = SnapshotTag::AsLeft;
    snapshot.fields = {{"Pulse Delay", "120"}, {"Gain", "1.5"}, {"Name", "a,\"b\"\n"}};
    // A length of 8 keeps the leading zero byte; raw must come back byte for byte.
    snapshot.raw = QByteArray("\x00\x01\xFF raw", 8);
    QVERIFY_WRITTEN(store.addSnapshot(snapshot));
    QVERIFY_WRITTEN(store.addRecording({Controller, at(4), "/tmp/history.csv", 1200, 60.5}));

    const auto actions = store.actions({Controller.ModelNo, Controller.SerialNo});
    QCOMPARE(actions.size(), size_t(1));
    QCOMPARE(actions[0].entry.timeUtc, action.timeUtc);
    QCOMPARE(actions[0].entry.port, action.port);
    QCOMPARE(actions[0].entry.identity.VersionNo, Controller.VersionNo);
    QCOMPARE(actions[0].entry.command, action.command);
    QCOMPARE(actions[0].entry.outcome, ServiceOutcome::OkAndFail);
    QCOMPARE(actions[0].entry.detail, action.detail);
    QCOMPARE(actions[0].context.visitId, visit);
    QCOMPARE(actions[0].context.reason, context.reason);
    QCOMPARE(actions[0].context.technician, context.technician);
    QCOMPARE(actions[0].context.pc, context.pc);
    QCOMPARE(actions[0].context.source, context.source);

    const auto visits = store.visits(Controller.ModelNo, Controller.SerialNo);
    QCOMPARE(visits.size(), size_t(1));
    QCOMPARE(visits[0].id, *visit);
    QCOMPARE(visits[0].port, "/dev/ttyUSB0");
    QCOMPARE(visits[0].pc, "bench-pc");
    QCOMPARE(visits[0].technician, "Ana");
    QCOMPARE(visits[0].startedUtc, at(1));
    QCOMPARE(visits[0].endedUtc, at(5));
    QCOMPARE(visits[0].end, VisitEnd::Closed);

    const auto last = store.lastSnapshot(Controller.ModelNo, Controller.SerialNo);
    QVERIFY(last);
    QCOMPARE(last->visitId, visit);
    QCOMPARE(last->timeUtc, snapshot.timeUtc);
    QCOMPARE(last->tag, SnapshotTag::AsLeft);
    QCOMPARE(last->fields, snapshot.fields);
    QCOMPARE(last->raw, snapshot.raw);
    QCOMPARE(store.snapshots(Controller.ModelNo, Controller.SerialNo).size(), size_t(1));

    // Read straight from the table: the time is stored as milliseconds since the epoch, the
    // samples and seconds as numbers.
    const QStringList recording = rawQuery(
        store.path(), "SELECT path || '|' || samples || '|' || seconds || '|' || time FROM recordings");
    QCOMPARE(recording,
             QStringList{QStringLiteral("/tmp/history.csv|1200|60.5|%1").arg(at(4).toMSecsSinceEpoch())});
    // check() returns an error only when the store is not sound.
    QVERIFY_WRITTEN(store.check());
}

void TestRecordsStore::actionsOfAControllerNewestFirstByPage()
{
    RecordsStore store(storePath());
    QCOMPARE(store.open().state, StoreOpening::State::Writable);
    // Another controller of the same model, whose actions are interleaved with Controller's.
    const DeviceIdentity other{"EHA4-210315", "B200", "1.07"};
    // Written out of time order: the order read is by time.
    for (int minute : {3, 1, 4, 0, 2}) {
        QVERIFY_WRITTEN(store.addAction(entry(at(minute), QStringLiteral("mine %1").arg(minute))));
        QVERIFY_WRITTEN(store.addAction(entry(at(minute, 30), "other", other)));
    }
    // An action with an empty identity, the newest of all.
    QVERIFY_WRITTEN(store.addAction(entry(at(9), "before the controller answered", DeviceIdentity{})));

    const auto commands = [&](int limit, int offset) {
        QStringList list;
        for (const StoredAction& a : store.actions({Controller.ModelNo, Controller.SerialNo, limit, offset}))
            list.append(a.entry.command);
        return list;
    };
    // Only Controller's actions, newest first, whatever order they were written in.
    QCOMPARE(commands(1000, 0), (QStringList{"mine 4", "mine 3", "mine 2", "mine 1", "mine 0"}));
    // Limit 2 from offset 1 skips the newest; offset 4 leaves only the oldest, fewer than the
    // limit.
    QCOMPARE(commands(2, 1), (QStringList{"mine 3", "mine 2"}));
    QCOMPARE(commands(2, 4), QStringList{"mine 0"});
    const auto all = store.actions({});
    // All 11 actions: five for each controller plus the one without identity, which comes first
    // because it is newest.
    QCOMPARE(all.size(), size_t(11));
    QCOMPARE(all.front().entry.command, "before the controller answered");
    QCOMPARE(all.front().entry.identity.SerialNo, QString());
}

void TestRecordsStore::controllersBySerialPrefix()
{
    RecordsStore store(storePath());
    QCOMPARE(store.open().state, StoreOpening::State::Writable);
    const DeviceIdentity a2{"EHA4-210315", "A200", "1.07"};
    const DeviceIdentity b1{"EHA4-210315", "B137", "1.07"};
    QVERIFY_WRITTEN(store.addAction(entry(at(1), "x", Controller)));
    QVERIFY_WRITTEN(store.addAction(entry(at(2), "x", Controller)));
    QVERIFY_WRITTEN(store.addAction(entry(at(3), "x", b1)));
    // A200 is seen only through a visit, with no action.
    QVERIFY(store.beginVisit({a2, "/dev/ttyUSB1", "pc", "Ben", at(4)}));

    StoredStepTest test;
    test.identity = Controller;
    test.complete = true;
    test.timeUtc = at(5);
    // Figures in field order; the second step leaves its optional figures empty.
    test.figures = {{1, 0, 25, 0.1, 0.8, 1.2, 1.9, 2.0, 0.1, 2.5, 1.0},
                    {2, 25, 50, 0.1, 0.3, {}, {}, 0, {}, {}, {}}};
    QVERIFY_WRITTEN(store.addStepTest(test));
    test.timeUtc = at(6);
    test.figures[0].t63S = 1.1;
    QVERIFY_WRITTEN(store.addStepTest(test));

    // Prefix "A" matches A200 and A137 but not B137, newest sighting first: A200 at minute 4
    // before A137 at minute 2.
    const auto a = store.controllers("A");
    QCOMPARE(a.size(), size_t(2));
    QCOMPARE(a[0].serial, "A200"); // seen last
    QCOMPARE(a[0].lastSeenUtc, at(4));
    QCOMPARE(a[0].lastTechnician, "Ben");
    QCOMPARE(a[0].visits, 1);
    QCOMPARE(a[0].actions, 0);
    QCOMPARE(a[1].serial, "A137");
    QCOMPARE(a[1].model, Controller.ModelNo);
    // A137's step tests at minutes 5 and 6 do not move its last sighting, which stays at its last
    // action.
    QCOMPARE(a[1].lastSeenUtc, at(2));
    QCOMPARE(a[1].actions, 2);
    // lastT63S comes from the newest test's first step, 1.1; referenceT63S from the reference, the
    // first complete test, 0.8.
    QCOMPARE(a[1].lastT63S, 1.1);
    QCOMPARE(a[1].referenceT63S, 0.8);
    QCOMPARE(store.controllers("A1").size(), size_t(1));
    // A prefix longer than the serial matches nothing.
    QCOMPARE(store.controllers("A137X").size(), size_t(0));
    QCOMPARE(store.controllers().size(), size_t(3));
    // Limit 1 from offset 1 takes the second of A200 (minute 4), B137 (minute 3) and A137 (minute
    // 2).
    QCOMPARE(store.controllers({}, 1, 1).front().serial, "B137");
}

void TestRecordsStore::firstCompleteTestIsTheReference()
{
    RecordsStore store(storePath());
    QCOMPARE(store.open().state, StoreOpening::State::Writable);
    StoredStepTest test;
    test.identity = Controller;
    test.settings = "step test 0.0-100.0 % by 25.0 %, hold 8.0 s";
    test.outcome = "Stopped by the user after step 1 of 4";
    test.timeUtc = at(1);
    test.folder = "/tmp/step";
    test.samplesCsv = "time_s,setpoint_pct\n0.0,0.0\n";
    test.figures = {{1, 0, 25, 0.1, 0.8, 1.2, 1.9, 2.0, 0.1, 2.5, 1.0}};
    // Ids given back by addStepTest, for comparing with the reference later.
    qint64 stopped = 0, first = 0, second = 0;
    QVERIFY_WRITTEN(store.addStepTest(test, &stopped));
    test.complete = true;
    test.outcome = "Complete";
    test.timeUtc = at(2);
    QVERIFY_WRITTEN(store.addStepTest(test, &first));
    test.timeUtc = at(3);
    // The third test has no t98, which must come back empty.
    test.figures[0].t98S.reset();
    QVERIFY_WRITTEN(store.addStepTest(test, &second));

    const auto referenceOf = [&] {
        QList<qint64> ids;
        for (const StoredStepTest& t : store.stepTests(Controller.ModelNo, Controller.SerialNo)) {
            if (t.reference)
                ids.append(t.id);
        }
        return ids;
    };
    // The stopped test is older but incomplete, so the first complete one is the reference.
    QCOMPARE(referenceOf(), QList<qint64>{first});
    const auto tests = store.stepTests(Controller.ModelNo, Controller.SerialNo);
    QCOMPARE(tests.size(), size_t(3));
    QCOMPARE(tests[0].id, stopped); // oldest first
    QCOMPARE(tests[0].settings, test.settings);
    QCOMPARE(tests[0].outcome, "Stopped by the user after step 1 of 4");
    QCOMPARE(tests[0].complete, false);
    QCOMPARE(tests[0].folder, test.folder);
    QCOMPARE(tests[0].samplesCsv, test.samplesCsv);
    QCOMPARE(tests[0].timeUtc, at(1));
    const StoredStepFigures& f = tests[0].figures.at(0);
    QCOMPARE(f.step, 1);
    QCOMPARE(f.toPct, 25.0);
    QCOMPARE(f.deadTimeS, 0.1);
    QCOMPARE(f.t63S, 0.8);
    QCOMPARE(f.t98S, 1.9);
    QCOMPARE(f.overshootPct, 2.0);
    QCOMPARE(f.gain, 1.0);
    QCOMPARE(tests[2].figures.at(0).t98S, std::nullopt);

    QVERIFY_WRITTEN(store.makeReference(second));
    QCOMPARE(referenceOf(), QList<qint64>{second});
    // An incomplete test and an id that does not exist are both refused, and the reference stays
    // where it was.
    QVERIFY(store.makeReference(stopped)); // not complete
    QVERIFY(store.makeReference(second + 100));
    QCOMPARE(referenceOf(), QList<qint64>{second});
}

void TestRecordsStore::serialChangeJoinsTheHistory()
{
    RecordsStore store(storePath());
    QCOMPARE(store.open().state, StoreOpening::State::Writable);
    const DeviceIdentity renamed{Controller.ModelNo, "Z999", Controller.VersionNo};
    StoredStepTest test;
    test.identity = Controller;
    test.complete = true;
    qint64 reference = 0;
    QVERIFY_WRITTEN(store.addStepTest(test, &reference));
    // A command written before the link is stored under the old serial.
    QVERIFY_WRITTEN(store.addAction(entry(at(1), "*S1Z999")));
    QVERIFY_WRITTEN(store.linkSerialChange(Controller, renamed, at(1)));
    QVERIFY_WRITTEN(store.addAction(entry(at(2), "after", renamed)));
    // Linking a serial to itself is refused.
    QVERIFY(store.linkSerialChange(Controller, Controller, at(2)));

    // Either serial gives the joined history, newest first: the Z999 action, then the one under
    // A137.
    const auto actions = store.actions({renamed.ModelNo, renamed.SerialNo});
    QCOMPARE(actions.size(), size_t(2));
    QCOMPARE(actions[0].entry.identity.SerialNo, "Z999");
    QCOMPARE(actions[1].entry.identity.SerialNo, "A137");
    QCOMPARE(store.actions({Controller.ModelNo, Controller.SerialNo}).size(), size_t(2));
    const auto tests = store.stepTests(renamed.ModelNo, renamed.SerialNo);
    QCOMPARE(tests.size(), size_t(1));
    // The reference chosen under the old serial is still the reference under the new one.
    QVERIFY(tests[0].reference);
}

void TestRecordsStore::fullDiskLosesOnlyTheFailedWrite()
{
    {
        RecordsStore store(storePath());
        QCOMPARE(store.open().state, StoreOpening::State::Writable);
        for (int n = 0; n < 20; ++n)
            QVERIFY_WRITTEN(store.addAction(entry(at(n), QString::number(n))));
        ParameterSnapshot large;
        large.identity = Controller;
        large.raw = QByteArray(1 << 20, 'r');
        // The largest of the database and its -wal and -shm files. The limit then leaves 64 KiB of
        // room, far less than the 1 MiB snapshot needs.
        qint64 largest = 0;
        for (const char* suffix : {"", "-wal", "-shm"})
            largest = std::max(largest, QFileInfo(store.path() + QLatin1String(suffix)).size());
        {
            FileSizeLimit full(largest + (64 << 10));
            if (!full.active())
                QSKIP("This platform cannot limit a file's size");
            // The snapshot must fail with a message; the limit ends with the block.
            const auto error = store.addSnapshot(large);
            QVERIFY(error);
            QVERIFY(!error->isEmpty());
        }
        // A write after the limit is gone must succeed on the same open store.
        QVERIFY_WRITTEN(store.addAction(entry(at(30), "after the disk has room")));
    }
    RecordsStore reopened(storePath());
    QCOMPARE(reopened.open().state, StoreOpening::State::Writable);
    QVERIFY_WRITTEN(reopened.check());
    // Twenty actions before the limit and one after, and no snapshot, seen both through the store
    // and raw.
    QCOMPARE(reopened.actions({}).size(), size_t(21));
    QCOMPARE(reopened.snapshots(Controller.ModelNo, Controller.SerialNo).size(), size_t(0));
    QCOMPARE(rowsOf(storePath(), "snapshots"), 0);
    QCOMPARE(rowsOf(storePath(), "actions"), 21);
}

void TestRecordsStore::killedWriterLeavesWholeRows()
{
#ifndef Q_OS_UNIX
    QSKIP("SIGKILL is a Unix signal");
#endif
    QProcess writer;
    // Runs this test binary as a writer; a count of "0" makes it write until killed.
    writer.start(QCoreApplication::applicationFilePath(), {"--write-actions", storePath(), "killed", "0"});
    QVERIFY(writer.waitForStarted());
    int written = 0;
    // Each wait allows 30 s for output; the last number read is the last row the child reported as
    // committed.
    while (written < 20 && writer.waitForReadyRead(30000)) {
        while (writer.canReadLine())
            written = writer.readLine().trimmed().toInt();
    }
    QVERIFY2(written >= 20, writer.readAllStandardError().constData());
    writer.kill(); // SIGKILL, in the middle of whatever write comes next
    QVERIFY(writer.waitForFinished());
    QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

    RecordsStore store(storePath());
    QCOMPARE(store.open().state, StoreOpening::State::Writable);
    QVERIFY_WRITTEN(store.check());
    const auto actions = store.actions({Controller.ModelNo, Controller.SerialNo, 100000});
    // At least as many rows as were reported, and more if a commit landed before its number was
    // read.
    QVERIFY(int(actions.size()) >= written);
    // Every row is whole: its detail matches what detailOf makes of its command.
    for (const StoredAction& a : actions)
        QCOMPARE(a.entry.detail, detailOf(a.entry.command));
}

void TestRecordsStore::twoWritersAtOnce()
{
    // Both children write to the same store file at the same time.
    constexpr int Each = 40;
    QProcess first, second;
    for (QProcess* writer : {&first, &second}) {
        writer->start(
            QCoreApplication::applicationFilePath(),
            {"--write-actions", storePath(), writer == &first ? "first" : "second", QString::number(Each)});
    }
    for (QProcess* writer : {&first, &second}) {
        QVERIFY(writer->waitForFinished(100000));
        QVERIFY2(writer->exitStatus() == QProcess::NormalExit && writer->exitCode() == 0,
                 writer->readAllStandardError().constData());
    }
    RecordsStore store(storePath());
    QCOMPARE(store.open().state, StoreOpening::State::Writable);
    QSet<QString> commands;
    for (const StoredAction& a : store.actions({}))
        commands.insert(a.entry.command);
    // All 80 rows arrive and no command appears twice, from the first row of one writer to the
    // last of the other.
    QCOMPARE(store.actions({}).size(), size_t(2 * Each));
    QCOMPARE(commands.size(), 2 * Each);
    QVERIFY(commands.contains("first-1") && commands.contains(QStringLiteral("second-%1").arg(Each)));
}

void TestRecordsStore::notARegularFileFails_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("pipe") << "pipe";
}

void TestRecordsStore::notARegularFileFails()
{
    QFETCH(QString, kind);
    // The path is at the top of the temporary folder, so no parent folder has to be made.
    const QString path = dir_->filePath("records.sqlite");
    if (kind == "folder")
        QVERIFY(QDir().mkpath(path));
    else if (!MakeFifo(path))
        QSKIP("This platform has no named pipes");
    RecordsStore store(path);
    StoreOpening opening;
    // ReturnsWithoutWaiting requires open to return promptly, since opening a pipe for reading can
    // block until a writer appears.
    QVERIFY(ReturnsWithoutWaiting(path, [&] { opening = store.open(); }));
    QCOMPARE(opening.state, StoreOpening::State::Failed);
    QVERIFY2(opening.message.contains(QDir::toNativeSeparators(path)), qPrintable(opening.message));
    const auto error = store.addAction(entry(at(1), "x"));
    QVERIFY(error);
    // Every later write is refused with the opening's message, and reads return nothing.
    QCOMPARE(*error, opening.message);
    QVERIFY(store.actions({}).empty());
}

void TestRecordsStore::notADatabaseFails()
{
    // A CSV header put where the store is expected.
    const QByteArray text = "time_utc,port,model,serial,version,command,outcome,detail\n";
    QVERIFY(QDir().mkpath(QFileInfo(storePath()).path()));
    QVERIFY(writeFile(storePath(), text));
    RecordsStore store(storePath());
    const StoreOpening opening = store.open();
    QCOMPARE(opening.state, StoreOpening::State::Failed);
    QVERIFY2(opening.message.contains(QDir::toNativeSeparators(storePath())), qPrintable(opening.message));
    QVERIFY(store.addAction(entry(at(1), "x")));
    // The refused store leaves the text file byte for byte.
    QCOMPARE(contentOf(storePath()), text);
}

void TestRecordsStore::newerStoreIsOnlyRead()
{
    {
        RecordsStore store(storePath());
        QCOMPARE(store.open().state, StoreOpening::State::Writable);
        QVERIFY_WRITTEN(store.addAction(entry(at(1), "written before")));
    }
    // Sets a schema version the test treats as newer than this program's.
    rawQuery(storePath(), "PRAGMA user_version = 9");
    const QByteArray before = contentOf(storePath());
    QVERIFY(!before.isEmpty());
    {
        RecordsStore store(storePath());
        const StoreOpening opening = store.open();
        // A newer store opens read-only, with a message saying why.
        QCOMPARE(opening.state, StoreOpening::State::ReadOnly);
        QVERIFY2(opening.message.contains("written by a newer version of Tessavar"),
                 qPrintable(opening.message));
        QVERIFY(!store.isWritable());
        QCOMPARE(store.actions({}).size(), size_t(1)); // still read
        const auto error = store.addAction(entry(at(2), "x"));
        QVERIFY(error);
        QCOMPARE(*error, opening.message);
        // Every kind of write is refused: actions, visits, references and imports.
        QVERIFY(!store.beginVisit({Controller, "p", "pc", "t", at(2)}));
        QVERIFY(store.makeReference(1));
        const QString log = dir_->filePath("service-log.csv");
        QVERIFY(writeFile(log, QByteArray(ServiceLogHeader) + "\n"));
        QVERIFY(store.importCsvLog(log).error);
    }
    // Neither the bytes nor the version change.
    QCOMPARE(contentOf(storePath()), before);
    QCOMPARE(rawQuery(storePath(), "PRAGMA user_version"), QStringList{"9"});
}

void TestRecordsStore::corruptedStoreIsNeverRewritten()
{
    QVERIFY(QDir().mkpath(QFileInfo(storePath()).path()));
    // MakeDamagedStore gives back the bytes it wrote, for comparing later.
    const QByteArray damaged = MakeDamagedStore(storePath());
    QVERIFY(!damaged.isEmpty());
    {
        RecordsStore store(storePath());
        const StoreOpening opening = store.open();
        // The state is read-only or failed, but never writable, and the reason is given.
        QVERIFY(opening.state != StoreOpening::State::Writable);
        QVERIFY(!opening.message.isEmpty());
        QVERIFY(store.addAction(entry(at(1), "x")));
        QVERIFY(store.addSnapshot({}));
    }
    QCOMPARE(contentOf(storePath()), damaged);
}

void TestRecordsStore::backgroundCheckHoldsWritesUntilItsVerdict_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<bool>("writeFirst"); // a write comes before the check has ended, or after
    QTest::newRow("sound, a write waits for the check") << false << true;
    QTest::newRow("sound, the check ends first") << false << false;
    QTest::newRow("damaged, a write waits for the check") << true << true;
    QTest::newRow("damaged, the check ends first") << true << false;
}

// Opened with the check in the background, a store is read at once; nothing is written before the
// check has found it sound, and a damaged one ends read-only with the message a check at the opening
// gives, told once.
void TestRecordsStore::backgroundCheckHoldsWritesUntilItsVerdict()
{
    QFETCH(bool, damaged);
    QFETCH(bool, writeFirst);
    QVERIFY(QDir().mkpath(QFileInfo(storePath()).path()));
    // Filled only for the damaged rows, by opening the same file with the check done at the
    // opening; it stays empty for a sound store.
    QString messageAtOpening; // as a check before the opening words it
    if (damaged) {
        QVERIFY(!MakeDamagedStore(storePath()).isEmpty());
        RecordsStore checkedFirst(storePath());
        messageAtOpening = checkedFirst.open().message;
        QVERIFY(!messageAtOpening.isEmpty());
    } else {
        RecordsStore sound(storePath());
        QCOMPARE(sound.open().state, StoreOpening::State::Writable);
        // One earlier action, so a read during the check has something to find.
        QVERIFY_WRITTEN(sound.addAction(entry(at(0), "before")));
    }
    const QByteArray file = contentOf(storePath());
    {
        RecordsStore store(storePath());
        QList<StoreOpening> told;
        store.checked = [&](const StoreOpening& opening) { told << opening; };
        // Opening returns at once as writable, even on a damaged file, because the verdict is not
        // known yet.
        const StoreOpening opening = store.open(IntegrityCheck::InBackground);
        QCOMPARE(opening.state, StoreOpening::State::Writable);
        QVERIFY(store.isChecking()); // no write came, no event was handled: the verdict is still to come
        if (!damaged)
            QCOMPARE(store.actions({}).size(), size_t(1)); // read meanwhile
        // In the check-first rows, wait up to a minute for the verdict.
        if (!writeFirst)
            QTRY_VERIFY_WITH_TIMEOUT(!store.isChecking(), 60000);
        // In the write-first rows this write waits for the verdict; a damaged store then refuses
        // it with the same message an opening check gives.
        const std::optional<QString> error = store.addAction(entry(at(1), "after"));
        QVERIFY(!store.isChecking());
        QCoreApplication::sendPostedEvents(); // the check's own end, if it was still to be handled
        // Whichever came first, checked is told exactly once.
        QCOMPARE(told.size(), 1);
        QCOMPARE(told[0].state, damaged ? StoreOpening::State::ReadOnly : StoreOpening::State::Writable);
        QCOMPARE(told[0].message, messageAtOpening);
        QCOMPARE(store.opening().state, told[0].state);
        QCOMPARE(error.has_value(), damaged);
        if (damaged)
            QCOMPARE(*error, messageAtOpening);
    }
    // A damaged store keeps its bytes; a sound one has the action from before and the one after.
    if (damaged)
        QCOMPARE(contentOf(storePath()), file);
    else
        QCOMPARE(rowsOf(storePath(), "actions"), 2);
}

void TestRecordsStore::controllerFoundDuringTheCheckDoesNotWaitForIt_data()
{
    QTest::addColumn<bool>("actionFirst"); // an action is recorded before the check has ended
    QTest::newRow("the check ends first") << false;
    QTest::newRow("an action comes first") << true;
}

// The visit of a controller found while the store is checked in the background is written once the
// check has found the store sound, with the time the controller was found, or right before a row that
// belongs to it.
void TestRecordsStore::controllerFoundDuringTheCheckDoesNotWaitForIt()
{
    {
        RecordsStore earlier(storePath());
        QCOMPARE(earlier.open().state, StoreOpening::State::Writable);
        QVERIFY_WRITTEN(earlier.addAction(entry(at(1), "earlier")));
    }
    RecordsStore store(storePath());
    // The recorder writes through the store; the tracker gives it the visit context and hears from
    // the store when the check has ended.
    ServiceRecorder recorder(store);
    FakeSerialPort port;
    ControllerLink link(port);
    VisitTracker visits(link, recorder, "tessavar");
    recorder.context = [&] { return visits.context(); };
    store.checked = [&](const StoreOpening&) { visits.storeChecked(); };
    QCOMPARE(store.open(IntegrityCheck::InBackground).state, StoreOpening::State::Writable);

    // Taken before the controller is found, so the visit's start can be bounded from both sides.
    const qint64 found = QDateTime::currentMSecsSinceEpoch();
    emit link.controllerFound(PortName{1, {}});
    QVERIFY(store.isChecking()); // the controller found did not wait for the check
    // No visit is written while the check is running.
    QCOMPARE(rowsOf(storePath(), "visits"), 0);
    QFETCH(bool, actionFirst);
    // In the action-first row, recording an action writes the visit ahead of it.
    if (actionFirst)
        recorder.record("#A\r", ServiceOutcome::Ok);
    else
        QTRY_VERIFY_WITH_TIMEOUT(!store.isChecking(), 60000);
    const qint64 written = QDateTime::currentMSecsSinceEpoch();
    QCOMPARE(rowsOf(storePath(), "visits"), 1);
    const qint64 started = rawQuery(storePath(), "SELECT started FROM visits").value(0).toLongLong();
    // The stored start, in milliseconds since the epoch, must fall between the two clock readings
    // around it.
    QVERIFY2(started >= found && started <= written, qPrintable(QString::number(started - found)));
    recorder.record("#B\r", ServiceOutcome::Ok);
    const std::vector<StoredAction> actions = store.actions({});
    QCOMPARE(actions.size(), std::size_t(actionFirst ? 3 : 2));
    // Actions come newest first, so the last is the action from before, which has no visit; every
    // other one belongs to the visit.
    for (std::size_t i = 0; i + 1 < actions.size(); ++i)
        QVERIFY(actions[i].context.visitId.has_value());
    // Still one visit: later actions join the same one.
    QCOMPARE(rowsOf(storePath(), "visits"), 1);
}

void TestRecordsStore::emptyFileIsBroughtToTheSchema()
{
    QVERIFY(QDir().mkpath(QFileInfo(storePath()).path()));
    // A zero-byte file at the store's path.
    QVERIFY(writeFile(storePath(), {}));
    RecordsStore store(storePath());
    QCOMPARE(store.open().state, StoreOpening::State::Writable);
    QVERIFY_WRITTEN(store.addAction(entry(at(1), "x")));
    QCOMPARE(rawQuery(storePath(), "PRAGMA user_version"),
             QStringList{QString::number(RecordsStore::SchemaVersion)});
    // The store switches the file to write-ahead logging.
    QCOMPARE(rawQuery(storePath(), "PRAGMA journal_mode"), QStringList{"wal"});
    const QStringList tables = rawQuery(storePath(), "SELECT name FROM sqlite_master WHERE type = 'table'");
    // The nine tables the schema makes.
    for (const char* table : {"controllers", "serial_links", "visits", "actions", "snapshots", "step_tests",
                              "step_figures", "recordings", "imports"})
        QVERIFY2(tables.contains(table), table);
    // Opening again takes no step.
    RecordsStore again(storePath());
    QCOMPARE(again.open().state, StoreOpening::State::Writable);
    QCOMPARE(again.actions({}).size(), size_t(1));
}

void TestRecordsStore::schemaStepsRunOneTransactionEach()
{
    {
        RecordsStore store(storePath());
        QCOMPARE(store.open().state, StoreOpening::State::Writable);
        QVERIFY_WRITTEN(store.addAction(entry(at(1), "kept")));
    }
    // The known steps plus two more: one that adds and fills a column, and one whose second
    // statement is not SQL.
    std::vector<QStringList> steps = RecordsSchemaSteps();
    const int known = int(steps.size());
    steps.push_back({"ALTER TABLE actions ADD COLUMN note TEXT NOT NULL DEFAULT ''",
                     "UPDATE actions SET note = 'from the version before'"});
    steps.push_back({"CREATE TABLE scratch (a)", "NOT SQL AT ALL"});
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "steps");
        db.setDatabaseName(storePath());
        QVERIFY(db.open());
        const auto error = UpgradeSchema(db, steps);
        QVERIFY(error);
        // Versions count steps. With the known steps already run, step known+1 succeeds and the
        // step from known+1 to known+2 fails, leaving the version at known+1.
        QVERIFY2(error->contains(QString("from version %1 to %2").arg(known + 1).arg(known + 2)),
                 qPrintable(*error));
        QCOMPARE(ReadSchemaVersion(db).version, known + 1);
        db.close();
    }
    QSqlDatabase::removeDatabase("steps");
    // The successful step's change is kept, while the failed step's table is gone with the rest of
    // its transaction.
    QCOMPARE(rawQuery(storePath(), "SELECT note FROM actions"), QStringList{"from the version before"});
    QCOMPARE(rawQuery(storePath(), "SELECT name FROM sqlite_master WHERE name = 'scratch'"), QStringList());
    // A store now newer than this program knows.
    RecordsStore store(storePath());
    // The version now exceeds the steps this program has, so the store opens read-only.
    QCOMPARE(store.open().state, StoreOpening::State::ReadOnly);
}

void TestRecordsStore::importIsIdempotentAndTellsTornRows()
{
    const QByteArray log =
        QByteArray(ServiceLogHeader) + "\n" +
        "2026-12-13T09:30:01.250Z,/dev/ttyUSB0,EHA4-210315,A137,1.07,*W20100,OK,\n"
        "2026-12-13T09:31:00.000Z,/dev/ttyUSB0,EHA4-210315,A137,1.07,*W20100,OK,\"torn inside\n"
        "2026-12-13T09:32:00.000Z,/dev/ttyUSB0,EHA4-210315,A137,1.07,*W20200,FAIL,\"a, \"\"b\"\"\"\n"
        "2026-12-13T09:33:00.000Z,/dev/ttyUSB0,EHA4-210315,A137,1.07,*W2"
        "2026-12-13T09:34:00.000Z,/dev/ttyUSB0,EHA4-210315,A137,1.07,*W20300,OK,\n"
        "2026-12-13T09:35:00.000Z,/dev/ttyUSB0,\"=HYPERLINK(\"\"x\"\")\",+A1,1.07,*W20400,none,\"two\n"
        "lines\"\n";
    const QString path = dir_->filePath("service-log.csv");
    QVERIFY(writeFile(path, log));
    RecordsStore store(storePath());
    QCOMPARE(store.open().state, StoreOpening::State::Writable);

    const LogImport first = store.importCsvLog(path);
    QVERIFY_WRITTEN(first.error);
    QVERIFY(!first.alreadyImported);
    QCOMPARE(first.imported, 3);
    QCOMPARE(first.tornLines, (QList<int>{3, 5}));
    const auto actions = store.actions({});
    QCOMPARE(actions.size(), size_t(3));
    // Newest first: the two-line detail of the last row, then the quoted detail with its doubled
    // quotes undone.
    QCOMPARE(actions[0].entry.detail, "two\nlines");
    QCOMPARE(actions[0].context.source, "import");
    QCOMPARE(actions[1].entry.detail, "a, \"b\"");
    QCOMPARE(actions[1].entry.outcome, ServiceOutcome::Fail);
    // The last row has another serial, so A137 was last seen in the 9:32 row.
    QCOMPARE(store.controllers("A137").front().lastSeenUtc,
             QDateTime(QDate(2026, 12, 13), QTime(9, 32), Qt::UTC));

    // The same content again, under another name, adds nothing.
    const QString copy = dir_->filePath("copy.csv");
    QVERIFY(QFile::copy(path, copy));
    // Recognised by its content, not its name, so nothing is imported twice.
    const LogImport second = store.importCsvLog(copy);
    QVERIFY(second.alreadyImported);
    QCOMPARE(second.imported, 0);
    QCOMPARE(store.actions({}).size(), size_t(3));

    // Identity text from the controller reaches the spreadsheet as text.
    const QByteArray csv = ActionsCsv(store.actions({}));
    // Cells starting with = or + get a leading apostrophe and are quoted as CSV needs.
    QVERIFY2(csv.contains("\"'=HYPERLINK(\"\"x\"\")\",'+A1,"), csv.constData());
}

void TestRecordsStore::importRefusesAPipe()
{
    const QString pipe = dir_->filePath("service-log.csv");
    if (!MakeFifo(pipe))
        QSKIP("This platform has no named pipes");
    RecordsStore store(storePath());
    QCOMPARE(store.open().state, StoreOpening::State::Writable);
    LogImport result;
    // Must return promptly instead of waiting on the pipe, and fail with a message naming it.
    QVERIFY(ReturnsWithoutWaiting(pipe, [&] { result = store.importCsvLog(pipe); }));
    QVERIFY(result.error);
    QVERIFY2(result.error->contains(QDir::toNativeSeparators(pipe)), qPrintable(*result.error));
}

void TestRecordsStore::importKeepsTheLogsText_data()
{
    // A detail as the log has it, and as the store gives it back.
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("detail");
    QTest::newRow("plain") << QByteArray("Pulse Delay 100") << "Pulse Delay 100";
    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("UTF-8") << QByteArray("Pulse Delay 100\xe2\x86\x92"
                                         "120")
                           << "Pulse Delay 100\u2192120";
    QTest::newRow("quoted") << QByteArray("\"a, \"\"b\"\"\"") << "a, \"b\"";
    // A bare carriage return inside a field is dropped.
    QTest::newRow("carriage return") << QByteArray("a\rb") << "ab";
    // Bytes that are not UTF-8 come back as QString::fromUtf8 decodes them.
    QTest::newRow("not UTF-8") << QByteArray("x\xff\xc3y") << QString::fromUtf8("x\xff\xc3y");
}

void TestRecordsStore::importKeepsTheLogsText()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, detail);
    const QString path = dir_->filePath("service-log.csv");
    // A one-row log whose detail is the row's field.
    QVERIFY(writeFile(path, QByteArray(ServiceLogHeader) +
                                "\n2026-12-13T09:30:01.250Z,/dev/ttyUSB0,"
                                "EHA4-210315,A137,1.07,*W20100,OK," +
                                field + "\n"));
    RecordsStore store(storePath());
    QCOMPARE(store.open().state, StoreOpening::State::Writable);
    QVERIFY_WRITTEN(store.importCsvLog(path).error);
    const auto actions = store.actions({});
    QCOMPARE(actions.size(), size_t(1));
    QCOMPARE(actions[0].entry.detail, detail);
    QCOMPARE(actions[0].entry.identity.SerialNo, "A137");
    // Kept as valid UTF-8, whatever the log had.
    QCOMPARE(rawQuery(storePath(), "SELECT hex(detail) FROM actions"),
             QStringList{QString::fromLatin1(detail.toUtf8().toHex().toUpper())});
    QCOMPARE(rawQuery(storePath(), "SELECT typeof(detail) || typeof(port) || typeof(source) FROM actions"),
             QStringList{"texttexttext"});
}

void TestRecordsStore::failedImportLeavesTheStoreAsItWas_data()
{
    // A log larger than the store has its indexes built again after its rows, a smaller one not.
    QTest::addColumn<int>("storedActions");
    QTest::newRow("empty store") << 0;
    QTest::newRow("store larger than the log") << 10;
}

void TestRecordsStore::failedImportLeavesTheStoreAsItWas()
{
    QFETCH(int, storedActions);
    RecordsStore store(storePath());
    QCOMPARE(store.open().state, StoreOpening::State::Writable);
    // Existing actions at minute 0, one second apart.
    for (int n = 0; n < storedActions; ++n)
        QVERIFY_WRITTEN(store.addAction(entry(at(0, n), QStringLiteral("*W2%1").arg(n))));
    const DeviceIdentity other{"EHA4-213110", "B200", "1.08"};
    QByteArray log = QByteArray(ServiceLogHeader) + "\n";
    // Four rows out of time order; the second belongs to another model and serial.
    for (const ServiceLogEntry& row : {entry(at(10), "*W20100"), entry(at(12), "*W20200", other),
                                       entry(at(11), "*W20300"), entry(at(13), "*W20400")})
        log += ServiceLogRow(row);
    const QString path = dir_->filePath("service-log.csv");
    QVERIFY(writeFile(path, log));
    // The index definitions of the actions table, to show that an import leaves them as they were.
    const QString indexes = QStringLiteral("SELECT name || ': ' || sql FROM sqlite_master "
                                           "WHERE type = 'index' AND tbl_name = 'actions' ORDER BY name");
    const QStringList indexesBefore = rawQuery(storePath(), indexes);
    QVERIFY(!indexesBefore.isEmpty());

    // The last row fails: none of them is there, nor the import, and the indexes are as they were.
    QVERIFY(rawQuery(storePath(), "CREATE TRIGGER refuse BEFORE INSERT ON actions WHEN NEW.command = "
                                  "'*W20400' BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .isEmpty());
    const LogImport failed = store.importCsvLog(path);
    QVERIFY(failed.error);
    QVERIFY2(failed.error->contains("refused"), qPrintable(*failed.error));
    QCOMPARE(failed.imported, 0);
    // The three rows before the refused one are gone too, so the import is one transaction.
    QCOMPARE(rowsOf(storePath(), "actions"), storedActions);
    QCOMPARE(rowsOf(storePath(), "imports"), 0);
    QCOMPARE(rawQuery(storePath(), indexes), indexesBefore);

    // Once the row goes through, the same log is imported whole.
    rawQuery(storePath(), "DROP TRIGGER refuse");
    const LogImport imported = store.importCsvLog(path);
    QVERIFY_WRITTEN(imported.error);
    QCOMPARE(imported.imported, 4);
    QCOMPARE(rowsOf(storePath(), "actions"), storedActions + 4);
    QCOMPARE(rawQuery(storePath(), indexes), indexesBefore);
    const auto seen = store.controllers();
    QCOMPARE(seen.size(), size_t(2));
    QCOMPARE(seen[0].serial, "A137");
    // Last sightings come from each controller's newest row, not from the last line: minute 13 for
    // A137, minute 12 for B200.
    QCOMPARE(seen[0].lastSeenUtc, at(13));
    // A137 has the stored actions plus three of the four log rows.
    QCOMPARE(seen[0].actions, storedActions + 3);
    QCOMPARE(seen[1].serial, "B200");
    QCOMPARE(seen[1].lastSeenUtc, at(12));
}

void TestRecordsStore::csvFieldsShowAsText_data()
{
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QByteArray>("cell");
    QTest::newRow("plain") << "Pulse Delay" << QByteArray("Pulse Delay");
    // Cells starting with =, +, -, @ or a tab get a leading apostrophe, so a spreadsheet shows
    // them as text.
    QTest::newRow("=") << "=1+1" << QByteArray("'=1+1");
    QTest::newRow("+") << "+A1" << QByteArray("'+A1");
    QTest::newRow("-") << "-2" << QByteArray("'-2");
    QTest::newRow("@") << "@SUM(A1)" << QByteArray("'@SUM(A1)");
    QTest::newRow("tab") << "\tx" << QByteArray("'\tx");
    // A comma, quote or line end puts the cell in quotes, with inner quotes doubled; a formula
    // with a comma gets both treatments.
    QTest::newRow("comma") << "a,b" << QByteArray("\"a,b\"");
    QTest::newRow("quote") << "say \"hi\"" << QByteArray("\"say \"\"hi\"\"\"");
    QTest::newRow("formula with comma") << "=a,b" << QByteArray("\"'=a,b\"");
    QTest::newRow("line end") << "a\r\nb" << QByteArray("\"a\r\nb\"");
    QTest::newRow("not ASCII") << "100\u2192120"
                               << QByteArray("100\xE2\x86\x92"
                                             "120");
}

void TestRecordsStore::csvFieldsShowAsText()
{
    QFETCH(QString, detail);
    QFETCH(QByteArray, cell);
    StoredAction action;
    action.entry = entry(at(1), "*W20100", Controller, detail);
    const QByteArray csv = ActionsCsv({action});
    // The file starts with a UTF-8 byte order mark and ends each line with CR LF; times keep their
    // milliseconds.
    QCOMPARE(csv, QByteArray("\xEF\xBB\xBF") + ServiceLogHeader + "\r\n" +
                      "2026-12-13T09:01:00.250Z,/dev/ttyUSB0,EHA4-210315,A137,1.07,*W20100,OK," + cell +
                      "\r\n");
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The writer mode needs exactly the flag, path, tag and count after the program name; any
    // other command line runs the tests.
    if (argc == 5 && QByteArray(argv[1]) == "--write-actions")
        return writeActions(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), atoi(argv[4]));
    TestRecordsStore test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_RecordsStore.moc"
