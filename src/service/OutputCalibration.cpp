#include "OutputCalibration.h"

#include "Commands.h"

#include <algorithm>

std::int16_t StepOutputValue(std::int16_t value, int step, bool up)
{
    return std::int16_t(up ? std::min(value + step, 20000) : std::max(value - step, 1000));
}

namespace {
const QString Title = QStringLiteral("Settings");
}

QList<Notice> OutputCalibration::step(int size, bool up)
{
    OutputValue = StepOutputValue(OutputValue, size, up);
    if (!link_.portOpen())
        return {NotConnectedNotice(Title)};
    if (const auto command = Commands::OutputCalibCommand(feedback_, 'S', OutputValue))
        link_.SendStep(*command);
    return {};
}

QList<Notice> OutputCalibration::save(int index)
{
    const auto command = Commands::OutputCalibCommand(feedback_, char('0' + index), OutputValue);
    if (!command)
        return {};
    return AckNotices(link_.SendAndWait(*command),
                      InformationNotice(QStringLiteral("Calibration successful"), Title),
                      WarningNotice(QStringLiteral("Calibration failed"), Title));
}
