/*
 * Simulates the controller end of the line. handle() answers one command line from the model's
 * state or changes the parameter block, the calibration points, the mode or the remote set point.
 * advance() moves time in steps of at most 5 ms, and each step moves the set point, then the
 * piston, then the tank level and its relay. Under remote control with a lag plant set, the
 * LagPlant moves the piston instead of the valves. Words sit low byte first in block_: word()
 * reads them and setWord() writes them. A remote set point takes effect only after a dead time,
 * through remoteQueue_ or through the lag plant's own queue.
 */
#include "ControllerModel.h"

#include "NumberText.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

// Block bytes (1-based) of the words and bytes the controller keeps.
enum Byte : int {
    // The numbers are 1-based block bytes: a word numbered b lives in block_[b-1] (low byte) and
    // block_[b] (high byte), so SPZero covers block_[0] and block_[1]. Password holds four single
    // bytes, 21 to 24, which is why CoarseControlDn starts at 25. SPFail and PVFail are single
    // bytes.
    SPZero = 1,
    SPSpan = 3,
    PVZero = 5,
    PVSpan = 7,
    LVZero = 9,
    LVSpan = 11,
    CoarseControlUp = 13,
    FineControlUp = 15,
    OilLevelAlarm = 17,
    AlarmHysteresis = 19,
    Password = 21,
    CoarseControlDn = 25,
    FineControlDn = 27,
    PulseDelay = 29,
    SPFail = 31,
    PVFail = 32,
    CoutZero = 33, // output calibration points: 0 %, then 100 %, 25 %, 50 %, 75 %
    CoutSpan = 35,
    Cout25 = 37,
    Cout50 = 39,
    Cout75 = 41,
};

// The local set point takes one target per LocalHoldMs in turn. At 45000 ms, 45000 / 20000 = 2, so
// the target is 100.
constexpr std::array<double, 8> LocalTargets = {80, 20, 100, 0, 60, 35, 90, 10};
// Ten minutes, 600000 ms: a long gap between calls costs at most 120000 steps of 5 ms.
constexpr std::int64_t MaxCatchUpMs = 10 * 60 * 1000;

QByteArray line(QByteArray text)
{
    text.append('\r');
    return text;
}

QByteArray ok()
{
    return line("OK");
}

QByteArray fail()
{
    return line("FAIL");
}

// A reading in tenths of a percent as the 5-character field of the replies.
QByteArray field(double percent)
{
    // The value is rounded to tenths and clamped to fit five characters. 12.34 % gives 123, shown
    // as "00123". -3.0 gives -30, shown as "-0030".
    const int tenths = std::clamp(int(std::lround(percent * 10.0)), -9999, 99999);
    if (tenths < 0)
        return "-" + QByteArray::number(-tenths).rightJustified(4, '0');
    return QByteArray::number(tenths).rightJustified(5, '0');
}

// Four hexadecimal digits, low byte first, as a word of 0 to 32767.
std::optional<std::int16_t> hexWord(QByteArrayView text)
{
    if (text.size() != 4)
        return std::nullopt;
    int digits[4];
    for (int i = 0; i < 4; ++i)
        if ((digits[i] = HexDigitValue(text[i])) < 0)
            return std::nullopt;
    // The digits come low byte first: "3412" gives (1*16+2)*256 + 3*16+4 = 0x1234 = 4660. Anything
    // above 32767 is refused, so the result fits an int16 and is never negative.
    const int value = (digits[2] * 16 + digits[3]) * 256 + digits[0] * 16 + digits[1];
    if (value > 32767)
        return std::nullopt;
    return std::int16_t(value);
}

bool within(int value, int low, int high)
{
    return value >= low && value <= high;
}

} // namespace

ControllerModel::ControllerModel()
{
    // Bytes not set here, such as SPFail, PVFail and bytes 43 to 48, keep the zeros of block_'s
    // initializer. The password is the four single digits 1, 2, 3, 4.
    setWord(SPZero, 410);
    setWord(SPSpan, 2048);
    setWord(PVZero, 405);
    setWord(PVSpan, 2051);
    setWord(LVZero, 398);
    setWord(LVSpan, 2040);
    setWord(CoarseControlUp, 50);
    setWord(FineControlUp, 10);
    setWord(OilLevelAlarm, 200);
    setWord(AlarmHysteresis, 20);
    block_[Password - 1] = 1;
    block_[Password] = 2;
    block_[Password + 1] = 3;
    block_[Password + 2] = 4;
    setWord(CoarseControlDn, 50);
    setWord(FineControlDn, 10);
    setWord(PulseDelay, 100);
    setWord(CoutZero, 3300);
    setWord(CoutSpan, 16520);
    setWord(Cout25, 6605);
    setWord(Cout50, 9910);
    setWord(Cout75, 13215);
    // The feedback points lie outside block_, so "?P" never reports them; they show only through
    // feedbackPoint().
    feedbackPoints_ = {3290, 6598, 9904, 13208, 16512};
}

std::int16_t ControllerModel::word(int firstByte) const
{
    // For example, CoarseControlUp (13) reads block_[13]*256 + block_[12]; the default 50 is
    // stored as 50, 0.
    return std::int16_t(block_[std::size_t(firstByte)] * 256 + block_[std::size_t(firstByte - 1)]);
}

void ControllerModel::setWord(int firstByte, std::int16_t value)
{
    block_[std::size_t(firstByte - 1)] = std::uint8_t(value & 0xFF);
    block_[std::size_t(firstByte)] = std::uint8_t((value >> 8) & 0xFF);
}

void ControllerModel::setLocalSetPoint(double percent)
{
    sp_ = percent;
    // While localHeld_ is set, stepSetPoint leaves sp_ alone in local mode. No code here clears
    // it.
    localHeld_ = true;
}

void ControllerModel::setLagPlant(const std::optional<LagPlantSettings>& settings)
{
    lagSettings_ = settings;
    // Resetting the plant drops any set points it had queued. A new one starts at once only under
    // remote control; otherwise "%R1" starts it later.
    lag_.reset();
    if (remote_)
        startLagPlant();
}

void ControllerModel::startLagPlant()
{
    // The plant starts from the current time and piston position, with sp_ rounded to tenths in
    // effect. It does nothing when no lag settings are set.
    if (lagSettings_)
        lag_.emplace(*lagSettings_, timeMs_, pv_, int(std::lround(sp_ * 10.0)));
}

QByteArray ControllerModel::handle(QByteArrayView command)
{
    // Exact matches come first. "%QS" and "%US" must be tested before the general "%Q" and "%U"
    // prefixes, or an output setting would be taken for a calibration point.
    if (command == "?")
        return identityReply();
    if (command == "?C")
        return controlStatusReply();
    if (command == "?A")
        return levelReply();
    if (command == "?P")
        return parameterReply();
    if (command.startsWith("*P1") || command.startsWith("*P2"))
        return acceptParameters(command.sliced(3));
    if (command == "%C0")
        return ok();
    if (command == "%R1") {
        remote_ = true;
        // The remote set point starts at the current set point, so entering remote control causes
        // no jump (37.46 % gives 375 tenths). Stale queued values are dropped.
        remoteSetPoint_ = int(std::lround(sp_ * 10.0));
        remoteQueue_.clear();
        startLagPlant();
        return ok();
    }
    if (command == "%C1") {
        remote_ = false;
        // The piston keeps its place in pv_, and the valves move it from there. remoteQueue_ is
        // not cleared here; stepSetPoint ignores it outside remote control, and "%R1" clears it.
        lag_.reset();
        return ok();
    }
    if (command.startsWith("%RS")) {
        const QByteArrayView digits = command.sliced(3);
        // The value needs exactly four characters that toInt accepts, a value of 0 to 1000 tenths,
        // and remote control; otherwise it is ignored. For example, "%RS0500" is 50.0 %. No reply
        // is sent either way.
        bool valid = digits.size() == 4;
        const int value = valid ? QByteArray(digits.data(), digits.size()).toInt(&valid) : 0;
        if (valid && remote_ && within(value, 0, 1000)) {
            if (lag_)
                lag_->receive(timeMs_, value);
            else
                queueRemoteSetPoint(value);
        }
        return {};
    }
    // "#A" to "#F" are acknowledged without changing any state.
    if (command.size() == 2 && command[0] == '#' && command[1] >= 'A' && command[1] <= 'F')
        return ok();
    if (command == "%Q-" || command == "%Q+")
        return {};
    if (command.startsWith("%QS") || command.startsWith("%US")) {
        // A malformed word leaves outputSetting_ as it was. Neither case gets a reply.
        if (const auto value = hexWord(command.sliced(3)))
            outputSetting_ = *value;
        return {};
    }
    if (command.startsWith("%Q") || command.startsWith("%U"))
        return acceptCalibrationPoint(command);
    if (command.startsWith("*SN"))
        return acceptSerialNumber(command.sliced(3));
    return {}; // unknown commands go unanswered, as on the device
}

QByteArray ControllerModel::identityReply() const
{
    // With the defaults, the model number becomes "EHA4" + "210315" without the dash, and the
    // reply is "@1.07EHA4210315A137\r".
    const QString model = modelNo.left(4) + modelNo.mid(5, 6);
    return line(("@" + versionNo.left(4) + model + serialNo.left(4)).toLatin1());
}

QByteArray ControllerModel::controlStatusReply() const
{
    // Each side is rounded to tenths first, so the error agrees with the two fields shown. SP
    // 50.04 and PV 49.96 give an error of 0.0 ("00000"), not 0.08 ("00001").
    const double error = std::round(sp_ * 10.0) / 10.0 - std::round(pv_ * 10.0) / 10.0;
    return line("C" + field(sp_) + "," + field(pv_) + "," + field(error) + "," + (up_ ? "1" : "0") +
                (down_ ? "1" : "0"));
}

QByteArray ControllerModel::levelReply() const
{
    return line("A" + field(level_) + "," + (relay_ ? "1" : "0"));
}

QByteArray ControllerModel::parameterReply() const
{
    // All 48 bytes are sent as 96 upper-case hexadecimal digits, block byte 1 first.
    QByteArray bytes(reinterpret_cast<const char*>(block_.data()), qsizetype(block_.size()));
    return line("P" + bytes.toHex().toUpper());
}

QByteArray ControllerModel::acceptParameters(QByteArrayView hex)
{
    // Only the first 32 bytes can be sent. Bytes 33 to 48, which hold the output calibration
    // points, keep their values because the copy below writes 32 bytes.
    if (hex.size() != 64)
        return fail();
    std::array<std::uint8_t, 32> bytes{};
    for (int i = 0; i < 32; ++i) {
        const int high = HexDigitValue(hex[2 * i]);
        const int low = HexDigitValue(hex[2 * i + 1]);
        if (high < 0 || low < 0)
            return fail();
        bytes[std::size_t(i)] = std::uint8_t(high * 16 + low);
    }
    auto wordAt = [&](int firstByte) {
        return bytes[std::size_t(firstByte)] * 256 + bytes[std::size_t(firstByte - 1)];
    };
    // The loop checks the words at bytes 1, 3, … 29 but skips 21 and 23, because the password
    // bytes are single digits, not words.
    for (int b = SPZero; b <= PulseDelay; b += 2)
        if (b < Password || b >= CoarseControlDn)
            if (wordAt(b) > 32767)
                return fail();
    // The ranges are in tenths of a percent, except PulseDelay, which stepPiston uses as
    // milliseconds (25 to 175). The fail bytes must be 0 to 2, and each password byte 0 to 9.
    const bool valid = within(wordAt(CoarseControlUp), 1, 200) && within(wordAt(CoarseControlDn), 1, 200) &&
                       within(wordAt(FineControlUp), 1, 100) && within(wordAt(FineControlDn), 1, 100) &&
                       within(wordAt(OilLevelAlarm), 1, 1000) && within(wordAt(AlarmHysteresis), 1, 900) &&
                       within(wordAt(PulseDelay), 25, 175) && bytes[SPFail - 1] <= 2 &&
                       bytes[PVFail - 1] <= 2 &&
                       std::all_of(bytes.begin() + Password - 1, bytes.begin() + Password + 3,
                                   [](std::uint8_t d) { return d <= 9; });
    if (!valid)
        return fail();
    // Nothing is written until every check has passed, so a refused block leaves the controller
    // unchanged.
    std::copy(bytes.begin(), bytes.end(), block_.begin());
    return ok();
}

QByteArray ControllerModel::acceptCalibrationPoint(QByteArrayView command)
{
    // "%Q" or "%U", the point 0 to 4, four hexadecimal digits.
    if (command.size() != 7 || command[2] < '0' || command[2] > '4')
        return fail();
    const auto value = hexWord(command.sliced(3));
    if (!value)
        return fail();
    const int point = command[2] - '0';
    if (command[1] == 'U') {
        feedbackPoints_[std::size_t(point)] = *value;
    } else {
        // Points 0 to 4 mean 0, 25, 50, 75 and 100 %, but the block stores 0 % and 100 % first. So
        // "%Q1…" writes byte 37 (Cout25) and "%Q4…" writes byte 35 (CoutSpan).
        constexpr std::array<int, 5> place = {CoutZero, Cout25, Cout50, Cout75, CoutSpan};
        setWord(place[std::size_t(point)], *value);
    }
    return ok();
}

QByteArray ControllerModel::acceptSerialNumber(QByteArrayView text)
{
    // The serial number must be exactly four characters; "?" reports it through left(4).
    const QString serial = QString::fromLatin1(text);
    if (serial.size() != 4)
        return fail();
    serialNo = serial;
    return ok();
}

void ControllerModel::advance(std::int64_t ms)
{
    ms = std::min(ms, MaxCatchUpMs);
    while (ms > 0) {
        // The 5 ms steps resolve the valve's 50 ms pulses; an advance of 12 ms runs steps of 5, 5
        // and 2.
        const int dt = int(std::min<std::int64_t>(ms, 5));
        step(dt);
        ms -= dt;
    }
}

void ControllerModel::step(int dt)
{
    timeMs_ += dt;
    // With a lag plant the set point and valve steps are skipped, but the tank still moves.
    if (lag_) {
        stepLagPlant();
    } else {
        stepSetPoint(dt);
        stepPiston(dt);
    }
    stepTank();
}

void ControllerModel::stepLagPlant()
{
    // The plant applies the set points that have fallen due by timeMs_. sp_ is the set point in
    // effect, not the latest one received.
    lag_->advanceTo(timeMs_);
    sp_ = lag_->setPointTenths() / 10.0;
    pv_ = lag_->position();
    // No valves: the lamps show which way the reading still moves.
    const double shownError = std::round(sp_ * 10.0) - std::round(pv_ * 10.0);
    up_ = shownError > 0;
    down_ = shownError < 0;
}

void ControllerModel::queueRemoteSetPoint(int tenths)
{
    // The newest value queued or in effect is compared, so a repeated set point queues nothing. A
    // new one falls due RemoteDeadTimeMs (150 ms) later.
    const int latest = remoteQueue_.empty() ? remoteSetPoint_ : remoteQueue_.back().second;
    if (tenths == latest)
        return;
    // A sender that floods the line cannot grow the queue: the newest value replaces the last one.
    if (remoteQueue_.size() >= MaxQueuedSetPoints)
        remoteQueue_.pop_back();
    remoteQueue_.emplace_back(timeMs_ + RemoteDeadTimeMs, tenths);
}

void ControllerModel::stepSetPoint(int dt)
{
    if (remote_) {
        // Every entry due by now is applied in order, so only the last one due remains, and sp_
        // jumps straight to it.
        while (!remoteQueue_.empty() && remoteQueue_.front().first <= timeMs_) {
            remoteSetPoint_ = remoteQueue_.front().second;
            remoteQueue_.pop_front();
        }
        sp_ = remoteSetPoint_ / 10.0;
        return;
    }
    if (localHeld_)
        return;
    const double target = LocalTargets[std::size_t(timeMs_ / LocalHoldMs) % LocalTargets.size()];
    const double room = target - sp_;
    // The set point moves at most 0.02 × 5 = 0.1 % per step, so 20 to 80 takes 3000 ms; the min
    // stops it from overshooting the target.
    const double move = std::min(std::abs(room), LocalRatePerMs * dt);
    sp_ += room > 0 ? move : -move;
}

void ControllerModel::stepPiston(int dt)
{
    const double error = sp_ - pv_;
    const bool rising = error > 0;
    // The up or down words are used according to the direction. With the defaults, an error above
    // 5.0 % opens the valve fully, between 1.0 and 5.0 % it pulses, and below 1.0 % it stays shut.
    const double coarse = word(rising ? CoarseControlUp : CoarseControlDn) / 10.0;
    const double fine = word(rising ? FineControlUp : FineControlDn) / 10.0;
    bool open = false;
    if (std::abs(error) > coarse) {
        open = true;
        pulseClockMs_ = 0;
    } else if (std::abs(error) > fine) {
        // Inside the coarse band the valve opens in short pulses, PulseDelay ms apart.
        const std::int64_t cycle = PulseOnMs + std::max<int>(word(PulseDelay), 1);
        open = pulseClockMs_ % cycle < PulseOnMs;
        pulseClockMs_ += dt;
    } else {
        pulseClockMs_ = 0;
    }
    up_ = open && rising;
    down_ = open && !rising;
    // The piston moves 100 / 15000 × 5 ≈ 0.033 % per 5 ms step, and is clamped to 0 to 100.
    const double travel = 100.0 / StrokeMs * dt;
    if (up_)
        pv_ = std::min(100.0, pv_ + travel);
    if (down_)
        pv_ = std::max(0.0, pv_ - travel);
}

void ControllerModel::stepTank()
{
    // The oil level breathes slowly between about 15 % and 75 %, and dips as the piston extends.
    const double phase = 2.0 * std::numbers::pi * double(timeMs_) / 120000.0;
    level_ = 48.0 + 30.0 * std::sin(phase) - 0.05 * pv_;
    const double alarm = word(OilLevelAlarm) / 10.0;
    const double hysteresis = word(AlarmHysteresis) / 10.0;
    // The relay follows a hysteresis loop: with the defaults, it switches on below 20.0 % and off
    // only above 22.0 %.
    if (!relay_ && level_ < alarm)
        relay_ = true;
    else if (relay_ && level_ > alarm + hysteresis)
        relay_ = false;
}
