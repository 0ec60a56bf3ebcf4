#include "ParameterFile.h"

#include "AtomicWrite.h"
#include "BoundedRead.h"
#include "NumberText.h"

#include <algorithm>
#include <limits>

namespace {

// Keys in file order, each with its slot in LoadedValues.
struct FileKey
{
    const char* key;
    int slot;
};
constexpr std::array<FileKey, LoadedSlots> FileOrder = {{
    {"ModelNo", 16},        {"SerialNo", 17},       {"VersionNo", 18},
    {"SPZero", 0},          {"SPSpan", 1},          {"PVZero", 2},
    {"PVSpan", 3},          {"LVZero", 4},          {"LVSpan", 5},
    {"CoarseControlUp", 6}, {"CoarseControlDn", 7}, {"FineControlUp", 8},
    {"FineControlDn", 9},   {"OilLevelAlarm", 10},  {"AlarmHysteresis", 11},
    {"PulseDelay", 12},     {"SPFail", 13},         {"PVFail", 14},
    {"pswd", 15},           {"CoutZero", 19},       {"CoutSpan", 20},
    {"Cout25", 21},         {"Cout50", 22},         {"Cout75", 23},
}};

// A value inside single quotes. Identity texts never hold quotes or line breaks; were one to, it
// is escaped so that the line stays one well-formed line.
QString quotedValue(const QString& value)
{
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

std::array<QString, LoadedSlots> slotTexts(const ParameterSet& s, const DeviceIdentity& id)
{
    auto n = [](int v) { return QString::number(v); };
    QString pswd;
    for (std::uint8_t d : s.pswd)
        pswd += QString::number(d);
    return {n(s.SPZero),        n(s.SPSpan),        n(s.PVZero),          n(s.PVSpan),
            n(s.LVZero),        n(s.LVSpan),        n(s.CoarseControlUp), n(s.CoarseControlDn),
            n(s.FineControlUp), n(s.FineControlDn), n(s.OilLevelAlarm),   n(s.AlarmHysteresis),
            n(s.PulseDelay),    n(s.SPFail),        n(s.PVFail),          pswd,
            id.ModelNo,         id.SerialNo,        id.VersionNo,         n(s.CoutZero),
            n(s.CoutSpan),      n(s.Cout25),        n(s.Cout50),          n(s.Cout75)};
}

std::optional<int> listItem(const QString& text)
{
    const double v = LeadingNumberRounded(text).value_or(0.0);
    if (v < 0 || v > 2)
        return std::nullopt;
    return int(v);
}

// A loaded value as a message quotes it: its start, characters that are no printable ASCII as "?".
QString quoted(const QString& value)
{
    constexpr qsizetype Shown = 24;
    QString text;
    for (const QChar c : value.left(Shown))
        text += (c.unicode() >= 0x20 && c.unicode() <= 0x7E) ? c : QLatin1Char('?');
    if (value.size() > Shown)
        text += QStringLiteral("...");
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Why a loaded value cannot be uploaded, naming its key; empty when it can.
QString refusalOf(int slot, const QString& value, bool fits)
{
    const QString key = QLatin1String(LoadedKeys()[std::size_t(slot)]);
    if (value.trimmed().isEmpty())
        return QStringLiteral("The parameter file holds no value for %1.").arg(key);
    if (fits)
        return {};
    if (slot == SlotPassword)
        return QStringLiteral("The value %1 of %2 in the parameter file is not four digits.")
            .arg(quoted(value), key);
    if (!LeadingNumberRounded(value))
        return QStringLiteral("The value %1 of %2 in the parameter file is no number.")
            .arg(quoted(value), key);
    return QStringLiteral("The value %1 of %2 in the parameter file is out of range.")
        .arg(quoted(value), key);
}

} // namespace

const std::array<const char*, LoadedSlots>& LoadedKeys()
{
    static const std::array<const char*, LoadedSlots> keys = [] {
        std::array<const char*, LoadedSlots> k{};
        for (const FileKey& f : FileOrder)
            k[std::size_t(f.slot)] = f.key;
        return k;
    }();
    return keys;
}

QString ParameterFileText(const ParameterSet& set, const DeviceIdentity& identity)
{
    const auto texts = slotTexts(set, identity);
    QStringList entries;
    for (const FileKey& f : FileOrder)
        entries << QLatin1Char('\'') + QLatin1String(f.key) + QLatin1String("': ") +
                       quotedValue(texts[std::size_t(f.slot)]);
    return QLatin1Char('{') + entries.join(QLatin1String(", ")) + QLatin1Char('}');
}

QByteArray ParameterFileLine(const QString& fileText)
{
    return '"' + fileText.toLatin1() + "\"\r\n";
}

QString FirstField(const QByteArray& content)
{
    QByteArray field;
    if (content.startsWith('"')) {
        const qsizetype end = content.indexOf('"', 1);
        field = content.mid(1, end < 0 ? -1 : end - 1);
    } else {
        qsizetype end = 0;
        while (end < content.size() && content[end] != ',' && content[end] != '\r' && content[end] != '\n')
            ++end;
        field = content.left(end);
    }
    return QString::fromLatin1(field);
}

ParameterFileRead ReadParameterFile(const QByteArray& content)
{
    const QString text = FirstField(content);
    if (!ParseObjectLiteral(text))
        return {QString(),
                QStringLiteral("The file does not hold settings as a parameter file does: its line is "
                               "no object literal such as {'ModelNo': '...', 'SerialNo': '...', ...}.")};
    return {text, QString()};
}

ParameterFileRead LoadParameterFile(const QString& path)
{
    const BoundedRead file = ReadBoundedFile(path, LargestParameterFile);
    if (!file.ok())
        return {QString(), file.error};
    return ReadParameterFile(file.content);
}

std::optional<QString> SaveParameterFile(const QString& path, const QString& fileText)
{
    return WriteFileAtomically(path, ParameterFileLine(fileText));
}

LoadedValues ReadLoadedValues(LiteralReader& reader, const QString& fileText)
{
    LoadedValues values;
    for (int slot = 0; slot < LoadedSlots; ++slot)
        values[std::size_t(slot)] =
            reader.JsonGet(QLatin1String(LoadedKeys()[std::size_t(slot)]), fileText, ".");
    return values;
}

LoadedForm ShowLoadedValues(const LoadedValues& values, const DeviceIdentity& identity)
{
    LoadedForm form;
    for (int i = 0; i < 6; ++i)
        form.boxes[std::size_t(i)] = FormatOneDecimal(LeadingNumber(values[std::size_t(6 + i)]) / 10.0);
    form.boxes[6] = QString::number(LeadingNumberRounded(values[12]).value_or(0.0), 'f', 0);
    form.spFail = listItem(values[SlotSPFail]);
    if (!form.spFail)
        return form;
    form.pvFail = listItem(values[SlotPVFail]);
    if (!form.pvFail)
        return form;
    form.password = values[SlotPassword];
    form.complete = true;
    // A file without a model number matches no controller, not even one that gave none.
    const QString& model = values[SlotModelNo];
    form.uploadEnabled = !model.isEmpty() && model == identity.ModelNo;
    return form;
}

std::optional<ParameterSet> ApplyLoadedValues(const LoadedValues& values, ParameterSet set, QString* refusal)
{
    // The first value Upload cannot take stops it: a missing calibration value must never go out as 0.
    constexpr double NoNumber = std::numeric_limits<double>::quiet_NaN(); // fits no field
    auto refused = [&](int slot, bool fits) {
        const QString why = refusalOf(slot, values[std::size_t(slot)], fits);
        if (!why.isEmpty() && refusal)
            *refusal = why;
        return !why.isEmpty();
    };
    // Slots 0 to 5 hold the calibration words, slots 6 to 12 the settings in the window's box order.
    std::int16_t* calibration[] = {&set.SPZero, &set.SPSpan, &set.PVZero,
                                   &set.PVSpan, &set.LVZero, &set.LVSpan};
    const auto settings = SettingFields(set);
    for (int slot = 0; slot < 6 + SettingBoxes; ++slot) {
        const auto v = ToInt16(LeadingNumberRounded(values[std::size_t(slot)]).value_or(NoNumber));
        if (refused(slot, v.has_value()))
            return std::nullopt;
        *(slot < 6 ? calibration[slot] : settings[std::size_t(slot - 6)]) = *v;
    }
    for (auto [slot, field] :
         {std::pair{int(SlotSPFail), &set.SPFail}, std::pair{int(SlotPVFail), &set.PVFail}}) {
        const double v = LeadingNumberRounded(values[std::size_t(slot)]).value_or(NoNumber);
        if (refused(slot, v >= 0 && v <= 255))
            return std::nullopt;
        *field = std::uint8_t(v);
    }
    const QString& pswd = values[SlotPassword];
    const bool fourDigits = pswd.size() == 4 && std::all_of(pswd.begin(), pswd.end(), [](QChar c) {
                                return c >= QLatin1Char('0') && c <= QLatin1Char('9');
                            });
    if (refused(SlotPassword, fourDigits))
        return std::nullopt;
    for (int k = 0; k < 4; ++k)
        set.pswd[std::size_t(k)] = std::uint8_t(pswd.at(k).unicode() - '0');
    return set;
}
