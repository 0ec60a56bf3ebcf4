#include "ParameterReview.h"

#include "ParameterForm.h"
#include "ServiceLog.h"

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
        return QStringLiteral("SP Fail");
    case Slot::PVFail:
        return QStringLiteral("PV Fail");
    case Slot::Password:
        return QStringLiteral("Password");
    default:
        break;
    }
    const SettingBox* box = SlotWord(slot) ? boxOf(SlotWord(slot)) : nullptr;
    if (!box)
        return SlotKey(slot);
    QString label = QString::fromLatin1(box->label);
    if (label.endsWith(QLatin1Char(':')))
        label.chop(1);
    return label;
}

QString ReviewLine(const FieldChange& change)
{
    const QString name = SlotCaption(change.slot) + QStringLiteral(": ");
    if (change.slot == Slot::Password)
        return name + QStringLiteral("changed");
    return name + change.before + QStringLiteral(" \u2192 ") + change.after;
}

QString AlteredLine(const AlteredValue& value)
{
    return QStringLiteral("%1: file says %2, sends %3")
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
        lines << QString() << QStringLiteral("Not sent as the file writes them:");
        for (const AlteredValue& value : altered)
            lines << AlteredLine(value);
    }
    const QString what =
        changes.size() == 1 ? QStringLiteral("1 change") : QStringLiteral("%1 changes").arg(changes.size());
    return lines.join(QLatin1Char('\n')) +
           QStringLiteral("\n\nSend %1 to %2?").arg(what, ControllerName(controller));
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
