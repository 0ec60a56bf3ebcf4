#pragma once

#include "LagPlant.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

// The controller as seen from its side of the wire: it answers the commands and moves a
// hydraulic cylinder, a tank and a relay. Time passes only through advance(), so a caller that
// drives the clock gets the same replies every run. The piston moves through an up and a down
// valve, unless a lag plant is set: then under remote control it follows the remote set point as
// that plant does (the "C" reply's SP is the set point in effect, its valve flags show which way the
// reading still moves), and outside remote control the valves move it as before.
class ControllerModel
{
public:
    static constexpr double StrokeMs = 15000.0;    // full stroke with a valve wide open
    static constexpr int PulseOnMs = 50;           // valve opening of one pulse inside the coarse band
    static constexpr int LocalHoldMs = 20000;      // the local set point takes a new target this often
    static constexpr double LocalRatePerMs = 0.02; // % per ms the local set point moves
    static constexpr int RemoteDeadTimeMs = 150;   // a remote set point takes effect this much later

    ControllerModel();

    // Handles one command line without its carriage return. Returns the reply with its carriage
    // return, or an empty text for commands that have none.
    QByteArray handle(QByteArrayView command);

    void advance(std::int64_t ms);

    // Identity the "?" reply reports.
    QString modelNo = QStringLiteral("EHA4-210315");
    QString serialNo = QStringLiteral("A137");
    QString versionNo = QStringLiteral("1.07");

    double setPoint() const { return sp_; }
    double position() const { return pv_; }
    double level() const { return level_; }
    bool upValve() const { return up_; }
    bool downValve() const { return down_; }
    bool relay() const { return relay_; }
    bool remoteControl() const { return remote_; }
    std::int64_t elapsedMs() const { return timeMs_; }

    // The 48-byte parameter block as "?P" reports it.
    const std::array<std::uint8_t, 48>& parameterBlock() const { return block_; }
    std::int16_t word(int firstByte) const; // 1-based block byte, low byte first
    std::int16_t feedbackPoint(int index) const { return feedbackPoints_.at(std::size_t(index)); }
    std::int16_t outputSetting() const { return outputSetting_; }

    // Puts the piston somewhere without moving it, for tests and demonstrations.
    void placePiston(double percent) { pv_ = percent; }
    void setLocalSetPoint(double percent);

    // The plant remote control moves the piston with, from now on; empty: the valves.
    void setLagPlant(const std::optional<LagPlantSettings>& settings);
    const std::optional<LagPlantSettings>& lagPlant() const { return lagSettings_; }

private:
    void step(int dt);
    void queueRemoteSetPoint(int tenths);
    void startLagPlant();
    void stepLagPlant();
    void stepSetPoint(int dt);
    void stepPiston(int dt);
    void stepTank();
    void setWord(int firstByte, std::int16_t value);
    QByteArray identityReply() const;
    QByteArray controlStatusReply() const;
    QByteArray levelReply() const;
    QByteArray parameterReply() const;
    QByteArray acceptParameters(QByteArrayView hex);
    QByteArray acceptCalibrationPoint(QByteArrayView command);
    QByteArray acceptSerialNumber(QByteArrayView text);

    std::array<std::uint8_t, 48> block_{};
    std::array<std::int16_t, 5> feedbackPoints_{};
    std::int16_t outputSetting_ = 3300;
    std::int64_t timeMs_ = 0;
    std::int64_t pulseClockMs_ = 0;
    double sp_ = 20.0;
    double pv_ = 20.0;
    double level_ = 60.0;
    bool up_ = false;
    bool down_ = false;
    bool relay_ = false;
    bool remote_ = false;
    bool localHeld_ = false; // a test fixed the local set point
    int remoteSetPoint_ = 0; // tenths
    static constexpr std::size_t MaxQueuedSetPoints = 64;
    std::deque<std::pair<std::int64_t, int>> remoteQueue_; // (due time, tenths) not yet in effect
    std::optional<LagPlantSettings> lagSettings_;
    std::optional<LagPlant> lag_; // moves the piston while under remote control
};
