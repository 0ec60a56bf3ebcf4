/*
 * Drives the main window and its dialogs on a simulated or fake controller, then reads back the
 * service log rows and the records store. Bench wraps the window on simulated port 3. It answers
 * prompts and records the log's row count at each notice. For dialogs it installs a configure hook
 * that queues the typing and clicking on a zero timer. putFaultOn clears that count record and
 * sets the chosen port fault just before the final click. Tests then check the last row's command,
 * outcome, detail, identity and time, or the store's visits, snapshots, imported rows and
 * read-only state.
 */
#include "Commands.h"
#include "ControllerModel.h"
#include "DamagedStore.h"
#include "FakeSerialPort.h"
#include "MainWindowUnderTest.h"
#include "ParameterFile.h"
#include "SampleParameters.h"
#include "ServiceLog.h"
#include "SimulatedPort.h"
#include "frmCalOut.h"
#include "frmParameters.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Every command that changes the controller leaves a row in the service log, with the answer it
// got, before the user is told the outcome; the password never reaches the log.
class TestServiceLogRows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rowForEachCommandAndOutcome_data();
    void rowForEachCommandAndOutcome();
    void okAndFailBothCount();
    void passwordNeverReachesTheLog();
    void unwritableLogIsToldOnceAndTheServiceGoesOn();
    void damagedStoreTurnsReadOnlyOnceChecked();
    void aVisitThatChangedTheControllerOffersItsReport();
    void theOldLogComesAlongOnce();
    void aChangeMadeElsewhereIsNoticed();

private:
    QTemporaryDir settings_;
};

namespace {

// The main window on the simulated controller at port 3, loaded. Each message after the last click
// records how many rows the log file held when it came.
struct Bench : MainWindowUnderTest<SimulatedPort>
{
    // Holds one entry per notice after the last putFaultOn: the row count when it came. It proves
    // the row was written before the user was told.
    QList<qsizetype> rowsWhenTold;
    QString fault; // "", "fail", "no reply", "closed", "vanish": put on just before the last click
    // The path given to the parameter dialog's open prompt when a test uploads a file.
    QString parameterFile;

    Bench() : MainWindowUnderTest<SimulatedPort>(3)
    {
        // Notices are routed through told so each is counted against the log. The access code
        // prompt returns a fixed code, so nothing waits for input.
        window.showNotice = [this](const Notice& n) { told(n); };
        window.askAccessCode = [] { return QString("7162"); };
        // Loaded in the constructor, so every Bench starts with the window loaded on port 3.
        window.load();
    }

    void told(const Notice& n)
    {
        // rows() is read before the notice is stored, so the count is the log as it stood when the
        // message came.
        rowsWhenTold << qsizetype(rows().size());
        notices << n;
    }

    void putFaultOn()
    {
        rowsWhenTold.clear(); // the last click comes next
        // An empty or unrecognised fault leaves the port untouched.
        if (fault == "fail")
            port.faults.answerFail = true;
        else if (fault == "no reply")
            port.faults.noReply = true;
        else if (fault == "closed")
            port.setPortOpen(false); // closed without a word: the panel still tries
        else if (fault == "vanish")
            port.vanish();
    }

    // Output calibration: saves point `point` on the output or the feedback channel.
    void saveOutputPoint(bool feedback, int point)
    {
        // The hook gets the dialog as it opens. The zero timer runs after the hook returns, so the
        // cmdSetOut(point) click lands on the open dialog, and accept() then closes it.
        window.configureCalOut = [this, point](frmCalOut& dialog) {
            dialog.showNotice = [this](const Notice& n) { told(n); };
            QTimer::singleShot(0, &dialog, [this, &dialog, point] {
                putFaultOn();
                QTest::mouseClick(Control<QPushButton>(dialog, QString("cmdSetOut(%1)").arg(point)),
                                  Qt::LeftButton);
                dialog.accept();
            });
        };
        // cmdCalibrate opens the panel, then cmdCalibOut(1) chooses feedback or cmdCalibOut(0) the
        // output.
        click({"cmdCalibrate", feedback ? "cmdCalibOut(1)" : "cmdCalibOut(0)"});
    }

    // The parameter window: types the pulse delay, then Modify; or loads parameterFile and uploads it.
    void parameters(const QString& pulseDelay, bool upload)
    {
        // askYesNo always confirms and askOpenPath returns parameterFile, so loading and uploading
        // run without prompts.
        window.configureParameters = [this, pulseDelay, upload](frmParameters& dialog) {
            dialog.showNotice = [this](const Notice& n) { told(n); };
            dialog.askYesNo = [](const QString&, const QString&) { return true; };
            dialog.askOpenPath = [this] { return parameterFile; };
            QTimer::singleShot(0, &dialog, [this, &dialog, pulseDelay, upload] {
                // The file is loaded, or the value typed, before putFaultOn, so only the Modify or
                // Update click meets the fault.
                if (upload)
                    dialog.clickLoad();
                else
                    Control<QLineEdit>(dialog, "txtPara(6)")->setText(pulseDelay);
                putFaultOn();
                QTest::mouseClick(Control<QPushButton>(dialog, upload ? "cmdUpdate" : "cmdModify"),
                                  Qt::LeftButton);
                // Rejected only if the click left the dialog open.
                if (dialog.isVisible())
                    dialog.reject();
            });
        };
        click({"cmdParameters"});
    }

    void sendSerialNumber(const QString& typed)
    {
        // The serial number is typed into txtSetup after cmdSetup, and the fault goes on only
        // before cmdSetupSend.
        click({"cmdSetup"});
        control<QLineEdit>("txtSetup")->setText(typed);
        putFaultOn();
        click({"cmdSetupSend"});
    }
};

// A missing or unreadable file gives an empty array, which cannot equal the non-empty damaged
// bytes.
QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Aborts with qFatal on a failed open or a short write.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the test file");
}

} // namespace

void TestServiceLogRows::initTestCase()
{
    // User-scope INI settings are pointed at the temporary directory, so the tests neither read
    // nor change the real user's INI settings.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
}

void TestServiceLogRows::rowForEachCommandAndOutcome_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("detail");
    const QString arrow = QStringLiteral("\u2192");

    // An action starting with # is a calibration button whose index is the letter less 'A', so #A
    // is cmdCalib(0) and #F is cmdCalib(5).
    QTest::newRow("SP zero") << "#A"
                             << ""
                             << "#A"
                             << "OK"
                             << "SP Zero";
    QTest::newRow("level span, FAIL") << "#F"
                                      << "fail"
                                      << "#F"
                                      << "FAIL"
                                      << "Level Span";
    QTest::newRow("PV zero, no answer") << "#C"
                                        << "no reply"
                                        << "#C"
                                        << "none"
                                        << "PV Zero";
    QTest::newRow("SP zero, port closed") << "#A"
                                          << "closed"
                                          << "#A"
                                          << "not sent"
                                          << "SP Zero";
    // %Q and %U save an output or feedback point whose digit is the cmdSetOut index. The logged
    // command is longer than the action, as %Q0E40C shows.
    QTest::newRow("output 0%") << "%Q0"
                               << ""
                               << "%Q0E40C"
                               << "OK"
                               << "output 0% = 4mA at 3300";
    QTest::newRow("feedback 100%, FAIL") << "%U4"
                                         << "fail"
                                         << "%U4E40C"
                                         << "FAIL"
                                         << "feedback 100% = 20mA at 3300";
    QTest::newRow("output 50%, port closed") << "%Q2"
                                             << "closed"
                                             << "%Q2E40C"
                                             << "not sent"
                                             << "output 50% = 12mA at 3300";
    // *P1 is Modify with PulseDelay typed as 120. The logged command is cut to its first three
    // characters before comparing.
    QTest::newRow("Modify") << "*P1"
                            << ""
                            << "*P1"
                            << "OK"
                            << "PulseDelay 100" + arrow + "120";
    QTest::newRow("Modify, no answer") << "*P1"
                                       << "no reply"
                                       << "*P1"
                                       << "none"
                                       << "PulseDelay 100" + arrow + "120";
    // The refused rows either type 24 or drop the SPZero entry from the file. Nothing is sent, yet
    // a "not sent" row is written and the refusal is told after it.
    QTest::newRow("Modify out of range") << "*P1 refused"
                                         << ""
                                         << "*P1"
                                         << "not sent"
                                         << "Pulse Delay: Parameter Out of Range";
    // The file holds CoarseControlUp 65 and PulseDelay 150, and the detail shows 65 as 6.5.
    QTest::newRow("Upload, FAIL") << "*P2"
                                  << "fail"
                                  << "*P2"
                                  << "FAIL"
                                  << "CoarseControlUp 5.0" + arrow + "6.5; PulseDelay 100" + arrow + "150";
    QTest::newRow("Upload refused") << "*P2 refused"
                                    << ""
                                    << "*P2"
                                    << "not sent"
                                    << "The parameter file holds no value for SPZero.";
    QTest::newRow("serial number") << "*SN"
                                   << ""
                                   << "*SNB001"
                                   << "OK"
                                   << "A137" + arrow + "B001";
    QTest::newRow("serial number, device gone") << "*SN"
                                                << "vanish"
                                                << "*SNB001"
                                                << "not sent"
                                                << "A137" + arrow + "B001";
    // The typed B0 followed by the character 0x01 shows as B0? in the detail, and nothing follows
    // *SN in the logged command.
    QTest::newRow("invalid serial number") << "*SN invalid"
                                           << ""
                                           << "*SN"
                                           << "not sent"
                                           << "A137" + arrow + "B0?";
    // %R1 is a first cmdRemoteControl click; %C1 is a second click after entering with no fault.
    QTest::newRow("enter remote control") << "%R1"
                                          << ""
                                          << "%R1"
                                          << "OK"
                                          << "enter remote control (after %C0)";
    QTest::newRow("enter remote control, FAIL") << "%R1"
                                                << "fail"
                                                << "%R1"
                                                << "FAIL"
                                                << "enter remote control (after %C0)";
    QTest::newRow("leave remote control, no answer") << "%C1"
                                                     << "no reply"
                                                     << "%C1"
                                                     << "none"
                                                     << "leave remote control";
}

void TestServiceLogRows::rowForEachCommandAndOutcome()
{
    QFETCH(QString, action);
    // Taken before the Bench exists, so the row's time must fall between this moment, less 1 ms,
    // and the check.
    const QDateTime started = QDateTime::currentDateTimeUtc();
    Bench b;
    // The parameter file goes in the Bench's log folder; only the *P2 rows write it.
    b.parameterFile = b.logFolder.filePath("controller.par");
    if (action.startsWith("*P2")) {
        // The simulated controller's settings as a parameter file keeps them, with two changes.
        ParameterSet set;
        // A fresh ControllerModel's answer to ?P is decoded, so the file starts from the simulated
        // controller's own values and differs only in the two set below.
        DecodeParameters(ControllerModel().handle("?P"), set);
        set.CoarseControlUp = 65;
        set.PulseDelay = 150;
        QString text = ParameterFileText(set, {"EHA4-210315", "A137", "1.07"});
        // Dropping the SPZero entry leaves the file without that value, which the refusal detail
        // names.
        if (action == "*P2 refused")
            text.replace("'SPZero': '410', ", "");
        writeFile(b.parameterFile, ParameterFileLine(text));
    }
    QFETCH(QString, fault);
    // The calibration panel opens before the fault goes on, so only the button click meets it.
    if (action.startsWith("#")) {
        b.click({"cmdCalibrate"});
        b.fault = fault;
        b.putFaultOn();
        b.click({QString("cmdCalib(%1)").arg(action[1].unicode() - 'A')});
    } else if (action.startsWith("%Q") || action.startsWith("%U")) {
        b.fault = fault;
        // The digit after the letter gives the point, for example 4 for %U4.
        b.saveOutputPoint(action.startsWith("%U"), action[2].digitValue());
    } else if (action.startsWith("*P")) {
        b.fault = fault;
        // 24 is the pulse delay expected to be refused; 120 goes through.
        b.parameters(action == "*P1 refused" ? "24" : "120", action.startsWith("*P2"));
    } else if (action.startsWith("*SN")) {
        b.fault = fault;
        // The 0x01 character makes the serial number invalid; B001 is accepted.
        b.sendSerialNumber(action == "*SN invalid" ? "B0\x01" : "B001");
    } else if (action == "%R1") {
        b.fault = fault;
        b.putFaultOn();
        b.click({"cmdRemoteControl"});
    } else if (action == "%C1") {
        // The first click enters remote control with no fault, so the faulted second click is the
        // leave command.
        b.click({"cmdRemoteControl"});
        b.fault = fault;
        b.putFaultOn();
        b.click({"cmdRemoteControl"});
    }

    const std::vector<ServiceLogEntry> rows = b.rows();
    QVERIFY(!rows.empty());
    const ServiceLogEntry& row = rows.back();
    // *P commands carry the parameter block after the prefix, so only *P1 or *P2 is compared.
    QTEST(row.command.startsWith("*P") ? row.command.left(3) : row.command, "command");
    QTEST(ServiceOutcomeText(row.outcome), "outcome");
    QTEST(row.detail, "detail");
    QCOMPARE(row.port, QString("3"));
    QCOMPARE(row.identity.ModelNo, QString("EHA4-210315"));
    QCOMPARE(row.identity.SerialNo, QString("A137")); // the controller as it was when the command went out
    QCOMPARE(row.identity.VersionNo, QString("1.07"));
    // Allows the row's time to be up to 1 ms before started.
    QVERIFY(row.timeUtc >= started.addMSecs(-1) && row.timeUtc <= QDateTime::currentDateTimeUtc());
    // The row was on disk when the outcome (or the refusal) was told; no answer tells nothing.
    if (row.outcome == ServiceOutcome::NoAnswer)
        QVERIFY(b.rowsWhenTold.isEmpty());
    else
        QCOMPARE(b.rowsWhenTold.value(0), qsizetype(rows.size()));
}

void TestServiceLogRows::okAndFailBothCount()
{
    // The fake port answers #B\r with OK and then FAIL, each after 10 ms. Both replies go into one
    // row as OK+FAIL, with one notice for each.
    MainWindowUnderTest<FakeSerialPort> m;
    m.port.placeController(3, "@1.07EHA4210315A137\r");
    m.port.replyDelayMs = 10;
    m.port.replies["#B\r"] = {"OK\r", "FAIL\r"};
    m.window.load();
    // cmdCalib(1) sends #B, by the same letter-to-index mapping as the rows above.
    m.click({"cmdCalibrate", "cmdCalib(1)"});
    const auto rows = m.rows();
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(ServiceOutcomeText(rows[0].outcome), QString("OK+FAIL"));
    QCOMPARE(m.noticeTexts(), QStringList({"Calibration successful", "Calibration failed"}));
}

void TestServiceLogRows::passwordNeverReachesTheLog()
{
    Bench b;
    // The password field gets 4821 and Modify is clicked. The rest checks what reached the
    // controller and what was stored.
    b.window.configureParameters = [&](frmParameters& dialog) {
        dialog.showNotice = [&](const Notice& n) { b.told(n); };
        dialog.askYesNo = [](const QString&, const QString&) { return true; };
        QTimer::singleShot(0, &dialog, [&] {
            Control<QLineEdit>(dialog, "txtPassWord")->setText("4821");
            dialog.clickModify();
        });
    };
    b.click({"cmdParameters"});
    // The controller's words 21 and 23 changed, so the password did go out even though the log
    // must hide it.
    QCOMPARE(b.port.model().word(21), 0x0804); // the password went to the controller
    QCOMPARE(b.port.model().word(23), 0x0102);
    const auto rows = b.rows();
    QCOMPARE(rows.size(), std::size_t(1));
    // A 67-character command whose eight password digits become four stars is 63 long, with the
    // stars at 43 to 46.
    QCOMPARE(rows[0].command.size(), 67 - 8 + 4); // the eight password digits as "****"
    QCOMPARE(rows[0].command.mid(43, 4), QString("****"));
    QCOMPARE(rows[0].detail, QString("pswd changed"));
    // Nowhere in the store's files: not in the action, not in the blocks read and sent.
    for (const QString& path : {b.recordsPath(), b.recordsPath() + "-wal"}) {
        QFile file(path);
        // A file that cannot be opened, such as an absent -wal file, is skipped rather than
        // failed.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        // Neither the typed digits nor the hex string 04080201 may appear in the raw bytes.
        QVERIFY2(!bytes.contains("04080201") && !bytes.contains("4821"), qPrintable(path));
    }
    const auto snapshots = b.window.records().snapshots("EHA4-210315", "A137");
    QVERIFY(!snapshots.empty());
    // Every snapshot of this controller must show the pswd field as ****.
    for (const ParameterSnapshot& snapshot : snapshots)
        QVERIFY(snapshot.fields.contains(qMakePair(QString("pswd"), QString("****"))));
}

void TestServiceLogRows::unwritableLogIsToldOnceAndTheServiceGoesOn()
{
    // Writes to /dev/full fail, so the records cannot be stored. The two calibrations must still
    // succeed and notify.
    MainWindowUnderTest<SimulatedPort> b(RecordsAt{"/dev/full"}, 3);
    b.window.load();
    b.click({"cmdCalibrate", "cmdCalib(0)", "cmdCalib(1)"});
    // Three notices in total: the records failure once, then one for each calibration.
    QCOMPARE(b.titledNotices().size(), 3);
    QVERIFY2(b.titledNotices()[0].startsWith("Records: The records /dev/full could not be written:\n"),
             qPrintable(b.titledNotices()[0]));
    QCOMPARE(b.titledNotices().mid(1),
             QStringList({"Settings: Calibration successful", "Settings: Calibration successful"}));
}

// The program starts without waiting for the check of its store. A store with a damaged page ends
// read-only with its message; the service goes on, and not a byte of the store is rewritten.
void TestServiceLogRows::damagedStoreTurnsReadOnlyOnceChecked()
{
    // MakeDamagedStore writes the file and returns its bytes, which are kept to compare after the
    // window is gone.
    QTemporaryDir dir;
    const QString path = dir.filePath("records.sqlite");
    const QByteArray damaged = MakeDamagedStore(path);
    QVERIFY(!damaged.isEmpty());
    {
        MainWindowUnderTest<SimulatedPort> b(RecordsAt{path}, 3);
        // isChecking right after construction shows the check is still running while the window
        // starts.
        QVERIFY(b.window.records().isChecking());
        // An empty legacy path, so there is no old log to import.
        b.window.openRecords({});
        b.window.load(); // the controller is found: its visit is the first write
        b.click({"cmdCalibrate", "cmdCalib(0)"});
        const QString told = "Records: The records " + QDir::toNativeSeparators(path) +
                             ": The records store " + QDir::toNativeSeparators(path) +
                             " failed its integrity check (";
        // The integrity message may come late, so it is waited for up to 60 s and must appear
        // exactly once.
        QTRY_VERIFY_WITH_TIMEOUT(b.titledNotices().filter(told).size() == 1, 60000);
        QVERIFY2(b.titledNotices().filter(told)[0].endsWith("It is only read, never written."),
                 qPrintable(b.titledNotices().join('\n')));
        QCOMPARE(b.window.records().opening().state, StoreOpening::State::ReadOnly);
        QVERIFY(b.titledNotices().contains("Settings: Calibration successful"));
    }
    // Compared after the scope ends, so anything written while the window closed is included.
    QCOMPARE(fileContent(path), damaged);
}

void TestServiceLogRows::aVisitThatChangedTheControllerOffersItsReport()
{
    // Runs once without and once with a calibration, each on its own window and store. Only the
    // visit with a change must offer a report.
    for (const bool change : {false, true}) {
        MainWindowUnderTest<FakeSerialPort> m;
        m.port.placeController(3, "@1.07EHA4210315A137\r");
        m.port.replyDelayMs = 10;
        m.port.replies["#B\r"] = {"OK\r"};
        m.window.load();
        if (change)
            m.click({"cmdCalibrate", "cmdCalib(1)"});
        // The port vanishing ends the visit, and the 100 ms wait lets the window notice it before
        // the checks.
        m.port.vanish();
        QTest::qWait(100);
        QCOMPARE(m.visitReportsOffered.size(), change ? 1 : 0);
        const auto visits = m.window.records().visits("EHA4-210315", "A137");
        QCOMPARE(visits.size(), std::size_t(1));
        // The single visit ends as Lost, and the report offered names that visit's id.
        QCOMPARE(visits[0].end, std::optional<VisitEnd>(VisitEnd::Lost));
        if (change)
            QCOMPARE(m.visitReportsOffered[0], visits[0].id);
    }
}

void TestServiceLogRows::theOldLogComesAlongOnce()
{
    QTemporaryDir dir;
    const QString legacy = dir.filePath("service-log.csv");
    QFile file(legacy);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Three rows, the second torn inside its quoted detail: the third is still read.
    file.write("time_utc,port,model,serial,version,command,outcome,detail\n"
               "2026-11-02T09:00:00.000Z,/dev/ttyUSB0,EHA4-210315,A137,1.07,#B,OK,SP span\n"
               "2026-11-02T09:01:00.000Z,/dev/ttyUSB0,EHA4-210315,A137,1.07,#C,OK,\"torn\n"
               "2026-11-02T09:02:00.000Z,/dev/ttyUSB0,EHA4-210315,A137,1.07,#D,FAIL,PV zero\n");
    file.close();
    // Two starts on the same store: the first imports and tells once, and the second finds the
    // rows already in and tells nothing.
    for (int start = 0; start < 2; ++start) {
        MainWindowUnderTest<FakeSerialPort> m(RecordsAt{dir.filePath("records.sqlite")});
        m.window.openRecords(legacy);
        QTest::qWait(50); // what it tells comes once the window shows
        const auto rows = m.rows();
        // The first and third rows are kept, so #D is rows[1].
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(rows[1].command, QString("#D"));
        if (start == 0) {
            QCOMPARE(m.noticeTexts().size(), 1);
            QVERIFY2(
                m.noticeTexts()[0].endsWith("(2 rows). These lines could not be read and were left out: 3."),
                qPrintable(m.noticeTexts()[0]));
        } else {
            QVERIFY(m.noticeTexts().isEmpty()); // the second start brings in nothing
        }
    }
    QVERIFY(QFile::exists(legacy)); // left as it was
}

void TestServiceLogRows::aChangeMadeElsewhereIsNoticed()
{
    // Two visits to the same controller; between them its Pulse Delay went from 100 to 120 with no
    // upload on record.
    QTemporaryDir dir;
    const QString records = dir.filePath("records.sqlite");
    // Each pass is a separate window on the same records file, so the second visit compares
    // against the block stored by the first.
    for (const std::int16_t pulseDelay : {100, 120}) {
        MainWindowUnderTest<FakeSerialPort> m(RecordsAt{records});
        m.port.placeController(3, "@1.07EHA4210315A137\r");
        m.port.replyDelayMs = 10;
        ParameterSet set = SampleParameters();
        set.PulseDelay = pulseDelay;
        // A "P" reply: block bytes 1 to 32 as an upload writes them, the rest zero.
        m.port.replies[Commands::RequestParameters()] = {"P" + EncodeParameters(set, 0).mid(3).toLatin1() +
                                                         QByteArray(32, '0') + "\r"};
        // The dialog is rejected at once, so no upload or modify is recorded that would explain
        // the change.
        m.window.configureParameters = [](frmParameters& dialog) {
            QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
        };
        m.window.load();
        m.click({"cmdParameters"});
    }
    OpenedStore store(records);
    const auto rows = LoggedRows(store);
    // Exactly one row: the change found between the two visits, and no row for either visit's
    // read.
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(rows[0].command, QString("changed outside Tessavar"));
    QCOMPARE(rows[0].detail, QString("PulseDelay 100→120"));
    const auto blocks = store.snapshots("EHA4-210315", "A137");
    // Two snapshots, one for each visit.
    QCOMPARE(blocks.size(), std::size_t(2));
    QCOMPARE(blocks[0].tag, SnapshotTag::AsFound);
    QCOMPARE(blocks[1].tag, SnapshotTag::AsFound); // each visit's first read
}

QTEST_MAIN(TestServiceLogRows)
#include "tst_ServiceLogRows.moc"
