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

// The settings of block bytes 1 to 32 from a loaded file, on top of set. Empty when a value does
// not fit its field or the password is not four digits: such a file uploads nothing.
std::optional<ParameterSet> ApplyLoadedValues(const LoadedValues& values, ParameterSet set);
