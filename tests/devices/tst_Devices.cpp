/*
 * Tests the service records of controllers from the stored data up to the window and the printed
 * report. fill writes two controllers into a fresh store file, and most tests load the pump's
 * records from it and check the timeline, the parameter comparison, the step-test trend and the
 * visit report built from them. The frmDevices window opens the same file on its own and answers
 * through signals, so its test waits on listShown and controllerShown. initTestCase points
 * QSettings at a temporary directory before any window is made, and each test uses its own file
 * name in dir_.
 */
#include "DeviceTimeline.h"
#include "RecordRows.h"
#include "VisitReport.h"
#include "frmDevices.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

class TestDevices : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void timelineOfAController();
    void parameterBlocksSideBySide();
    void trendOfCompleteTests();
    void windowListsSearchesAndShowsAController();
    void visitReport();
    void aWindowOnlyReads();

private:
    QTemporaryDir settings_; // where the windows keep their places
    QTemporaryDir dir_;
};

namespace {

// Both share model and firmware and differ only in serial, so a lookup by model and serial
// separates them and a search for "B4" finds the valve alone.
const DeviceIdentity Pump{"EHA4-210315", "A137", "1.07"};
const DeviceIdentity Valve{"EHA4-210315", "B402", "1.07"};

QDateTime at(int day, int hour)
{
    // Times are UTC, so the newest-first ordering and the day filter do not depend on the local
    // time zone.
    return QDateTime(QDate(2026, 11, day), QTime(hour, 0), Qt::UTC);
}

// Only PulseDelay varies between blocks, so a comparison of two blocks differs at field index 1
// alone; a nullopt visit makes a block that belongs to no visit.
ParameterSnapshot block(std::optional<qint64> visit, QDateTime when, SnapshotTag tag, int pulseDelay)
{
    ParameterSnapshot s;
    s.identity = Pump;
    s.visitId = visit;
    s.timeUtc = when;
    s.tag = tag;
    s.fields = {{"SPZero", "0"}, {"PulseDelay", QString::number(pulseDelay)}, {"pswd", "****"}};
    return s;
}

// One figure at step 1; an incomplete test keeps that figure but must still be left out of the
// trend.
StoredStepTest test(QDateTime when, double t63, bool complete)
{
    StoredStepTest t;
    t.identity = Pump;
    t.timeUtc = when;
    t.settings = "step test 0.0-100.0 % by 25.0 %, hold 8.0 s";
    t.outcome = complete ? "Complete" : "Stopped by the user after step 1 of 8";
    t.complete = complete;
    StoredStepFigures f;
    f.step = 1;
    f.toPct = 25.0;
    f.deadTimeS = 0.3;
    f.t63S = t63;
    t.figures = {f};
    return t;
}

// Two controllers: the pump with two visits, actions, blocks and tests; the valve with one action.
void fill(RecordsStore& store)
{
    // The store's add and end calls return a value that is false on success, while beginVisit
    // returns a visit id that is true on success.
    VisitStart start{Pump, "/dev/ttyUSB0", "bench-3", "r.okafor", at(2, 9)};
    const auto first = store.beginVisit(start);
    QVERIFY(first);
    QVERIFY(!store.addSnapshot(block(first, at(2, 9), SnapshotTag::AsFound, 100)));
    ServiceLogEntry upload{at(2, 10), "/dev/ttyUSB0",     Pump,
                           "*P1...",  ServiceOutcome::Ok, "PulseDelay 100→120"};
    ActionContext why;
    why.visitId = first;
    why.reason = "hunting at 40 %";
    QVERIFY(!store.addAction(upload, why));
    QVERIFY(!store.addSnapshot(block(first, at(2, 10), SnapshotTag::AsLeft, 120)));
    // Only the first visit is closed; the second, begun at a later time with the same start data,
    // stays open.
    QVERIFY(!store.endVisit(*first, VisitEnd::Closed, at(2, 11)));
    QVERIFY(!store.addStepTest(test(at(2, 10), 1.0, true)));
    QVERIFY(!store.addStepTest(test(at(20, 10), 1.5, true)));
    QVERIFY(!store.addStepTest(test(at(21, 10), 2.0, false)));
    // Reusing start with a later time begins the pump's second visit.
    start.timeUtc = at(20, 9);
    QVERIFY(store.beginVisit(start));
    QVERIFY(!store.addRecording({Pump, at(3, 9), "/srv/pump-a137.txt", 6000, 600.0}));
    ServiceLogEntry other{at(5, 8), "/dev/ttyUSB1", Valve, "%R1", ServiceOutcome::Fail, {}};
    QVERIFY(!store.addAction(other));
}

} // namespace

void TestDevices::initTestCase()
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
}

void TestDevices::timelineOfAController()
{
    OpenedStore store(dir_.filePath("timeline.sqlite"));
    fill(store);
    const ControllerRecords r = LoadControllerRecords(store, Pump.ModelNo, Pump.SerialNo);

    const auto all = Timeline(r, TimelineKind::All);
    // Two visits, one action, two blocks, three tests and one recording make 9 rows; the valve's
    // action is not among them.
    QCOMPARE(all.size(), std::size_t(2 + 1 + 2 + 3 + 1));
    const auto recordings = Timeline(r, TimelineKind::Recordings);
    QCOMPARE(recordings.size(), std::size_t(1));
    QCOMPARE(recordings[0].detail, QString("/srv/pump-a137.txt: 6000 samples, 600 s"));
    QVERIFY(std::is_sorted(all.begin(), all.end(), [](auto& a, auto& b) { return a.timeUtc > b.timeUtc; }));
    const auto actions = Timeline(r, TimelineKind::Actions);
    QCOMPARE(actions.size(), std::size_t(1));
    QCOMPARE(actions[0].detail, QString("OK, PulseDelay 100→120; reason: hunting at 40 %"));
    // A date restricts the rows to that day.
    QCOMPARE(Timeline(r, TimelineKind::All, QDate(2026, 11, 20)).size(), std::size_t(3));

    // A detail a spreadsheet would run is written as text.
    TimelineRow formula{at(1, 1), TimelineKind::Actions, "=HYPERLINK(\"x\")", "+1"};
    const QByteArray csv = TimelineCsv({formula});
    // The CSV opens with a UTF-8 byte order mark and a header and ends lines with CRLF; a cell
    // starting with = or + gets a leading apostrophe, and quotes inside a cell are doubled.
    QVERIFY(csv.startsWith("\xEF\xBB\xBFtime_utc,kind,what,detail\r\n"));
    QVERIFY2(csv.contains(",\"'=HYPERLINK(\"\"x\"\")\",'+1\r\n"), csv.constData());
}

void TestDevices::parameterBlocksSideBySide()
{
    ControllerRecords r;
    r.snapshots = {block(1, at(2, 9), SnapshotTag::AsFound, 100),
                   block(1, at(2, 10), SnapshotTag::AsLeft, 120),
                   block(std::nullopt, at(1, 9), SnapshotTag::AsFound, 90)};
    // The as-found and as-left blocks of one visit are paired by index, and the block without a
    // visit is passed over; records without blocks give no pair.
    const auto pair = DefaultComparison(r);
    QVERIFY(pair);
    QCOMPARE(pair->first, std::size_t(0));
    QCOMPARE(pair->second, std::size_t(1));
    const auto fields = CompareSnapshots(r.snapshots[0], r.snapshots[1]);
    QCOMPARE(fields.size(), std::size_t(3));
    QVERIFY(!fields[0].changed);
    QVERIFY(fields[1].changed);
    QCOMPARE(fields[1].left + "→" + fields[1].right, QString("100→120"));
    QVERIFY(!DefaultComparison(ControllerRecords{}));
}

void TestDevices::trendOfCompleteTests()
{
    ControllerRecords r;
    // The tests are given out of time order, with the earliest one at index 1 marked as the
    // reference, so trend[0] being that test shows the trend sorts by time.
    r.stepTests = {test(at(20, 10), 1.5, true), test(at(2, 10), 1.0, true), test(at(21, 10), 2.0, false)};
    r.stepTests[1].reference = true;
    const auto trend = StepTrend(r);
    QCOMPARE(trend.size(), std::size_t(2)); // the stopped test is no point of the trend
    QCOMPARE(trend[0].t63S, std::optional<double>(1.0));
    QVERIFY(trend[0].reference);
    QCOMPARE(trend[1].t63S, std::optional<double>(1.5));
    QVERIFY(!trend[1].t98S);
}

void TestDevices::windowListsSearchesAndShowsAController()
{
    const QString path = dir_.filePath("window.sqlite");
    {
        OpenedStore store(path);
        fill(store);
    }
    // The spies are set up before the wait, and selectWhenListed before the list arrives, so
    // neither signal can be missed.
    frmDevices window(path);
    QSignalSpy listed(&window, &frmDevices::listShown);
    window.selectWhenListed(Pump.ModelNo, Pump.SerialNo);
    QSignalSpy shown(&window, &frmDevices::controllerShown);
    QVERIFY(listed.wait(5000));
    QCOMPARE(window.listed().size(), std::size_t(2));
    // The connected controller is selected and its records shown.
    QVERIFY(shown.count() > 0 || shown.wait(5000));
    QCOMPARE(window.selected().summary.serial, QString("A137"));
    auto* timeline = window.findChild<QTableWidget*>("grdTimeline");
    QCOMPARE(timeline->rowCount(), 9);
    auto* compare = window.findChild<QTableWidget*>("grdCompare");
    QCOMPARE(compare->rowCount(), 3);
    // Column 2 holds the as-left value, and a changed field's name in column 0 is bold.
    QCOMPARE(compare->item(1, 2)->text(), QString("120"));
    QVERIFY(compare->item(1, 0)->font().bold()); // the changed field is marked
    QVERIFY(!compare->item(0, 0)->font().bold());

    // A later complete test made the reference, through the program's writing connection.
    OpenedStore writer(path);
    // The window itself never writes; marking a reference goes through this callback to a separate
    // writing connection.
    window.makeReference = [&](qint64 id) { return writer.makeReference(id); };
    auto* tests = window.findChild<QTableWidget*>("grdTests");
    auto* reference = window.findChild<QPushButton*>("cmdReference");
    // The button is enabled only for a complete test that is not already the reference.
    tests->setCurrentCell(0, 0);
    QVERIFY(!reference->isEnabled()); // the reference already
    tests->setCurrentCell(2, 0);
    QVERIFY(!reference->isEnabled()); // not complete
    tests->setCurrentCell(1, 0);
    QVERIFY(reference->isEnabled());
    shown.clear();
    reference->click();
    // After the click the records are shown again and the reference mark in column 3 moves to row
    // 1.
    QVERIFY(shown.wait(5000));
    QCOMPARE(tests->item(1, 3)->text(), QString("yes"));
    QCOMPARE(tests->item(0, 3)->text(), QString());

    // A search by the start of the serial number.
    window.findChild<QLineEdit*>("txtSearch")->setText("B4");
    QVERIFY(listed.wait(5000));
    QCOMPARE(window.listed().size(), std::size_t(1));
    QCOMPARE(window.listed()[0].serial, QString("B402"));
}

void TestDevices::visitReport()
{
    OpenedStore store(dir_.filePath("report.sqlite"));
    fill(store);
    const ControllerRecords r = LoadControllerRecords(store, Pump.ModelNo, Pump.SerialNo);
    // Empty records give an empty report.
    QVERIFY(VisitReportPdf(ControllerRecords{}).isEmpty());
    // The first visit: the change, its reason, as found and as left.
    const auto first = std::min_element(r.visits.begin(), r.visits.end(), [](auto& a, auto& b) {
                           return a.startedUtc < b.startedUtc;
                       })->id;
    const QString pdf = dir_.filePath("visit.pdf");
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(VisitReportPdf(r, first));
    file.close();
    QProcess text;
    // pdftotext must be on the path; -layout keeps each printed line together and "-" sends the
    // text to standard output.
    text.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(text.waitForFinished(30000));
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    // The masked password appears in the report as stored.
    for (const char* expected :
         {"Visit report", "EHA4-210315, serial No. A137", "r.okafor", "Reason: hunting at 40 %",
          "As found 2026-11-0", "PulseDelay", "(changed)", "****"})
        QVERIFY2(page.contains(QString::fromUtf8(expected)),
                 qPrintable(QString::fromUtf8(expected) + " not in:\n" + page));
}

void TestDevices::aWindowOnlyReads()
{
    RecordsStore none(dir_.filePath("none.sqlite"));
    // Opening a missing file to read fails without creating it.
    QCOMPARE(none.openToRead().state, StoreOpening::State::Failed);
    QVERIFY(!QFile::exists(dir_.filePath("none.sqlite"))); // nothing made by a reader

    const QString path = dir_.filePath("read.sqlite");
    {
        OpenedStore store(path);
        fill(store);
    }
    RecordsStore reader(path);
    const StoreOpening opened = reader.openToRead();
    QCOMPARE(opened.state, StoreOpening::State::ReadOnly);
    QVERIFY(opened.message.isEmpty());
    QCOMPARE(reader.controllers().size(), std::size_t(2));
    // A reader refuses to write, so addAction returns a value that is true.
    QVERIFY(reader.addAction(ServiceLogEntry{at(9, 9), "", Pump, "#A", ServiceOutcome::Ok, {}}));
}

QTEST_MAIN(TestDevices)
#include "tst_Devices.moc"
