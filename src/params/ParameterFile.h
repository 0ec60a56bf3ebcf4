#pragma once

#include "ControllerState.h"
#include "ObjectLiteral.h"
#include "ParameterCodec.h"
#include "ParameterForm.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <optional>

// The parameter file: one line holding the controller's identity and settings as a quoted object
// literal, "{'ModelNo': '...', ..., 'Cout75': '0'}".

// The object text of the settings and the identity, keys in file order, every value quoted.
QString ParameterFileText(const ParameterSet& set, const DeviceIdentity& identity);

// The file's one line: the object text in double quotes, then CR LF, one byte a character.
QByteArray ParameterFileLine(const QString& fileText);

// The first field of a file's content: up to the next double quote when it starts with one, else
// up to the first comma or line end.
QString FirstField(const QByteArray& content);

// A parameter file is one short line; anything far larger is not one.
inline constexpr qint64 LargestParameterFile = 64 * 1024;

// The object text of a parameter file, or why the file holds none.
struct ParameterFileRead
{
    QString text;  // the first field, an object literal
    QString error; // empty when the file could be read as a parameter file
    bool ok() const { return error.isEmpty(); }
};

// From a file's content: its first field, which must be an object literal.
ParameterFileRead ReadParameterFile(const QByteArray& content);

// From the file at path: a regular file of at most LargestParameterFile bytes, read as above.
ParameterFileRead LoadParameterFile(const QString& path);

// Writes the file's one line to path; an existing file is replaced only when the whole line could
// be written. Empty on success, else the reason.
std::optional<QString> SaveParameterFile(const QString& path, const QString& fileText);

// The values of a parameter file, in file order.
enum class Slot {
    // The controller's identity.
    ModelNo,
    SerialNo,
    VersionNo,
    // Block bytes 1 to 32, which Upload takes over: calibration, settings, fail conditions, password.
    SPZero,
    SPSpan,
    PVZero,
    PVSpan,
    LVZero,
    LVSpan,
    CoarseControlUp,
    CoarseControlDn,
    FineControlUp,
    FineControlDn,
    OilLevelAlarm,
    AlarmHysteresis,
    PulseDelay,
    SPFail,
    PVFail,
    Password,
    // Output calibration, carried in the file only.
    CoutZero,
    CoutSpan,
    Cout25,
    Cout50,
    Cout75,
};
inline constexpr int SlotCount = int(Slot::Cout75) + 1;

// Every slot, in file order.
inline constexpr std::array<Slot, SlotCount> AllSlots = [] {
    std::array<Slot, SlotCount> all{};
    for (int i = 0; i < SlotCount; ++i)
        all[std::size_t(i)] = Slot(i);
    return all;
}();

// The slot's key in the file: "ModelNo", ..., "pswd", ..., "Cout75".
QLatin1String SlotKey(Slot slot);

// The slot that holds a setting field, such as &ParameterSet::PulseDelay.
Slot SlotOf(std::int16_t ParameterSet::*field);

// The word of the settings a slot holds; null for the identity, the fail conditions and the password.
std::int16_t ParameterSet::*SlotWord(Slot slot);

// Whether an upload sends the slot: block bytes 1 to 32, from SPZero to the password.
constexpr bool UploadedSlot(Slot slot)
{
    return slot >= Slot::SPZero && slot <= Slot::Password;
}

// One text per slot: the values a Load read, or the texts a Save writes.
struct LoadedValues
{
    std::array<QString, SlotCount> texts;

    QString& operator[](Slot slot) { return texts[std::size_t(slot)]; }
    const QString& operator[](Slot slot) const { return texts[std::size_t(slot)]; }
    auto begin() const { return texts.begin(); }
    auto end() const { return texts.end(); }
    bool operator==(const LoadedValues&) const = default;
};

LoadedValues ReadLoadedValues(LiteralReader& reader, const QString& fileText);

// What the window shows of a loaded file. A fail condition that is no item of its list stops the
// showing there: the boxes keep what they got and Upload stays disabled.
struct LoadedForm
{
    std::array<QString, SettingBoxes> boxes;
    std::optional<int> spFail;
    std::optional<int> pvFail;
    QString password;
    bool complete = false;
    bool uploadEnabled = false;
};

LoadedForm ShowLoadedValues(const LoadedValues& values, const DeviceIdentity& identity);

// A value of a loaded file that Upload sends as another number than its text says: the number is
// read from the start of the text and rounded, so "1e3" goes out as 1, "0x10" as 0 and "12.5" as 12.
// Blanks around the number are no such difference.
struct AlteredValue
{
    Slot slot;
    QString text; // as the file has it
    int sent;
};

// What Upload of a loaded file sends, and the values among it that differ from their text, in file
// order. The password is never among them: it is sent only when its text is four digits.
struct LoadedUpload
{
    ParameterSet set;
    QList<AlteredValue> altered;
};

// The settings of block bytes 1 to 32 from a loaded file, on top of set. Empty when a value that
// Upload takes over is missing, holds no digits or does not fit its field, or the password is not
// four digits: such a file uploads nothing, and refusal (when given) says which key and value (not
// the password's), in English for the service log; shownRefusal says the same in the user's language.
std::optional<LoadedUpload> ApplyLoadedValues(const LoadedValues& values, ParameterSet set,
                                              QString* refusal = nullptr, QString* shownRefusal = nullptr);

// A loaded value as a message quotes it: in double quotes, its start only, characters that are no
// printable ASCII as "?".
QString QuotedFileValue(const QString& value);
