/*
 * Keeps the table of the window's seven setting boxes and converts between ParameterSet and the
 * texts of the form. ShowSettings fills the form from the settings, DifferencesFrom marks the
 * controls that differ from the controller, CheckSettings reads and checks what was typed, and
 * ApplySettings writes the checked values into the settings. Tenths boxes hold ten times what they
 * show, so the limits in the table are in the controller's units. Each refusal is recorded twice
 * through refuse: as a translated Notice for the user and as an English line for the service log.
 */
#include "ParameterForm.h"

#include "NumberText.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace {

// A refused input: shown in the user's language, written down in English. The sources are
// literals under QT_TRANSLATE_NOOP("frmParameters", ...).
void refuse(SettingsCheck& check, const char* text, const char* title)
{
    // The box's label is the title of the Notice and the refusal its text, both translated here.
    check.failures.append({Notice::Icon::Warning, QCoreApplication::translate("frmParameters", text),
                           QCoreApplication::translate("frmParameters", title)});
    QString loggedTitle = QString::fromLatin1(title); // a box's label, with its colon, or "Invalid Password"
    // The log line drops the label's colon and adds its own, giving "Coarse Control Up: Parameter
    // Out of Range".
    if (loggedTitle.endsWith(QLatin1Char(':')))
        loggedTitle.chop(1);
    check.loggedFailures << loggedTitle + QStringLiteral(": ") + QString::fromLatin1(text);
}

} // namespace

const std::array<SettingBox, SettingBoxes>& SettingTable()
{
    // Built once on the first call; the row order is the window's order. Limits are in stored
    // units: Coarse Control Up's 1 to 200 tenths show as 0.1 to 20.0 %, while Pulse Delay's 25 to
    // 175 are whole milliseconds.
    static const std::array<SettingBox, SettingBoxes> table = {{
        // The percentages are of the stroke, as SP and PV; the controller keeps them in tenths.
        {QT_TRANSLATE_NOOP("frmParameters", "Coarse Control Up:"), &ParameterSet::CoarseControlUp, 1, 200,
         true, "%",
         QT_TRANSLATE_NOOP("frmParameters",
                           "The error (SP above PV) beyond which the up valve stays open; nearer the set "
                           "point it opens in pulses.")},
        {QT_TRANSLATE_NOOP("frmParameters", "Coarse Control Down:"), &ParameterSet::CoarseControlDn, 1, 200,
         true, "%",
         QT_TRANSLATE_NOOP("frmParameters",
                           "The error (SP below PV) beyond which the down valve stays open; nearer the set "
                           "point it opens in pulses.")},
        {QT_TRANSLATE_NOOP("frmParameters", "Fine Control Up:"), &ParameterSet::FineControlUp, 1, 100, true,
         "%",
         QT_TRANSLATE_NOOP(
             "frmParameters",
             "The error (SP above PV) within which the up valve stays shut: the dead band above "
             "the set point.")},
        {QT_TRANSLATE_NOOP("frmParameters", "Fine Control Down:"), &ParameterSet::FineControlDn, 1, 100, true,
         "%",
         QT_TRANSLATE_NOOP("frmParameters",
                           "The error (SP below PV) within which the down valve stays shut: the dead band "
                           "below the set point.")},
        {QT_TRANSLATE_NOOP("frmParameters", "Oil Level Alarm:"), &ParameterSet::OilLevelAlarm, 1, 1000, true,
         "%", QT_TRANSLATE_NOOP("frmParameters", "The oil level below which the alarm relay switches on.")},
        {QT_TRANSLATE_NOOP("frmParameters", "Alarm Hysteresis:"), &ParameterSet::AlarmHysteresis, 1, 900,
         true, "%",
         QT_TRANSLATE_NOOP("frmParameters",
                           "How far above the alarm level the oil must rise before the relay switches off "
                           "again.")},
        {QT_TRANSLATE_NOOP("frmParameters", "Pulse Delay:"), &ParameterSet::PulseDelay, 25, 175, false, "ms",
         QT_TRANSLATE_NOOP(
             "frmParameters",
             "The pause between the valve's pulses while the error lies between Fine and Coarse "
             "Control.")},
    }};
    return table;
}

QString ShownSetting(const SettingBox& box, double value)
{
    // A stored 55 in a tenths box shows as "5.5"; a whole box shows 100 as "100".
    return box.tenths ? FormatOneDecimal(value / 10.0) : QString::number(value, 'f', 0);
}

QString ShownLabel(const SettingBox& box)
{
    return QCoreApplication::translate("frmParameters", box.label);
}

// The limits pass through ShownSetting, so Fine Control Up's 1 and 100 read "0.1 to 10.0".
QString SettingHint(const SettingBox& box)
{
    //: A setting's tooltip: %1 what it does, %2 its unit ("%" or "ms"), %3 and %4 its limits.
    return QCoreApplication::translate("frmParameters", "%1 In %2, %3 to %4.")
        .arg(QCoreApplication::translate("frmParameters", box.meaning), QString::fromLatin1(box.unit),
             ShownSetting(box, box.lower), ShownSetting(box, box.upper));
}

SettingsForm ShowSettings(const ParameterSet& set)
{
    SettingsForm form;
    for (int i = 0; i < SettingBoxes; ++i) {
        const SettingBox& box = SettingTable()[std::size_t(i)];
        form.boxes[std::size_t(i)] = ShownSetting(box, set.*box.field);
    }
    // A controller value above 2 has no list item and shows as -1, no selection.
    form.spFail = set.SPFail <= 2 ? set.SPFail : -1;
    form.pvFail = set.PVFail <= 2 ? set.PVFail : -1;
    for (std::uint8_t digit : set.pswd)
        form.password += QString::number(digit);
    return form;
}

QString FailConditionText(std::uint8_t value)
{
    // Values past the three items are written as their number, so 7 gives "7".
    return value < FailConditionItems.size() ? QString::fromLatin1(FailConditionItems[value])
                                             : QString::number(value);
}

QString ShownFailCondition(const QString& item)
{
    // Matches the English item only; a number from FailConditionText is returned as it is.
    for (const char* source : FailConditionItems)
        if (item == QLatin1String(source))
            return QCoreApplication::translate("frmParameters", source);
    return item;
}

FormDifferences DifferencesFrom(const ParameterSet& controller, const SettingsForm& shown)
{
    // The fail conditions and the password are compared as ShowSettings shows them, so a
    // controller value of 7 and a list without a selection both read -1.
    const SettingsForm reported = ShowSettings(controller);
    FormDifferences d;
    for (int i = 0; i < SettingBoxes; ++i) {
        const SettingBox& box = SettingTable()[std::size_t(i)];
        // The read value is compared with the stored word directly, so a tenths box's "5.5" comes
        // back as 55 and matches a field of 55.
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
        // Written back even when refused, so the box shows what was actually read.
        check.rewritten[std::size_t(i)] = ShownSetting(box, v);
        // A number beyond 16 bits cannot be held; it is out of range like any other.
        if (!(v >= box.lower && v <= box.upper)) {
            refuse(check, QT_TRANSLATE_NOOP("frmParameters", "Parameter Out of Range"), box.label);
            continue;
        }
        check.values[std::size_t(i)] = std::int16_t(v);
    }
    const char* invalid = QT_TRANSLATE_NOOP("frmParameters", "Invalid Password");
    // A wrong length gives one notice; with four characters each non-digit gives its own, so
    // "12ab" gives two.
    if (password.size() != 4) {
        refuse(check, QT_TRANSLATE_NOOP("frmParameters", "Password has to be of 4 numericals"), invalid);
    } else {
        for (const QChar c : password)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                refuse(check, QT_TRANSLATE_NOOP("frmParameters", "Password has to be numeric"), invalid);
    }
    return check;
}

void ApplySettings(ParameterSet& set, const SettingsCheck& check, int spFail, int pvFail,
                   const QString& password)
{
    for (int i = 0; i < SettingBoxes; ++i)
        set.*SettingTable()[std::size_t(i)].field = check.values[std::size_t(i)];
    // -1, no selection, keeps the field as it was.
    if (spFail >= 0)
        set.SPFail = std::uint8_t(spFail);
    if (pvFail >= 0)
        set.PVFail = std::uint8_t(pvFail);
    // Each character minus '0' gives its byte; at most four are taken.
    for (int k = 0; k < 4 && k < password.size(); ++k)
        set.pswd[std::size_t(k)] = std::uint8_t(password.at(k).unicode() - '0');
}
