#include "ObjectLiteral.h"
#include "ParameterFile.h"
#include "ParameterForm.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QHash>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The parameter file: any content a user may pick is read without harm, and the file Save writes
// of any settings and identity reads back, on Load, as the same values.

namespace {

const DeviceIdentity Connected = {QStringLiteral("EHA4-210315"), QStringLiteral("A137"),
                                  QStringLiteral("1.07")};

// Any content: Load reads its first field and shows and checks what it found.
void loadAnything(const QByteArray& content)
{
    ParseObjectLiteral(QString::fromLatin1(content));
    ParseObjectLiteral(QString::fromUtf8(content));

    LiteralReader reader;
    const QString text = FirstField(content);
    const LoadedValues values = ReadLoadedValues(reader, text);
    // One reading serves every key, and reading again gives the same values.
    if (reader.readings() > 1 || ReadLoadedValues(reader, text) != values || reader.readings() > 1)
        std::abort();
    ShowLoadedValues(values, Connected);
    ApplyLoadedValues(values, ParameterSet{});
}

QString latin1(FuzzedDataProvider& input, std::size_t longest)
{
    const std::string bytes = input.ConsumeRandomLengthString(longest);
    return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}

// Mostly an item of the list, sometimes any byte the block can hold.
std::uint8_t failCondition(FuzzedDataProvider& input)
{
    return input.ConsumeIntegralInRange(0, 3) == 3 ? input.ConsumeIntegral<std::uint8_t>()
                                                   : input.ConsumeIntegralInRange<std::uint8_t>(0, 2);
}

// Settings and identity from the input, as a controller may report them: any 16-bit words and
// bytes, identity texts of any single-byte characters.
void saveThenLoad(FuzzedDataProvider& input)
{
    ParameterSet set;
    for (std::int16_t* field :
         {&set.SPZero, &set.SPSpan, &set.PVZero, &set.PVSpan, &set.LVZero, &set.LVSpan, &set.CoarseControlUp,
          &set.FineControlUp, &set.OilLevelAlarm, &set.AlarmHysteresis, &set.CoarseControlDn,
          &set.FineControlDn, &set.PulseDelay, &set.CoutZero, &set.CoutSpan, &set.Cout25, &set.Cout50,
          &set.Cout75})
        *field = input.ConsumeIntegral<std::int16_t>();
    for (std::uint8_t& digit : set.pswd)
        digit = input.ConsumeBool() ? input.ConsumeIntegralInRange<std::uint8_t>(0, 9)
                                    : input.ConsumeIntegral<std::uint8_t>();
    set.SPFail = failCondition(input);
    set.PVFail = failCondition(input);
    DeviceIdentity identity;
    identity.ModelNo = latin1(input, 16);
    identity.SerialNo = latin1(input, 8);
    identity.VersionNo = latin1(input, 8);

    const QByteArray file = ParameterFileLine(ParameterFileText(set, identity));
    LiteralReader reader;
    const LoadedValues values = ReadLoadedValues(reader, FirstField(file));

    // Every key reads back the text Save wrote for it.
    const SettingsForm shown = ShowSettings(set);
    auto n = [](int v) { return QString::number(v); };
    const QHash<QString, QString> saved = {
        {"ModelNo", identity.ModelNo},
        {"SerialNo", identity.SerialNo},
        {"VersionNo", identity.VersionNo},
        {"SPZero", n(set.SPZero)},
        {"SPSpan", n(set.SPSpan)},
        {"PVZero", n(set.PVZero)},
        {"PVSpan", n(set.PVSpan)},
        {"LVZero", n(set.LVZero)},
        {"LVSpan", n(set.LVSpan)},
        {"CoarseControlUp", n(set.CoarseControlUp)},
        {"CoarseControlDn", n(set.CoarseControlDn)},
        {"FineControlUp", n(set.FineControlUp)},
        {"FineControlDn", n(set.FineControlDn)},
        {"OilLevelAlarm", n(set.OilLevelAlarm)},
        {"AlarmHysteresis", n(set.AlarmHysteresis)},
        {"PulseDelay", n(set.PulseDelay)},
        {"SPFail", n(set.SPFail)},
        {"PVFail", n(set.PVFail)},
        {"pswd", shown.password},
        {"CoutZero", n(set.CoutZero)},
        {"CoutSpan", n(set.CoutSpan)},
        {"Cout25", n(set.Cout25)},
        {"Cout50", n(set.Cout50)},
        {"Cout75", n(set.Cout75)},
    };
    for (const Slot slot : AllSlots)
        if (values[slot] != saved.value(SlotKey(slot), "?"))
            std::abort();

    // The window shows the loaded file as it showed the controller's settings.
    const LoadedForm form = ShowLoadedValues(values, identity);
    if (form.boxes != shown.boxes)
        std::abort();
    const bool listsHaveItems = shown.spFail >= 0 && shown.pvFail >= 0;
    if (form.complete != listsHaveItems || (form.spFail && *form.spFail != shown.spFail) ||
        (listsHaveItems && (*form.pvFail != shown.pvFail || form.password != shown.password ||
                            form.uploadEnabled != !identity.ModelNo.isEmpty())))
        std::abort();

    // Upload sends the saved block back, or nothing when the password bytes are no four digits; the
    // file it saved says exactly what it sends.
    const auto uploaded = ApplyLoadedValues(values, ParameterSet{});
    const bool fourDigits = shown.password.size() == 4;
    if (uploaded.has_value() != fourDigits ||
        (uploaded &&
         (EncodeParameters(uploaded->set, 1) != EncodeParameters(set, 1) || !uploaded->altered.isEmpty())))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    loadAnything(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    FuzzedDataProvider input(data, size);
    saveThenLoad(input);
    return 0;
}
