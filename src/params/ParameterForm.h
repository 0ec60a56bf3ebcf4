#pragma once

#include "Notice.h"
#include "ParameterCodec.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// The seven setting boxes of the parameter window, the two fail-condition lists and the password,
// as texts and list indices; and the checks Modify runs on them.
inline constexpr int SettingBoxes = 7;

struct SettingBox
{
    const char* label;                 // the caption of the box's label, also the title of its message
    std::int16_t ParameterSet::*field; // the setting it shows
    int lower;
    int upper;
    bool tenths; // shown divided by 10 with one decimal; else a whole number
};

// The boxes in the window's order.
const std::array<SettingBox, SettingBoxes>& SettingTable();

// A value of the box's field as the box shows it.
QString ShownSetting(const SettingBox& box, double value);

struct SettingsForm
{
    std::array<QString, SettingBoxes> boxes;
    int spFail = 0; // list index; -1 when the controller's value has no item
    int pvFail = 0;
    QString password;
};

SettingsForm ShowSettings(const ParameterSet& set);

struct SettingsCheck
{
    std::array<QString, SettingBoxes> rewritten; // the boxes as Modify writes them back
    std::array<std::int16_t, SettingBoxes> values{};
    QList<Notice> failures; // in the order the user is told
    bool passed() const { return failures.isEmpty(); }
};

SettingsCheck CheckSettings(const std::array<QString, SettingBoxes>& boxes, const QString& password);

// What the parameter window hands back when the user confirms: the settings as they now stand and
// the command that sends them.
struct ParameterChange
{
    ParameterSet set;
    QString command; // "*P1..." after Modify, "*P2..." after Upload
};

// Stores checked values. A list without a chosen item keeps the field as it was.
void ApplySettings(ParameterSet& set, const SettingsCheck& check, int spFail, int pvFail,
                   const QString& password);
