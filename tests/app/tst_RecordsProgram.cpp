/*
 * Runs the built tessavar-records program as a child process against SQLite stores in temporary
 * folders, and checks its exit code, standard output, standard error and the files it writes.
 * fillStore builds a known store through RecordsStore, and records() then runs one command at a
 * time against it. Each test makes its own QTemporaryDir, so stores, logs and exports never cross
 * between tests. Across the tests, exit code 0 is expected on success, 1 when nothing matches the
 * request, and 2 when the store, a target or the request cannot be used.
 */
#include "RecordsStore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Result of one run; exitCode keeps -1 when the program timed out or did not exit normally,
// because records() then returns before filling it.
struct Ran
{
    int exitCode = -1;
    QString out;
    QString err;
};

// tessavar-records as a script runs it, with a home of its own so that nothing reaches the user's
// records.
Ran records(const QTemporaryDir& home, const QStringList& arguments)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // HOME and XDG_DATA_HOME both point into the temporary folder, so the default store resolves
    // to data/Tessavar/records.sqlite beneath it, which readsAStore checks.
    environment.insert("HOME", home.path());
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TESSAVAR_RECORDS_PATH), arguments);
    Ran ran;
    // Waits up to 60 s; on a timeout or crash the empty Ran with exitCode -1 is returned, and
    // every later exit-code comparison then fails.
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
        return ran;
    ran.exitCode = program.exitCode();
    ran.out = QString::fromUtf8(program.readAllStandardOutput());
    ran.err = QString::fromUtf8(program.readAllStandardError());
    return ran;
}

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    // An unreadable file yields an empty array, so content checks fail instead of aborting the
    // test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // True only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The identity that fillStore records and that the tests select with --serial A137 --model
// EHA4-210315.
const DeviceIdentity Serviced{QStringLiteral("EHA4-210315"), QStringLiteral("A137"), QStringLiteral("1.07")};

// A store with one visit of EHA4-210315 A137: an upload whose detail looks like a spreadsheet
// formula, a complete step test, the snapshot as found; and a controller of another model with the
// same serial number.
bool fillStore(const QString& path)
{
    RecordsStore store(path);
    // Only a writable store is filled; any other opening state makes fillStore report failure.
    if (store.open().state != StoreOpening::State::Writable)
        return false;
    const QDateTime start = QDateTime(QDate(2024, 5, 2), QTime(14, 3, 7), Qt::UTC);
    const auto visit = store.beginVisit({Serviced, "/dev/ttyUSB0", "ws-3", "jdoe", start});
    // An empty result means no visit was begun, and nothing after it can be tied to one.
    if (!visit)
        return false;
    // The detail begins with '=' and carries an ESC [2J sequence, which the CSV and show checks
    // later expect to come out neutralised.
    const ServiceLogEntry upload{start.addSecs(60), "/dev/ttyUSB0",     Serviced,
                                 "*P1****",         ServiceOutcome::Ok, "=HYPERLINK(\"http://x\")\x1b[2J"};
    // The store calls return something that tests true on failure, so each such result aborts the
    // fill.
    if (store.addAction(upload, {visit, "valve sticks", "jdoe", "ws-3", "tessavar"}))
        return false;
    ParameterSnapshot found;
    found.identity = Serviced;
    found.visitId = visit;
    found.timeUtc = start.addSecs(5);
    found.tag = SnapshotTag::AsFound;
    found.fields = {{"PulseDelay", "100"}};
    found.raw = "P,100\r";
    if (store.addSnapshot(found))
        return false;
    StoredStepTest test;
    test.identity = Serviced;
    test.visitId = visit;
    test.timeUtc = start.addSecs(120);
    test.settings = "step test 20.0-45.0 % by 25.0 %, hold 6.0 s";
    test.outcome = "Complete";
    test.complete = true;
    // The third-from-last value, 1.095, is what show prints and what the JSON export names t63_s.
    test.figures = {{1, 20.0, 45.0, 0.316, 1.095, 1.873, std::nullopt, 0.0, 0.0, 3.975, 0.987}};
    if (store.addStepTest(test))
        return false;
    // The visit closes 1000 s after it began, later than every entry above (+5, +60 and +120 s).
    if (store.endVisit(*visit, VisitEnd::Closed, start.addSecs(1000)))
        return false;
    const DeviceIdentity other{"EHA2-100000", "A137", "1.02"};
    // Another model with the same serial, begun 30 days earlier and never closed; it makes
    // --serial A137 alone ambiguous.
    return store.beginVisit({other, "/dev/ttyUSB1", "ws-3", "asmith", start.addDays(-30)}).has_value();
}

} // namespace

// The built tessavar-records against real stores in temporary folders.
class TestRecordsProgram : public QObject
{
    Q_OBJECT
private slots:
    void readsAStore();
    void exportsTheControllersRecords();
    void importsALogOnce();
    void storesThatCannotBeUsed();
    void readOnlyStoreIsReadNotWritten();
};

void TestRecordsProgram::readsAStore()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString store = home.filePath("records.sqlite");
    QVERIFY(fillStore(store));

    Ran ran = records(home, {"--records", store, "list"});
    QCOMPARE(ran.exitCode, 0);
    // The listing opens with its header line, then one row per controller with model and serial
    // separated by two blanks.
    QVERIFY2(ran.out.startsWith("Model"), qPrintable(ran.out));
    QVERIFY(ran.out.contains("EHA4-210315  A137"));
    QVERIFY(ran.out.contains("EHA2-100000  A137"));
    QVERIFY(ran.err.isEmpty());

    // No controller has serial B: exit 1 with nothing on stdout.
    ran = records(home, {"--records", store, "list", "--serial", "B"});
    QCOMPARE(ran.exitCode, 1);
    QVERIFY(ran.out.isEmpty());

    // Two models have the serial number: which one is asked for.
    ran = records(home, {"--records", store, "show", "--serial", "A137"});
    QCOMPARE(ran.exitCode, 2);
    // The candidates are named in sorted order, EHA2 before EHA4.
    QVERIFY2(ran.err.contains("EHA2-100000, EHA4-210315"), qPrintable(ran.err));

    ran = records(home, {"--records", store, "show", "--serial", "A137", "--model", "EHA4-210315"});
    QCOMPARE(ran.exitCode, 0);
    QVERIFY2(ran.out.contains("Controller EHA4-210315, serial number A137"), qPrintable(ran.out));
    QVERIFY(ran.out.contains("technician jdoe"));
    QVERIFY(ran.out.contains("(reason: valve sticks)"));
    QVERIFY(ran.out.contains("Complete, the reference"));
    QVERIFY(ran.out.contains("1.095"));
    QVERIFY(ran.out.contains("Parameter snapshots: 1 (1 as found, 0 sent, 0 as left)"));
    // The escape sequence of the detail reaches the terminal harmless.
    QVERIFY(ran.out.contains("\\x1b[2J"));
    QVERIFY(!ran.out.contains(QChar(0x1b)));

    ran = records(home, {"--records", store, "show", "--serial", "A999"});
    QCOMPARE(ran.exitCode, 1);

    ran = records(home, {"--records", store, "check"});
    QCOMPARE(ran.exitCode, 0);
    // check prints the path followed by ": sound" and nothing else.
    QCOMPARE(ran.out, store + ": sound\n");

    // The default store lies in the application data folder tessavar shares; reading makes none.
    ran = records(home, {"list"});
    // Without --records the default store is used; since it is absent, list exits 1, names its
    // path on stderr and does not create the file.
    QCOMPARE(ran.exitCode, 1);
    QVERIFY2(ran.err.contains(home.filePath("data/Tessavar/records.sqlite")), qPrintable(ran.err));
    QVERIFY(!QFile::exists(home.filePath("data/Tessavar/records.sqlite")));
}

void TestRecordsProgram::exportsTheControllersRecords()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString store = home.filePath("records.sqlite");
    QVERIFY(fillStore(store));

    const QString csv = home.filePath("a137.csv");
    Ran ran = records(home, {"--records", store, "export", "--serial", "A137", "--model", "EHA4-210315",
                             "--format", "csv", "--out", csv});
    QCOMPARE(ran.exitCode, 0);
    QVERIFY(ran.out.contains("wrote 1 actions"));
    const QByteArray table = fileContent(csv);
    // The CSV begins with a UTF-8 byte order mark and a header ending in CRLF.
    QVERIFY(table.startsWith("\xef\xbb\xbftime_utc,port,model,serial,version,command,outcome,detail\r\n"));
    // The formula shows as text in a spreadsheet.
    QVERIFY2(table.contains("\"'=HYPERLINK(\"\"http://x\"\")"), table.constData());

    const QString json = home.filePath("a137.json");
    ran = records(home, {"--records", store, "export", "--serial", "A137", "--model", "EHA4-210315",
                         "--format", "json", "--out", json});
    QCOMPARE(ran.exitCode, 0);
    const QJsonObject root = QJsonDocument::fromJson(fileContent(json)).object();
    QCOMPARE(root["serial"].toString(), "A137");
    QCOMPARE(root["visits"].toArray().size(), 1);
    QCOMPARE(root["actions"].toArray().size(), 1);
    QCOMPARE(root["actions"][0]["reason"].toString(), "valve sticks");
    QCOMPARE(root["snapshots"].toArray().size(), 1);
    // The complete step test is exported as the reference.
    QCOMPARE(root["step_tests"][0]["reference"].toBool(), true);
    QCOMPARE(root["step_tests"][0]["figures"][0]["t63_s"].toDouble(), 1.095);

    // Not over a folder, nor over the store itself; the store stays sound.
    QVERIFY(QDir(home.path()).mkdir("folder"));
    // Both targets, a folder and the store's own path, are refused with exit 2; the check after
    // the loop confirms the store was not overwritten.
    for (const QString& target : {home.filePath("folder"), store}) {
        ran = records(home, {"--records", store, "export", "--serial", "A137", "--model", "EHA4-210315",
                             "--format", "json", "--out", target});
        QCOMPARE(ran.exitCode, 2);
    }
    QCOMPARE(records(home, {"--records", store, "check"}).exitCode, 0);

    // The visit report: the latest visit, or the one named; none of a visit that is not there.
    const QString pdf = home.filePath("visit.pdf");
    ran = records(home,
                  {"--records", store, "report", "--serial", "A137", "--model", "EHA4-210315", "--out", pdf});
    QCOMPARE(ran.exitCode, 0);
    // Without --visit the latest visit is reported, which here is visit 1, the only one of
    // EHA4-210315.
    QVERIFY2(ran.out.startsWith("wrote the report of visit 1 of EHA4-210315 A137"), qPrintable(ran.out));
    QVERIFY(fileContent(pdf).startsWith("%PDF"));
    ran = records(home, {"--records", store, "report", "--serial", "A137", "--model", "EHA4-210315",
                         "--visit", "9", "--out", pdf});
    // Visit 9 does not exist: exit 1.
    QCOMPARE(ran.exitCode, 1);
}

void TestRecordsProgram::importsALogOnce()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString store = home.filePath("records.sqlite");
    const QString log = home.filePath("service-log.csv");
    // A row torn by a full disk, glued to the next one.
    QVERIFY(writeFile(log, "time_utc,port,model,serial,version,command,outcome,detail\n"
                           "2024-03-01T09:00:00.000Z,COM3,EHA4-210315,A137,1.07,$SN,OK,serial number A137\n"
                           "2024-03-01T09:05:00.000Z,COM3,EHA4-21"
                           "2024-03-01T09:06:00.000Z,COM3,EHA4-210315,A137,1.07,%RS,none,\n"
                           "2024-03-01T09:07:00.000Z,COM3,EHA4-210315,A137,1.07,$CI,FAIL,SP zero\n"));

    // A store not there yet is made by the import.
    Ran ran = records(home, {"--records", store, "import-log", log});
    QCOMPARE(ran.exitCode, 0);
    QVERIFY2(ran.out.contains("imported 2 rows"), qPrintable(ran.out));
    QVERIFY2(ran.out.contains("1 line could not be read and was not imported: 3"), qPrintable(ran.out));

    // Importing the same log again is recognised and adds nothing.
    ran = records(home, {"--records", store, "import-log", log});
    QCOMPARE(ran.exitCode, 0);
    QVERIFY2(ran.out.contains("was imported before: nothing added"), qPrintable(ran.out));

    // In this store A137 belongs to one model only, so --serial alone is enough; imported rows
    // belong to no visit.
    ran = records(home, {"--records", store, "show", "--serial", "A137"});
    QCOMPARE(ran.exitCode, 0);
    QVERIFY(ran.out.contains("Actions outside a visit"));
    QVERIFY(ran.out.contains("SP zero"));

    // A log file that does not exist ends with exit 2.
    ran = records(home, {"--records", store, "import-log", home.filePath("missing.csv")});
    QCOMPARE(ran.exitCode, 2);
}

void TestRecordsProgram::storesThatCannotBeUsed()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // A folder where the store should be.
    QVERIFY(QDir(home.path()).mkdir("folder.sqlite"));
    // A folder where the store should be: exit 2 with a message.
    Ran ran = records(home, {"--records", home.filePath("folder.sqlite"), "list"});
    QCOMPARE(ran.exitCode, 2);
    QVERIFY(!ran.err.isEmpty());

    // A file that is no database.
    const QString text = home.filePath("notes.sqlite");
    // 8192 bytes of 'x' are no SQLite database; check must refuse it with exit 2 and leave the
    // bytes unchanged.
    QVERIFY(writeFile(text, QByteArray(8192, 'x')));
    QCOMPARE(records(home, {"--records", text, "check"}).exitCode, 2);
    QCOMPARE(fileContent(text), QByteArray(8192, 'x'));

    // A store with a damaged page.
    const QString store = home.filePath("records.sqlite");
    QVERIFY(fillStore(store));
    QByteArray bytes = fileContent(store);
    // The store must span more than three 4096-byte pages, so the damage lands inside it.
    QVERIFY(bytes.size() > 3 * 4096);
    // Overwrites 2048 bytes of the second 4096-byte page, starting 8 bytes in, with 0xa5.
    bytes.replace(4096 + 8, 2048, QByteArray(2048, '\xa5'));
    QVERIFY(writeFile(store, bytes));
    ran = records(home, {"--records", store, "check"});
    QCOMPARE(ran.exitCode, 2);
    QVERIFY(!ran.err.isEmpty());
}

void TestRecordsProgram::readOnlyStoreIsReadNotWritten()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString store = home.filePath("records.sqlite");
    QVERIFY(fillStore(store));
    {
        // As a newer version of Tessavar leaves it.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "newer");
        db.setDatabaseName(store);
        QVERIFY(db.open());
        // Sets user_version one above the schema version this build knows.
        QVERIFY(QSqlQuery(db).exec(
            QStringLiteral("PRAGMA user_version = %1").arg(RecordsStore::SchemaVersion + 1)));
        db.close();
    }
    QSqlDatabase::removeDatabase("newer");
    // Bytes kept so that the failed import can be shown to have written nothing.
    const QByteArray before = fileContent(store);

    Ran ran = records(home, {"--records", store, "list"});
    QCOMPARE(ran.exitCode, 0);
    QVERIFY(ran.out.contains("EHA4-210315"));
    // Reading still works on the newer schema, with a read-only warning on stderr.
    QVERIFY2(ran.err.contains("is read-only"), qPrintable(ran.err));

    const QString log = home.filePath("service-log.csv");
    QVERIFY(writeFile(log,
                      "time_utc,port,model,serial,version,command,outcome,detail\n"
                      "2024-03-01T09:00:00.000Z,COM3,EHA4-210315,A137,1.07,$SN,OK,serial number A137\n"));
    ran = records(home, {"--records", store, "import-log", log});
    // Importing into the read-only store is refused with exit 2, and the file stays byte for byte
    // the same.
    QCOMPARE(ran.exitCode, 2);
    QVERIFY2(ran.err.contains("nothing imported"), qPrintable(ran.err));
    QCOMPARE(fileContent(store), before);
}

QTEST_GUILESS_MAIN(TestRecordsProgram)
#include "tst_RecordsProgram.moc"
