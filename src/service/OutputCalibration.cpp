#include "OutputCalibration.h"

#include "Commands.h"

#include <algorithm>

std::int16_t StepOutputValue(std::int16_t value, int step, bool up)
{
    return std::int16_t(up ? std::min(value + step, 20000) : std::max(value - step, 1000));
}

void OutputCalibration::step(int size, bool up)
{
    OutputValue = StepOutputValue(OutputValue, size, up);
    link_.PendingCommand = Commands::OutputCalibCommand(feedback_, 'S', OutputValue);
    link_.write(link_.PendingCommand);
}

QList<Notice> OutputCalibration::save(int index)
{
    const AckResult ack =
        link_.SendAndWait(Commands::OutputCalibCommand(feedback_, char('0' + index), OutputValue));
    return AckNotices(
        ack,
        {Notice::Icon::Information, QStringLiteral("Calibration successful"), QStringLiteral("Settings")},
        {Notice::Icon::Warning, QStringLiteral("Calibration failed"), QStringLiteral("Settings")});
}
