/*
 * Tests the frmDiagnostics window against a simulated plant and a real records store in a
 * temporary folder. The Window fixture replaces the dialogs with hooks: notices are collected,
 * questions are recorded, and yes or no answers are taken from a queue. A test drives the form
 * through clickStart, clickSave and clickCompare, then checks the labels, the results table, the
 * files written, the service log rows and what reached the plant.
 */
#include "Fifo.h"
#include "FileKind.h"
#include "PlantChannel.h"
#include "RecordRows.h"
#include "ServiceLogTab.h"
#include "frmDiagnostics.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

class TestFrmDiagnostics : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void badSettingIsNamedAndNothingIsSent();
    void runShowsFiguresAndSavesThreeFiles();
    void closingDuringARunStopsIt();
    void nothingMovesWithoutConsent();
    void unsavedResultsAreNeverDroppedSilently();
    void aStartThatFailsKeepsTheEarlierRun();
    void baselineMustHoldTheSameSteps();
    void smallStepsFillTheSequence();

private:
    // initTestCase points QSettings here, so the windows never touch the user's stored settings.
    QTemporaryDir settings_; // where the windows keep their places
    // Members are built in the order they are declared. log needs dir, recorder needs log, and
    // form needs plant and recorder, so this order must not change.
    struct Window
    {
        PlantChannel plant;
        QTemporaryDir dir;
        OpenedStore log{dir.filePath("records.sqlite")};
        ServiceRecorder recorder{log};
        frmDiagnostics form{plant, DeviceIdentity{"EHA4-210315", "A137", "1.07"}, recorder};
        QList<Notice> notices;
        QStringList questions;
        // Each yes or no question takes the next answer from this list.
        QList<bool> answers; // given in turn; yes when none is left
        Window()
        {
            form.showNotice = [this](const Notice& n) { notices.append(n); };
            form.askYesNo = [this](const QString& text, const QString&) {
                questions.append(text);
                return answers.isEmpty() || answers.takeFirst();
            };
            recorder.identity = [] { return DeviceIdentity{"EHA4-210315", "A137", "1.07"}; };
            set("txtStart", "20");
            set("txtEnd", "40");
            set("txtStep", "20");
            set("txtHold", "1");
            // Round trip is off, so the default test is a single 20 → 40 % move with a 1 s hold
            // and a 0.3 s settle.
            form.findChild<QCheckBox*>("chkRoundTrip")->setChecked(false);
            set("txtSettle", "0.3");
        }
        // Starts a run and waits for its end.
        bool runToEnd()
        {
            form.clickStart();
            // Returns false when the start did not produce a running run, for example when consent
            // was refused or a setting was rejected.
            if (!form.run() || !form.run()->isRunning())
                return false;
            QSignalSpy finished(form.run(), &StepTestRun::finished);
            return finished.wait(15000);
        }
        QString text(const char* name) { return form.findChild<QLabel*>(name)->text(); }
        void set(const char* box, const QString& text) { form.findChild<QLineEdit*>(box)->setText(text); }
    };
};

void TestFrmDiagnostics::initTestCase()
{
    // Runs before any test creates a Window, so that even the first form reads and writes settings
    // in the temporary folder.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
}

void TestFrmDiagnostics::badSettingIsNamedAndNothingIsSent()
{
    Window w;
    // A hold of 0.5 is rejected and a hold of 1 is accepted. Each rejection adds its own notice,
    // which names the field first.
    w.set("txtHold", "0.5");
    w.form.clickStart();
    QCOMPARE(w.notices.size(), 1);
    QVERIFY(w.notices[0].text.startsWith("Hold"));
    w.set("txtHold", "1");
    w.set("txtStep", "abc");
    w.form.clickStart();
    QVERIFY(w.notices[1].text.startsWith("Step"));
    QVERIFY(w.plant.exchanged.isEmpty() && w.plant.written.isEmpty());
}

void TestFrmDiagnostics::runShowsFiguresAndSavesThreeFiles()
{
    Window w;
    w.form.clickStart();
    QVERIFY(w.form.run());
    QSignalSpy finished(w.form.run(), &StepTestRun::finished);
    QVERIFY(finished.wait(8000));
    QVERIFY(w.notices.isEmpty());
    auto* table = w.form.findChild<QTableWidget*>("grdResults");
    QCOMPARE(table->rowCount(), 1);
    // Column 2 shows where the move ends, in the same one-decimal form the settings use.
    QCOMPARE(table->item(0, 2)->text(), QString("40.0"));
    QVERIFY(!table->item(0, 4)->text().isEmpty()); // T63
    QCOMPARE(w.form.findChild<QProgressBar*>("prgSteps")->text(), QString("1 of 1 steps done"));

    // A folder whose samples.csv is a pipe is refused before any file is written, with the path
    // named, and the dialog comes again for another folder.
    QTemporaryDir dir;
    const QString refused = dir.filePath("pump 6");
    const QString pipe = QDir(refused).filePath("samples.csv");
    // Tests that need a named pipe skip themselves when one cannot be made.
    if (!QDir().mkpath(refused) || !MakeFifo(pipe))
        QSKIP("no named pipes on this platform");
    const QString folder = dir.filePath("pump 7");
    // The first folder offered is refused. The dialog then offers the second folder, and an empty
    // answer would stop the save.
    QStringList answers{refused, folder};
    w.form.askSaveFolder = [&] { return answers.isEmpty() ? QString() : answers.takeFirst(); };
    QSignalSpy saved(&w.form, &frmDiagnostics::testSaved);
    w.form.clickSave();
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved[0][0].toString(), folder);
    QCOMPARE(w.notices.size(), 2);
    QVERIFY2(w.notices[0].text.startsWith("The test could not be saved.\n" + QDir::toNativeSeparators(pipe)),
             qPrintable(w.notices[0].text));
    // The refused folder still holds only the pipe, which shows that nothing was written before
    // the refusal.
    QCOMPARE(QDir(refused).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"samples.csv"});
    QCOMPARE(FileKind(pipe), QString("pipe"));
    for (const char* name : {"results.csv", "samples.csv", "report.pdf"})
        QVERIFY2(QFile::exists(QDir(folder).filePath(name)), name);

    // The saved results as the baseline: every change is zero and nothing is marked.
    w.form.askBaselineFile = [&] { return QDir(folder).filePath("results.csv"); };
    w.form.clickCompare();
    // Compared with its own results, the change in T63 is exactly zero.
    QVERIFY(table->item(0, 4)->text().contains("+0.000"));

    // The saved test is one row of the service log, with its folder; the log tab shows it.
    const auto rows = LoggedRows(w.log);
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(rows[0].outcome, ServiceOutcome::Ok);
    // A saved test gives one Ok row. Its command names the range and its detail names the folder.
    QVERIFY(rows[0].command.startsWith("step test 20.0-40.0 %"));
    QVERIFY2(rows[0].detail.startsWith("The test is complete; saved in "), qPrintable(rows[0].detail));
    QVERIFY(rows[0].detail.endsWith("pump 7"));
    QCOMPARE(w.form.serviceLogTab()->shown().size(), std::size_t(1));
    QCOMPARE(w.text("lblOutcome"), QString("Complete"));
    QVERIFY(w.text("lblBaseline").contains("pump 7"));
}

void TestFrmDiagnostics::closingDuringARunStopsIt()
{
    Window w;
    w.form.show();
    w.form.clickStart();
    // Waiting until more than two writes have happened makes sure the close arrives while the run
    // is sending set points and queries.
    QTRY_VERIFY(w.plant.written.size() > 2);
    w.form.close();
    // Closing stops the run right away, and the run still leaves remote control.
    QVERIFY(!w.form.run()->isRunning());
    QCOMPARE(w.plant.exchanged.last(), QByteArray("%C1\r"));
}

void TestFrmDiagnostics::nothingMovesWithoutConsent()
{
    Window w;
    // A No to the consent question stops the run before anything reaches the plant.
    w.answers = {false};
    w.form.clickStart();
    QCOMPARE(w.questions,
             QStringList{"The actuator will move from 20.0 % to 40.0 %. Is the process isolated?"});
    QVERIFY(!w.form.run());
    QVERIFY(w.plant.exchanged.isEmpty() && w.plant.written.isEmpty());
}

void TestFrmDiagnostics::unsavedResultsAreNeverDroppedSilently()
{
    Window w;
    w.form.show();
    QVERIFY(w.runToEnd());
    const StepTestRun* first = w.form.run();
    const auto sent = w.plant.exchanged.size();

    // Start, then Esc: both ask first; No keeps the results, the window and the controller still.
    w.answers = {false, false};
    w.form.clickStart();
    QTest::keyClick(&w.form, Qt::Key_Escape);
    QCOMPARE(w.questions.mid(1), (QStringList{"Discard the unsaved test?", "Discard the unsaved test?"}));
    QCOMPARE(w.form.run(), first);
    QCOMPARE(w.plant.exchanged.size(), sent);
    QVERIFY(w.form.isVisible());
    // An unsaved, undiscarded run has no log row yet.
    QVERIFY(LoggedRows(w.log).empty());

    // Yes: the window closes and the run's one row says it was not saved.
    w.form.close();
    QVERIFY(!w.form.isVisible());
    const auto rows = LoggedRows(w.log);
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(rows[0].detail, QString("The test is complete; not saved"));
}

void TestFrmDiagnostics::aStartThatFailsKeepsTheEarlierRun()
{
    Window w;
    QVERIFY(w.runToEnd());
    const StepTestRun* first = w.form.run();
    auto* table = w.form.findChild<QTableWidget*>("grdResults");
    const QString t63 = table->item(0, 4)->text();

    // Start asks about discarding and about consent. Both get Yes, then the plant refuses remote
    // control.
    w.plant.remoteAck = {.sent = true, .fail = true};
    w.form.clickStart();
    // The failed start keeps the earlier run, its table and its Save button.
    QCOMPARE(w.form.run(), first);
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 4)->text(), t63);
    QVERIFY(w.form.findChild<QPushButton*>("cmdSave")->isEnabled());
    QCOMPARE(w.notices.last().text, QString("The controller refused remote control."));
    // The refusal is logged; the earlier run is still unsaved and has no row yet.
    const auto rows = LoggedRows(w.log);
    QCOMPARE(rows.size(), std::size_t(1));
    // The refusal is logged as Fail. The earlier run has no row because it was neither saved nor
    // discarded.
    QCOMPARE(rows[0].outcome, ServiceOutcome::Fail);
}

void TestFrmDiagnostics::baselineMustHoldTheSameSteps()
{
    Window w;
    QTemporaryDir dir;
    const auto write = [&](const char* name, const QByteArray& content) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
    };
    // This header names each column of a results file that can be loaded as a baseline.
    const QByteArray header = "step,from_pct,to_pct,dead_time_s,t63_s,t86_s,t98_s,overshoot_pct,"
                              "final_error_pct,settling_s,gain\n";
    // other.csv holds a 0 → 25 % step, which does not match this test's 20 → 40 % step.
    QVERIFY(write("other.csv", header + "1,0.0,25.0,0.1,0.2,0.3,0.4,0.0,0.0,0.5,1.0\n"));
    QVERIFY(write("results.csv", header + "1,20.0,40.0,0.1,0.2,0.3,0.4,0.0,0.0,0.5,1.0\n"));
    // A samples file sits next to results.csv in the same folder.
    QVERIFY(write("samples.csv", "t_s,sp_pct,pv_pct,step\n0.000,20.0,20.0,0\n0.025,40.0,20.0,1\n"));

    w.form.askBaselineFile = [&] { return dir.filePath("other.csv"); };
    w.form.clickCompare();
    QVERIFY2(w.notices.last().text.endsWith("has other steps than this test."),
             qPrintable(w.notices.last().text));
    QCOMPARE(w.text("lblBaseline"), QString("No baseline"));

    w.form.askBaselineFile = [&] { return dir.filePath("results.csv"); };
    w.form.clickCompare();
    QVERIFY(w.text("lblBaseline")
                .startsWith("Baseline: " + QDir::toNativeSeparators(dir.filePath("results.csv"))));
    auto* clear = w.form.findChild<QPushButton*>("cmdClearBaseline");
    QVERIFY(clear->isEnabled());

    // Settings changed since: the test does not start against a baseline of other steps.
    w.set("txtEnd", "60");
    w.form.clickStart();
    QVERIFY(!w.form.run());
    QVERIFY(w.notices.last().text.contains("has other steps than this test"));
    QVERIFY(w.plant.exchanged.isEmpty());

    // Clearing removes the baseline and disables the button until another one is loaded.
    clear->click();
    QCOMPARE(w.text("lblBaseline"), QString("No baseline"));
    QVERIFY(!clear->isEnabled());
}

void TestFrmDiagnostics::smallStepsFillTheSequence()
{
    Window w;
    // With a start of 99.5, the generated sequence goes up to 100.0 and then down, each step 0.5.
    w.set("txtStart", "99.5");
    w.form.findChild<QPushButton*>("cmdSmallSteps")->click();
    const QString sequence = w.form.findChild<QLineEdit*>("txtSequence")->text();
    QVERIFY2(sequence.startsWith("99.5, 100.0, 99.5, 99.0, 99.5"), qPrintable(sequence));
    // The sequence takes the place of End, Step and Round trip.
    QVERIFY(!w.form.findChild<QLineEdit*>("txtEnd")->isEnabled());
    QVERIFY(!w.form.findChild<QCheckBox*>("chkRoundTrip")->isEnabled());
    QVERIFY(w.form.findChild<QLineEdit*>("txtStart")->isEnabled());

    // The question names 20.0 % and 22.0 %, both taken from the typed sequence, and answering No
    // keeps the run from starting.
    w.set("txtSequence", "20, 22, 20");
    w.answers = {false};
    w.form.clickStart();
    QCOMPARE(w.questions.last(),
             QString("The actuator will move from 20.0 % to 22.0 %. Is the process isolated?"));
}

// Widgets need a full application object, unlike the run tests.
QTEST_MAIN(TestFrmDiagnostics)
#include "tst_frmDiagnostics.moc"
