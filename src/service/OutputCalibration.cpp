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
// Asked for each message, once the program's translator is installed.
QString title()
{
    //: The title of the messages of the output calibration.
    return OutputCalibration::tr("Settings");
}
} // namespace

QList<Notice> OutputCalibration::step(int size, bool up)
{
    OutputValue = StepOutputValue(OutputValue, size, up);
    if (!isCurrent())
        return {DisconnectedNotice(title())};
    if (!link_.portOpen())
        return {NotConnectedNotice(title())};
    if (const auto command = Commands::OutputCalibCommand(feedback_, 'S', OutputValue))
        link_.SendStep(*command, session_);
    return {};
}

namespace {
// The buttons take each point's first digit as their Alt key: a translation keeps the number first.
constexpr std::array<const char*, 5> Points = {
    //: A point of the output calibration: the output's percentage and the current it stands for.
    QT_TRANSLATE_NOOP("OutputCalibration", "0% = 4mA"),
    //: A point of the output calibration: the output's percentage and the current it stands for.
    QT_TRANSLATE_NOOP("OutputCalibration", "25% = 8mA"),
    //: A point of the output calibration: the output's percentage and the current it stands for.
    QT_TRANSLATE_NOOP("OutputCalibration", "50% = 12mA"),
    //: A point of the output calibration: the output's percentage and the current it stands for.
    QT_TRANSLATE_NOOP("OutputCalibration", "75% = 16mA"),
    //: A point of the output calibration: the output's percentage and the current it stands for.
    QT_TRANSLATE_NOOP("OutputCalibration", "100% = 20mA")};

bool isPoint(int index)
{
    return index >= 0 && index < int(Points.size());
}
} // namespace

QString OutputPointCaption(int index)
{
    return isPoint(index) ? QString::fromLatin1(Points[std::size_t(index)]) : QString();
}

QString ShownOutputPointCaption(int index)
{
    return isPoint(index) ? QCoreApplication::translate("OutputCalibration", Points[std::size_t(index)])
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
    // The records keep pointText in English; the question is asked in the user's language.
    QString question;
    if (feedback_)
        //: %1 is a point such as "0% = 4mA", %2 the feedback setting in counts, %3 the controller's
        //: model and serial number or "the controller".
        question = tr("Save feedback %1 at %2 to %3?");
    else
        //: %1 is a point such as "0% = 4mA", %2 the output setting in counts, %3 the controller's
        //: model and serial number or "the controller".
        question = tr("Save output %1 at %2 to %3?");
    return {question.arg(ShownOutputPointCaption(index), QString::number(OutputValue),
                         ControllerName(session_.identity)),
            title()};
}

QList<Notice> OutputCalibration::save(int index, const QString& reason)
{
    const auto command = Commands::OutputCalibCommand(feedback_, char('0' + index), OutputValue);
    if (!command)
        return {};
    const AckResult ack = link_.SendAndWait(*command, session_);
    if (recorder_)
        recorder_->record(session_.identity, *command, OutcomeOf(ack), pointText(index), reason);
    return AckNotices(ack, InformationNotice(tr("Calibration successful"), title()),
                      WarningNotice(tr("Calibration failed"), title()));
}
