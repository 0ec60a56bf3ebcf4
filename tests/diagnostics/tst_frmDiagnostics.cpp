#include "Fifo.h"
#include "FileKind.h"
#include "PlantChannel.h"
#include "ServiceLogTab.h"
#include "frmDiagnostics.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

class TestFrmDiagnostics : public QObject
{
    Q_OBJECT
private slots:
    void badSettingIsNamedAndNothingIsSent();
    void runShowsFiguresAndSavesThreeFiles();
    void closingDuringARunStopsIt();

private:
    struct Window
    {
        PlantChannel plant;
        QTemporaryDir dir;
        ServiceLog log{dir.filePath("service-log.csv")};
        ServiceRecorder recorder{log};
        frmDiagnostics form{plant, DeviceIdentity{"EHA4-210315", "A137", "1.07"}, recorder};
        QList<Notice> notices;
        Window()
        {
            form.showNotice = [this](const Notice& n) { notices.append(n); };
            recorder.identity = [] { return DeviceIdentity{"EHA4-210315", "A137", "1.07"}; };
            set("txtStart", "20");
            set("txtEnd", "40");
            set("txtStep", "20");
            set("txtHold", "1");
            form.findChild<QCheckBox*>("chkRoundTrip")->setChecked(false);
        }
        void set(const char* box, const QString& text) { form.findChild<QLineEdit*>(box)->setText(text); }
    };
};

void TestFrmDiagnostics::badSettingIsNamedAndNothingIsSent()
{
    Window w;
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
    QCOMPARE(table->item(0, 2)->text(), QString("40.0"));
    QVERIFY(!table->item(0, 4)->text().isEmpty()); // T63
    QCOMPARE(w.form.findChild<QProgressBar*>("prgSteps")->text(), QString("1 of 1 steps done"));

    // A folder whose samples.csv is a pipe is refused before any file is written, with the path
    // named, and the dialog comes again for another folder.
    QTemporaryDir dir;
    const QString refused = dir.filePath("pump 6");
    const QString pipe = QDir(refused).filePath("samples.csv");
    if (!QDir().mkpath(refused) || !MakeFifo(pipe))
        QSKIP("no named pipes on this platform");
    const QString folder = dir.filePath("pump 7");
    QStringList answers{refused, folder};
    w.form.askSaveFolder = [&] { return answers.isEmpty() ? QString() : answers.takeFirst(); };
    QSignalSpy saved(&w.form, &frmDiagnostics::testSaved);
    w.form.clickSave();
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved[0][0].toString(), folder);
    QCOMPARE(w.notices.size(), 2);
    QVERIFY2(w.notices[0].text.startsWith("The test could not be saved.\n" + QDir::toNativeSeparators(pipe)),
             qPrintable(w.notices[0].text));
    QCOMPARE(QDir(refused).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"samples.csv"});
    QCOMPARE(FileKind(pipe), QString("pipe"));
    for (const char* name : {"results.csv", "samples.csv", "report.pdf"})
        QVERIFY2(QFile::exists(QDir(folder).filePath(name)), name);

    // The saved results as the baseline: every change is zero and nothing is marked.
    w.form.askBaselineFile = [&] { return QDir(folder).filePath("results.csv"); };
    w.form.clickCompare();
    QVERIFY(table->item(0, 4)->text().contains("+0.000"));

    // The test and its folder are in the service log, and the log tab shows them newest first.
    const auto rows = w.log.read();
    QCOMPARE(rows.size(), std::size_t(2));
    QCOMPARE(rows[0].outcome, ServiceOutcome::Ok);
    QVERIFY(rows[0].command.startsWith("step test 20.0-40.0 %"));
    QVERIFY(rows[1].detail.endsWith("pump 7"));
    QCOMPARE(w.form.serviceLogTab()->shown().size(), std::size_t(2));
    QCOMPARE(w.form.serviceLogTab()->shown().front().detail, rows[1].detail);
}

void TestFrmDiagnostics::closingDuringARunStopsIt()
{
    Window w;
    w.form.show();
    w.form.clickStart();
    QTRY_VERIFY(w.plant.written.size() > 2);
    w.form.close();
    QVERIFY(!w.form.run()->isRunning());
    QCOMPARE(w.plant.exchanged.last(), QByteArray("%C1\r"));
}

QTEST_MAIN(TestFrmDiagnostics)
#include "tst_frmDiagnostics.moc"
