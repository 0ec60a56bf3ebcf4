#include "ParameterReview.h"

#include "ParameterForm.h"
#include "ServiceLog.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

// The setting box that shows a word, or null for a word the window does not show.
const SettingBox* boxOf(std::int16_t ParameterSet::*word)
{
    const auto& table = SettingTable();
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const SettingBox& b) { return b.field == word; });
    return found == table.end() ? nullptr : &*found;
}

QString shownValue(Slot slot, const ParameterSet& set)
{
    if (slot == Slot::SPFail)
        return FailConditionText(set.SPFail);
    if (slot == Slot::PVFail)
        return FailConditionText(set.PVFail);
    const auto word = SlotWord(slot);
    const SettingBox* box = boxOf(word);
    return box ? ShownSetting(*box, set.*word) : QString::number(set.*word);
}

} // namespace

QList<FieldChange> ChangedFields(const ParameterSet& controller, const ParameterSet& upload)
{
    QList<FieldChange> changes;
    for (const Slot slot : AllSlots) {
        if (!UploadedSlot(slot))
            continue;
        if (slot == Slot::Password) {
            if (controller.pswd != upload.pswd)
                changes.append({slot, QString(), QString()});
            continue;
        }
        const QString before = shownValue(slot, controller);
        const QString after = shownValue(slot, upload);
        if (before != after)
            changes.append({slot, before, after});
    }
    return changes;
}

QString SlotCaption(Slot slot)
{
    switch (slot) {
    case Slot::SPFail:
        //: The fail condition of the set point signal: what the valves do when it fails.
        return QCoreApplication::translate("frmParameters", "SP Fail");
    case Slot::PVFail:
        //: The fail condition of the position signal: what the valves do when it fails.
        return QCoreApplication::translate("frmParameters", "PV Fail");
    case Slot::Password:
        //: The controller's password.
        return QCoreApplication::translate("frmParameters", "Password");
    default:
        break;
    }
    const SettingBox* box = SlotWord(slot) ? boxOf(SlotWord(slot)) : nullptr;
    if (!box)
        return SlotKey(slot);
    QString label = ShownLabel(*box);
    if (label.endsWith(QLatin1Char(':')))
        label.chop(1);
    return label;
}

QString ReviewLine(const FieldChange& change)
{
    const QString name = SlotCaption(change.slot);
    if (change.slot == Slot::Password)
        //: A line of the review before an upload: %1 is the password's caption.
        return QCoreApplication::translate("frmParameters", "%1: changed").arg(name);
    // The fail conditions are kept as their English items; the review shows them as the lists do.
    const bool failCondition = change.slot == Slot::SPFail || change.slot == Slot::PVFail;
    const auto shown = [failCondition](const QString& value) {
        return failCondition ? ShownFailCondition(value) : value;
    };
    // "Name: before → after" reads alike in every language.
    return name + QStringLiteral(": ") + shown(change.before) + QStringLiteral(" \u2192 ") +
           shown(change.after);
}

QString AlteredLine(const AlteredValue& value)
{
    //: A value of a loaded parameter file that is sent as another number: %1 its key in the file,
    //: %2 its text in double quotes, %3 the number sent.
    return QCoreApplication::translate("frmParameters", "%1: file says %2, sends %3")
        .arg(SlotKey(value.slot), QuotedFileValue(value.text))
        .arg(value.sent);
}

QString ReviewQuestion(const QList<FieldChange>& changes, const DeviceIdentity& controller,
                       const QList<AlteredValue>& altered)
{
    QStringList lines;
    for (const FieldChange& change : changes)
        lines << ReviewLine(change);
    if (!altered.isEmpty()) {
        // Sent whether changed or not: nobody uploads a cut-short value without having seen it.
        lines << QString()
              << QCoreApplication::translate("frmParameters", "Not sent as the file writes them:");
        for (const AlteredValue& value : altered)
            lines << AlteredLine(value);
    }
    // English has its own sentence for one change; %n takes the other counts and every plural form.
    QString send;
    if (changes.size() == 1)
        //: %1 is the controller's model and serial number, or "the controller".
        send = QCoreApplication::translate("frmParameters", "Send 1 change to %1?");
    else
        //: %1 is the controller's model and serial number, or "the controller".
        send = QCoreApplication::translate("frmParameters", "Send %n changes to %1?", nullptr,
                                           int(changes.size()));
    return lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + send.arg(ControllerName(controller));
}

QString ChangeDetail(const QList<FieldChange>& changes)
{
    QStringList parts;
    for (const FieldChange& change : changes) {
        const QString key = SlotKey(change.slot);
        parts << (change.slot == Slot::Password
                      ? key + QStringLiteral(" changed")
                      : key + QLatin1Char(' ') + LoggedChange(change.before, change.after));
    }
    return parts.join(QStringLiteral("; "));
}
