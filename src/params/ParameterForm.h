#pragma once

#include "Notice.h"
#include "ParameterCodec.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>

// The seven setting boxes of the parameter window, the two fail-condition lists and the password,
// as texts and list indices; and the checks Modify runs on them.
inline constexpr int SettingBoxes = 7;

// The texts of the table are English, as the service log keeps them; the window shows them through
// QCoreApplication::translate("frmParameters", ...).
struct SettingBox
{
    const char* label;                 // the caption of the box's label, also the title of its message
    std::int16_t ParameterSet::*field; // the setting it shows
    int lower;
    int upper;
    bool tenths;         // shown divided by 10 with one decimal; else a whole number
    const char* unit;    // of the value as shown: "%" or "ms"
    const char* meaning; // what the setting does, one sentence for the technician
};

// The boxes in the window's order.
const std::array<SettingBox, SettingBoxes>& SettingTable();

// The caption of the box's label as the window shows it, in the user's language.
QString ShownLabel(const SettingBox& box);

// A value of the box's field as the box shows it.
QString ShownSetting(const SettingBox& box, double value);

// What a box is, for its tooltip: its meaning, its unit and its limits as shown ("... In %, 0.1 to 20.0.").
QString SettingHint(const SettingBox& box);

struct SettingsForm
{
    std::array<QString, SettingBoxes> boxes;
    int spFail = 0; // list index; -1 when the controller's value has no item
    int pvFail = 0;
    QString password;
};

SettingsForm ShowSettings(const ParameterSet& set);

// The items of the two fail-condition lists, by the field's value; English, as the service log keeps
// them.
inline constexpr std::array<const char*, 3> FailConditionItems = {
    //: What the controller does with its valves when the signal fails: leave them as they are.
    QT_TRANSLATE_NOOP("frmParameters", "Stay Put"),
    //: What the controller does with its valves when the signal fails: the up valve opens.
    QT_TRANSLATE_NOOP("frmParameters", "Up Valve ON"),
    //: What the controller does with its valves when the signal fails: the down valve opens.
    QT_TRANSLATE_NOOP("frmParameters", "Down Valve ON")};

// A fail condition as its list names it in English; a value that has no item as its number.
QString FailConditionText(std::uint8_t value);

// An item of FailConditionItems as the list shows it, in the user's language; any other text as it is.
QString ShownFailCondition(const QString& item);

// The controls of the form that show another value than the controller's settings. A box is
// compared by the value it would send, so "5" and "5.0" are the same; a box without a number differs.
struct FormDifferences
{
    std::array<bool, SettingBoxes> boxes{};
    bool spFail = false;
    bool pvFail = false;
    bool password = false;
};

FormDifferences DifferencesFrom(const ParameterSet& controller, const SettingsForm& shown);

struct SettingsCheck
{
    std::array<QString, SettingBoxes> rewritten; // the boxes as Modify writes them back
    std::array<std::int16_t, SettingBoxes> values{};
    QList<Notice> failures; // in the order the user is told, in the user's language
    // The same failures in English for the service log: "Coarse Control Up: Parameter Out of Range".
    QStringList loggedFailures;
    bool passed() const { return failures.isEmpty(); }
};

SettingsCheck CheckSettings(const std::array<QString, SettingBoxes>& boxes, const QString& password);

// What the parameter window hands back when the user confirms: the settings as they now stand and
// the command that sends them.
struct ParameterChange
{
    ParameterSet set;
    QString command; // "*P1..." after Modify, "*P2..." after Upload
    QString reason;  // why, as the technician said it; empty is fine
};

// Stores checked values. A list without a chosen item keeps the field as it was.
void ApplySettings(ParameterSet& set, const SettingsCheck& check, int spFail, int pvFail,
                   const QString& password);
