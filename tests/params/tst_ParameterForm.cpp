/*
 * Tests the settings window's logic and the exchange around it. ShowSettings turns a ParameterSet
 * into box texts, a password and list choices. CheckSettings parses and range-checks typed boxes
 * and the password, returning rewritten texts and ordered Notices, and ApplySettings writes a
 * passed check back into a set. ParameterExchange sends the request over a ControllerLink, opens
 * the window through its showWindow hook, uploads what the hook returns, stores it and reports a
 * Notice. The exchange is also run with a different controller appearing while the window is open.
 */
#include "Commands.h"
#include "FakeSerialPort.h"
#include "ParameterExchange.h"
#include "ParameterForm.h"
#include "RecordRows.h"

#include <QTemporaryDir>
#include <QTest>

class TestParameterForm : public QObject
{
    Q_OBJECT
private slots:
    void showsSettingsInTheirUnits();
    void box_data();
    void box();
    void passwordChecks_data();
    void passwordChecks();
    void rangeMessagesComeBeforePasswordMessages();
    void applyStoresCheckedValues();
    void exchange_data();
    void exchange();
    void anotherControllerBehindTheWindowGetsNothing();
};

namespace {
// Seven box texts that pass every range check, so a row can change one box and any failure comes
// from that box alone.
std::array<QString, SettingBoxes> goodBoxes()
{
    return {"5.0", "5.0", "1.0", "1.0", "20.0", "2.0", "100"};
}

// Flattens notices to "title | text" so a whole list compares in one step.
QStringList texts(const QList<Notice>& notices)
{
    QStringList list;
    for (const Notice& n : notices)
        list << n.title + " | " + n.text;
    return list;
}
} // namespace

void TestParameterForm::showsSettingsInTheirUnits()
{
    ParameterSet set;
    set.CoarseControlUp = 15;
    set.CoarseControlDn = 200;
    set.FineControlUp = 3;
    set.PulseDelay = 100;
    // The password is kept as four separate digits and shown joined.
    set.pswd = {1, 2, 3, 4};
    set.SPFail = 2;
    set.PVFail = 3; // no such item
    SettingsForm form = ShowSettings(set);
    QCOMPARE(form.boxes[0], QString("1.5"));
    QCOMPARE(form.boxes[1], QString("20.0"));
    QCOMPARE(form.boxes[2], QString("0.3"));
    QCOMPARE(form.boxes[6], QString("100"));
    QCOMPARE(form.password, QString("1234"));
    QCOMPARE(form.spFail, 2);
    // A fail value with no list item is shown as -1, meaning nothing is selected.
    QCOMPARE(form.pvFail, -1);
    // An element above 9 is printed as its whole number, so {1, 12, 3, 4} yields five characters.
    set.pswd = {1, 12, 3, 4};
    QCOMPARE(ShowSettings(set).password, QString("11234")); // five characters: Modify will ask again
}

void TestParameterForm::box_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("rewritten");
    QTest::addColumn<bool>("passes");
    QTest::newRow("20.04 within") << 0 << "20.04"
                                  << "20.0" << true;
    // Boxes are checked after rounding to tenths. Here 0.04 becomes 0.0, which the first box
    // refuses, and empty or non-numeric text is also rewritten as 0.0 and fails.
    QTest::newRow("0.04 rounds to 0") << 0 << "0.04"
                                      << "0.0" << false;
    QTest::newRow("empty") << 0 << ""
                           << "0.0" << false;
    QTest::newRow("abc") << 0 << "abc"
                         << "0.0" << false;
    // Rounding is half to even on the typed digits: 1.25 gives 1.2, 1.75 gives 1.8, and 0.65 gives
    // 0.6 although the double nearest 0.65 lies above the half.
    QTest::newRow("1.25 half to even") << 2 << "1.25"
                                       << "1.2" << true;
    QTest::newRow("1.75 half to even") << 2 << "1.75"
                                       << "1.8" << true;
    QTest::newRow("0.65 half to even") << 0 << "0.65"
                                       << "0.6" << true;
    QTest::newRow("2.65 half to even") << 0 << "2.65"
                                       << "2.6" << true;
    QTest::newRow("0.75 half to even") << 0 << "0.75"
                                       << "0.8" << true;
    QTest::newRow("1.05 half to even") << 0 << "1.05"
                                       << "1.0" << true;
    QTest::newRow("1.15 half to even") << 0 << "1.15"
                                       << "1.2" << true;
    QTest::newRow("19.95 half to even") << 0 << "19.95"
                                        << "20.0" << true;
    // A 1 in the twentieth decimal place tips the value up to 2.7, a difference a double cannot
    // hold, so the check works on the typed text.
    QTest::newRow("just above the half") << 0 << "2.6500000000000000001"
                                         << "2.7" << true;
    QTest::newRow("just below the half") << 0 << "2.7499999999999999999"
                                         << "2.7" << true;
    QTest::newRow("half with zeros after") << 0 << "2.650000"
                                           << "2.6" << true;
    // Blanks anywhere and a leading sign are skipped, and reading stops at the first other
    // character, so "2.65x5" counts as 2.65.
    QTest::newRow("blanks and sign") << 0 << " + 2 .65"
                                     << "2.6" << true;
    QTest::newRow("stops at a letter") << 0 << "2.65x5"
                                       << "2.6" << true;
    QTest::newRow("point without a leading digit") << 0 << ".65"
                                                   << "0.6" << true;
    QTest::newRow("negative half") << 0 << "-0.05"
                                   << "0.0" << false;
    // Each box has its own range. Fine control 10.1, hysteresis 90.1 and 99999 fail. Pulse delay,
    // in whole milliseconds, passes from 25 to 175 and rounds half to even, so 100.5 becomes 100
    // and 101.5 becomes 102.
    QTest::newRow("fine above 10") << 3 << "10.1"
                                   << "10.1" << false;
    QTest::newRow("alarm 100") << 4 << "100"
                               << "100.0" << true;
    QTest::newRow("hysteresis 90.1") << 5 << "90.1"
                                     << "90.1" << false;
    QTest::newRow("beyond 16 bits") << 4 << "99999"
                                    << "99999.0" << false;
    QTest::newRow("pulse 100.5") << 6 << "100.5"
                                 << "100" << true;
    QTest::newRow("pulse 101.5") << 6 << "101.5"
                                 << "102" << true;
    QTest::newRow("pulse 24") << 6 << "24"
                              << "24" << false;
    QTest::newRow("pulse 25") << 6 << "25"
                              << "25" << true;
    QTest::newRow("pulse 175") << 6 << "175"
                               << "175" << true;
    QTest::newRow("pulse 176") << 6 << "176"
                               << "176" << false;
}

void TestParameterForm::box()
{
    QFETCH(int, index);
    QFETCH(QString, typed);
    QFETCH(bool, passes);
    auto boxes = goodBoxes();
    boxes[std::size_t(index)] = typed;
    const SettingsCheck check = CheckSettings(boxes, "1234");
    QTEST(check.rewritten[std::size_t(index)], "rewritten");
    QCOMPARE(check.passed(), passes);
    // Only the changed box fails, so exactly one "Parameter Out of Range" notice is expected,
    // titled with that box's label.
    if (!passes)
        QCOMPARE(texts(check.failures), QStringList{QString(SettingTable()[std::size_t(index)].label) +
                                                    " | Parameter Out of Range"});
}

void TestParameterForm::passwordChecks_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("messages");
    const QString length = "Invalid Password | Password has to be of 4 numericals";
    const QString numeric = "Invalid Password | Password has to be numeric";
    QTest::newRow("4 digits") << "7162" << QStringList{};
    QTest::newRow("3 digits") << "716" << QStringList{length};
    QTest::newRow("empty") << "" << QStringList{length};
    // Four characters pass the length check, but each non-digit raises its own notice, so two
    // letters give two identical messages.
    QTest::newRow("two letters") << "7a6b" << QStringList{numeric, numeric};
}

void TestParameterForm::passwordChecks()
{
    QFETCH(QString, password);
    QTEST(texts(CheckSettings(goodBoxes(), password).failures), "messages");
}

void TestParameterForm::rangeMessagesComeBeforePasswordMessages()
{
    auto boxes = goodBoxes();
    // Failures come in box order, Coarse Control Down (box 1) before Oil Level Alarm (box 4),
    // whatever order the boxes were set in, and the password notice comes last.
    boxes[4] = "0";
    boxes[1] = "25";
    QCOMPARE(texts(CheckSettings(boxes, "12").failures),
             QStringList({"Coarse Control Down: | Parameter Out of Range",
                          "Oil Level Alarm: | Parameter Out of Range",
                          "Invalid Password | Password has to be of 4 numericals"}));
}

void TestParameterForm::applyStoresCheckedValues()
{
    ParameterSet set;
    set.SPZero = 410; // calibration values travel along unchanged
    set.PVFail = 7;
    const SettingsCheck check = CheckSettings(goodBoxes(), "7162");
    // The 1 becomes SPFail, while the -1 leaves PVFail as it was.
    ApplySettings(set, check, 1, -1, "7162");
    QCOMPARE(set.CoarseControlUp, 50);
    QCOMPARE(set.OilLevelAlarm, 200);
    QCOMPARE(set.PulseDelay, 100);
    QCOMPARE(set.SPFail, 1);
    QCOMPARE(set.PVFail, 7); // no item chosen: kept
    QCOMPARE(set.pswd, (std::array<std::uint8_t, 4>{7, 1, 6, 2}));
    // Pins the encoding of the applied set at the four characters from offset 3.
    QCOMPARE(EncodeParameters(set, 0).mid(3, 4), QString("9A01"));
}

void TestParameterForm::exchange_data()
{
    QTest::addColumn<QByteArray>("reply"); // to "?P"
    QTest::addColumn<bool>("modify");      // the window closes with Modify, else Cancel
    QTest::addColumn<QByteArray>("ack");   // to the upload
    QTest::addColumn<bool>("windowOpened");
    QTest::addColumn<QStringList>("messages");
    // A "P" followed by 96 zeros and CR is a reply that decodes, while "P12\r" is one that does
    // not.
    const QByteArray block = "P" + QByteArray(96, '0') + "\r";
    QTest::newRow("no reply: no window") << QByteArray() << true << QByteArray() << false << QStringList{};
    QTest::newRow("reply not decodable: no window")
        << QByteArray("P12\r") << true << QByteArray() << false << QStringList{};
    QTest::newRow("cancel sends nothing") << block << false << QByteArray() << true << QStringList{};
    QTest::newRow("modify OK") << block << true << QByteArray("OK\r") << true
                               << QStringList{"Settings: Settings modified successfully"};
    QTest::newRow("modify FAIL") << block << true << QByteArray("FAIL\r") << true
                                 << QStringList{"Settings: Settings modification failed"};
}

void TestParameterForm::exchange()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, modify);
    QFETCH(QByteArray, ack);
    FakeSerialPort port;
    port.openOnController(1, 10);
    if (!reply.isEmpty())
        port.replies[Commands::RequestParameters()] = {reply};
    ControllerLink link(port);
    ParameterStore store;
    ParameterExchange exchange(link, store);
    bool opened = false;
    // The hook stands in for the window. It records that it opened and returns nothing on Cancel;
    // on Modify it sets PulseDelay to 120 and registers the ack as the reply to that exact upload
    // command.
    exchange.showWindow = [&](const ParameterSet& shown,
                              const ControllerSession&) -> std::optional<ParameterChange> {
        opened = true;
        if (!modify)
            return std::nullopt;
        ParameterSet set = shown;
        set.PulseDelay = 120;
        const ParameterChange change{set, EncodeParameters(set, 0), QString()};
        // The ack is keyed by the command encoded from the returned change, so only that upload
        // gets an answer.
        port.replies[*Commands::ParameterUpload(change.command)] = {ack};
        return change;
    };
    QStringList messages;
    connect(&exchange, &ParameterExchange::notify, this,
            [&](const Notice& n) { messages << n.title + ": " + n.text; });

    exchange.clickParameters();
    QTEST(opened, "windowOpened");
    QTEST(messages, "messages");
    QCOMPARE(port.writes.first().text, QByteArray("?P\r"));
    // The request is always the first write; a second write exists only after Modify in an opened
    // window.
    const bool uploaded = port.writes.size() == 2;
    QCOMPARE(uploaded, opened && modify);
    if (uploaded)
        QVERIFY(port.writes[1].text.startsWith("*P1"));
    // What the window handed back is kept, whatever the controller answers.
    QCOMPARE(store.set.PulseDelay, uploaded ? 120 : 0);
}

void TestParameterForm::anotherControllerBehindTheWindowGetsNothing()
{
    QTemporaryDir dir;
    // Service records go to a SQLite file in a temporary folder, so the logged row can be read
    // back.
    OpenedStore records(dir.filePath("records.sqlite"));
    ServiceRecorder recorder(records);
    FakeSerialPort port;
    // Places the controller whose serial number the window is later expected to see as A137.
    port.placeController(3, "@1.07EHA4210315A137\r");
    port.replyDelayMs = 10;
    port.replies[Commands::RequestParameters()] = {"P" + QByteArray(96, '0') + "\r"};
    ControllerLink link(port);
    // The recorder asks the link for the identity each time it needs one.
    recorder.identity = [&] { return link.state().identity; };
    // Only port 3 is tried.
    link.setPortChoice({.only = PortName{3, {}}, .first = std::nullopt});
    QVERIFY(link.Connect());
    ParameterStore store;
    ParameterExchange exchange(link, store, &recorder);
    QStringList messages;
    connect(&exchange, &ParameterExchange::notify, this,
            [&](const Notice& n) { messages << n.title + ": " + n.text; });
    // While the window is open, A is unplugged and B answers on the same port; then Modify.
    exchange.showWindow = [&](const ParameterSet& shown, const ControllerSession& session) {
        // The checks run in an inner void lambda because QCOMPARE and QTRY_VERIFY_WITH_TIMEOUT
        // return from the enclosing function on failure, and the hook itself must return an
        // optional.
        [&] {
            QCOMPARE(session.identity.SerialNo, QString("A137"));
            port.vanish();
            port.placeController(3, "@2.01EHA9990001B222\r");
            // Waits up to 5 seconds for the link to reconnect and identify the new controller,
            // B222.
            QTRY_VERIFY_WITH_TIMEOUT(link.isConnected(), 5000);
            QCOMPARE(link.state().identity.SerialNo, QString("B222"));
        }();
        ParameterSet set = shown;
        set.PulseDelay = 120;
        return std::optional<ParameterChange>(ParameterChange{set, EncodeParameters(set, 0), QString()});
    };
    // Clearing the writes drops the connect traffic, so only the exchange's own writes are
    // compared.
    port.writes.clear();

    exchange.clickParameters();
    // After the request, the only write is the identity query that finds the new controller. No
    // upload follows, the store keeps its default, and one NotSent row is logged under the
    // controller the window was opened for.
    QCOMPARE(port.writtenTexts(), QByteArrayList({"?P\r", "?\r"})); // the request, B's identity
    QCOMPARE(messages, QStringList{"Settings: The controller was disconnected. Nothing was sent."});
    QCOMPARE(store.set.PulseDelay, 0);
    const auto rows = LoggedRows(records);
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(rows[0].identity.SerialNo, QString("A137"));
    QCOMPARE(rows[0].outcome, ServiceOutcome::NotSent);
}

QTEST_GUILESS_MAIN(TestParameterForm)
#include "tst_ParameterForm.moc"
