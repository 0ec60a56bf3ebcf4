/*
 * Simulates two installations sharing records through a server, with no server involved. share()
 * takes the events one store has not yet shared under the Server id, feeds them to the other
 * store's takeShared, and only then marks them shared on the first. Each test opens fresh stores
 * in a new temporary folder, writes rows, shares in one or both directions, and reads the
 * receiving store back. The checks cover rows arriving once with their visit, repeated rows
 * ignored, intake limited to known controllers, progress kept per server, the reference step test
 * chosen across stores, and a store at the previous schema version.
 */
#include "RecordsSchema.h"
#include "RecordsStore.h"
#include "VerifyWritten.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// Two stores that share through what a server would carry between them: the rows one store has not
// shared, taken in by the other.
namespace {

// Same model and version, different serial; the first test renames Controller to Other.
const DeviceIdentity Controller{"EHA4-210315", "A137", "1.07"};
const DeviceIdentity Other{"EHA4-210315", "B200", "1.07"};
// An opaque server id. Every share-tracking call is keyed by it, so another id has progress of its
// own.
const QString Server = QStringLiteral("5f0c9a64-4a4e-4c55-9b3e-1d0d1f3b2a10");

// Minutes of one fixed UTC morning; a later minute sorts as newer.
QDateTime at(int minute)
{
    return QDateTime(QDate(2026, 12, 13), QTime(9, minute), Qt::UTC);
}

ServiceLogEntry entry(const QDateTime& time, const QString& command,
                      const DeviceIdentity& identity = Controller)
{
    // Outcome Ok with an empty detail; the identity defaults to Controller.
    return {time, QStringLiteral("/dev/ttyUSB0"), identity, command, ServiceOutcome::Ok, QString()};
}

// A step test with one step's figures. t63 is the only figure the tests vary, and t98 is left
// empty so its absence can be checked after sharing. complete also sets the outcome text.
StoredStepTest stepTest(const QDateTime& time, double t63, bool complete = true)
{
    StoredStepTest t;
    t.identity = Controller;
    t.timeUtc = time;
    t.settings = QStringLiteral("step test 0.0-100.0 % by 25.0 %, hold 8.0 s");
    t.outcome = complete ? QStringLiteral("Complete") : QStringLiteral("Stopped");
    t.complete = complete;
    t.samplesCsv = "t,sp,pv\r\n0,0,0\r\n";
    t.figures.push_back({1, 0.0, 25.0, 0.1, t63, 0.9, std::nullopt, 1.5, 0.2, 2.0, 1.0});
    return t;
}

// Everything a not shared with server, taken in by b; how many rows were new in b.
int share(RecordsStore& a, RecordsStore& b, bool onlyKnown = false)
{
    // The limit is far above anything these tests write, so one call carries every unshared event.
    const std::vector<SharedEvent> events = a.unsharedEvents(Server, 100000);
    RecordsStore::SharedIntake intake;
    intake.events = events;
    intake.onlyKnownControllers = onlyKnown;
    // Stays at -1 if takeShared does not set it.
    int taken = -1;
    const std::optional<QString> error = b.takeShared(Server, intake, &taken);
    if (error)
        qWarning("%s", qPrintable(*error));
    // markShared runs only after b took the events without error; otherwise they stay unshared on
    // a and are offered again. Either failure returns -1.
    if (error || a.markShared(Server, events))
        return -1;
    return taken;
}

} // namespace

class TestRecordsSharing : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void everyKindArrivesOnceWithItsVisit();
    void onlyKnownControllersAreTakenIn();
    void referenceIsTheFirstCompleteTestOnAnyStore();
    void storeOfTheVersionBeforeIsShared();

private:
    QString pathOf(const char* name) const { return dir_->filePath(QString::fromLatin1(name)); }
    // Made anew by init before each test, which also removes the previous test's folder and
    // stores.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestRecordsSharing::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestRecordsSharing::everyKindArrivesOnceWithItsVisit()
{
    RecordsStore a(pathOf("a.sqlite"));
    RecordsStore b(pathOf("b.sqlite"));
    QCOMPARE(a.open().state, StoreOpening::State::Writable);
    QCOMPARE(b.open().state, StoreOpening::State::Writable);
    QVERIFY(!a.origin().isEmpty());
    QVERIFY(a.origin() != b.origin());

    // Seven events in all: the visit's start and end; an action, a snapshot and a step test tied
    // to the visit; a recording; and the serial change.
    const auto visit = a.beginVisit({Controller, "/dev/ttyUSB0", "pc-a", "anna", at(1)});
    QVERIFY(visit);
    QVERIFY_WRITTEN(a.addAction(entry(at(2), "FPD=3"), {visit, "valve sticks", "anna", "pc-a", "tessavar"}));
    ParameterSnapshot snapshot;
    snapshot.identity = Controller;
    snapshot.visitId = visit;
    snapshot.timeUtc = at(3);
    snapshot.tag = SnapshotTag::AsLeft;
    snapshot.fields = {{"Pulse Delay", "3"}, {"Coarse", "40"}};
    // The length is given as 8 so the trailing control byte is kept; the raw bytes must arrive
    // unchanged.
    snapshot.raw = QByteArray("FPD=3\r\n\x01", 8);
    QVERIFY_WRITTEN(a.addSnapshot(snapshot));
    StoredStepTest test = stepTest(at(4), 0.8);
    test.visitId = visit;
    QVERIFY_WRITTEN(a.addStepTest(test));
    QVERIFY_WRITTEN(a.addRecording({Controller, at(5), "/tmp/r.txt", 120, 30.0}));
    // Links Controller's serial to Other's, so b's records for Other include what was written
    // under Controller.
    QVERIFY_WRITTEN(a.linkSerialChange(Controller, Other, at(6)));
    QVERIFY_WRITTEN(a.endVisit(*visit, VisitEnd::Closed, at(7)));
    QCOMPARE(a.unsharedCount(Server), qint64(7));

    QCOMPARE(share(a, b), 7);
    QCOMPARE(a.unsharedCount(Server), qint64(0));
    QCOMPARE(b.unsharedCount(Server), qint64(0)); // rows taken in are not b's to share

    // Read under the new serial, which works only if the serial link arrived too.
    const ControllerRecords records = LoadControllerRecords(b, Other.ModelNo, Other.SerialNo);
    QCOMPARE(records.visits.size(), size_t(1));
    const StoredVisit& v = records.visits.front();
    QCOMPARE(v.pc, QString("pc-a"));
    QCOMPARE(v.technician, QString("anna"));
    QCOMPARE(v.endedUtc.value_or(QDateTime()), at(7));
    QCOMPARE(records.actions.size(), size_t(1));
    // The action refers to b's own id for the visit, not a's, so visit references are mapped on
    // intake.
    QCOMPARE(records.actions.front().context.visitId, std::optional<qint64>(v.id));
    QCOMPARE(records.actions.front().context.reason, QString("valve sticks"));
    QCOMPARE(records.snapshots.size(), size_t(1));
    QCOMPARE(records.snapshots.front().raw, snapshot.raw);
    QCOMPARE(records.snapshots.front().fields, snapshot.fields);
    QCOMPARE(records.snapshots.front().visitId, std::optional<qint64>(v.id));
    QCOMPARE(records.stepTests.size(), size_t(1));
    QCOMPARE(records.stepTests.front().figures.size(), size_t(1));
    QCOMPARE(records.stepTests.front().figures.front().t63S, std::optional<double>(0.8));
    QCOMPARE(records.stepTests.front().figures.front().t98S, std::optional<double>());
    QCOMPARE(records.stepTests.front().samplesCsv, test.samplesCsv);
    // The reference in b, because it is the first complete test b holds for this controller.
    QVERIFY(records.stepTests.front().reference);
    QCOMPARE(records.recordings.size(), size_t(1));

    // The same rows again, as after a lost answer from the server: nothing twice.
    RecordsStore::SharedIntake again;
    // a has marked these events shared only with Server, so asking for another server returns all
    // of them again. b still takes none, recognising rows it already has.
    again.events = a.unsharedEvents("another server", 100000);
    again.onlyKnownControllers = false;
    int taken = -1;
    QVERIFY_WRITTEN(b.takeShared(Server, again, &taken));
    QCOMPARE(taken, 0);
    QCOMPARE(LoadControllerRecords(b, Controller.ModelNo, Controller.SerialNo).actions.size(), size_t(1));

    // b's own rows go back to a, referring to a's visit.
    QVERIFY_WRITTEN(b.addAction(entry(at(8), "FPD=4"), {std::nullopt, {}, "ben", "pc-b", "tessavar"}));
    // Only b's own action goes back; the seven rows b took in from a are not resent.
    QCOMPARE(share(b, a), 1);
    const auto inA = a.actions({Controller.ModelNo, Controller.SerialNo});
    QCOMPARE(inA.size(), size_t(2));
    // Newest first, so front() is b's action from minute 8, and it keeps b's pc.
    QCOMPARE(inA.front().context.pc, QString("pc-b"));
}

void TestRecordsSharing::onlyKnownControllersAreTakenIn()
{
    RecordsStore a(pathOf("a.sqlite"));
    RecordsStore b(pathOf("b.sqlite"));
    QCOMPARE(a.open().state, StoreOpening::State::Writable);
    QCOMPARE(b.open().state, StoreOpening::State::Writable);
    // Three actions on a: one for a controller b knows, one for a controller b has never seen, and
    // one with an empty identity from before a controller answered.
    QVERIFY_WRITTEN(a.addAction(entry(at(1), "known")));
    QVERIFY_WRITTEN(a.addAction(entry(at(2), "unknown", Other)));
    QVERIFY_WRITTEN(a.addAction(entry(at(3), "before the controller answered", DeviceIdentity{})));
    // This row is what makes Controller known to b.
    QVERIFY_WRITTEN(b.addAction(entry(at(4), "b knows it")));

    // With onlyKnownControllers set, only the known controller's action is taken, so b then holds
    // its own action and that one.
    QCOMPARE(share(a, b, true), 1);
    QCOMPARE(b.actions({}).size(), size_t(2));
    // Controllers that b has are listed for catching up until an intake reports them caught up.
    QCOMPARE(b.controllersToCatchUp(Server, 10).size(), size_t(1));
    RecordsStore::SharedIntake caughtUp;
    caughtUp.caughtUp = {{Controller.ModelNo, Controller.SerialNo}};
    // pulledThrough is kept per server id: 42 for Server, 0 for any other.
    caughtUp.pulledThrough = 42;
    QVERIFY_WRITTEN(b.takeShared(Server, caughtUp));
    QVERIFY(b.controllersToCatchUp(Server, 10).empty());
    QCOMPARE(b.pulledThrough(Server), qint64(42));
    QCOMPARE(b.pulledThrough("another server"), qint64(0));
}

void TestRecordsSharing::referenceIsTheFirstCompleteTestOnAnyStore()
{
    RecordsStore a(pathOf("a.sqlite"));
    RecordsStore b(pathOf("b.sqlite"));
    QCOMPARE(a.open().state, StoreOpening::State::Writable);
    QCOMPARE(b.open().state, StoreOpening::State::Writable);
    // b's own test is complete, so before sharing it is b's reference.
    QVERIFY_WRITTEN(b.addStepTest(stepTest(at(20), 0.9)));       // b's first, but later
    QVERIFY_WRITTEN(a.addStepTest(stepTest(at(5), 0.1, false))); // not complete
    QVERIFY_WRITTEN(a.addStepTest(stepTest(at(10), 0.7)));
    // a's two tests arrive. The complete one at minute 10 is earlier than b's at minute 20, so it
    // becomes the reference in b; the stopped one at minute 5 cannot.
    QCOMPARE(share(a, b), 2);
    auto reference = [](const RecordsStore& store) {
        for (const StoredStepTest& t : store.stepTests(Controller.ModelNo, Controller.SerialNo))
            if (t.reference)
                return t.timeUtc;
        return QDateTime();
    };
    QCOMPARE(reference(b), at(10));

    // A reference chosen by hand holds on every store.
    const auto tests = b.stepTests(Controller.ModelNo, Controller.SerialNo);
    // stepTests lists tests oldest first, so back() is b's test at minute 20.
    QVERIFY_WRITTEN(b.makeReference(tests.back().id));
    QCOMPARE(reference(b), at(20));
    // Two events: b's own test, which a has not had, and the choice made by hand.
    QCOMPARE(share(b, a), 2); // b's test and b's choice
    QCOMPARE(reference(a), at(20));
}

void TestRecordsSharing::storeOfTheVersionBeforeIsShared()
{
    const QString path = pathOf("old.sqlite");
    {
        // Builds a store at the schema one step short of the current one, with rows written
        // straight into its tables.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "old");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        std::vector<QStringList> steps = RecordsSchemaSteps();
        steps.pop_back();
        // UpgradeSchema returns a message only on failure, so no value means every step ran.
        QVERIFY(!UpgradeSchema(db, steps));
        QSqlQuery q(db);
        QVERIFY(q.exec("INSERT INTO controllers (model, serial) VALUES ('EHA4-210315', 'A137')"));
        // Times are milliseconds since the epoch; the visit has ended, so it yields two events.
        QVERIFY(q.exec("INSERT INTO visits (controller_id, port, pc, technician, started, ended, end_kind) "
                       "VALUES (1, 'COM3', 'pc-old', 'carl', 1000, 2000, 1)"));
        QVERIFY(q.exec("INSERT INTO actions (time, controller_id, visit_id, port, version, command, outcome, "
                       "detail, reason, technician, pc, source) VALUES "
                       "(1500, 1, 1, 'COM3', '1.07', 'FSP=50', 'OK', '', '', 'carl', 'pc-old', 'tessavar')"));
        // Two complete tests, the later one chosen by hand.
        QVERIFY(q.exec("INSERT INTO step_tests (controller_id, time, settings, outcome, complete, folder, "
                       "samples) VALUES (1, 1100, '', '', 1, '', x''), (1, 1200, '', '', 1, '', x'')"));
        // Chooses the second test, the later one at 1200, by hand.
        QVERIFY(q.exec("UPDATE controllers SET reference_test = 2"));
        db.close();
    }
    // The connection is removed only after its QSqlDatabase handle has gone out of scope, as Qt
    // expects.
    QSqlDatabase::removeDatabase("old");

    // Opening through RecordsStore brings the file to the current schema, and the rows written
    // before must then count as unshared.
    RecordsStore old(path);
    QCOMPARE(old.open().state, StoreOpening::State::Writable);
    RecordsStore b(pathOf("b.sqlite"));
    QCOMPARE(b.open().state, StoreOpening::State::Writable);
    QCOMPARE(old.unsharedCount(Server), qint64(6)); // visit, its end, action, two tests, the choice
    QCOMPARE(share(old, b), 6);
    const ControllerRecords records = LoadControllerRecords(b, Controller.ModelNo, Controller.SerialNo);
    QCOMPARE(records.visits.size(), size_t(1));
    QVERIFY(records.visits.front().endedUtc);
    QCOMPARE(records.actions.front().context.visitId, std::optional<qint64>(records.visits.front().id));
    QCOMPARE(records.stepTests.size(), size_t(2));
    // Oldest first, so back() is the test chosen by hand, and the choice survives sharing.
    QVERIFY(records.stepTests.back().reference);
}

QTEST_GUILESS_MAIN(TestRecordsSharing)
#include "tst_RecordsSharing.moc"
