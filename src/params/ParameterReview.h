#pragma once

#include "ControllerState.h"
#include "ParameterCodec.h"
#include "ParameterFile.h"

#include <QList>
#include <QString>

// The review before an upload: what it changes against the settings read from the controller, in
// the parameter window's units. The password is told as changed or not, never by its digits.

// A field an upload changes, as the parameter window shows it.
struct FieldChange
{
    Slot slot;
    QString before; // empty for the password
    QString after;  // empty for the password
};

// The uploaded fields (block bytes 1 to 32) whose values differ, in the order of the parameter file.
QList<FieldChange> ChangedFields(const ParameterSet& controller, const ParameterSet& upload);

// The name of a field in the parameter window: its control's caption without the colon ("Pulse
// Delay"), or its key in the parameter file for the calibration words the window does not show.
QString SlotCaption(Slot slot);

// "Pulse Delay: 100 → 120", "SP Fail: Up Valve ON → Stay Put", "Password: changed".
QString ReviewLine(const FieldChange& change);

// A loaded value sent as another number than its text, by its key in the file and in the file's
// units: 'SPZero: file says "1e3", sends 1'.
QString AlteredLine(const AlteredValue& value);

// The lines of the changes; then, when a loaded file's values are sent otherwise than written, those
// under "Not sent as the file writes them:"; then "Send 2 changes to EHA4-210315 A137?".
QString ReviewQuestion(const QList<FieldChange>& changes, const DeviceIdentity& controller,
                       const QList<AlteredValue>& altered = {});

// The service log's detail of an upload: "PulseDelay 100→120; CoarseControlUp 5.0→6.0; pswd changed".
QString ChangeDetail(const QList<FieldChange>& changes);
