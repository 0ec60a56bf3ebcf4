/*
 * Converts between the controller's settings with its identity and the one-line parameter file,
 * and turns a loaded file's texts into what the window shows and what Upload sends. A constexpr
 * table maps each Slot to its key and, where it has one, to the ParameterSet word it holds;
 * SlotKey, SlotWord and SlotOf index or search that table. Saving runs savedTexts,
 * ParameterFileText, ParameterFileLine and then SaveParameterFile. Loading runs LoadParameterFile
 * or ReadParameterFile, then ReadLoadedValues, and hands the result to ShowLoadedValues for the
 * form or to ApplyLoadedValues for the upload, which stops at the first value it cannot send.
 */
#include "ParameterFile.h"

#include "AtomicWrite.h"
#include "BoundedRead.h"
#include "NumberText.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace {

// Each slot's key and, for the slots that hold one, its word of the settings. In the order of Slot,
// which a check below keeps.
struct SlotEntry
{
    Slot slot;
    const char* key;
    // Null for the identity slots, the two fail conditions and the password, which are not 16-bit
    // words of the settings.
    std::int16_t ParameterSet::*word;
};
// entry() indexes this array by the enum's value, so a row out of order would hand one slot
// another slot's key and word.
constexpr std::array<SlotEntry, SlotCount> SlotTable = {{
    {Slot::ModelNo, "ModelNo", nullptr},
    {Slot::SerialNo, "SerialNo", nullptr},
    {Slot::VersionNo, "VersionNo", nullptr},
    {Slot::SPZero, "SPZero", &ParameterSet::SPZero},
    {Slot::SPSpan, "SPSpan", &ParameterSet::SPSpan},
    {Slot::PVZero, "PVZero", &ParameterSet::PVZero},
    {Slot::PVSpan, "PVSpan", &ParameterSet::PVSpan},
    {Slot::LVZero, "LVZero", &ParameterSet::LVZero},
    {Slot::LVSpan, "LVSpan", &ParameterSet::LVSpan},
    {Slot::CoarseControlUp, "CoarseControlUp", &ParameterSet::CoarseControlUp},
    {Slot::CoarseControlDn, "CoarseControlDn", &ParameterSet::CoarseControlDn},
    {Slot::FineControlUp, "FineControlUp", &ParameterSet::FineControlUp},
    {Slot::FineControlDn, "FineControlDn", &ParameterSet::FineControlDn},
    {Slot::OilLevelAlarm, "OilLevelAlarm", &ParameterSet::OilLevelAlarm},
    {Slot::AlarmHysteresis, "AlarmHysteresis", &ParameterSet::AlarmHysteresis},
    {Slot::PulseDelay, "PulseDelay", &ParameterSet::PulseDelay},
    {Slot::SPFail, "SPFail", nullptr},
    {Slot::PVFail, "PVFail", nullptr},
    {Slot::Password, "pswd", nullptr},
    {Slot::CoutZero, "CoutZero", &ParameterSet::CoutZero},
    {Slot::CoutSpan, "CoutSpan", &ParameterSet::CoutSpan},
    {Slot::Cout25, "Cout25", &ParameterSet::Cout25},
    {Slot::Cout50, "Cout50", &ParameterSet::Cout50},
    {Slot::Cout75, "Cout75", &ParameterSet::Cout75},
}};

// Evaluated at compile time, so a reordered Slot or table stops the build instead of mislabelling
// a value.
constexpr bool tableFollowsSlots()
{
    for (int i = 0; i < SlotCount; ++i)
        if (SlotTable[std::size_t(i)].slot != Slot(i))
            return false;
    return true;
}
static_assert(tableFollowsSlots(), "SlotTable lists the slots in the order of Slot");

// No range check: slot must be one of Slot's enumerators, which the static_assert ties to the
// table's rows.
const SlotEntry& entry(Slot slot)
{
    return SlotTable[std::size_t(slot)];
}

// A value inside single quotes. Identity texts never hold quotes or line breaks; were one to, it
// is escaped so that the line stays one well-formed line.
QString quotedValue(const QString& value)
{
    // A backslash or single quote gets a backslash, so O'Neil becomes 'O\'Neil'. A double quote
    // becomes \x22 because ParameterFileLine wraps the whole object in double quotes and
    // FirstField ends the field at the next one.
    QString out;
    for (const QChar c : value) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('\''))
            out += QLatin1Char('\\') + c;
        else if (c == QLatin1Char('"'))
            out += QLatin1String("\\x22");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else
            out += c;
    }
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

// The texts Save writes, one per slot.
LoadedValues savedTexts(const ParameterSet& set, const DeviceIdentity& identity)
{
    // Words are written as plain decimals (PulseDelay 100 becomes "100"); the identity is copied
    // as its texts.
    LoadedValues texts;
    for (const SlotEntry& e : SlotTable)
        if (e.word)
            texts[e.slot] = QString::number(set.*e.word);
    texts[Slot::ModelNo] = identity.ModelNo;
    texts[Slot::SerialNo] = identity.SerialNo;
    texts[Slot::VersionNo] = identity.VersionNo;
    texts[Slot::SPFail] = QString::number(set.SPFail);
    texts[Slot::PVFail] = QString::number(set.PVFail);
    // Each password byte is appended as its decimal number, so the bytes 0, 4, 2, 9 give "0429".
    for (std::uint8_t d : set.pswd)
        texts[Slot::Password] += QString::number(d);
    return texts;
}

// The text's leading number, rounded, taken as an index into the three fail-condition items; a
// text without digits reads as 0 and so as the first item. Example: "3" gives no item, which makes
// ShowLoadedValues stop.
std::optional<int> listItem(const QString& text)
{
    const double v = LeadingNumberRounded(text).value_or(0.0);
    if (v < 0 || v > 2)
        return std::nullopt;
    return int(v);
}

} // namespace

QString QuotedFileValue(const QString& value)
{
    // A value longer than 24 characters is cut to its first 24 and gets "..." appended; a control
    // character shows as "?".
    constexpr qsizetype Shown = 24;
    QString text;
    for (const QChar c : value.left(Shown))
        text += (c.unicode() >= 0x20 && c.unicode() <= 0x7E) ? c : QLatin1Char('?');
    if (value.size() > Shown)
        text += QStringLiteral("...");
    return QLatin1Char('"') + text + QLatin1Char('"');
}

namespace {

// Why a loaded value cannot be uploaded, naming its key: in English for the service log and in the
// user's language for the window. Both empty when it can.
struct Refusal
{
    QString logged;
    QString shown;
    // Both texts are set together by refusalText, so testing the logged one is enough.
    bool isEmpty() const { return logged.isEmpty(); }
};

// The source is a literal under QT_TRANSLATE_NOOP("frmParameters", ...).
template <typename... Args> Refusal refusalText(const char* source, const Args&... args)
{
    // The same arguments fill the English source for the service log and its translation for the
    // window, so both name the same key and value.
    return {QString::fromLatin1(source).arg(args...),
            QCoreApplication::translate("frmParameters", source).arg(args...)};
}

// The order decides the message: a blank value is reported as missing before fits is looked at,
// and only then comes the choice between no number and out of range.
Refusal refusalOf(Slot slot, const QString& value, bool fits)
{
    const QLatin1String key = SlotKey(slot);
    if (value.trimmed().isEmpty())
        return refusalText(QT_TRANSLATE_NOOP("frmParameters", "The parameter file holds no value for %1."),
                           key);
    if (fits)
        return {};
    // The password is a secret, also a mistyped one: its value is not repeated.
    if (slot == Slot::Password)
        return refusalText(
            QT_TRANSLATE_NOOP("frmParameters", "The value of %1 in the parameter file is not four digits."),
            key);
    //: %1 is the value in double quotes, %2 its key in the parameter file.
    if (!LeadingNumberRounded(value))
        return refusalText(
            QT_TRANSLATE_NOOP("frmParameters", "The value %1 of %2 in the parameter file is no number."),
            QuotedFileValue(value), key);
    //: %1 is the value in double quotes, %2 its key in the parameter file.
    return refusalText(
        QT_TRANSLATE_NOOP("frmParameters", "The value %1 of %2 in the parameter file is out of range."),
        QuotedFileValue(value), key);
}

// Whether the text of a loaded value says no more than sent: blanks around its number only, no blank
// inside it, and no fraction that rounding drops.
bool saysWhatIsSent(const QString& text, int sent)
{
    // Example: " 12 " with 12 sent holds. "12abc" leaves text after the number, and "12.5" reads
    // as 12.5, which is not 12, so both are listed as altered.
    const qsizetype read = LeadingNumberLength(text);
    if (!text.mid(read).trimmed().isEmpty())
        return false;
    const QString number = text.left(read).trimmed();
    if (std::any_of(number.begin(), number.end(), [](QChar c) { return c.isSpace(); }))
        return false;
    return LeadingNumber(number) == double(sent);
}

} // namespace

QLatin1String SlotKey(Slot slot)
{
    return QLatin1String(entry(slot).key);
}

Slot SlotOf(std::int16_t ParameterSet::*field)
{
    // A linear search over the table; field must be one of its words, which Q_ASSERT checks in
    // debug builds.
    const auto found =
        std::find_if(SlotTable.begin(), SlotTable.end(), [&](const SlotEntry& e) { return e.word == field; });
    Q_ASSERT(found != SlotTable.end());
    return found->slot;
}

std::int16_t ParameterSet::*SlotWord(Slot slot)
{
    return entry(slot).word;
}

QString ParameterFileText(const ParameterSet& set, const DeviceIdentity& identity)
{
    const LoadedValues texts = savedTexts(set, identity);
    QStringList entries;
    // Keys come out in Slot order, as in {'ModelNo': '...', 'SerialNo': '...', ..., 'Cout75':
    // '0'}.
    for (const Slot slot : AllSlots)
        entries << QLatin1Char('\'') + SlotKey(slot) + QLatin1String("': ") + quotedValue(texts[slot]);
    return QLatin1Char('{') + entries.join(QLatin1String(", ")) + QLatin1Char('}');
}

QByteArray ParameterFileLine(const QString& fileText)
{
    // toLatin1 writes one byte per character; the double quotes around it are what FirstField
    // looks for on reading.
    return '"' + fileText.toLatin1() + "\"\r\n";
}

QString FirstField(const QByteArray& content)
{
    QByteArray field;
    // A quoted field without a closing quote runs to the end of the content, since mid with -1
    // takes the rest.
    if (content.startsWith('"')) {
        const qsizetype end = content.indexOf('"', 1);
        field = content.mid(1, end < 0 ? -1 : end - 1);
    } else {
        qsizetype end = 0;
        // An unquoted field ends at the first comma, CR or LF, so "{...},x\r\n" yields "{...}".
        while (end < content.size() && content[end] != ',' && content[end] != '\r' && content[end] != '\n')
            ++end;
        field = content.left(end);
    }
    return QString::fromLatin1(field);
}

ParameterFileRead ReadParameterFile(const QByteArray& content)
{
    const QString text = FirstField(content);
    // Only an object literal counts; the message shows the expected start so the user can compare
    // it with the file.
    if (!ParseObjectLiteral(text))
        return {QString(),
                //: %1 shows the start of a parameter file's line; keep it as it is.
                QCoreApplication::translate("frmParameters",
                                            "The file does not hold settings as a parameter file does: its "
                                            "line is no object literal such as %1.")
                    .arg(QStringLiteral("{'ModelNo': '...', 'SerialNo': '...', ...}"))};
    return {text, QString()};
}

ParameterFileRead LoadParameterFile(const QString& path)
{
    // Size and read errors from ReadBoundedFile are passed on as they are, with no text.
    const BoundedRead file = ReadBoundedFile(path, LargestParameterFile);
    if (!file.ok())
        return {QString(), file.error};
    return ReadParameterFile(file.content);
}

std::optional<QString> SaveParameterFile(const QString& path, const QString& fileText)
{
    // Empty on success, else the writer's reason, as the header's contract promises.
    return WriteFileAtomically(path, ParameterFileLine(fileText));
}

LoadedValues ReadLoadedValues(LiteralReader& reader, const QString& fileText)
{
    LoadedValues values;
    for (const Slot slot : AllSlots)
        values[slot] = reader.JsonGet(SlotKey(slot), fileText, ".");
    return values;
}

LoadedForm ShowLoadedValues(const LoadedValues& values, const DeviceIdentity& identity)
{
    LoadedForm form;
    // Tenths boxes take the unrounded number, which ShownSetting divides by 10 (a file's "55"
    // shows as "5.5"); other boxes take the rounded number, or 0 when there is none.
    for (int i = 0; i < SettingBoxes; ++i) {
        const SettingBox& box = SettingTable()[std::size_t(i)];
        const QString& text = values[SlotOf(box.field)];
        form.boxes[std::size_t(i)] =
            ShownSetting(box, box.tenths ? LeadingNumber(text) : LeadingNumberRounded(text).value_or(0.0));
    }
    form.spFail = listItem(values[Slot::SPFail]);
    // An early return leaves complete and uploadEnabled false, so Upload stays disabled.
    if (!form.spFail)
        return form;
    form.pvFail = listItem(values[Slot::PVFail]);
    if (!form.pvFail)
        return form;
    form.password = values[Slot::Password];
    form.complete = true;
    // A file without a model number matches no controller, not even one that gave none.
    const QString& model = values[Slot::ModelNo];
    form.uploadEnabled = !model.isEmpty() && model == identity.ModelNo;
    return form;
}

std::optional<LoadedUpload> ApplyLoadedValues(const LoadedValues& values, ParameterSet set, QString* refusal,
                                              QString* shownRefusal)
{
    // The first value Upload cannot take stops it: a missing calibration value must never go out as 0.
    constexpr double NoNumber = std::numeric_limits<double>::quiet_NaN(); // fits no field
    QList<AlteredValue> altered;
    // Fills whichever of the two out-parameters were given and returns true when the slot is
    // refused.
    auto refused = [&](Slot slot, bool fits) {
        const Refusal why = refusalOf(slot, values[slot], fits);
        if (why.isEmpty())
            return false;
        if (refusal)
            *refusal = why.logged;
        if (shownRefusal)
            *shownRefusal = why.shown;
        return true;
    };
    auto sending = [&](Slot slot, int sent) {
        if (!saysWhatIsSent(values[slot], sent))
            altered.append({slot, values[slot], sent});
    };
    // Only word slots from SPZero to PulseDelay are taken here; the Cout slots lie past the
    // password and never go out.
    for (const SlotEntry& e : SlotTable) {
        if (!e.word || !UploadedSlot(e.slot))
            continue;
        // A number outside the 16-bit range gives no value and is refused as out of range, so
        // "40000" stops the upload.
        const auto v = ToInt16(LeadingNumberRounded(values[e.slot]).value_or(NoNumber));
        if (refused(e.slot, v.has_value()))
            return std::nullopt;
        set.*e.word = *v;
        sending(e.slot, *v);
    }
    for (auto [slot, field] : {std::pair{Slot::SPFail, &set.SPFail}, std::pair{Slot::PVFail, &set.PVFail}}) {
        const double v = LeadingNumberRounded(values[slot]).value_or(NoNumber);
        // These fields accept 0 to 255, which is wider than the window's three items; a file's "3"
        // is sent as 3.
        if (refused(slot, v >= 0 && v <= 255))
            return std::nullopt;
        *field = std::uint8_t(v);
        sending(slot, *field);
    }
    const QString& pswd = values[Slot::Password];
    const bool fourDigits = pswd.size() == 4 && std::all_of(pswd.begin(), pswd.end(), [](QChar c) {
                                return c >= QLatin1Char('0') && c <= QLatin1Char('9');
                            });
    // The password is checked before any of its bytes is written; set is a copy, so on a refusal
    // the caller's settings stay as they were.
    if (refused(Slot::Password, fourDigits))
        return std::nullopt;
    for (int k = 0; k < 4; ++k)
        set.pswd[std::size_t(k)] = std::uint8_t(pswd.at(k).unicode() - '0');
    return LoadedUpload{set, altered};
}
