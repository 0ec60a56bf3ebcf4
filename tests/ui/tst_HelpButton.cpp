/*
 * These tests drive the main window's "?" button: the menu it opens under itself and its three
 * entries. They check the About dialog's identity, version and records path and its Copy button,
 * and the diagnostic text put on the clipboard. They also check the help window, which shows one
 * section of the README rendered from Markdown and is never opened twice, and the version and demo
 * wording of the window title. shownWindow finds a visible top-level window by object name;
 * openHelpMenu waits for the popup; choose closes the menu and then triggers the entry.
 * initTestCase points settings at a temporary directory, and cleanup closes any dialog a test left
 * open.
 */
#include "DemoWindow.h"
#include "MainWindowUnderTest.h"
#include "SimulatedPort.h"
#include "Version.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

// The "?" button of the main window, its menu, the About dialog and the help window; the windows'
// titles, which say the version and whether the controller is only simulated.
class TestHelpButton : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void clickOpensTheMenu();
    void aboutTellsTheControllerOnTheLineAndClosesOnEsc();
    void copyPutsTheDiagnosticTextOnTheClipboard();
    void usingShowsTheReadmeSectionOnceAndClosesOnEsc();
    void titlesSayTheVersionAndTheDemo();

private:
    QTemporaryDir settings_;
};

namespace {

// The top-level window named name, when one is shown.
template <typename W = QWidget> W* shownWindow(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible())
            return qobject_cast<W*>(w);
    }
    return nullptr;
}

// The help menu of window, opened by a click on "?".
QMenu* openHelpMenu(MainWindowUnderTest<SimulatedPort>& m)
{
    m.click({"cmdHelp"});
    QMenu* menu = nullptr;
    // QTRY_VERIFY returns from the function it is in when it times out, so it runs inside a
    // lambda; a timeout then leaves menu null and the qFatal below ends the run.
    [&] { QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))); }();
    if (!menu)
        qFatal("the help menu did not open");
    return menu;
}

void choose(QMenu* menu, const QString& text)
{
    // The comparison is exact, ampersands included, so text must be given as the entry shows it.
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            // The popup is closed first, as a click on an entry does, before the entry's action
            // runs.
            menu->close();
            action->trigger();
            return;
        }
    }
    qFatal("no menu entry %s", qPrintable(text));
}

// The text of every label inside the window, in the order findChildren gives them; the tests only
// ask whether a text is among them.
QStringList texts(const QWidget& window)
{
    QStringList found;
    for (const QLabel* label : window.findChildren<QLabel*>())
        found << label->text();
    return found;
}

} // namespace

void TestHelpButton::initTestCase()
{
    // Both formats go to the temporary directory, so no test reads or writes settings outside it.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
}

void TestHelpButton::cleanup()
{
    // A dialog left open would still be found by shownWindow in the next test.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QDialog"))
            w->close();
}

void TestHelpButton::clickOpensTheMenu()
{
    MainWindowUnderTest<SimulatedPort> m(3);
    m.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m.window));
    QPushButton* help = m.button("cmdHelp");
    QCOMPARE(help->text(), QString("?"));
    QCOMPARE(help->toolTip(), QString("Help (Alt+H)"));
    QVERIFY(help->isVisible());

    QMenu* menu = openHelpMenu(m);
    QVERIFY(menu);
    QStringList entries;
    for (QAction* action : menu->actions())
        entries << action->text();
    // The entries in the order the menu shows them.
    QCOMPARE(entries, QStringList({"About Tessavar", "Copy diagnostic information", "Using Tessavar"}));
    // It opens under the button, not somewhere on the screen.
    QCOMPARE(menu->pos(), help->mapToGlobal(QPoint(0, help->height())));
    // Esc closes the menu without choosing anything.
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
}

void TestHelpButton::aboutTellsTheControllerOnTheLineAndClosesOnEsc()
{
    MainWindowUnderTest<SimulatedPort> m(3);
    m.window.load();
    m.window.show();
    // Waits up to 5 s each for the link and then for the controller's identity, because the About
    // dialog reads the model from the link's state when it opens.
    QTRY_VERIFY_WITH_TIMEOUT(m.window.link().isConnected(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!m.window.link().state().identity.ModelNo.isEmpty(), 5000);

    choose(openHelpMenu(m), "About Tessavar");
    QDialog* about = nullptr;
    QTRY_VERIFY((about = shownWindow<QDialog>("dlgAbout")));
    QCOMPARE(about->windowTitle(), QString("About Tessavar"));
    const QStringList shown = texts(*about);
    QVERIFY(shown.contains(QStringLiteral("Tessavar %1").arg(TessavarVersion)));
    QVERIFY2(shown.contains("model EHA4-210315, serial number A137, version 1.07"),
             qPrintable(shown.join('|')));
    QVERIFY(shown.contains(QDir::toNativeSeparators(m.recordsPath())));

    // Cleared first, so the text checked can only have come from the Copy button.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(Control<QPushButton>(*about, "cmdCopy"), Qt::LeftButton);
    QVERIFY(QGuiApplication::clipboard()->text().contains(
        "\nController: model EHA4-210315, serial number A137, version 1.07\n"));

    // A QPointer goes null once its dialog is deleted, so it tells closed and destroyed apart from
    // merely hidden.
    const QPointer<QDialog> closing = about;
    QTest::keyClick(about, Qt::Key_Escape);
    QTRY_VERIFY(!closing); // closed and gone
}

void TestHelpButton::copyPutsTheDiagnosticTextOnTheClipboard()
{
    MainWindowUnderTest<SimulatedPort> m(3);
    // The window is never loaded here, so the text reports that no controller is connected.
    m.window.show();
    QGuiApplication::clipboard()->clear();
    choose(openHelpMenu(m), "Copy diagnostic information");
    const QString copied = QGuiApplication::clipboard()->text();
    // The diagnostic text starts with the program's name and version on a line of its own.
    QVERIFY2(copied.startsWith(QStringLiteral("Tessavar %1\n").arg(TessavarVersion)), qPrintable(copied));
    QVERIFY(copied.contains("\nController: no controller connected\n"));
    QVERIFY(copied.contains("\nRecords store: " + QDir::toNativeSeparators(m.recordsPath()) + "\n"));
    // Nothing else shows that it was done.
    QCOMPARE(m.control<QStatusBar>("sbrStatus")->currentMessage(),
             QString("Diagnostic information copied to the clipboard"));
}

void TestHelpButton::usingShowsTheReadmeSectionOnceAndClosesOnEsc()
{
    MainWindowUnderTest<SimulatedPort> m(3);
    m.window.show();
    choose(openHelpMenu(m), "Using Tessavar");
    QDialog* help = nullptr;
    QTRY_VERIFY((help = shownWindow<QDialog>("dlgUsing")));
    QCOMPARE(help->windowTitle(), QString("Using Tessavar"));
    const QString shown = Control<QTextBrowser>(*help, "txtUsing")->toPlainText();
    QVERIFY2(shown.startsWith("Using it\n"), qPrintable(shown.left(80)));
    QVERIFY(shown.contains("Start with Scan")); // Markdown shown, not its text: no "**Scan**"
    // The text shown stops where the README's next heading begins.
    QVERIFY(!shown.contains("\nLayout\n"));     // the README's next section

    // Asked again, the same window comes back.
    choose(openHelpMenu(m), "Using Tessavar");
    // The same pointer as before: the window is brought back, not built again.
    QCOMPARE(shownWindow<QDialog>("dlgUsing"), help);
    int helpWindows = 0;
    // Counts every top-level window with the name, hidden ones too, so a second, invisible help
    // window would still be found.
    for (QWidget* w : QApplication::topLevelWidgets())
        helpWindows += w->objectName() == "dlgUsing";
    QCOMPARE(helpWindows, 1);

    const QPointer<QDialog> closing = help;
    QTest::keyClick(help, Qt::Key_Escape);
    QTRY_VERIFY(!closing);
}

void TestHelpButton::titlesSayTheVersionAndTheDemo()
{
    MainWindowUnderTest<SimulatedPort> m(3);
    QCOMPARE(m.window.windowTitle(), QStringLiteral("Tessavar %1").arg(TessavarVersion));
    // Besides matching TessavarVersion, the title must carry a three-part number, e.g. "Tessavar
    // 1.4.2".
    QVERIFY(QRegularExpression("^Tessavar \\d+\\.\\d+\\.\\d+$").match(m.window.windowTitle()).hasMatch());

    // Turning the window into the demo replaces the version in the title with the demo wording.
    MakeDemoWindow(m.window);
    QCOMPARE(m.window.windowTitle(), QString("Tessavar Demo — simulated controller"));
}

QTEST_MAIN(TestHelpButton)
#include "tst_HelpButton.moc"
