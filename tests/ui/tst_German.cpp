/*
 * Qt Test cases check that the main window follows the locale into German, that every text it
 * shows changes when it does, and that no caption is clipped at several window sizes and in both
 * states whose captions differ. openWindow builds a fresh window on the simulated controller and
 * chooses the language before building it. It then loads, shows, waits for one refresh of the live
 * display, and clicks into monitor mode when asked. cleanup returns to English after each row, so
 * every row starts from the same language. The clipped check is itself tested: one overlong
 * caption is forced onto one control of each kind, and ClippedTexts must report exactly that
 * caption.
 */
#include "GermanText.h"
#include "Language.h"
#include "MainWindowUnderTest.h"
#include "SimulatedPort.h"
#include "WindowTexts.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// The main window in German: every text it shows translated, and every caption whole in its place.
class TestGerman : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every data row, so a German row never leaves its catalogue in place for the next
    // row, which opens its window expecting English.
    void cleanup() { UseEnglish(); }
    void languageFollowsTheLocale_data();
    void languageFollowsTheLocale();
    void aLongerCaptionIsSeenClipped_data();
    void aLongerCaptionIsSeenClipped();
    void captionsFit_data();
    void captionsFit();
    void everyShownTextIsGerman_data();
    void everyShownTextIsGerman();
};

namespace {

enum class Language { English, German };

// The states whose captions differ: connected and idle, and in monitor mode.
enum class State { Connected, Monitoring };

using Window = MainWindowUnderTest<SimulatedPort>;

// The main window on the simulated controller, in `language`, shown in `state`.
std::unique_ptr<Window> openWindow(Language language, State state)
{
    // The language is set before the window exists, so the window is built under it. A false from
    // UseLanguage means there is no German catalogue, and the run stops rather than comparing
    // English with English.
    if (language == Language::German && !UseLanguage(QLocale(QLocale::German, QLocale::Germany)))
        qFatal("no German catalogue in the program");
    auto m = std::make_unique<Window>(3);
    m->window.load();
    m->window.show();
    if (!QTest::qWaitForWindowExposed(&m->window))
        qFatal("the main window did not show");
    // One timeout of the display timer means the live values have been written at least once
    // before any text is read; five seconds without one is fatal.
    QSignalSpy refreshed(&m->window.tmrDisp(), &QTimer::timeout);
    if (!refreshed.wait(5000))
        qFatal("the live display did not refresh");
    if (state == State::Monitoring)
        m->click({"cmdMonitor"});
    // Lets the click's text and layout changes settle before the caller reads or measures
    // anything.
    QCoreApplication::processEvents();
    return m;
}

} // namespace

void TestGerman::languageFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("german");
    QTest::newRow("de_DE") << "de_DE" << true;
    // A regional locale still finds the German catalogue; fr_FR finds none, so UseLanguage returns
    // false and everything, Qt's standard buttons included, stays English.
    QTest::newRow("de_AT finds German too") << "de_AT" << true;
    QTest::newRow("en_GB stays English") << "en_GB" << false;
    QTest::newRow("fr_FR has none: English, Qt's buttons too") << "fr_FR" << false;
}

void TestGerman::languageFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(bool, german);
    QCOMPARE(UseLanguage(QLocale(locale)), german);
    // Text from Qt's own context shows whether Qt's standard dialog buttons follow the language as
    // well as the program's own texts.
    const QString yes = QCoreApplication::translate("QPlatformTheme", "&Yes");
    // German was chosen but Qt's text came back untranslated: Qt's catalogues are missing on this
    // machine, which skips the row rather than failing it.
    if (german && yes == "&Yes")
        QSKIP("Qt's own translations are not installed (qt6-translations-l10n)");
    QCOMPARE(yes, german ? QString("&Ja") : QString("&Yes"));
}

// The check itself: a caption longer than its place is found, whatever kind of control shows it.
void TestGerman::aLongerCaptionIsSeenClipped_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::newRow("button") << "cmdRecord"
                            << "RECORDING";
    QTest::newRow("label") << "Label1"
                           << "Sollwert-Eingang:";
    QTest::newRow("frame") << "FrameConnect"
                           << "Verbindung mit dem Regler über den USB-Anschluss";
}

void TestGerman::aLongerCaptionIsSeenClipped()
{
    QFETCH(QString, control);
    QFETCH(QString, caption);
    // An English window in which nothing is clipped, so the forced caption is the only thing that
    // can be.
    const auto m = openWindow(Language::English, State::Connected);
    QWidget* w = m->control(control);
    // Only these three kinds are handled; any control that is neither a group box nor a push
    // button must be a QLabel here.
    if (auto* box = qobject_cast<QGroupBox*>(w))
        box->setTitle(caption);
    else if (auto* button = qobject_cast<QPushButton*>(w))
        button->setText(caption);
    else
        qobject_cast<QLabel*>(w)->setText(caption);
    const QStringList clipped = ClippedTexts(&m->window);
    // Exactly one entry, so the check finds the forced caption and adds nothing else for the rest
    // of the window.
    QCOMPARE(clipped.size(), 1);
    // The report names the control, quotes the caption, then says what it needs, e.g. starting
    // cmdRecord "RECORDING" needs.
    QVERIFY2(clipped[0].contains(control + " \"" + caption + "\" needs"), qPrintable(clipped[0]));
}

void TestGerman::captionsFit_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<State>("state");
    QTest::addColumn<double>("scale"); // the window's size against its laid-out size
    // 4 scales × 2 languages × 2 states make 16 rows, named for example "German, monitoring,
    // x0.78".
    for (const double scale : {1.0, 0.78, 1.3, 1.85}) {
        for (const Language language : {Language::English, Language::German}) {
            for (const State state : {State::Connected, State::Monitoring}) {
                QTest::addRow("%s, %s, x%.2f", language == Language::English ? "English" : "German",
                              state == State::Connected ? "connected" : "monitoring", scale)
                    << language << state << scale;
            }
        }
    }
}

// Also where the window is made smaller for a small screen or larger by the user: the fonts scale
// with the layout, but not every text's width does so exactly.
void TestGerman::captionsFit()
{
    QFETCH(Language, language);
    QFETCH(State, state);
    QFETCH(double, scale);
    const auto m = openWindow(language, state);
    const QSize laidOut = m->window.size();
    // Scales both sides of the laid-out size: 800×600 at 0.78 becomes 624×468.
    m->window.resize((QSizeF(laidOut) * scale).toSize());
    // The window system applies the new size later, so this waits for it before anything is
    // measured.
    QTRY_COMPARE(m->window.size(), (QSizeF(laidOut) * scale).toSize());
    QCoreApplication::processEvents();
    const QStringList clipped = ClippedTexts(&m->window);
    // The log gets every clipped caption, because the failure message below carries only their
    // count.
    if (!clipped.isEmpty())
        qWarning().noquote() << clipped.join(QLatin1Char('\n'));
    QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("%1 captions clipped").arg(clipped.size())));
}

void TestGerman::everyShownTextIsGerman_data()
{
    QTest::addColumn<State>("state");
    QTest::newRow("connected") << State::Connected;
    QTest::newRow("monitoring") << State::Monitoring;
}

void TestGerman::everyShownTextIsGerman()
{
    QFETCH(State, state);
    // Each window is a temporary, destroyed at the end of its own statement, so the English and
    // German windows never exist together; both are in the same state, so only the language
    // differs.
    const QMap<QString, QString> english = ShownTexts(&openWindow(Language::English, state)->window);
    const QMap<QString, QString> german = ShownTexts(&openWindow(Language::German, state)->window);

    QVERIFY_ALL_GERMAN(english, german);
}

QTEST_MAIN(TestGerman)
#include "tst_German.moc"
