#include "AboutDialog.h"
#include "ConnectedController.h"
#include "Language.h"
#include "PlantChannel.h"
#include "RecordRows.h"
#include "SampleParameters.h"
#include "ServiceRecorder.h"
#include "WindowTexts.h"
#include "frmCalOut.h"
#include "frmDevices.h"
#include "frmDiagnostics.h"
#include "frmHistory.h"
#include "frmParameters.h"
#include "frmSplash.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The program's other windows in German: what they show translated, and every caption whole.
class TestGermanWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(settings_.isValid()); }
    void cleanup() { UseEnglish(); }
    void windowInGerman_data();
    void windowInGerman();

private:
    QTemporaryDir settings_; // where the windows keep their places
};

namespace {

enum class Kind { Splash, Parameters, OutputCalibration, Report, Diagnostics, Devices, About };

// A window with what it was opened on, kept alive together.
struct OpenWindow
{
    virtual ~OpenWindow() = default;
    virtual QWidget& window() = 0;
};

template <typename W> struct Plain : OpenWindow
{
    W form;
    template <typename... Args> explicit Plain(Args&&... args) : form(std::forward<Args>(args)...) {}
    QWidget& window() override { return form; }
};

struct CalOut : OpenWindow
{
    ConnectedController controller;
    frmCalOut form{controller.link, false};
    QWidget& window() override { return form; }
};

struct Diagnostics : OpenWindow
{
    PlantChannel plant;
    QTemporaryDir dir;
    OpenedStore store{dir.filePath("records.sqlite")};
    ServiceRecorder recorder{store};
    frmDiagnostics form{plant, SampleController(), recorder};
    QWidget& window() override { return form; }
};

struct Devices : OpenWindow
{
    QTemporaryDir dir;
    OpenedStore store{dir.filePath("records.sqlite")};
    frmDevices form{store.path()};
    QWidget& window() override { return form; }
};

HistoryBuffer stroke()
{
    HistoryBuffer report;
    for (int i = 0; i < 300; ++i)
        report.samples[std::size_t(i)] = {i < 100 ? 0.0f : 100.0f, i < 100 ? 0.0f : float(i - 100) / 2.0f};
    report.count = 300;
    return report;
}

std::unique_ptr<OpenWindow> make(Kind kind)
{
    switch (kind) {
    case Kind::Splash:
        return std::make_unique<Plain<frmSplash>>();
    case Kind::Parameters:
        return std::make_unique<Plain<frmParameters>>(SampleParameters(), SampleController());
    case Kind::OutputCalibration:
        return std::make_unique<CalOut>();
    case Kind::Report:
        return std::make_unique<Plain<frmHistory>>(stroke(), QStringLiteral("stroke.txt"));
    case Kind::Diagnostics:
        return std::make_unique<Diagnostics>();
    case Kind::Devices:
        return std::make_unique<Devices>();
    case Kind::About:
        return std::make_unique<Plain<AboutDialog>>(CollectAboutFacts(SampleController(), "records.sqlite"));
    }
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

// Texts that read the same in German: names, paths, units and the words German took over.
bool sameInGerman(const QString& text)
{
    static const QStringList same = {"Start", "Stop", "Status", "Server", "OK", "MIT License"};
    static const QRegularExpression names(
        QStringLiteral("^Tessavar( Instruments| [0-9.]+)?$" // the maker and the program, with its version
                       "|^\\S+@\\S+$"                       // an e-mail address
                       "|^/|\\.(sqlite|ini)$"               // a file's path
                       "|^[^A-Za-z]*$"));                   // numbers, units and signs alone
    return same.contains(text) || names.match(text).hasMatch();
}

} // namespace

void TestGermanWindows::windowInGerman_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("splash") << Kind::Splash;
    QTest::newRow("parameters") << Kind::Parameters;
    QTest::newRow("output calibration") << Kind::OutputCalibration;
    QTest::newRow("report") << Kind::Report;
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

    QStringList untranslated;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        if (german.value(it.key()) == it.value() && !sameInGerman(it.value()))
            untranslated << QStringLiteral("%1: \"%2\"").arg(it.key(), it.value());
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestGermanWindows)
#include "tst_GermanWindows.moc"
