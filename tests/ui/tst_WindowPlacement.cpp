/*
 * Checks where and how large a window opens. FittedSize and ShowsOnScreens are checked through
 * data rows on plain sizes and rectangles. PlaceWindow is then checked on a real main window on
 * the primary screen of the platform the test runs on. User settings live in a temporary folder
 * and are emptied before each test, so a place kept by one test cannot reach the next. The restore
 * tests build two windows in turn under the same key, close the first at a chosen place, and
 * compare where the second opens.
 */
#include "SimulatedPort.h"
#include "WindowPlacement.h"
#include "frmMain.h"

#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// Where a window opens: the rules on plain rectangles, then the main window on the test's screen.
class TestWindowPlacement : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void fittedSize_data();
    void fittedSize();
    void showsOnScreens_data();
    void showsOnScreens();
    void mainWindowOpensWithinTheScreen();
    void keptPlaceIsRestored();
    void keptPlaceOffEveryScreenIsNotRestored();

private:
    // Holds the user-scope settings for the whole run. It lives as long as the test object, so the
    // path handed to QSettings in initTestCase stays valid until the last test ends.
    QTemporaryDir settings_;
};

namespace {
// The geometry a main window opens at, after the place it was kept at when closed, if any.
QRect openedMainWindow(const std::optional<QRect>& closedAt = {})
{
    // With a place given, a first window is shown at that place and closed, which is the step
    // expected to keep it. That window and its port are destroyed at the end of this block, before
    // the second pair is built under the same key.
    if (closedAt) {
        SimulatedPort port(3);
        frmMain window(port);
        PlaceWindow(&window, QStringLiteral("main"), WindowFit::Proportional);
        window.setGeometry(*closedAt);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window did not show");
        window.close();
    }
    SimulatedPort port(3);
    frmMain window(port);
    PlaceWindow(&window, QStringLiteral("main"), WindowFit::Proportional);
    return window.geometry();
}
} // namespace

void TestWindowPlacement::initTestCase()
{
    // Points user-scope INI settings into the temporary folder, so no test reads or writes the
    // real user's settings.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
}

void TestWindowPlacement::init()
{
    // Empties the application's settings before every test function, so each one starts with no
    // kept window place.
    QSettings(QSettings::IniFormat, QSettings::UserScope, "Tessavar", "Tessavar").clear();
}

void TestWindowPlacement::fittedSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<WindowFit>("fit");
    QTest::addColumn<QSize>("fitted");

    const QSize main(1017, 661);
    QTest::newRow("room to spare: never larger")
        << main << QSize(1920, 1050) << WindowFit::Proportional << main;
    // The expected size keeps the laid-out proportions, with the room's height of 517 as the
    // bound. 1017 × 517 / 661 is about 795.4, given as 795.
    QTest::newRow("1920x1080 at scale 2")
        << main << QSize(960, 517) << WindowFit::Proportional << QSize(795, 517);
    // Height bounds again: 1017 × 377 / 661 is about 580.0.
    QTest::newRow("1280x800 at scale 2")
        << main << QSize(640, 377) << WindowFit::Proportional << QSize(580, 377);
    // Here the width bounds instead: 661 × 500 / 1017 is about 325.0, so the window is 500 wide
    // and 325 high.
    QTest::newRow("narrow") << main << QSize(500, 1000) << WindowFit::Proportional << QSize(500, 325);
    // EachSide cuts each side to the room on its own, so 1100x640 becomes 960x517 and the
    // proportions are not kept.
    QTest::newRow("each side") << QSize(1100, 640) << QSize(960, 517) << WindowFit::EachSide
                               << QSize(960, 517);
    QTest::newRow("each side, fits") << QSize(502, 323) << QSize(960, 517) << WindowFit::EachSide
                                     << QSize(502, 323);
}

void TestWindowPlacement::fittedSize()
{
    QFETCH(QSize, size);
    QFETCH(QSize, room);
    QFETCH(WindowFit, fit);
    QFETCH(QSize, fitted);
    QCOMPARE(FittedSize(size, room, fit), fitted);
}

void TestWindowPlacement::showsOnScreens_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QList<QRect>>("areas");
    QTest::addColumn<bool>("shows");

    const QList<QRect> one{QRect(0, 0, 1920, 1050)};
    const QList<QRect> two{QRect(0, 0, 1920, 1050), QRect(1920, 0, 1280, 1024)};
    QTest::newRow("on the screen") << QRect(100, 100, 800, 500) << one << true;
    QTest::newRow("title bar above the screen")
        << QRect(-57, -82, 1017, 691) << QList<QRect>{{0, 0, 960, 540}} << false;
    QTest::newRow("title bar under a top panel")
        << QRect(100, 10, 800, 500) << QList<QRect>{{0, 27, 1920, 1023}} << false;
    QTest::newRow("off every screen") << QRect(5000, 5000, 800, 500) << two << false;
    QTest::newRow("on the second screen") << QRect(2000, 100, 800, 500) << two << true;
    QTest::newRow("across two screens") << QRect(1500, 100, 800, 500) << two << true;
    QTest::newRow("on a screen that is gone") << QRect(2000, 100, 800, 500) << one << false;
    // Only 70 of the frame's 800 pixels of width lie on the 1920-wide screen, and that is expected
    // not to count as showing.
    QTest::newRow("a sliver of title bar") << QRect(1850, 100, 800, 500) << one << false;
    // The frame starts at 900 on a screen whose area ends at 1050, so only 150 of its 500 rows
    // would show.
    QTest::newRow("mostly below the screen") << QRect(100, 900, 800, 500) << one << false;
}

void TestWindowPlacement::showsOnScreens()
{
    QFETCH(QRect, frame);
    QFETCH(QList<QRect>, areas);
    QFETCH(bool, shows);
    QCOMPARE(ShowsOnScreens(frame, 30, areas), shows);
}

void TestWindowPlacement::mainWindowOpensWithinTheScreen()
{
    SimulatedPort port(3);
    frmMain window(port);
    const QSize laidOut = window.size();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Skips when the available area already holds the laid-out window with 60 more pixels of
    // height, since then nothing has to shrink.
    if (area.width() >= laidOut.width() && area.height() >= laidOut.height() + 60)
        QSKIP("The screen holds the main window as laid out: nothing to fit.");
    PlaceWindow(&window, QStringLiteral("main"), WindowFit::Proportional);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(area.contains(window.frameGeometry()));
    // Smaller, in the same proportions.
    QVERIFY(window.width() < laidOut.width());
    // Allows a ratio drift under 0.01, room for rounding to whole pixels.
    QVERIFY(qAbs(double(window.width()) / window.height() - double(laidOut.width()) / laidOut.height()) <
            0.01);
    // All of the layout shows.
    for (const char* name : {"Frame1", "Frame10", "sbrStatus"}) {
        auto* control = window.findChild<QWidget*>(name);
        // QTRY waits for the layout to settle after the window is resized.
        QTRY_VERIFY2(window.rect().contains(control->geometry()), name);
    }
}

void TestWindowPlacement::keptPlaceIsRestored()
{
    const QRect kept(40, 50, 600, 390);
    QCOMPARE(openedMainWindow(kept), kept);
}

void TestWindowPlacement::keptPlaceOffEveryScreenIsNotRestored()
{
    const QRect fresh = openedMainWindow();
    // A kept place with no screen under it is expected to be ignored, so the window opens exactly
    // where one with nothing kept does.
    QCOMPARE(openedMainWindow(QRect(5000, 5000, 600, 390)), fresh);
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_WindowPlacement.moc"
