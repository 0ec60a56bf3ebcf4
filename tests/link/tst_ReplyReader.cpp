/*
 * Tests ReplyReader: AppendReceived stores received bytes, and each HandleReply decodes one
 * carriage-return-terminated reply into state and calls the matching hook. HandleReply returns the
 * reply's first character, or nothing when no complete reply is buffered. The replies covered are
 * C for control status, with three five-character fields and two valve flags; A for level and
 * relay; @ for identity; P for parameters; and OK and FAIL acknowledgements. The last test uses
 * FeedRead and SameState to check that how the bytes are split into reads never changes the
 * outcome.
 */
#include "ReaderCheck.h"
#include "ReplyReader.h"

#include <QRandomGenerator>

#include <QTest>

class TestReplyReader : public QObject
{
    Q_OBJECT
private slots:
    void controlStatusFillsReadingsAndFlags();
    void channelField_data();
    void channelField();
    void levelReply_data();
    void levelReply();
    void identityReplyShowsItsFields();
    void shortIdentityStillFindsTheDevice();
    void acknowledgements_data();
    void acknowledgements();
    void splitReplyIsHandledOnceComplete();
    void joinedRepliesAreAllHandled();
    void readEndingInsideAReplyKeepsItsTail();
    void babblingDeviceCannotGrowTheBuffer();
    void parameterReplyAlwaysSetsParamsReceived();
    void eachReplyKindReachesItsHook_data();
    void eachReplyKindReachesItsHook();
    void missingCommaKeepsThatReading();
    void anyBytesInAnyPiecesGiveTheSameState();
};

namespace {
QByteArray cr(const QByteArray& text)
{
    return text + '\r';
}
} // namespace

// Each field is tenths, so raw 500 scales to 50.0 and its text has one decimal. The flags "10"
// turn the up valve on and the down valve off. AppendReceived returns true once a complete reply
// is buffered.
void TestReplyReader::controlStatusFillsReadingsAndFlags()
{
    ReplyReader reader;
    QList<QPair<float, float>> pushed;
    reader.hooks.ControlStatus = [&](float sp, float pv) { pushed.append({sp, pv}); };
    QVERIFY(reader.AppendReceived(cr("C00500,00480,00020,10")));
    QCOMPARE(reader.HandleReply(), std::optional<char>('C'));
    const ControllerState& s = reader.state;
    QCOMPARE(s.SPReading.raw, 500);
    QCOMPARE(s.SPReading.scaled, 50.0f);
    QCOMPARE(s.SPReading.text, QString("50.0"));
    QCOMPARE(s.PVReading.raw, 480);
    QCOMPARE(s.PVReading.text, QString("48.0"));
    QCOMPARE(s.ErrorReading.raw, 20);
    QCOMPARE(s.ErrorReading.scaled, 2.0f);
    QCOMPARE(s.ErrorReading.text, QString("2.0"));
    QVERIFY(s.UpValveOn);
    QVERIFY(!s.DownValveOn);
    QCOMPARE(pushed, (QList<QPair<float, float>>{{50.0f, 48.0f}}));
    // The handled reply is removed from the buffer together with its carriage return.
    QVERIFY(reader.RxBuffer().isEmpty());
}

// With sentinels on, -300, -200 and -100 show a word and scale to 0, and any other negative keeps
// the old text. The error field reads without sentinels, so -50 scales to -5.0.
void TestReplyReader::channelField_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<bool>("sentinels");
    QTest::addColumn<int>("raw");
    QTest::addColumn<float>("scaled");
    QTest::addColumn<QString>("text");
    // The reading starts as raw 7, scaled 0.7, text "prev".
    QTest::newRow("plain") << QByteArray("00453") << true << 453 << 45.3f << "45.3";
    QTest::newRow("zero") << QByteArray("00000") << true << 0 << 0.0f << "0.0";
    QTest::newRow("sentinel -0300 shows OPEN") << QByteArray("-0300") << true << -300 << 0.0f << "OPEN";
    QTest::newRow("sentinel -0200 shows OVR") << QByteArray("-0200") << true << -200 << 0.0f << "OVR";
    QTest::newRow("sentinel -0100 shows UNR") << QByteArray("-0100") << true << -100 << 0.0f << "UNR";
    QTest::newRow("other negative keeps text") << QByteArray("-0050") << true << -50 << 0.0f << "prev";
    QTest::newRow("error field negative") << QByteArray("-0050") << false << -50 << -5.0f << "-5.0";
    QTest::newRow("blanks skipped") << QByteArray(" 1 2 ") << true << 12 << 1.2f << "1.2";
    QTest::newRow("decimal point rounds half even") << QByteArray("12.50") << true << 12 << 1.2f << "1.2";
    QTest::newRow("no digits reads 0") << QByteArray("abcde") << true << 0 << 0.0f << "0.0";
    // 99999 does not fit in 16 bits, so the whole reading keeps its old raw, scaled and text
    // values.
    QTest::newRow("too large for 16 bits keeps reading")
        << QByteArray("99999") << true << 7 << 0.7f << "prev";
    QTest::newRow("largest 16-bit value") << QByteArray("32767") << true << 32767 << 3276.7f << "3276.7";
}

void TestReplyReader::channelField()
{
    QFETCH(QByteArray, field);
    QFETCH(bool, sentinels);
    ChannelReading reading{7, 0.7f, "prev"};
    // Position 2 is the first character after the kind letter, counting from 1.
    ReadChannelField("C" + field + ",", 2, sentinels, reading);
    QTEST(int(reading.raw), "raw");
    QTEST(reading.scaled, "scaled");
    QTEST(reading.text, "text");
}

// The relay flag is the character after the comma. When that character is missing, the relay reads
// off. The OVR sentinel applies to the level as well.
void TestReplyReader::levelReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<float>("scaled");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("relay");
    QTest::newRow("over range") << QByteArray("A-0200,0") << 0.0f << "OVR" << false;
    QTest::newRow("relay on") << QByteArray("A00750,1") << 75.0f << "75.0" << true;
    QTest::newRow("too short for relay") << QByteArray("A00750,") << 75.0f << "75.0" << false;
}

void TestReplyReader::levelReply()
{
    QFETCH(QByteArray, reply);
    ReplyReader reader;
    // Set beforehand so the test can show that a level reply leaves it unchanged.
    reader.state.UpValveOn = true;
    reader.AppendReceived(cr(reply));
    QCOMPARE(reader.HandleReply(), std::optional<char>('A'));
    QTEST(reader.state.LevelReading.scaled, "scaled");
    QTEST(reader.state.LevelReading.text, "text");
    QTEST(reader.state.RelayOn, "relay");
    QVERIFY(reader.state.UpValveOn); // a level reply leaves the valves alone
}

// The four characters after @ are the version, the next ten are the model (shown with a dash after
// four characters), and the rest is the serial.
void TestReplyReader::identityReplyShowsItsFields()
{
    ReplyReader reader;
    reader.AppendReceived(cr("@V123ABCDEF1234S001"));
    reader.HandleReply();
    QCOMPARE(reader.state.identity.VersionNo, QString("V123"));
    QCOMPARE(reader.state.identity.ModelNo, QString("ABCD-EF1234"));
    QCOMPARE(reader.state.identity.SerialNo, QString("S001"));
    QVERIFY(reader.state.DeviceFound);
}

// The version always takes four characters, here including the carriage return. The serial stays
// empty, yet the device still counts as found.
void TestReplyReader::shortIdentityStillFindsTheDevice()
{
    ReplyReader reader;
    reader.AppendReceived(cr("@V12"));
    reader.HandleReply();
    QCOMPARE(reader.state.identity.VersionNo, QString("V12\r"));
    QCOMPARE(reader.state.identity.SerialNo, QString());
    QVERIFY(reader.state.DeviceFound);
}

// Matching is case-sensitive on the "OK" and "FAIL" prefixes. "OKAY" and "FAILED" count, while
// "Ok" and a lone "F" count as neither.
void TestReplyReader::acknowledgements_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("fail");
    QTest::newRow("OK") << QByteArray("OK") << true << false;
    QTest::newRow("OKAY") << QByteArray("OKAY") << true << false;
    QTest::newRow("Ok is nothing") << QByteArray("Ok") << false << false;
    QTest::newRow("FAILED") << QByteArray("FAILED") << false << true;
    QTest::newRow("F alone is nothing") << QByteArray("F") << false << false;
    QTest::newRow("other kind") << QByteArray("Zzz") << false << false;
}

void TestReplyReader::acknowledgements()
{
    QFETCH(QByteArray, reply);
    ReplyReader reader;
    reader.AppendReceived(cr(reply));
    reader.HandleReply();
    QTEST(reader.state.AckOK, "ok");
    QTEST(reader.state.AckFail, "fail");
    QVERIFY(reader.RxBuffer().isEmpty());
}

// Without a carriage return, AppendReceived returns false and HandleReply does nothing. The
// reading keeps its starting text "---" until the rest arrives.
void TestReplyReader::splitReplyIsHandledOnceComplete()
{
    ReplyReader reader;
    QVERIFY(!reader.AppendReceived("C00500,004"));
    QVERIFY(!reader.HandleReply());
    QCOMPARE(reader.state.SPReading.text, QString("---"));
    QVERIFY(reader.AppendReceived(cr("80,00020,10")));
    QCOMPARE(reader.HandleReply(), std::optional<char>('C'));
    QCOMPARE(reader.state.PVReading.raw, 480);
    QVERIFY(!reader.hasCompleteReply());
}

// Three replies in one read are handled one per call, followed by an empty result.
void TestReplyReader::joinedRepliesAreAllHandled()
{
    ReplyReader reader;
    reader.AppendReceived(cr("C00500,00480,00020,10") + cr("A00750,1") + cr("OK"));
    QCOMPARE(reader.HandleReply(), std::optional<char>('C'));
    QCOMPARE(reader.HandleReply(), std::optional<char>('A'));
    QCOMPARE(reader.HandleReply(), std::optional<char>('O'));
    QVERIFY(!reader.HandleReply());
    QCOMPARE(reader.state.SPReading.raw, 500);
    QCOMPARE(reader.state.LevelReading.raw, 750);
    QVERIFY(reader.state.AckOK);
}

// The unfinished "C00200," stays in the buffer and is completed by the next read. Its flags "01"
// turn the down valve on.
void TestReplyReader::readEndingInsideAReplyKeepsItsTail()
{
    ReplyReader reader;
    reader.AppendReceived(cr("A00100,0") + "C00200,");
    QCOMPARE(reader.HandleReply(), std::optional<char>('A'));
    QCOMPARE(reader.RxBuffer(), QByteArray("C00200,"));
    reader.AppendReceived(cr("00300,00000,01"));
    QCOMPARE(reader.HandleReply(), std::optional<char>('C'));
    QCOMPARE(reader.state.SPReading.raw, 200);
    QVERIFY(reader.state.DownValveOn);
}

// 10000 bytes without a carriage return leave only LongestReply bytes buffered. The next carriage
// return ends them as a reply of kind 'x', which changes nothing, and the OK behind it is still
// handled.
void TestReplyReader::babblingDeviceCannotGrowTheBuffer()
{
    ReplyReader reader;
    for (int i = 0; i < 1000; ++i)
        QVERIFY(!reader.AppendReceived("xxxxxxxxxx"));
    QCOMPARE(reader.RxBuffer().size(), LongestReply);
    // The next carriage return ends the garbage, and a good reply behind it still counts.
    reader.AppendReceived(cr("") + cr("OK"));
    QCOMPARE(reader.HandleReply(), std::optional<char>('x'));
    QCOMPARE(reader.HandleReply(), std::optional<char>('O'));
    QVERIFY(reader.state.AckOK);
}

// The hook's length of 98 is the P, 96 digits and the carriage return.
void TestReplyReader::parameterReplyAlwaysSetsParamsReceived()
{
    ReplyReader reader;
    QList<int> decodedLengths;
    reader.hooks.Parameters = [&](QByteArrayView reply) { decodedLengths.append(int(reply.size())); };
    reader.AppendReceived(cr("P" + QByteArray(96, '0')));
    reader.HandleReply();
    QVERIFY(reader.state.ParamsReceived);
    QCOMPARE(decodedLengths, QList<int>{98});

    ReplyReader bare; // without the decoder the flag is still set
    bare.AppendReceived(cr("P12"));
    bare.HandleReply();
    QVERIFY(bare.state.ParamsReceived);
}

// A bare "C" still calls the control hook, with 0 0. The parameters hook sees "P12\r" (4 bytes)
// before ParamsReceived is set.
void TestReplyReader::eachReplyKindReachesItsHook_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("control status") << QByteArray("C00455,00445,00010,00")
                                    << QStringList{"control 45.5 44.5"};
    QTest::newRow("control status without fields")
        << QByteArray("C") << QStringList{"control 0 0"}; // every reply moves the trend
    QTest::newRow("level") << QByteArray("A00750,1") << QStringList{"level 75"};
    QTest::newRow("identity") << QByteArray("@V123ABCDEF1234S001") << QStringList{"identity ABCD-EF1234"};
    QTest::newRow("parameters") << QByteArray("P12") << QStringList{"parameters 4 flag still clear"};
    QTest::newRow("OK") << QByteArray("OKAY") << QStringList{"ack OK"};
    QTest::newRow("FAIL") << QByteArray("FAILED") << QStringList{"ack FAIL"};
    QTest::newRow("Ok is no acknowledgement") << QByteArray("Ok") << QStringList{};
    QTest::newRow("other kind") << QByteArray("Zzz") << QStringList{};
}

void TestReplyReader::eachReplyKindReachesItsHook()
{
    QFETCH(QByteArray, reply);
    ReplyReader reader;
    QStringList calls;
    reader.hooks.ControlStatus = [&](float sp, float pv) {
        calls << QString("control %1 %2").arg(sp).arg(pv);
    };
    reader.hooks.Level = [&](float level) { calls << QString("level %1").arg(level); };
    reader.hooks.Identity = [&](const DeviceIdentity& id) { calls << "identity " + id.ModelNo; };
    // Reads the reader's state from inside the hook to see whether the flag is set before or after
    // the call.
    reader.hooks.Parameters = [&](QByteArrayView r) {
        calls << QString("parameters %1 flag %2")
                     .arg(r.size())
                     .arg(reader.state.ParamsReceived ? "set" : "still clear");
    };
    reader.hooks.Acknowledgement = [&](Ack ack) { calls << (ack == Ack::OK ? "ack OK" : "ack FAIL"); };
    reader.AppendReceived(cr(reply));
    reader.HandleReply();
    QTEST(calls, "calls");
}

// The first field has no comma behind it, so SP keeps 500 while PV and Error still read. The flags
// sit at positions 20 and 21: here position 20 holds '0' and position 21 the carriage return, so
// both valves read off.
void TestReplyReader::missingCommaKeepsThatReading()
{
    ReplyReader reader;
    reader.AppendReceived(cr("C00500,00480,00020,11"));
    reader.HandleReply();
    reader.AppendReceived(cr("C00100;00200,00300,0"));
    reader.HandleReply();
    QCOMPARE(reader.state.SPReading.raw, 500);
    QCOMPARE(reader.state.PVReading.raw, 200);
    QCOMPARE(reader.state.ErrorReading.raw, 300);
    QVERIFY(!reader.state.UpValveOn);
    QVERIFY(!reader.state.DownValveOn); // too short: position 21 holds the carriage return
}

// The fixed seed makes every round repeat exactly. Each round joins 1 to 39 parts, each either a
// listed word or 1 to 149 random bytes, and feeds them to one reader all at once and to another in
// slices of 1 to 29 bytes. Both readers must end with the same state and the same buffer.
void TestReplyReader::anyBytesInAnyPiecesGiveTheSameState()
{
    // Noise mixed with real replies, cut into reads of random length.
    const QByteArrayList words = {
        "C00500,00480,00020,10\r", "A-0200,1\r", "@V1", "OK\r", "FAIL\r", "P00", "\r", ","};
    QRandomGenerator random(20261212);
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes;
        const int parts = random.bounded(1, 40);
        for (int i = 0; i < parts; ++i) {
            if (random.bounded(2)) {
                bytes += words[random.bounded(int(words.size()))];
            } else {
                QByteArray noise(random.bounded(1, 150), '\0');
                for (char& c : noise)
                    c = char(random.bounded(256));
                bytes += noise;
            }
        }
        ReplyReader whole;
        ReplyReader pieces;
        QVERIFY(FeedRead(whole, bytes));
        for (qsizetype from = 0; from < bytes.size();) {
            // The last slice is cut short to the bytes that remain.
            const qsizetype n = std::min<qsizetype>(random.bounded(1, 30), bytes.size() - from);
            QVERIFY(FeedRead(pieces, bytes.sliced(from, n)));
            from += n;
        }
        QVERIFY2(SameState(whole.state, pieces.state), qPrintable(QString("round %1").arg(round)));
        QCOMPARE(whole.RxBuffer(), pieces.RxBuffer());
    }
}

QTEST_GUILESS_MAIN(TestReplyReader)
#include "tst_ReplyReader.moc"
