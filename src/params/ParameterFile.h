#pragma once

#include "ControllerState.h"
#include "ObjectLiteral.h"
#include "ParameterCodec.h"
#include "ParameterForm.h"

#include <QByteArray>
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

// The values a Load read, one text per key, in slot order.
inline constexpr int LoadedSlots = 24;
using LoadedValues = std::array<QString, LoadedSlots>;
const std::array<const char*, LoadedSlots>& LoadedKeys();
enum LoadedSlot { SlotSPFail = 13, SlotPVFail = 14, SlotPassword = 15, SlotModelNo = 16 };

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

// The settings of block bytes 1 to 32 from a loaded file, on top of set. Empty when a value that
// Upload takes over is missing, holds no digits or does not fit its field, or the password is not
// four digits: such a file uploads nothing, and refusal (when given) says which key and value.
std::optional<ParameterSet> ApplyLoadedValues(const LoadedValues& values, ParameterSet set,
                                              QString* refusal = nullptr);
