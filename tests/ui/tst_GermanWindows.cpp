/*
 * For each of four secondary windows, the test opens the window in English and then in German. It
 * checks that no caption is clipped in either language and hands both sets of shown texts to
 * QVERIFY_ALL_GERMAN. OpenWindow is a polymorphic holder, so a window that needs a plant channel,
 * a records store or a recorder keeps them alive exactly as long as itself. make picks the holder
 * for a Kind; open switches the language first, then builds, shows and waits for the window.
 */
#include "AboutDialog.h"
#include "GermanText.h"
#include "Language.h"
#include "PlantChannel.h"
#include "RecordRows.h"
#include "SampleParameters.h"
#include "ServiceRecorder.h"
#include "WindowTexts.h"
#include "frmDevices.h"
#include "frmDiagnostics.h"
#include "frmSplash.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The splash, Diagnostics, Devices and About windows in German: what they show translated, and
// every caption whole. (The parameter, calibration and report windows have a test of their own.)
class TestGermanWindows : public QObject
{
    Q_OBJECT
private slots:
    // The whole run fails when the temporary directory could not be made.
    void initTestCase() { QVERIFY(settings_.isValid()); }
    void cleanup() { UseEnglish(); }
    void windowInGerman_data();
    void windowInGerman();

private:
    QTemporaryDir settings_; // where the windows keep their places
};

namespace {

enum class Kind { Splash, Diagnostics, Devices, About };

// A window with what it was opened on, kept alive together.
struct OpenWindow
{
    // A virtual destructor, so destroying through unique_ptr<OpenWindow> tears down the whole
    // derived holder: the form and what it was opened on.
    virtual ~OpenWindow() = default;
    virtual QWidget& window() = 0;
};

// For windows that need nothing beside them: the arguments go straight to the form's constructor.
template <typename W> struct Plain : OpenWindow
{
    W form;
    template <typename... Args> explicit Plain(Args&&... args) : form(std::forward<Args>(args)...) {}
    QWidget& window() override { return form; }
};

// Members are built in declaration order and destroyed in reverse. So the directory exists before
// the store opens a file in it, the recorder is built on the store, and the form, built last, is
// destroyed first, before anything it refers to.
struct Diagnostics : OpenWindow
{
    PlantChannel plant;
    QTemporaryDir dir;
    // A new store file in the holder's own temporary directory, so each opening gets a store of
    // its own.
    OpenedStore store{dir.filePath("records.sqlite")};
    ServiceRecorder recorder{store};
    frmDiagnostics form{plant, SampleController(), recorder};
    QWidget& window() override { return form; }
};

struct Devices : OpenWindow
{
    QTemporaryDir dir;
    OpenedStore store{dir.filePath("records.sqlite")};
    // The form is given the store's path, so the store is opened before the form is built.
    frmDevices form{store.path()};
    QWidget& window() override { return form; }
};

std::unique_ptr<OpenWindow> make(Kind kind)
{
    switch (kind) {
    case Kind::Splash:
        return std::make_unique<Plain<frmSplash>>();
    case Kind::Diagnostics:
        return std::make_unique<Diagnostics>();
    case Kind::Devices:
        return std::make_unique<Devices>();
    case Kind::About:
        return std::make_unique<Plain<AboutDialog>>(CollectAboutFacts(SampleController(), "records.sqlite"));
    }
    // Reached only for a value outside the four kinds, and then gives no window.
    return {};
}

std::unique_ptr<OpenWindow> open(Kind kind, bool german)
{
    if (german && !UseLanguage(QLocale(QLocale::German, QLocale::Germany)))
        qFatal("no German catalogue in the program");
    auto w = make(kind);
    w->window().show();
    if (!QTest::qWaitForWindowExposed(&w->window()))
        qFatal("the window did not show");
    QCoreApplication::processEvents();
    return w;
}

} // namespace

void TestGermanWindows::windowInGerman_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("splash") << Kind::Splash;
    QTest::newRow("diagnostics") << Kind::Diagnostics;
    QTest::newRow("devices") << Kind::Devices;
    QTest::newRow("about") << Kind::About;
}

void TestGermanWindows::windowInGerman()
{
    QFETCH(Kind, kind);
    QMap<QString, QString> english;
    {
        const auto w = open(kind, false);
        english = ShownTexts(&w->window());
        const QStringList clipped = ClippedTexts(&w->window());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }
    const auto w = open(kind, true);
    const QMap<QString, QString> german = ShownTexts(&w->window());
    const QStringList clipped = ClippedTexts(&w->window());
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));

    QVERIFY_ALL_GERMAN(english, german);
}

QTEST_MAIN(TestGermanWindows)
#include "tst_GermanWindows.moc"
