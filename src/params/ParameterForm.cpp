#include "ParameterForm.h"

#include "NumberText.h"

#include <cmath>
#include <limits>

namespace {

Notice warning(const QString& text, const QString& title)
{
    return {Notice::Icon::Warning, text, title};
}

} // namespace

const std::array<SettingBox, SettingBoxes>& SettingTable()
{
    static const std::array<SettingBox, SettingBoxes> table = {{
        // The percentages are of the stroke, as SP and PV; the controller keeps them in tenths.
        {"Coarse Control Up:", &ParameterSet::CoarseControlUp, 1, 200, true, "%",
         "The error (SP above PV) beyond which the up valve stays open; nearer the set point it opens in "
         "pulses."},
        {"Coarse Control Down:", &ParameterSet::CoarseControlDn, 1, 200, true, "%",
         "The error (SP below PV) beyond which the down valve stays open; nearer the set point it opens in "
         "pulses."},
        {"Fine Control Up:", &ParameterSet::FineControlUp, 1, 100, true, "%",
         "The error (SP above PV) within which the up valve stays shut: the dead band above the set point."},
        {"Fine Control Down:", &ParameterSet::FineControlDn, 1, 100, true, "%",
         "The error (SP below PV) within which the down valve stays shut: the dead band below the set "
         "point."},
        {"Oil Level Alarm:", &ParameterSet::OilLevelAlarm, 1, 1000, true, "%",
         "The oil level below which the alarm relay switches on."},
        {"Alarm Hysteresis:", &ParameterSet::AlarmHysteresis, 1, 900, true, "%",
         "How far above the alarm level the oil must rise before the relay switches off again."},
        {"Pulse Delay:", &ParameterSet::PulseDelay, 25, 175, false, "ms",
         "The pause between the valve's pulses while the error lies between Fine and Coarse Control."},
    }};
    return table;
}

QString ShownSetting(const SettingBox& box, double value)
{
    return box.tenths ? FormatOneDecimal(value / 10.0) : QString::number(value, 'f', 0);
}

QString SettingHint(const SettingBox& box)
{
    return QStringLiteral("%1 In %2, %3 to %4.")
        .arg(QString::fromLatin1(box.meaning), QString::fromLatin1(box.unit), ShownSetting(box, box.lower),
             ShownSetting(box, box.upper));
}

SettingsForm ShowSettings(const ParameterSet& set)
{
    SettingsForm form;
    for (int i = 0; i < SettingBoxes; ++i) {
        const SettingBox& box = SettingTable()[std::size_t(i)];
        form.boxes[std::size_t(i)] = ShownSetting(box, set.*box.field);
    }
    form.spFail = set.SPFail <= 2 ? set.SPFail : -1;
    form.pvFail = set.PVFail <= 2 ? set.PVFail : -1;
    for (std::uint8_t digit : set.pswd)
        form.password += QString::number(digit);
    return form;
}

QString FailConditionText(std::uint8_t value)
{
    return value < FailConditionItems.size() ? QString::fromLatin1(FailConditionItems[value])
                                             : QString::number(value);
}

FormDifferences DifferencesFrom(const ParameterSet& controller, const SettingsForm& shown)
{
    const SettingsForm reported = ShowSettings(controller);
    FormDifferences d;
    for (int i = 0; i < SettingBoxes; ++i) {
        const SettingBox& box = SettingTable()[std::size_t(i)];
        const auto typed = LeadingNumberRounded(shown.boxes[std::size_t(i)], box.tenths ? 1 : 0);
        d.boxes[std::size_t(i)] = !typed || *typed != controller.*box.field;
    }
    d.spFail = shown.spFail != reported.spFail;
    d.pvFail = shown.pvFail != reported.pvFail;
    d.password = shown.password != reported.password;
    return d;
}

SettingsCheck CheckSettings(const std::array<QString, SettingBoxes>& boxes, const QString& password)
{
    SettingsCheck check;
    for (int i = 0; i < SettingBoxes; ++i) {
        const SettingBox& box = SettingTable()[std::size_t(i)];
        // A text without digits reads as 0, which every box refuses.
        const double v = LeadingNumberRounded(boxes[std::size_t(i)], box.tenths ? 1 : 0).value_or(0.0);
        check.rewritten[std::size_t(i)] = ShownSetting(box, v);
        // A number beyond 16 bits cannot be held; it is out of range like any other.
        if (!(v >= box.lower && v <= box.upper)) {
            check.failures.append(
                warning(QStringLiteral("Parameter Out of Range"), QString::fromLatin1(box.label)));
            continue;
        }
        check.values[std::size_t(i)] = std::int16_t(v);
    }
    const QString invalid = QStringLiteral("Invalid Password");
    if (password.size() != 4) {
        check.failures.append(warning(QStringLiteral("Password has to be of 4 numericals"), invalid));
    } else {
        for (const QChar c : password)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                check.failures.append(warning(QStringLiteral("Password has to be numeric"), invalid));
    }
    return check;
}

void ApplySettings(ParameterSet& set, const SettingsCheck& check, int spFail, int pvFail,
                   const QString& password)
{
    for (int i = 0; i < SettingBoxes; ++i)
        set.*SettingTable()[std::size_t(i)].field = check.values[std::size_t(i)];
    if (spFail >= 0)
        set.SPFail = std::uint8_t(spFail);
    if (pvFail >= 0)
        set.PVFail = std::uint8_t(pvFail);
    for (int k = 0; k < 4 && k < password.size(); ++k)
        set.pswd[std::size_t(k)] = std::uint8_t(password.at(k).unicode() - '0');
}
