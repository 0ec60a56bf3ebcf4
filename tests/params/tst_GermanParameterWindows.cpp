/*
 * Builds each German-facing window, shows it and checks what it displays: no caption may be
 * clipped, the texts of each window are compared between its English and German builds, and
 * refusals, the upload review and the calibration question must read in German while their logged
 * form stays English. Each window comes from an opener returning an OpenWindow, whose shared owner
 * keeps the window and everything it depends on alive until the OpenWindow goes out of scope.
 * Tests switch the catalogue with use() before building a window, and cleanup() switches back to
 * English afterwards.
 */
#include "FakeSerialPort.h"
#include "GermanText.h"
#include "Language.h"
#include "OutputCalibration.h"
#include "ParameterFile.h"
#include "ParameterForm.h"
#include "ParameterReview.h"
#include "SampleParameters.h"
#include "WindowTexts.h"
#include "frmCalOut.h"
#include "frmHistory.h"
#include "frmParameters.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// The parameter, output calibration and report windows in German: every text they show translated
// and every caption whole in its place. What the service log keeps of them stays English.
class TestGermanParameterWindows : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before any test, so a window that keeps its place in INI-format user QSettings
    // writes into the temporary directory instead of the real user settings.
    void initTestCase();
    // Runs after each test, so a test that switched to German does not leave the next one in
    // German.
    void cleanup() { UseEnglish(); }
    void captionsFit_data();
    void captionsFit();
    void everyShownTextIsGerman_data();
    void everyShownTextIsGerman();
    void refusedSettingsAreToldInGermanAndLoggedInEnglish();
    void refusedUploadIsToldInGermanAndLoggedInEnglish();
    void reviewIsGermanAndTheLogDetailEnglish();
    void calibrationQuestionIsGerman();

private:
    // Removed only with the test object, so the path initTestCase gives QSettings stays valid for
    // the whole run.
    QTemporaryDir settings_; // where the windows keep their places
};

namespace {

enum class Language { English, German };

// A missing German catalogue stops the whole run with qFatal instead of failing a single test.
void use(Language language)
{
    if (language == Language::English)
        UseEnglish();
    else if (!UseLanguage(QLocale(QLocale::German, QLocale::Germany)))
        qFatal("no German catalogue in the program");
}

// A window and whatever it needs to live, shown.
struct OpenWindow
{
    // A shared_ptr<void> still destroys the object with its real type, so releasing keep tears
    // down the whole bench; window points into what keep owns and must not outlive it.
    std::shared_ptr<void> keep;
    QWidget* window = nullptr;
};

OpenWindow parameters()
{
    auto window = std::make_shared<frmParameters>(SampleParameters(), SampleController());
    return {window, window.get()};
}

OpenWindow calibration(bool feedback)
{
    // Members are built top to bottom and destroyed in reverse: the link is made after the port it
    // wraps, and the window, declared last, is destroyed before the link and port it uses.
    struct Bench
    {
        FakeSerialPort port;
        ControllerLink link{port};
        std::unique_ptr<frmCalOut> window;
    };
    auto bench = std::make_shared<Bench>();
    // The port is opened before frmCalOut is constructed, so the window is built over an already
    // open link.
    bench->port.openOnController();
    // The flag picks between the output and the feedback calibration rows of the tables below.
    bench->window = std::make_unique<frmCalOut>(bench->link, feedback);
    return {bench, bench->window.get()};
}

// The report of a short stroke with its readouts filled: a sample under the pointer, one clicked,
// and a travel time measured between two marks.
OpenWindow report()
{
    struct Bench
    {
        HistoryBuffer samples;
        std::unique_ptr<frmHistory> window;
    };
    auto bench = std::make_shared<Bench>();
    bench->samples.count = 100;
    // The first value stays 45.3 for all 100 samples; the second cycles with i % 3, so i = 0 gives
    // 44.9, i = 1 gives 44.8, i = 2 gives 44.7, and i = 3 starts again at 44.9.
    for (int i = 0; i < bench->samples.count; ++i)
        bench->samples.samples[std::size_t(i)] = {45.3f, 44.9f - 0.1f * float(i % 3)};
    bench->window = std::make_unique<frmHistory>(bench->samples, QStringLiteral("/records/stroke.txt"));
    frmHistory& w = *bench->window;
    // The readouts are filled before the window is shown, so the caption and language checks also
    // see the texts these moves and clicks produce.
    w.pointerMoved({5000, 5000});
    w.pressed({2000, 5000}, Qt::LeftButton);
    w.pressed({9000, 5000}, Qt::LeftButton);
    w.clickTravel(true);
    w.clickTravel(false);
    return {bench, bench->window.get()};
}

using Opener = std::function<OpenWindow()>;

// One row per window, for tests that run each window once; captionsFit_data builds its own rows
// because it also crosses each window with both languages.
void addWindows()
{
    QTest::addColumn<Opener>("open");
    QTest::newRow("parameters") << Opener(parameters);
    QTest::newRow("output calibration") << Opener([] { return calibration(false); });
    QTest::newRow("feedback calibration") << Opener([] { return calibration(true); });
    QTest::newRow("report") << Opener(report);
}

OpenWindow shown(const Opener& open)
{
    OpenWindow w = open();
    w.window->show();
    // A window that never gets exposed stops the run, since every check after this reads the
    // widgets of a shown window.
    if (!QTest::qWaitForWindowExposed(w.window))
        qFatal("the window did not show");
    return w;
}

} // namespace

void TestGermanParameterWindows::initTestCase()
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
}

void TestGermanParameterWindows::captionsFit_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<Language>("language");
    // Each window is listed for both languages, giving eight rows named like "report, German"; the
    // English rows show whether a clip comes from the layout itself rather than from the
    // translation.
    for (const Language language : {Language::English, Language::German}) {
        const char* name = language == Language::English ? "English" : "German";
        const std::pair<const char*, Opener> windows[] = {
            {"parameters", parameters},
            {"output calibration", [] { return calibration(false); }},
            {"feedback calibration", [] { return calibration(true); }},
            {"report", report},
        };
        for (const auto& [window, open] : windows)
            QTest::addRow("%s, %s", window, name) << open << language;
    }
}

void TestGermanParameterWindows::captionsFit()
{
    QFETCH(Opener, open);
    QFETCH(Language, language);
    use(language);
    const OpenWindow w = shown(open);
    // Each clipped caption is printed on its own line before the check, because the failure
    // message carries only their count.
    const QStringList clipped = ClippedTexts(w.window);
    if (!clipped.isEmpty())
        qWarning().noquote() << clipped.join(QLatin1Char('\n'));
    QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("%1 captions clipped").arg(clipped.size())));
}

void TestGermanParameterWindows::everyShownTextIsGerman_data()
{
    addWindows();
}

void TestGermanParameterWindows::everyShownTextIsGerman()
{
    QFETCH(Opener, open);
    use(Language::English);
    // The temporary OpenWindow lasts until the end of this statement, so the English window is
    // read and destroyed before the German one is built.
    const QMap<QString, QString> english = ShownTexts(shown(open).window);
    use(Language::German);
    const QMap<QString, QString> german = ShownTexts(shown(open).window);

    QVERIFY_ALL_GERMAN(english, german);
}

void TestGermanParameterWindows::refusedSettingsAreToldInGermanAndLoggedInEnglish()
{
    use(Language::German);
    std::array<QString, SettingBoxes> boxes;
    const SettingsForm form = ShowSettings(SampleParameters());
    boxes = form.boxes;
    boxes[6] = QStringLiteral("500"); // Pulse Delay beyond 175 ms
    // The password "12" has two digits where four are required, which gives the second failure;
    // the field failure is listed before the password.
    const SettingsCheck check = CheckSettings(boxes, QStringLiteral("12"));
    QCOMPARE(check.failures.size(), 2);
    QCOMPARE(check.failures[0].title, QStringLiteral("Impulspause:"));
    QCOMPARE(check.failures[0].text, QStringLiteral("Parameter außerhalb des Bereichs"));
    QCOMPARE(check.failures[1].title, QStringLiteral("Ungültiges Passwort"));
    // The same two failures are logged in English, each as title and text joined by ": ".
    QCOMPARE(check.loggedFailures, QStringList({"Pulse Delay: Parameter Out of Range",
                                                "Invalid Password: Password has to be of 4 numericals"}));
}

void TestGermanParameterWindows::refusedUploadIsToldInGermanAndLoggedInEnglish()
{
    use(Language::German);
    LiteralReader reader;
    // The replace matches only while the sample file text holds PulseDelay as '100', the same
    // value the review test below starts from.
    const LoadedValues values =
        ReadLoadedValues(reader, ParameterFileText(SampleParameters(), SampleController())
                                     .replace("'PulseDelay': '100'", "'PulseDelay': 'abc'"));
    QString logged;
    QString shownRefusal;
    // A refused upload returns false and fills both strings: the log text in English, the shown
    // refusal in German.
    QVERIFY(!ApplyLoadedValues(values, ParameterSet{}, &logged, &shownRefusal));
    QCOMPARE(logged, QStringLiteral("The value \"abc\" of PulseDelay in the parameter file is no number."));
    QCOMPARE(shownRefusal,
             QStringLiteral("Der Wert \"abc\" von PulseDelay in der Parameterdatei ist keine Zahl."));
}

void TestGermanParameterWindows::reviewIsGermanAndTheLogDetailEnglish()
{
    use(Language::German);
    ParameterSet upload = SampleParameters();
    upload.PulseDelay = 120;
    upload.SPFail = 0;
    upload.pswd = {1, 2, 3, 4};
    // Three fields differ, so the question counts "3 Änderungen"; the password is reported only as
    // changed, never with its digits.
    const QList<FieldChange> changes = ChangedFields(SampleParameters(), upload);
    QCOMPARE(ReviewQuestion(changes, SampleController()),
             QStringLiteral("Impulspause: 100 \u2192 120\n"
                            "Soll-Ausfall: Ventil auf EIN \u2192 Position halten\n"
                            "Passwort: geändert\n\n"
                            "3 Änderungen an EHA4-210315 A137 übertragen?"));
    // With only the first change the count turns singular, and an empty DeviceIdentity names the
    // controller generically instead of by the identity shown in the first question.
    QCOMPARE(ReviewQuestion(changes.mid(0, 1), DeviceIdentity{}),
             QStringLiteral("Impulspause: 100 \u2192 120\n\n1 Änderung an den Regler übertragen?"));
    // The log detail uses field names and English values, with no spaces around the arrow.
    QCOMPARE(ChangeDetail(changes),
             QStringLiteral("PulseDelay 100\u2192120; SPFail Up Valve ON\u2192Stay Put; pswd changed"));
}

void TestGermanParameterWindows::calibrationQuestionIsGerman()
{
    use(Language::German);
    FakeSerialPort port;
    port.openOnController();
    ControllerLink link(port);
    const OutputCalibration output(link, false);
    // Asked for the 0 % point of the output calibration, the feedback flag being false.
    const Question question = output.saveQuestion(0);
    QCOMPARE(question.text, QStringLiteral("Ausgang 0 % = 4 mA bei 3300 für den Regler speichern?"));
    QCOMPARE(question.title, QStringLiteral("Parameter"));
}

// QTEST_MAIN rather than the GUI-less form, because these tests create and show widgets.
QTEST_MAIN(TestGermanParameterWindows)
#include "tst_GermanParameterWindows.moc"
