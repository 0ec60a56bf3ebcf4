#include "AboutText.h"
#include "AccessCodeSetting.h"
#include "ProgramSettings.h"
#include "Version.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// What About and the diagnostic information for a support e-mail tell: the program, the controller,
// where the files are, and never a secret from the settings.
class TestAboutText : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void tellsTheProgramTheControllerAndThePaths();
    void tellsWhenNoControllerIsKnown_data();
    void tellsWhenNoControllerIsKnown();
    void neverTellsASecret_data();
    void neverTellsASecret();

private:
    QTemporaryDir settings_;
};

namespace {
const DeviceIdentity Controller{"ABCD-EF1234", "B001", "1.23"};
const QString RecordsPath = QStringLiteral("/srv/shop/records.sqlite");

QString diagnosticText(const std::optional<DeviceIdentity>& controller = Controller)
{
    return DiagnosticText(CollectAboutFacts(controller, RecordsPath));
}
} // namespace

void TestAboutText::initTestCase()
{
    QVERIFY(settings_.isValid());
    // Both settings files of the program, in a folder of the test's own.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
}

void TestAboutText::init()
{
    ProgramSettings().clear();
}

void TestAboutText::tellsTheProgramTheControllerAndThePaths()
{
    ProgramSettings().setValue("records/server", "postgresql://anna@shop-server:5432/tessavar");
    const QString text = diagnosticText();
    QVERIFY2(text.startsWith(QStringLiteral("Tessavar %1\n").arg(TessavarVersion)), qPrintable(text));
    const QStringList lines = text.split('\n');
    QVERIFY(lines.contains(QStringLiteral("Version: %1").arg(TessavarVersion)));
    QVERIFY(lines.contains("Licence: MIT License"));
    QVERIFY(lines.contains("Controller: model ABCD-EF1234, serial number B001, version 1.23"));
    QVERIFY(lines.contains("Records store: " + QDir::toNativeSeparators(RecordsPath)));
    QVERIFY(lines.contains("Records server: postgresql://anna@shop-server:5432/tessavar"));
    const QString settingsFile = QDir::toNativeSeparators(settings_.filePath("Tessavar/Tessavar.ini"));
    QVERIFY2(lines.contains("Settings file: " + settingsFile), qPrintable(text));
    QVERIFY(lines.contains(
        "Application data and logs: " +
        QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))));
    QVERIFY(QRegularExpression("\nBuilt: \\d{4}-\\d\\d-\\d\\d\n").match(text).hasMatch());
}

void TestAboutText::tellsWhenNoControllerIsKnown_data()
{
    QTest::addColumn<std::optional<DeviceIdentity>>("controller");
    QTest::addColumn<QString>("line");
    QTest::newRow("none connected") << std::optional<DeviceIdentity>()
                                    << "Controller: no controller connected";
    QTest::newRow("connected, identity not read yet")
        << std::optional(DeviceIdentity()) << "Controller: connected, not identified yet";
}

void TestAboutText::tellsWhenNoControllerIsKnown()
{
    QFETCH(std::optional<DeviceIdentity>, controller);
    QFETCH(QString, line);
    const QString text = diagnosticText(controller);
    QVERIFY2(text.split('\n').contains(line), qPrintable(text));
    QVERIFY(!text.contains("ABCD"));
}

void TestAboutText::neverTellsASecret_data()
{
    QTest::addColumn<QString>("server"); // the setting records/server, as edited by hand
    QTest::addColumn<QString>("serverLine");
    QTest::newRow("no server") << QString() << "Records server: none: the records stay on this PC";
    QTest::newRow("password in the URL") << "postgresql://anna:Geheim-42@shop-server/tessavar"
                                         << "Records server: set, but not a server URL Tessavar can use";
    QTest::newRow("password in a connection string")
        << "host=shop-server user=anna password=Geheim-42"
        << "Records server: set, but not a server URL Tessavar can use";
}

void TestAboutText::neverTellsASecret()
{
    QFETCH(QString, server);
    QFETCH(QString, serverLine);
    QVERIFY(AccessCodeSetting::Store("Geheim-42"));
    const QString storedHash = AccessCodeSetting::Load().toString();
    QVERIFY(storedHash.size() > 20);
    if (!server.isEmpty())
        ProgramSettings().setValue("records/server", server);

    const QString text = diagnosticText();
    QVERIFY2(text.split('\n').contains(serverLine), qPrintable(text));
    QVERIFY2(!text.contains("Geheim"), qPrintable(text));
    // Nor the code's hash, its salt or its key: each helps a guess.
    const QStringList hash = storedHash.split('$');
    QCOMPARE(hash.size(), 4);
    for (const QString& part : {storedHash, hash[2], hash[3]})
        QVERIFY(!text.contains(part));
}

QTEST_GUILESS_MAIN(TestAboutText)
#include "tst_AboutText.moc"
