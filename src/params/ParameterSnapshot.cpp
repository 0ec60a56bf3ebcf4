/*
 * Turns a parameter block into the records store's key and value pairs and masks a raw "P" reply,
 * so that neither form keeps the password's digits.
 */
#include "ParameterSnapshot.h"

#include "ParameterFile.h"

namespace {
// The password is block bytes 21 to 24: reply characters 41 to 48 (the "P" is character 0).
constexpr int PasswordFirstChar = 41;
constexpr int PasswordChars = 8;
} // namespace

QList<QPair<QString, QString>> SnapshotFields(const ParameterSet& set)
{
    QList<QPair<QString, QString>> fields;
    // Each slot goes under its file key; a slot that is not the password, a fail list or a word
    // member adds no pair.
    for (const Slot slot : AllSlots) {
        const QString key = SlotKey(slot);
        if (slot == Slot::Password)
            fields.append({key, QStringLiteral("****")});
        else if (slot == Slot::SPFail)
            fields.append({key, QString::number(set.SPFail)});
        else if (slot == Slot::PVFail)
            fields.append({key, QString::number(set.PVFail)});
        else if (const auto word = SlotWord(slot))
            fields.append({key, QString::number(set.*word)});
    }
    return fields;
}

QByteArray MaskedParameterReply(QByteArrayView reply)
{
    QByteArray masked = reply.toByteArray();
    // A reply shorter than 41 + 8 = 49 characters holds no whole password and is kept as it came.
    if (masked.size() >= PasswordFirstChar + PasswordChars)
        masked.replace(PasswordFirstChar, PasswordChars, QByteArray(PasswordChars, '*'));
    return masked;
}
