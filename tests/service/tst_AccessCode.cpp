/*
 * Tests for the access code that guards the serial number setup. AccessCode::Check compares a
 * typed code with the stored setting, or with the delivered code when no setting exists. It
 * returns Locked when the setting cannot be parsed, and AskSetupAccess then never shows the
 * prompt. AccessCodeSetting stores the code as a '$'-separated salted hash through QSettings,
 * which initTestCase redirects to a temporary directory. FindFormFault decides whether a proposed
 * new code has an acceptable form.
 */
#include "AccessCode.h"
#include "AccessCodeForm.h"
#include "AccessCodeSetting.h"
#include "SetupAccess.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The access code of the serial number setup: default, salted hash, a damaged setting, the click.
class TestAccessCode : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void deliveredCodeWithoutSetting_data();
    void deliveredCodeWithoutSetting();
    void workshopCodeIsKeptAsSaltedHash();
    void damagedSettingLocksSetup_data();
    void damagedSettingLocksSetup();
    void setupClick_data();
    void setupClick();
    void storedCodeOpensSetup();
    void formOfANewCode_data();
    void formOfANewCode();

private:
    // The INI settings files of this run are kept here, so the user's real settings are never read
    // or changed.
    QTemporaryDir settings_;
};

namespace {
// Few iterations keep the tests quick; the check reads the count from the setting.
QString quickHash(const QString& code)
{
    return AccessCode::Hash(code, 1000);
}
} // namespace

void TestAccessCode::initTestCase()
{
    // This has to run before any QSettings use so that AccessCodeSetting::Load starts from an
    // empty store in storedCodeOpensSetup.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
}

void TestAccessCode::deliveredCodeWithoutSetting_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    // Without a setting, only the exact delivered code is accepted; a trailing space or one extra
    // digit is not trimmed or ignored.
    QTest::newRow("the code") << "7162" << true;
    QTest::newRow("trailing space") << "7162 " << false;
    QTest::newRow("the default text") << "0" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("longer") << "71620" << false;
}

void TestAccessCode::deliveredCodeWithoutSetting()
{
    QFETCH(QString, typed);
    const bool accepted = AccessCode::Check(typed, QVariant()) == AccessCode::Verdict::Accepted;
    QTEST(accepted, "accepted");
}

void TestAccessCode::workshopCodeIsKeptAsSaltedHash()
{
    const QString setting = quickHash("4821");
    QVERIFY(!setting.contains("4821"));
    QVERIFY(AccessCode::SettingUsable(setting));
    QCOMPARE(AccessCode::Check("4821", setting), AccessCode::Verdict::Accepted);
    QCOMPARE(AccessCode::Check("4822", setting), AccessCode::Verdict::Wrong);
    QCOMPARE(AccessCode::Check("4821 ", setting), AccessCode::Verdict::Wrong);
    QCOMPARE(AccessCode::Check("7162", setting), AccessCode::Verdict::Wrong); // the delivered code is gone
    QVERIFY(quickHash("4821") != setting);                                    // a fresh salt each time
}

void TestAccessCode::damagedSettingLocksSetup_data()
{
    // The hash has four '$'-separated parts: scheme, iteration count, Base64 salt and key. with()
    // damages one part and leaves the others as they were.
    const QStringList good = quickHash("4821").split('$');
    auto with = [&](int part, const QString& text) {
        QStringList parts = good;
        parts[part] = text;
        return QVariant(parts.join('$'));
    };
    QTest::addColumn<QVariant>("setting");
    QTest::newRow("an old code in the clear") << QVariant("4821");
    QTest::newRow("empty") << QVariant("");
    // A list variant is refused even though it holds plausible parts, so the setting must be a
    // single string.
    QTest::newRow("a list") << QVariant(QStringList{"pbkdf2-sha256", "1000"});
    QTest::newRow("another scheme") << with(0, "md5");
    QTest::newRow("no iterations") << with(1, "0");
    QTest::newRow("iterations not a number") << with(1, "1e3");
    // An iteration count this large is treated as damaged, not run.
    QTest::newRow("iterations that would freeze the window") << with(1, "2000000000");
    QTest::newRow("salt not Base64") << with(2, "not base64!");
    QTest::newRow("key cut short") << with(3, good[3].left(20));
    // Only three of the four parts remain.
    QTest::newRow("a part missing") << QVariant(good.mid(0, 3).join('$'));
}

void TestAccessCode::damagedSettingLocksSetup()
{
    QFETCH(QVariant, setting);
    QVERIFY(!AccessCode::SettingUsable(setting));
    QCOMPARE(AccessCode::Check("4821", setting), AccessCode::Verdict::Locked);
    QCOMPARE(AccessCode::Check("7162", setting), AccessCode::Verdict::Locked);
    bool asked = false;
    // The prompt callback records whether it was called and would return the right code if it
    // were.
    const SetupAccess access = AskSetupAccess(setting, [&]() -> std::optional<QString> {
        asked = true;
        return QString("4821");
    });
    QVERIFY(!asked); // a code that cannot be checked is not asked for
    QVERIFY(!access.granted);
    QVERIFY(access.notice);
    QCOMPARE(access.notice->title, QString("Setup"));
    // The notice text has to name the settings key, service/accessCode.
    QVERIFY2(access.notice->text.contains("service/accessCode"), qPrintable(access.notice->text));
}

void TestAccessCode::setupClick_data()
{
    QTest::addColumn<std::optional<QString>>("typed");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<QString>("notice");
    // The notice column joins title and text with ": ", and an empty QString means no notice was
    // given.
    QTest::newRow("right") << std::optional<QString>("4821") << true << QString();
    QTest::newRow("wrong") << std::optional<QString>("4822") << false << QString("Setup: Wrong access code");
    QTest::newRow("nothing typed") << std::optional<QString>("") << false
                                   << QString("Setup: Wrong access code");
    // An empty optional means the prompt was cancelled, so there is neither access nor a notice;
    // an empty string counts as a wrong code.
    QTest::newRow("cancelled") << std::optional<QString>() << false << QString();
}

void TestAccessCode::setupClick()
{
    QFETCH(std::optional<QString>, typed);
    const SetupAccess access = AskSetupAccess(quickHash("4821"), [&] { return typed; });
    QTEST(access.granted, "granted");
    QTEST(access.notice ? access.notice->title + ": " + access.notice->text : QString(), "notice");
}

void TestAccessCode::storedCodeOpensSetup()
{
    // The setting is not valid here only because initTestCase pointed QSettings at an empty
    // directory.
    QVERIFY(!AccessCodeSetting::Load().isValid());
    QVERIFY(AccessCodeSetting::Store("4821"));
    const QVariant setting = AccessCodeSetting::Load();
    QCOMPARE(AccessCode::Check("4821", setting), AccessCode::Verdict::Accepted);
    QCOMPARE(AccessCode::Check("7162", setting), AccessCode::Verdict::Wrong);
    // The test reads the INI file directly to see what is actually written to disk, and this
    // relies on Store writing under these same scope and names.
    const QString path =
        QSettings(QSettings::IniFormat, QSettings::UserScope, "Tessavar", "Tessavar").fileName();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    QVERIFY(stored.contains("accessCode"));
    // The key is present in the file but the code itself is not stored as plain text.
    QVERIFY(!stored.contains("4821"));
}

void TestAccessCode::formOfANewCode_data()
{
    using AccessCode::FormFault;
    QTest::addColumn<QString>("code");
    QTest::addColumn<std::optional<FormFault>>("fault");
    // An empty optional means the form is accepted.
    const std::optional<FormFault> none;
    QTest::newRow("four digits") << "7162" << none;
    QTest::newRow("three") << "716" << std::optional(FormFault::TooShort);
    QTest::newRow("empty") << "" << std::optional(FormFault::TooShort);
    // The accepted length runs from 4 to 64 characters, and the 200,000-character row is refused
    // as TooLong.
    QTest::newRow("64 characters") << QString(64, 'k') << none;
    QTest::newRow("65 characters") << QString(65, 'k') << std::optional(FormFault::TooLong);
    QTest::newRow("200,000 characters") << QString(200000, '7') << std::optional(FormFault::TooLong);
    QTest::newRow("letters and punctuation") << "Ab-9_!~{" << none;
    QTest::newRow("a blank inside") << "48 21" << none;
    QTest::newRow("a leading blank") << " 4821" << std::optional(FormFault::BlankAtEnd);
    QTest::newRow("a trailing blank") << "4821 " << std::optional(FormFault::BlankAtEnd);
    // Four spaces meet the minimum length and are reported as BlankAtEnd, not as TooShort.
    QTest::newRow("only blanks") << "    " << std::optional(FormFault::BlankAtEnd);
    QTest::newRow("a tab") << "48\t21" << std::optional(FormFault::ControlCharacter);
    QTest::newRow("an arrow key's escape") << "\x1b[A4821" << std::optional(FormFault::ControlCharacter);
    QTest::newRow("delete") << "4821\x7f" << std::optional(FormFault::ControlCharacter);
    QTest::newRow("a non-breaking space") << QString("48\u00a021") << std::optional(FormFault::NotAscii);
    QTest::newRow("an accented letter") << QString("caf\u00e9") << std::optional(FormFault::NotAscii);
    // A four-byte UTF-8 sequence becomes a surrogate pair in QString, and it must still be refused
    // as non-ASCII.
    QTest::newRow("beyond 16 bits") << QString::fromUtf8("1234\xf0\x9f\x94\x91")
                                    << std::optional(FormFault::NotAscii);
    // QString::fromUtf8 turns the invalid byte into a replacement character, which is also outside
    // ASCII.
    QTest::newRow("bytes that are no UTF-8")
        << QString::fromUtf8("1234\xff") << std::optional(FormFault::NotAscii);
}

void TestAccessCode::formOfANewCode()
{
    QFETCH(QString, code);
    QFETCH(std::optional<AccessCode::FormFault>, fault);
    const auto found = AccessCode::FindFormFault(code);
    // -1 stands for "no fault" in the failure message, so that both sides print as numbers.
    QVERIFY2(found == fault, qPrintable(QStringLiteral("found %1, expected %2")
                                            .arg(found ? int(*found) : -1)
                                            .arg(fault ? int(*fault) : -1)));
}

QTEST_GUILESS_MAIN(TestAccessCode)
#include "tst_AccessCode.moc"
