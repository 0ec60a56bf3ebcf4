/*
 * Checks that while the windows run in German, the wording saved to the records store, to the
 * service log and to an exported timeline stays English. endOfARun compares the English and
 * translated texts for each way a run can end. Two tests drive a Diagnostics window on a simulated
 * plant and read the stored rows back through LoggedRows and LoadControllerRecords. The last test
 * fills a store directly, opens the Devices window on the same file and exports its timeline as
 * CSV. initTestCase must switch to German before any test runs, and cleanupTestCase switches back
 * to English.
 */
#include "DeviceTimeline.h"
#include "Language.h"
#include "PlantChannel.h"
#include "RecordRows.h"
#include "StepTestRecord.h"
#include "frmDevices.h"
#include "frmDiagnostics.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

// The Diagnostics and Devices windows speak German; what they keep in the records store or write to
// a file stays English, as it is read back and compared whatever the windows speak.
class TestRecordsStayEnglish : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void endOfARun_data();
    void endOfARun();
    void aRefusedStartIsLoggedInEnglish();
    void aRunIsStoredInEnglish();
    void theTimelineIsExportedInEnglish();

private:
    // This directory lives as long as the test object, so the INI path that initTestCase points at
    // it stays valid through every test; QTemporaryDir removes it when the object is destroyed.
    QTemporaryDir settings_; // where the windows keep their places
};

// Registers StepTestEnd so it can be a data column in endOfARun_data and be read back with QFETCH.
Q_DECLARE_METATYPE(StepTestEnd)

namespace {

// The form, the recorder and the lookups all use this identity, so rows written under it are found
// again by its ModelNo and SerialNo.
const DeviceIdentity Pump{"EHA4-210315", "A137", "1.07"};

// The Diagnostics window on a simulated plant, every question answered Yes.
struct Diagnostics
{
    PlantChannel plant;
    // Members are built in declaration order: dir must exist before store takes a path in it,
    // store before recorder, and plant and recorder before form, which takes references to them.
    QTemporaryDir dir;
    OpenedStore store{dir.filePath("records.sqlite")};
    ServiceRecorder recorder{store};
    frmDiagnostics form{plant, Pump, recorder};
    // Collects what the form would have shown, so a test can count the notices and read their text
    // without any dialog opening.
    QList<Notice> notices;
    Diagnostics()
    {
        // Both hooks are replaced so that no modal dialog blocks the test; because askYesNo
        // returns true, every confirmation the form asks for goes ahead.
        form.showNotice = [this](const Notice& n) { notices.append(n); };
        form.askYesNo = [](const QString&, const QString&) { return true; };
        // The recorder files its rows under Pump, the same controller that aRunIsStoredInEnglish
        // later loads the records for.
        recorder.identity = [] { return Pump; };
        // Fills the fields by object name; aRunIsStoredInEnglish expects these values back in the
        // logged command as 20.0-40.0 % by 20.0 %, hold 1.0 s.
        for (const auto& [box, text] : {std::pair{"txtStart", "20"},
                                        {"txtEnd", "40"},
                                        {"txtStep", "20"},
                                        {"txtHold", "1"},
                                        {"txtSettle", "0.3"}})
            form.findChild<QLineEdit*>(box)->setText(QString::fromLatin1(text));
        // With round trip off, the plan has no moves back down, which keeps the run short enough
        // for the 15 s wait.
        form.findChild<QCheckBox*>("chkRoundTrip")->setChecked(false);
    }
};

} // namespace

void TestRecordsStayEnglish::initTestCase()
{
    // Sends user-scope INI settings into the temporary directory, so the windows do not read or
    // write the real user settings.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
    // If initTestCase fails, QtTest runs none of the tests; every check that the windows' text
    // differs from the English depends on this switch.
    QVERIFY2(UseLanguage(QLocale(QLocale::German, QLocale::Germany)), "the German catalogue is built in");
}

void TestRecordsStayEnglish::cleanupTestCase()
{
    // Restores English for anything that runs after the last test in this process.
    UseEnglish();
}

// Each row pairs an end state {outcome, steps done, steps planned, under way} with its English
// summary and English message; for example, ControllerLost with 2 of 6 done and under way reads
// "during step 3 of 6".
void TestRecordsStayEnglish::endOfARun_data()
{
    QTest::addColumn<StepTestEnd>("end");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("message");
    QTest::newRow("complete") << StepTestEnd{StepTestOutcome::Completed, 6, 6, false} << "Complete"
                              << "The test is complete.";
    QTest::newRow("stopped") << StepTestEnd{StepTestOutcome::Stopped, 1, 6, true}
                             << "Stopped by the user after step 1 of 6"
                             << "The test was stopped.";
    QTest::newRow("lost") << StepTestEnd{StepTestOutcome::ControllerLost, 2, 6, true}
                          << "Controller lost during step 3 of 6"
                          << "The controller was lost during the test.";
    QTest::newRow("refused") << StepTestEnd{StepTestOutcome::RemoteRefused, 0, 6, false}
                             << "Not started: remote control refused"
                             << "The controller refused remote control.";
}

// The records' wording is English; the window's is the translation, so it differs.
void TestRecordsStayEnglish::endOfARun()
{
    QFETCH(StepTestEnd, end);
    QFETCH(QString, summary);
    QFETCH(QString, message);
    QCOMPARE(EndSummary(end, Wording::English), summary);
    QCOMPARE(OutcomeMessage(end.outcome, Wording::English), message);
    // Without Wording::English the current language is used, which is German after initTestCase,
    // so the text must differ from the English.
    QVERIFY(EndSummary(end) != summary);
    QVERIFY(OutcomeMessage(end.outcome) != message);

    StepReportContent content;
    content.end = end;
    // A record built from report content takes the English end summary as its outcome.
    QCOMPARE(StepTestRecord(content, {}).outcome, summary);
    // Drops the full stop, so "The test is complete." becomes "The test is complete", and the log
    // detail then adds "; " and the save place after it.
    message.chop(1);
    QCOMPARE(StepTestLogDetail(end.outcome, "saved in /srv/pump 7"), message + "; saved in /srv/pump 7");
}

void TestRecordsStayEnglish::aRefusedStartIsLoggedInEnglish()
{
    Diagnostics w;
    // Makes the simulated plant answer the remote-control request with a failure, so the start is
    // refused.
    w.plant.remoteAck = {.sent = true, .fail = true};
    w.form.clickStart();
    // Exactly one notice is shown, the German refusal, while the log row below keeps the English
    // message with its full stop.
    QCOMPARE(w.notices.size(), 1);
    QVERIFY(w.notices[0].text != "The controller refused remote control."); // told in German
    const auto rows = LoggedRows(w.store);
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(rows[0].detail, QString("The controller refused remote control."));
}

void TestRecordsStayEnglish::aRunIsStoredInEnglish()
{
    Diagnostics w;
    w.form.clickStart();
    // Every question is answered yes, so clickStart leaves a run that is already going.
    QVERIFY(w.form.run() && w.form.run()->isRunning());
    QSignalSpy finished(w.form.run(), &StepTestRun::finished);
    // Spins the event loop for up to 15 s until the run emits finished.
    QVERIFY(finished.wait(15000));
    QCOMPARE(w.form.run()->outcome(), StepTestOutcome::Completed);
    // The cast reaches QDialog's reject, which closes the form as cancelled.
    static_cast<QDialog&>(w.form).reject(); // closed unsaved: its row and its test go into the records

    const auto rows = LoggedRows(w.store);
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(rows[0].command, QString("step test 20.0-40.0 % by 20.0 %, hold 1.0 s"));
    // The English message loses its full stop and gets "; not saved" added, just as
    // StepTestLogDetail joins in endOfARun.
    QCOMPARE(rows[0].detail, QString("The test is complete; not saved"));
    // The step test is looked up by model and serial number, and its outcome must be the English
    // summary.
    const ControllerRecords records = LoadControllerRecords(w.store, Pump.ModelNo, Pump.SerialNo);
    QCOMPARE(records.stepTests.size(), std::size_t(1));
    QCOMPARE(records.stepTests[0].outcome, QString("Complete"));
}

void TestRecordsStayEnglish::theTimelineIsExportedInEnglish()
{
    QTemporaryDir dir;
    // One path is shared: the inner block writes the store and closes it when it goes out of
    // scope, before frmDevices opens the same file.
    const QString path = dir.filePath("records.sqlite");
    {
        OpenedStore store(path);
        // A fixed UTC time, so the entries are one and two minutes after the visit opens.
        const QDateTime nine(QDate(2026, 11, 2), QTime(9, 0), Qt::UTC);
        const auto visit = store.beginVisit({Pump, "/dev/ttyUSB0", "bench-3", {}, nine});
        QVERIFY(visit);
        ParameterSnapshot block;
        block.identity = Pump;
        block.visitId = visit;
        block.timeUtc = nine.addSecs(60);
        // Two fields, which the export reports as "2 fields".
        block.fields = {{"SPZero", "0"}, {"PulseDelay", "100"}};
        // The add calls return nothing on success, so the negation checks that each entry was
        // stored.
        QVERIFY(!store.addSnapshot(block));
        ActionContext why;
        why.visitId = visit;
        // The reason is exported after "reason:" in the action's row.
        why.reason = "hunting at 40 %";
        QVERIFY(
            !store.addAction({nine.addSecs(120), "/dev/ttyUSB0", Pump, "%R1", ServiceOutcome::Ok, {}}, why));
    }
    frmDevices window(path);
    // The spy is attached before the selection, since the controller is only shown once the list
    // has loaded; the test waits up to 5 s for it.
    QSignalSpy shown(&window, &frmDevices::controllerShown);
    window.selectWhenListed(Pump.ModelNo, Pump.SerialNo);
    QVERIFY(shown.wait(5000));
    auto* timeline = window.findChild<QTableWidget*>("grdTimeline");
    // Three rows: the visit, the parameter snapshot and the action.
    QCOMPARE(timeline->rowCount(), 3);
    // The visit's kind, which the export writes as "Visit", must read differently in the German
    // window.
    QVERIFY(timeline->item(2, 1)->text() != "Visit"); // shown in German

    const QString file = dir.filePath("timeline.csv");
    // Returns the path directly, so no file dialog opens.
    window.askExportPath = [&] { return file; };
    window.clickExport();
    QFile csv(file);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray content = csv.readAll();
    // Each row is checked with contains, so neither the order of rows nor the leading time column
    // is fixed; rows end in CRLF, and the visit's detail is quoted because it holds a comma.
    for (const char* row :
         {",action,%R1,OK; reason: hunting at 40 %\r\n", ",parameters,Parameters as found,2 fields\r\n",
          ",visit,Visit,\"(no technician named) on bench-3, /dev/ttyUSB0; still open\"\r\n"})
        QVERIFY2(content.contains(row), content.constData());
}

QTEST_MAIN(TestRecordsStayEnglish)
#include "tst_RecordsStayEnglish.moc"
