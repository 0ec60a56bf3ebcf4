/*
 * Checks the parameter block codec against hand-built replies: a reply is "P", 96 hex digits
 * holding 48 block bytes, and a carriage return, and DecodeParameters writes the decoded fields
 * into the ParameterSet it is given. Sixteen-bit words are read low byte first, bytes are
 * addressed 1-based, and a reply one digit short or long leaves the set untouched.
 * EncodeParameters yields a three-character head chosen by the variant followed by 64 digits for
 * bytes 1 to 32, which the round-trip test feeds back through the decoder and the simulated
 * controller accepts.
 */
#include "ControllerModel.h"
#include "ParameterCodec.h"
#include "SampleParameters.h"

#include <QRandomGenerator>
#include <QTest>

class TestParameterCodec : public QObject
{
    Q_OBJECT
private slots:
    void allZeroReplySetsEveryFieldToZero();
    void replyOfOtherLengthChangesNothing_data();
    void replyOfOtherLengthChangesNothing();
    void wordsAreLowByteFirst_data();
    void wordsAreLowByteFirst();
    void fieldsSitWhereTheBlockSays();
    void unusedBytesChangeNothing();
    void nonHexCharactersReadAsFarAsTheyGo();
    void highByteAbove7FKeepsItsBits();
    void encodeVariants_data();
    void encodeVariants();
    void encoderAndDecoderAgree();
    void simulatedControllerBlockDecodes();
};

namespace {
// 96 digits give a 98-character reply.
QByteArray reply(const QByteArray& digits96)
{
    return "P" + digits96 + "\r";
}

QByteArray zeros()
{
    return QByteArray(96, '0');
}

// Sets block byte n (1-based) of a 96-digit text.
void putByte(QByteArray& digits, int n, const char* pair)
{
    // Byte n takes digits 2n-2 and 2n-1, so byte 13 lands on digits 24 and 25.
    digits[2 * n - 2] = pair[0];
    digits[2 * n - 1] = pair[1];
}

} // namespace

void TestParameterCodec::allZeroReplySetsEveryFieldToZero()
{
    // Starting from the sample set means any field the decoder failed to overwrite would keep its
    // sample value and break the compare.
    ParameterSet set = SampleParameters();
    DecodeParameters(reply(zeros()), set);
    QCOMPARE(set, ParameterSet{});
}

void TestParameterCodec::replyOfOtherLengthChangesNothing_data()
{
    QTest::addColumn<int>("digits");
    // Row names count the whole reply: 95 digits plus "P" and the carriage return make 97.
    QTest::newRow("97 characters") << 95;
    QTest::newRow("99 characters") << 97;
}

void TestParameterCodec::replyOfOtherLengthChangesNothing()
{
    QFETCH(int, digits);
    ParameterSet set = SampleParameters();
    DecodeParameters(reply(QByteArray(digits, '0')), set);
    QCOMPARE(set, SampleParameters());
}

void TestParameterCodec::wordsAreLowByteFirst_data()
{
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<int>("value");
    // Low byte first: "9600" is 0x96 + 0x00 * 256 = 150, "E803" is 0x03E8 = 1000, and "FF7F" is
    // 0x7FFF = 32767, the largest positive word.
    QTest::newRow("9600") << QByteArray("9600") << 150;
    QTest::newRow("E803") << QByteArray("E803") << 1000;
    QTest::newRow("lower case e803") << QByteArray("e803") << 1000;
    QTest::newRow("FF7F") << QByteArray("FF7F") << 32767;
}

void TestParameterCodec::wordsAreLowByteFirst()
{
    QFETCH(QByteArray, digits);
    QByteArray text = zeros();
    // The first four digits are bytes 1 and 2, the word decoded into SPZero.
    text.replace(0, 4, digits);
    ParameterSet set;
    DecodeParameters(reply(text), set);
    QTEST(int(set.SPZero), "value");
}

void TestParameterCodec::fieldsSitWhereTheBlockSays()
{
    QByteArray text = zeros();
    // In hex 0x32 = 50, 0x28 = 40 and 0x64 = 100; the password takes one digit per byte in bytes
    // 21 to 24, and bytes 33 and 34 read E4 then 0C, the word 0x0CE4 = 3300.
    putByte(text, 13, "32"); // coarse up 50
    putByte(text, 21, "07");
    putByte(text, 22, "01");
    putByte(text, 23, "06");
    putByte(text, 24, "02"); // password 7162
    putByte(text, 25, "28"); // coarse down 40, after the password
    putByte(text, 29, "64"); // pulse delay 100
    putByte(text, 31, "01");
    putByte(text, 32, "02");
    putByte(text, 33, "E4");
    putByte(text, 34, "0C"); // output zero 3300
    ParameterSet set;
    DecodeParameters(reply(text), set);
    QCOMPARE(set.CoarseControlUp, 50);
    QCOMPARE(set.pswd, (std::array<std::uint8_t, 4>{7, 1, 6, 2}));
    QCOMPARE(set.CoarseControlDn, 40);
    QCOMPARE(set.PulseDelay, 100);
    QCOMPARE(set.SPFail, 1);
    QCOMPARE(set.PVFail, 2);
    QCOMPARE(set.CoutZero, 3300);
}

void TestParameterCodec::unusedBytesChangeNothing()
{
    ParameterSet a;
    ParameterSet b;
    QByteArray text = zeros();
    DecodeParameters(reply(text), a);
    // Digits 68 to 95 are bytes 35 to 48, all beyond the output zero word at bytes 33 and 34.
    for (int i = 68; i < 96; ++i) // reply positions 70 to 97
        text[i] = 'F';
    DecodeParameters(reply(text), b);
    QCOMPARE(a, b);
}

void TestParameterCodec::nonHexCharactersReadAsFarAsTheyGo()
{
    QByteArray text = zeros();
    // A pair is read up to its first non-hex character without shifting, so "7G" is 7 rather than
    // 0x70, and with a zero high byte SPZero is 7.
    putByte(text, 1, "7G"); // reads as 7
    putByte(text, 2, "G7"); // reads as 0
    putByte(text, 31, "2 ");
    ParameterSet set;
    DecodeParameters(reply(text), set);
    QCOMPARE(set.SPZero, 7);
    QCOMPARE(set.SPFail, 2);
}

void TestParameterCodec::highByteAbove7FKeepsItsBits()
{
    QByteArray text = zeros();
    // Low byte 0x01 and high byte 0x80 form 0x8001, which as a signed 16-bit value is -32767;
    // encoding writes the same four digits back right after the three-character head.
    text.replace(0, 4, "0180");
    ParameterSet set;
    DecodeParameters(reply(text), set);
    QCOMPARE(set.SPZero, std::int16_t(-32767));
    QCOMPARE(EncodeParameters(set, 0).mid(3, 4), QString("0180"));
}

void TestParameterCodec::encodeVariants_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("head");
    // Only variant 0 gives "*P1"; both 1 and -1 give "*P2".
    QTest::newRow("0 modifies") << 0 << "*P1";
    QTest::newRow("1 uploads") << 1 << "*P2";
    QTest::newRow("-1 uploads") << -1 << "*P2";
}

void TestParameterCodec::encodeVariants()
{
    QFETCH(int, variant);
    const QString text = EncodeParameters(ParameterSet{}, variant);
    // The head takes three characters and the rest 64, so a default set encodes to a head followed
    // by all zeros.
    QCOMPARE(text.size(), ParameterCommandLength);
    QTEST(text.left(3), "head");
    QCOMPARE(text.mid(3), QString(64, '0'));
}

void TestParameterCodec::encoderAndDecoderAgree()
{
    // A fixed seed repeats the same 200 sets on every run.
    QRandomGenerator random(4242);
    for (int round = 0; round < 200; ++round) {
        ParameterSet set;
        for (std::int16_t* w :
             {&set.SPZero, &set.SPSpan, &set.PVZero, &set.PVSpan, &set.LVZero, &set.LVSpan,
              &set.CoarseControlUp, &set.FineControlUp, &set.OilLevelAlarm, &set.AlarmHysteresis,
              &set.CoarseControlDn, &set.FineControlDn, &set.PulseDelay})
            *w = std::int16_t(random.bounded(32768));
        for (std::uint8_t& d : set.pswd)
            d = std::uint8_t(random.bounded(256));
        set.SPFail = std::uint8_t(random.bounded(256));
        set.PVFail = std::uint8_t(random.bounded(256));
        // round % 2 alternates between the *P1 and *P2 heads; the decoder is given only what
        // follows the head.
        const QString command = EncodeParameters(set, round % 2);
        QByteArray tail(32, '0'); // bytes 33 to 48
        // Random digits fill the rest of the block, so the round trip also shows those bytes do
        // not disturb the fields the command carries.
        for (char& c : tail)
            c = "0123456789ABCDEF"[random.bounded(16)];
        ParameterSet decoded;
        DecodeParameters(reply(command.mid(3).toLatin1() + tail), decoded);
        decoded.CoutZero = set.CoutZero; // bytes 33 and 34 are not part of the command
        QCOMPARE(decoded, set);
    }
}

void TestParameterCodec::simulatedControllerBlockDecodes()
{
    ControllerModel controller;
    ParameterSet set;
    DecodeParameters(controller.handle("?P"), set);
    QCOMPARE(set.CoarseControlUp, 50);
    QCOMPARE(set.FineControlDn, 10);
    QCOMPARE(set.OilLevelAlarm, 200);
    QCOMPARE(set.PulseDelay, 100);
    QCOMPARE(set.pswd, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
    QCOMPARE(set.CoutZero, 3300);
    // What the window would send back after Modify is what the controller accepts.
    set.PulseDelay = 120;
    // The controller answers "OK\r" to the modify command and then holds 120 at byte 29, the byte
    // the decoder reads PulseDelay from.
    QCOMPARE(controller.handle(EncodeParameters(set, 0).toLatin1()), QByteArray("OK\r"));
    QCOMPARE(controller.word(29), 120);
}

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestParameterCodec)
#include "tst_ParameterCodec.moc"
