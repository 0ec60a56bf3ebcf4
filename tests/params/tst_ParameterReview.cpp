/*
 * Tests the review shown before an upload. ChangedFields compares two ParameterSets field by field
 * and returns FieldChanges. ReviewQuestion turns those changes into a confirmation text naming the
 * controller's model and serial, and ChangeDetail turns them into a one-line summary.
 * DifferencesFrom compares a shown form with a set by the value each box would send.
 */
#include "ParameterReview.h"
#include "SampleParameters.h"

#include <QTest>

// The review before an upload lists what changes against the controller's settings in the
// window's units, and never shows the password's digits.
class TestParameterReview : public QObject
{
    Q_OBJECT
private slots:
    void changesAreListedInTheWindowsUnits();
    void sameSettingsChangeNothing();
    void passwordIsToldAsChangedOnly();
    void boxesDifferByTheValueTheyWouldSend_data();
    void boxesDifferByTheValueTheyWouldSend();
};

void TestParameterReview::changesAreListedInTheWindowsUnits()
{
    ParameterSet upload = SampleParameters();
    upload.CoarseControlUp = 60; // tenths: 5.0 to 6.0
    upload.PulseDelay = 120;     // whole milliseconds
    upload.SPFail = 0;           // a list item
    upload.SPZero = 415;         // calibration, which only an upload from a file changes
    // The changes come out in field order, SPZero first, not in the order they were set above.
    const QList<FieldChange> changes = ChangedFields(SampleParameters(), upload);
    QCOMPARE(changes.size(), 4);
    // The question has one line per change under the window's labels, then a blank line, then the
    // count with the controller's model and serial.
    QCOMPARE(ReviewQuestion(changes, SampleController()),
             QStringLiteral("SPZero: 410 \u2192 415\n"
                            "Coarse Control Up: 5.0 \u2192 6.0\n"
                            "Pulse Delay: 100 \u2192 120\n"
                            "SP Fail: Up Valve ON \u2192 Stay Put\n"
                            "\n"
                            "Send 4 changes to EHA4-210315 A137?"));
    // The detail uses the raw field names, puts no spaces around the arrow and joins changes with
    // semicolons.
    QCOMPARE(ChangeDetail(changes),
             QStringLiteral("SPZero 410\u2192415; CoarseControlUp 5.0\u21926.0; "
                            "PulseDelay 100\u2192120; SPFail Up Valve ON\u2192Stay Put"));
}

void TestParameterReview::sameSettingsChangeNothing()
{
    QVERIFY(ChangedFields(SampleParameters(), SampleParameters()).isEmpty());
    // The output calibration words travel in the file only: the upload does not change them.
    ParameterSet upload = SampleParameters();
    // CoutZero differs here but stays out of the comparison.
    upload.CoutZero = 3500;
    QVERIFY(ChangedFields(SampleParameters(), upload).isEmpty());
}

void TestParameterReview::passwordIsToldAsChangedOnly()
{
    ParameterSet upload = SampleParameters();
    upload.pswd = {4, 8, 2, 1};
    const QList<FieldChange> changes = ChangedFields(SampleParameters(), upload);
    QCOMPARE(changes.size(), 1);
    const QString question = ReviewQuestion(changes, SampleController());
    // One change takes the singular, and the digits of neither password appear.
    QCOMPARE(question, QStringLiteral("Password: changed\n\nSend 1 change to EHA4-210315 A137?"));
    QCOMPARE(ChangeDetail(changes), QStringLiteral("pswd changed"));
    // With an empty identity, the question names "the controller" instead.
    QCOMPARE(ReviewQuestion(changes, DeviceIdentity{}),
             QStringLiteral("Password: changed\n\nSend 1 change to the controller?"));
}

void TestParameterReview::boxesDifferByTheValueTheyWouldSend_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("differs");
    QTest::newRow("as shown") << 0 << "5.0" << false; // Coarse Control Up, 50 tenths
    QTest::newRow("without the decimal") << 0 << "5" << false;
    // Both "5" and "5.04" round to 50 tenths, the value already set, so they count as unchanged,
    // while text that does not parse differs.
    QTest::newRow("rounded to the same tenth") << 0 << "5.04" << false;
    QTest::newRow("another tenth") << 0 << "5.1" << true;
    QTest::newRow("no number") << 0 << "abc" << true;
    QTest::newRow("empty") << 6 << "" << true;
    QTest::newRow("pulse delay typed") << 6 << "120" << true; // Pulse Delay, 100
}

void TestParameterReview::boxesDifferByTheValueTheyWouldSend()
{
    QFETCH(int, box);
    QFETCH(QString, text);
    SettingsForm shown = ShowSettings(SampleParameters());
    // The form as shown matches the set in every box.
    QCOMPARE(DifferencesFrom(SampleParameters(), shown).boxes, (std::array<bool, SettingBoxes>{}));
    shown.boxes[std::size_t(box)] = text;
    // Password and PV fail change in every row, so those flags are set; SP fail is left as shown,
    // so its flag stays false.
    shown.password = "7163";
    shown.pvFail = 0;
    const FormDifferences d = DifferencesFrom(SampleParameters(), shown);
    std::array<bool, SettingBoxes> expected{};
    QFETCH(bool, differs);
    expected[std::size_t(box)] = differs;
    QCOMPARE(d.boxes, expected);
    QVERIFY(d.password && d.pvFail && !d.spFail);
}

QTEST_GUILESS_MAIN(TestParameterReview)
#include "tst_ParameterReview.moc"
