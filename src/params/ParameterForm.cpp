#include "ParameterForm.h"

#include "NumberText.h"

#include <cmath>
#include <limits>

namespace {

QString shown(double value, bool tenths)
{
    return tenths ? FormatOneDecimal(value / 10.0) : QString::number(value, 'f', 0);
}

Notice warning(const QString& text, const QString& title)
{
    return {Notice::Icon::Warning, text, title};
}

} // namespace

const std::array<SettingLimits, SettingBoxes>& SettingTable()
{
    static const std::array<SettingLimits, SettingBoxes> table = {{
        {"Coarse Control Up:", 1, 200, true},
        {"Coarse Control Down:", 1, 200, true},
        {"Fine Control Up:", 1, 100, true},
        {"Fine Control Down:", 1, 100, true},
        {"Oil Level Alarm:", 1, 1000, true},
        {"Alarm Hysteresis:", 1, 900, true},
        {"Pulse Delay:", 25, 175, false},
    }};
    return table;
}

std::array<std::int16_t*, SettingBoxes> SettingFields(ParameterSet& s)
{
    return {&s.CoarseControlUp, &s.CoarseControlDn, &s.FineControlUp, &s.FineControlDn,
            &s.OilLevelAlarm,   &s.AlarmHysteresis, &s.PulseDelay};
}

SettingsForm ShowSettings(const ParameterSet& set)
{
    SettingsForm form;
    ParameterSet copy = set;
    const auto fields = SettingFields(copy);
    for (int i = 0; i < SettingBoxes; ++i)
        form.boxes[std::size_t(i)] = shown(*fields[std::size_t(i)], SettingTable()[std::size_t(i)].tenths);
    form.spFail = set.SPFail <= 2 ? set.SPFail : -1;
    form.pvFail = set.PVFail <= 2 ? set.PVFail : -1;
    for (std::uint8_t digit : set.pswd)
        form.password += QString::number(digit);
    return form;
}

SettingsCheck CheckSettings(const std::array<QString, SettingBoxes>& boxes, const QString& password)
{
    SettingsCheck check;
    for (int i = 0; i < SettingBoxes; ++i) {
        const SettingLimits& limits = SettingTable()[std::size_t(i)];
        // A text without digits reads as 0, which every box refuses.
        const double v = LeadingNumberRounded(boxes[std::size_t(i)], limits.tenths ? 1 : 0).value_or(0.0);
        check.rewritten[std::size_t(i)] = shown(v, limits.tenths);
        // A number beyond 16 bits cannot be held; it is out of range like any other.
        if (!(v >= limits.lower && v <= limits.upper)) {
            check.failures.append(
                warning(QStringLiteral("Parameter Out of Range"), QString::fromLatin1(limits.label)));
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
    const auto fields = SettingFields(set);
    for (int i = 0; i < SettingBoxes; ++i)
        *fields[std::size_t(i)] = check.values[std::size_t(i)];
    if (spFail >= 0)
        set.SPFail = std::uint8_t(spFail);
    if (pvFail >= 0)
        set.PVFail = std::uint8_t(pvFail);
    for (int k = 0; k < 4 && k < password.size(); ++k)
        set.pswd[std::size_t(k)] = std::uint8_t(password.at(k).unicode() - '0');
}
