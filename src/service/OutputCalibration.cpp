#include "OutputCalibration.h"

#include "Commands.h"

#include <algorithm>
#include <array>

std::int16_t StepOutputValue(std::int16_t value, int step, bool up)
{
    return std::int16_t(up ? std::min(value + step, int(HighestOutputValue))
                           : std::max(value - step, int(LowestOutputValue)));
}

namespace {
const QString Title = QStringLiteral("Settings");
}

QList<Notice> OutputCalibration::step(int size, bool up)
{
    OutputValue = StepOutputValue(OutputValue, size, up);
    if (!isCurrent())
        return {DisconnectedNotice(Title)};
    if (!link_.portOpen())
        return {NotConnectedNotice(Title)};
    if (const auto command = Commands::OutputCalibCommand(feedback_, 'S', OutputValue))
        link_.SendStep(*command, session_);
    return {};
}

QString OutputPointCaption(int index)
{
    static const std::array<const char*, 5> Points = {"0% = 4mA", "25% = 8mA", "50% = 12mA", "75% = 16mA",
                                                      "100% = 20mA"};
    return index >= 0 && index < int(Points.size()) ? QString::fromLatin1(Points[std::size_t(index)])
                                                    : QString();
}

QString OutputCalibration::pointText(int index) const
{
    return QStringLiteral("%1 %2 at %3")
        .arg(feedback_ ? QStringLiteral("feedback") : QStringLiteral("output"), OutputPointCaption(index))
        .arg(OutputValue);
}

Question OutputCalibration::saveQuestion(int index) const
{
    return {QStringLiteral("Save %1 to %2?").arg(pointText(index), ControllerName(session_.identity)), Title};
}

QList<Notice> OutputCalibration::save(int index, const QString& reason)
{
    const auto command = Commands::OutputCalibCommand(feedback_, char('0' + index), OutputValue);
    if (!command)
        return {};
    const AckResult ack = link_.SendAndWait(*command, session_);
    if (recorder_)
        recorder_->record(session_.identity, *command, OutcomeOf(ack), pointText(index), reason);
    return AckNotices(ack, InformationNotice(QStringLiteral("Calibration successful"), Title),
                      WarningNotice(QStringLiteral("Calibration failed"), Title));
}
