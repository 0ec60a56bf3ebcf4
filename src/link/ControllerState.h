#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>

// One analog channel as the controller reports it.
struct ChannelReading
{
    std::int16_t raw = 0;                 // tenths of a percent, as sent
    float scaled = 0.0f;                  // percent; 0 while raw is negative (sentinels)
    QString text = QStringLiteral("---"); // what the value box shows
};

struct DeviceIdentity
{
    QString ModelNo;   // "ABCD-EF1234"
    QString SerialNo;  // four characters
    QString VersionNo; // four characters
};

// The controller as a question names it: "EHA4-210315 A137", or "the controller" (in the user's
// language) before it has said who it is.
inline QString ControllerName(const DeviceIdentity& identity)
{
    if (identity.ModelNo.isEmpty() && identity.SerialNo.isEmpty())
        //: Stands in questions where a controller's model and serial number would, as the object of
        //: "send to", "save to", "write to", "calibrate" (German: accusative, "den Regler").
        return QCoreApplication::translate("ControllerName", "the controller");
    return (identity.ModelNo + QLatin1Char(' ') + identity.SerialNo).trimmed();
}

// Everything the reply reader fills in. Lives as long as the program.
struct ControllerState
{
    ChannelReading SPReading;
    ChannelReading PVReading;
    ChannelReading ErrorReading;
    ChannelReading LevelReading;
    bool UpValveOn = false;
    bool DownValveOn = false;
    bool RelayOn = false;
    DeviceIdentity identity;
    bool DeviceFound = false;
    bool ParamsReceived = false;
    bool AckOK = false;
    bool AckFail = false;

    // The readings as before the first reply: "---", 0 % and the lamps off.
    void forgetReadings()
    {
        SPReading = PVReading = ErrorReading = LevelReading = ChannelReading{};
        UpValveOn = DownValveOn = RelayOn = false;
    }
};
