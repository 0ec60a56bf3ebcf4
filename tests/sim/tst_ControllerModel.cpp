/*
 * Tests for ControllerModel, a simulated controller that answers text commands and moves its
 * piston as time is advanced. The replies table covers the command set and the refusals of bad
 * uploads. Later tests check the parameter block, the timing of a full stroke with valves, pulsing
 * and the bands, remote set points with their dead time, and the oil level relay. The lag plant
 * tests compare positions with the first-order closed form, and repeat the comparison for 1 ms,
 * whole and random advance() chunks to show that step size does not change the result.
 */
#include "ControllerModel.h"

#include <QRegularExpression>
#include <QTest>

#include <random>

class TestControllerModel : public QObject
{
    Q_OBJECT
private slots:
    void replies_data();
    void replies();
    void parameterBlockLooksReal();
    void acceptedSettingsTakeEffect();
    void serialNumberChangesIdentity();
    void fullStrokeTakesAboutFifteenSeconds_data();
    void fullStrokeTakesAboutFifteenSeconds();
    void pulsesInsideTheCoarseBandAndRestsInsideTheFineBand();
    void remoteSetPointIsFollowed();
    void relaySwitchesAtAlarmWithHysteresis();
    void lagStepFollowsTheClosedForm_data();
    void lagStepFollowsTheClosedForm();
    void secondLagStepDuringTheFirst_data();
    void secondLagStepDuringTheFirst();
    void lagPlantLeavesTheValvesOutsideRemoteControl();
    void lagPlantFigures_data();
    void lagPlantFigures();
};

namespace {

// The first 32 bytes of the block as the "*P1"/"*P2" digits, with one word replaced.
QByteArray settingsDigits(const ControllerModel& model, int firstByte = 0, int value = 0)
{
    // Only the first 32 bytes of the block are sent in an upload.
    QByteArray bytes(reinterpret_cast<const char*>(model.parameterBlock().data()), 32);
    if (firstByte > 0) {
        // firstByte is 1-based, the numbering used by model.word(), and the word is written low
        // byte first.
        bytes[firstByte - 1] = char(value & 0xFF);
        bytes[firstByte] = char((value >> 8) & 0xFF);
    }
    return bytes.toHex().toUpper();
}

// How a test cuts time into advance() calls.
enum class Chunks { OneMs, Whole, Random };

void advanceIn(ControllerModel& model, int ms, Chunks chunks)
{
    // The generator is static and has a fixed seed, so the random chunking is the same on every
    // run but goes on from call to call.
    static std::mt19937 random(17);
    while (ms > 0) {
        int dt = ms;
        if (chunks == Chunks::OneMs)
            dt = 1;
        else if (chunks == Chunks::Random)
            dt = std::min(ms, std::uniform_int_distribution(1, 250)(random));
        model.advance(dt);
        ms -= dt;
    }
}

// Each lag case is repeated once for every way of cutting time into chunks.
constexpr std::pair<const char*, Chunks> ChunkKinds[] = {
    {"1 ms steps", Chunks::OneMs}, {"one step", Chunks::Whole}, {"random steps", Chunks::Random}};

// Under remote control at rest at 20 %, with a lag plant of 300 ms dead time and 800 ms time constant.
void startLagAtRest(ControllerModel& model)
{
    model.setLagPlant(LagPlantSettings{300, 800});
    model.placePiston(20.0);
    model.setLocalSetPoint(20.0);
    // "%C0" comes before "%R1", the order in which remote control is switched on throughout these
    // tests.
    model.handle("%C0");
    model.handle("%R1");
}

} // namespace

Q_DECLARE_METATYPE(Chunks)

void TestControllerModel::replies_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("pattern"); // the whole reply, carriage return included

    ControllerModel fresh;
    const QByteArray good = settingsDigits(fresh);
    // Patterns are regular expressions, so the dot is escaped, and an empty pattern means the
    // model gives no reply.
    QTest::newRow("identity") << QByteArray("?") << "@1\\.07EHA4210315A137\r";
    QTest::newRow("control status") << QByteArray("?C") << "C\\d{5},\\d{5},[-\\d]\\d{4},[01]{2}\r";
    QTest::newRow("level") << QByteArray("?A") << "A\\d{5},[01]\r";
    // 96 hex digits are the 48 bytes of the block.
    QTest::newRow("parameters") << QByteArray("?P") << "P[0-9A-F]{96}\r";
    QTest::newRow("upload *P1") << "*P1" + good << "OK\r";
    QTest::newRow("upload *P2") << "*P2" + good << "OK\r";
    // 63 digits are one digit short of 32 bytes.
    QTest::newRow("upload short") << "*P1" + good.left(63) << "FAIL\r";
    QTest::newRow("upload not hex") << "*P1" + good.left(63) + "G"
                                    << "FAIL\r";
    // The model refuses each of these uploads because one word is out of range, for example a
    // pulse delay of 24, a coarse setting of 201 or 0x8000 in the first word.
    QTest::newRow("upload pulse delay 24") << "*P1" + settingsDigits(fresh, 29, 24) << "FAIL\r";
    QTest::newRow("upload coarse 201") << "*P2" + settingsDigits(fresh, 13, 201) << "FAIL\r";
    QTest::newRow("upload negative zero") << "*P1" + settingsDigits(fresh, 1, 0x8000) << "FAIL\r";
    QTest::newRow("zero SP") << QByteArray("#A") << "OK\r";
    QTest::newRow("span level") << QByteArray("#F") << "OK\r";
    // Unknown commands and the calibration-mode and step commands give no reply at all.
    QTest::newRow("#G unknown") << QByteArray("#G") << "";
    QTest::newRow("output point") << QByteArray("%Q0E40C") << "OK\r";
    QTest::newRow("feedback point") << QByteArray("%U4204E") << "OK\r";
    QTest::newRow("point 5") << QByteArray("%Q5E40C") << "FAIL\r";
    QTest::newRow("point not hex") << QByteArray("%U1XYZW") << "FAIL\r";
    QTest::newRow("begin output calibration") << QByteArray("%Q-") << "";
    QTest::newRow("end output calibration") << QByteArray("%Q+") << "";
    QTest::newRow("output step") << QByteArray("%QSE40C") << "";
    QTest::newRow("feedback step") << QByteArray("%USE40C") << "";
    QTest::newRow("remote prepare") << QByteArray("%C0") << "OK\r";
    QTest::newRow("remote on") << QByteArray("%R1") << "OK\r";
    QTest::newRow("remote off") << QByteArray("%C1") << "OK\r";
    // "%RS0453" is a set point in tenths, 45.3 %, and the model never answers it.
    QTest::newRow("remote set point") << QByteArray("%RS0453") << "";
    QTest::newRow("serial number") << QByteArray("*SNB002") << "OK\r";
    QTest::newRow("serial number short") << QByteArray("*SNB0") << "FAIL\r";
    QTest::newRow("unknown") << QByteArray("hello") << "";
}

void TestControllerModel::replies()
{
    QFETCH(QByteArray, command);
    QFETCH(QString, pattern);
    ControllerModel model;
    // The model has run for a while before the command is sent, so status replies come from a
    // running model.
    model.advance(1234);
    const QString reply = QString::fromLatin1(model.handle(command));
    // \A and \z anchor the pattern, so the whole reply, carriage return included, has to match.
    QVERIFY2(QRegularExpression("\\A" + pattern + "\\z").match(reply).hasMatch(), qPrintable(reply));
}

void TestControllerModel::parameterBlockLooksReal()
{
    ControllerModel model;
    const QByteArray reply = model.handle("?P");
    // 98 characters are the "P", 96 hex digits and the carriage return.
    QCOMPARE(reply.size(), 98);
    QCOMPARE(model.word(13), 50);                       // coarse control up 5.0
    QCOMPARE(model.word(15), 10);                       // fine control up 1.0
    QCOMPARE(model.word(17), 200);                      // oil level alarm 20.0
    QCOMPARE(model.word(19), 20);                       // hysteresis 2.0
    QCOMPARE(model.word(29), 100);                      // pulse delay
    QCOMPARE(reply.mid(41, 8), QByteArray("01020304")); // password 1234
    QCOMPARE(reply.mid(1, 4), QByteArray("9A01"));      // SP zero 410, low byte first
}

void TestControllerModel::acceptedSettingsTakeEffect()
{
    ControllerModel model;
    // Word 29 occupies bytes 28 and 29, which are hex characters 1+2*28 = 57 onwards of the "?P"
    // reply, and 150 = 0x0096 is "9600" low byte first.
    QCOMPARE(model.handle("*P1" + settingsDigits(model, 29, 150)), QByteArray("OK\r"));
    QCOMPARE(model.word(29), 150);
    QCOMPARE(model.handle("?P").mid(57, 4), QByteArray("9600"));
    // 176 is refused, so the 150 written before has to stay.
    QCOMPARE(model.handle("*P1" + settingsDigits(model, 29, 176)), QByteArray("FAIL\r"));
    QCOMPARE(model.word(29), 150); // a refused block changes nothing
    QCOMPARE(model.handle("%Q4204E"), QByteArray("OK\r"));
    // Point 4 with "204E" writes 0x4E20 = 20000 into word 35.
    QCOMPARE(model.word(35), 20000);
}

void TestControllerModel::serialNumberChangesIdentity()
{
    ControllerModel model;
    // The serial text is taken as sent, lowercase letter and space included, and appears in the
    // identity reply.
    model.handle("*SNb 01");
    QCOMPARE(model.handle("?"), QByteArray("@1.07EHA4210315b 01\r"));
}

void TestControllerModel::fullStrokeTakesAboutFifteenSeconds_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::newRow("up") << 0.0 << 100.0;
    QTest::newRow("down") << 100.0 << 0.0;
}

void TestControllerModel::fullStrokeTakesAboutFifteenSeconds()
{
    QFETCH(double, from);
    QFETCH(double, to);
    ControllerModel model;
    model.placePiston(from);
    model.setLocalSetPoint(to);
    const bool rising = to > from;
    int ms = 0;
    bool wrongValve = false;
    // The 60 s limit ends the loop if the model never reaches the target.
    while (std::abs(model.position() - to) > 1.0 && ms < 60000) {
        model.advance(10);
        ms += 10;
        // During the stroke the valve for the opposite direction must never open.
        wrongValve |= rising ? model.downValve() : model.upValve();
    }
    QVERIFY(!wrongValve);
    // 95 % at full speed (14.25 s), then pulses through the last 4 % of the coarse band.
    QVERIFY2(ms >= 14000 && ms <= 17500, qPrintable(QString::number(ms)));
}

void TestControllerModel::pulsesInsideTheCoarseBandAndRestsInsideTheFineBand()
{
    ControllerModel model;
    // 3 % below the set point lies inside the coarse band of 5.0, where the model pulses instead
    // of opening fully.
    model.placePiston(47.0);
    model.setLocalSetPoint(50.0);
    int switches = 0;
    bool last = false;
    for (int t = 0; t < 3000; t += 5) {
        model.advance(5);
        // Every opening and every closing counts, so 4 switches are at least two pulses.
        switches += model.upValve() != last;
        last = model.upValve();
    }
    QVERIFY2(switches >= 4, "the valve opens in pulses");
    QVERIFY(std::abs(model.setPoint() - model.position()) <= 1.0);
    QVERIFY(!model.upValve() && !model.downValve());
}

void TestControllerModel::remoteSetPointIsFollowed()
{
    ControllerModel model;
    // The model should not act on this set point, because remote control is not yet on.
    model.handle("%RS0999"); // ignored while remote control is off
    model.handle("%C0");
    model.handle("%R1");
    model.handle("%RS0453");
    // The new set point takes effect after the controller's dead time, not before.
    const double before = model.setPoint();
    // 5 ms before the dead time is over, the old set point is still in effect, and 5 ms after it
    // the new one is.
    model.advance(ControllerModel::RemoteDeadTimeMs - 5);
    QCOMPARE(model.setPoint(), before);
    model.advance(10);
    QCOMPARE(model.setPoint(), 45.3);
    model.advance(20000);
    QCOMPARE(model.setPoint(), 45.3);
    QVERIFY(std::abs(model.position() - 45.3) <= 1.0);
    // The status reply carries the remote set point in tenths.
    QVERIFY(model.handle("?C").startsWith("C00453,"));
    model.handle("%C1");
    QVERIFY(!model.remoteControl());
}

void TestControllerModel::relaySwitchesAtAlarmWithHysteresis()
{
    ControllerModel model;
    bool relay = model.relay();
    int changes = 0;
    // Four minutes of simulated time are long enough for the level to cross the alarm both ways.
    for (int t = 0; t < 240000; t += 100) {
        model.advance(100);
        if (model.relay() == relay)
            continue;
        ++changes;
        relay = model.relay();
        // The relay switches on below the 20.0 alarm and off only above 22.0, that is, alarm plus
        // the 2.0 hysteresis.
        if (relay)
            QVERIFY(model.level() < 20.0);
        else
            QVERIFY(model.level() > 22.0);
    }
    QVERIFY(changes >= 2);
}

void TestControllerModel::lagStepFollowsTheClosedForm_data()
{
    QTest::addColumn<int>("ms");           // after the "%RS" of a step from 20 to 80 %
    QTest::addColumn<double>("pv");        // 20 + 60 (1 - exp(-(ms - 300) / 800)) once the dead time is over
    QTest::addColumn<QByteArray>("reply"); // to "?C": the set point in effect, PV in tenths
    QTest::addColumn<Chunks>("chunks");
    const struct
    {
        int ms;
        double pv;
        const char* reply;
    } points[] = {
        {299, 20.0, "C00200,00200,00000,00\r"}, // the dead time: nothing yet
        {300, 20.0, "C00800,00200,00600,10\r"}, // the set point takes effect
        {310, 20.745332, "C00800,00207,00593,10\r"},
        {1100, 57.927234, "C00800,00579,00221,10\r"}, // dead time + tau: 63.2 %
        {1900, 71.879883, "C00800,00719,00081,10\r"}, // dead time + 2 tau: 86.5 %
        {3430, 78.800572, "C00800,00788,00012,10\r"}, // about 98 %
        {20000, 80.0, "C00800,00800,00000,00\r"},
    };
    for (const auto& p : points) {
        for (const auto& [name, chunks] : ChunkKinds)
            QTest::addRow("%d ms, %s", p.ms, name) << p.ms << p.pv << QByteArray(p.reply) << chunks;
    }
}

void TestControllerModel::lagStepFollowsTheClosedForm()
{
    QFETCH(int, ms);
    QFETCH(double, pv);
    QFETCH(Chunks, chunks);
    ControllerModel model;
    startLagAtRest(model);
    // With nothing changed, 2 s of advancing must leave the piston at exactly 20 %.
    advanceIn(model, 2000, chunks); // at rest: nothing moves
    QCOMPARE(model.position(), 20.0);
    model.handle("%RS0800");
    advanceIn(model, ms, chunks);
    // The 1e-6 tolerance only holds if the chunking does not change the result.
    QVERIFY2(std::abs(model.position() - pv) < 1e-6, qPrintable(QString::number(model.position(), 'f', 9)));
    QTEST(model.handle("?C"), "reply");
}

void TestControllerModel::secondLagStepDuringTheFirst_data()
{
    QTest::addColumn<Chunks>("chunks");
    for (const auto& [name, chunks] : ChunkKinds)
        QTest::newRow(name) << chunks;
}

void TestControllerModel::secondLagStepDuringTheFirst()
{
    QFETCH(Chunks, chunks);
    ControllerModel model;
    startLagAtRest(model);
    model.handle("%RS0800");
    // The first step takes effect at 300 ms, and PV has been rising for 400 ms when the second set
    // point arrives.
    advanceIn(model, 700, chunks);
    model.handle("%RS0400"); // while PV still rises towards 80 %
    // The repeat must neither add a second change nor move the first one later, so the new set
    // point takes effect at 700+300 = 1000 ms.
    model.handle("%RS0400"); // sent again, as the remote set point is every 100 ms: no change
    // Until 1000 ms PV goes on towards 80 % (54.988279 at 1000 ms), then towards 40 %.
    const struct
    {
        int ms;
        double pv;
        double sp;
    } points[] = {
        {999, 54.956995, 80.0}, {1000, 54.988279, 40.0}, {1500, 48.022648, 40.0}, {3000, 41.230313, 40.0}};
    int now = 700;
    for (const auto& p : points) {
        // Time is advanced only by the gap from the previous point, so the model runs continuously
        // through all four checks.
        advanceIn(model, p.ms - now, chunks);
        now = p.ms;
        QVERIFY2(std::abs(model.position() - p.pv) < 1e-6,
                 qPrintable(QStringLiteral("%1 ms: %2").arg(p.ms).arg(model.position(), 0, 'f', 9)));
        QCOMPARE(model.setPoint(), p.sp);
    }
}

void TestControllerModel::lagPlantLeavesTheValvesOutsideRemoteControl()
{
    ControllerModel model;
    model.setLagPlant(LagPlantSettings{300, 800});
    model.placePiston(20.0);
    model.setLocalSetPoint(80.0);
    model.advance(1500); // the up valve wide open: 100 % in 15 s
    QVERIFY(model.upValve());
    QVERIFY(std::abs(model.position() - 30.0) < 1e-6);
    model.handle("%C0");
    model.handle("%R1"); // the lag plant takes the piston where it is, towards the set point in effect
    model.advance(800);
    // The lag starts at once from 30 % towards 80 %, with no dead time because the set point did
    // not change, so after one tau PV is 80 - 50 e^-1.
    QVERIFY(std::abs(model.position() - (80.0 - 50.0 * std::exp(-1.0))) < 1e-6);
    model.handle("%C1");
    const double left = model.position();
    model.advance(1500);
    QVERIFY(model.upValve());
    // Back under local control, the valve moves the piston at the same full-stroke speed as
    // before, 10 % in 1.5 s.
    QVERIFY(std::abs(model.position() - (left + 10.0)) < 1e-6);
}

void TestControllerModel::lagPlantFigures_data()
{
    QTest::addColumn<int>("deadMs");
    QTest::addColumn<int>("tauMs");
    QTest::addColumn<QList<double>>("figures"); // dead time (2 %), T63, T86, T98 in seconds
    // Each figure is the dead time plus tau times -ln(1 - fraction): 0.3 + 0.8 x 3.912023 =
    // 3.429618 for 98 %, and the 63 % figure uses exactly 0.63 rather than 1 - e^-1.
    QTest::newRow("300 ms, 800 ms") << 300 << 800 << QList<double>{0.316162, 1.095402, 1.872890, 3.429618};
    QTest::newRow("no dead time") << 0 << 1000 << QList<double>{0.020203, 0.994252, 1.966113, 3.912023};
    QTest::newRow("short") << 150 << 40 << QList<double>{0.150808, 0.189770, 0.228645, 0.306481};
}

void TestControllerModel::lagPlantFigures()
{
    QFETCH(int, deadMs);
    QFETCH(int, tauMs);
    QFETCH(QList<double>, figures);
    const LagPlantTimes times = LagPlantFigures(LagPlantSettings{deadMs, tauMs});
    const QList<double> got{times.deadTimeS, times.t63S, times.t86S, times.t98S};
    for (qsizetype i = 0; i < figures.size(); ++i)
        QVERIFY2(std::abs(got[i] - figures[i]) < 1e-6, qPrintable(QString::number(got[i], 'f', 9)));
}

QTEST_GUILESS_MAIN(TestControllerModel)
#include "tst_ControllerModel.moc"
